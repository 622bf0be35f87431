#pragma once
// The drawn part of the result block: the yellow header cells, the framed
// rows with their captions and fitting pictograms, and the memo's header.
// The values themselves are labels on top of it.

#include <QWidget>

namespace hesap {

class SonucZemini : public QWidget {
public:
    explicit SonucZemini(QWidget* ebeveyn);

    // Frame tops of the nine rows; each row is 18 high, so neighbours share a line.
    static constexpr int kSatirUstleri[9] = {433, 450, 467, 484, 501, 518, 535, 551, 568};
    // Frame lefts of the three value columns (theoretical, suitable lower and
    // upper); each is 101 wide, so neighbours share a line too.
    static constexpr int kSutunSollari[3] = {278, 378, 478};

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace hesap
