#pragma once
// The installed conditions' dialog: the compression and the site altitude
// the duct is sized for, or none (the calculator's own method). The values
// are checked by the engine's rules and refused with its message.

#include "engine/Cekirdek.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <variant>

class QLineEdit;

namespace hesap {

// The two texts as conditions: both empty is none; an empty one alone is 0.
// A text that is not a number in range gives the engine's message instead.
using KurulumOkumasi = std::variant<std::optional<orva::KurulumKosullari>, QString>;
KurulumOkumasi KurulumOku(const QString& sikisma, const QString& rakim, char ayirici);
// A condition's number as the window writes it, with the separator given.
QString KurulumSayisi(long double deger, char ayirici);
// "%15 sıkışma, 1000 m" in the text given (kKuruluDurum or kRaporKuruluDurum).
QString KuruluDurumMetni(const char* bicim, const orva::KurulumKosullari& k, char ayirici);

class KurulumPenceresi : public QDialog {
    Q_OBJECT
public:
    KurulumPenceresi(const std::optional<orva::KurulumKosullari>& mevcut, char ayirici, QWidget* ebeveyn);

    // What was accepted: the conditions, or none.
    const std::optional<orva::KurulumKosullari>& sonuc() const { return sonuc_; }
    QLineEdit* sikismaAlani() const { return sikisma_; }
    QLineEdit* rakimAlani() const { return rakim_; }

    void accept() override;

private:
    char ayirici_;
    QLineEdit* sikisma_ = nullptr;
    QLineEdit* rakim_ = nullptr;
    std::optional<orva::KurulumKosullari> sonuc_;
};

} // namespace hesap
