#pragma once
// One cell of the result table: a right-aligned display text. To a screen
// reader it is a table cell named by its row and column ("KANAL ÇAPI (mm),
// TEORİK DEĞER") whose value is the text it shows.

#include <QLabel>

class SonucHucresi : public QLabel {
    Q_OBJECT
public:
    SonucHucresi(const QString& metin, const QString& konum, QWidget* ebeveyn);
    // The row and column, as the screen reader names the cell.
    QString konum() const { return konum_; }

private:
    QString konum_;
};
