/*
 * Reads the installed-conditions dialog's two fields into engine conditions, and writes conditions
 * back as text with the window's decimal separator. Sayi turns one field into a number, KurulumOku
 * pairs the two and lets orva::KurulumHatasi judge them, and KurulumPenceresi::accept closes the
 * dialog only when that reading gives no message, keeping the result in sonuc_.
 */
#include "calculator/KurulumPenceresi.h"

#include "calculator/Metinler.h"
#include "components/Ileti.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace hesap {

using orva::KurulumKosullari;

namespace {

// A field's number; empty is 0, anything but a plain finite number NaN, which
// the engine's check refuses with its message.
long double Sayi(QString metin, char ayirici)
{
    metin = metin.trimmed();
    if (metin.isEmpty())
        return 0;
    // With ayirici ',' the text "12,5" becomes "12.5" for the C locale; a dot typed anyway still
    // reads as a dot.
    if (ayirici != '.')
        metin.replace(QLatin1Char(ayirici), QLatin1Char('.'));
    bool tamam = false;
    const double d = QLocale::c().toDouble(metin, &tamam);
    // An infinite value is turned into NaN too, so the engine's check sees one kind of bad number.
    if (!tamam || !std::isfinite(d))
        return std::numeric_limits<long double>::quiet_NaN();
    return d;
}

} // namespace

KurulumOkumasi KurulumOku(const QString& sikisma, const QString& rakim, char ayirici)
{
    // Both blank (spaces count as blank) means no conditions, not zero compression at sea level;
    // one blank field alone reaches Sayi and reads 0.
    if (sikisma.trimmed().isEmpty() && rakim.trimmed().isEmpty())
        return std::optional<KurulumKosullari>();
    const KurulumKosullari k{Sayi(sikisma, ayirici), Sayi(rakim, ayirici)};
    if (const auto hata = orva::KurulumHatasi(k))
        return QString::fromStdString(*hata);
    return std::optional<KurulumKosullari>(k);
}

QString KurulumSayisi(long double deger, char ayirici)
{
    // Twelve significant digits in 'g' form: 15 prints as "15" and 0.1 as "0.1", not with a
    // double's trailing noise.
    QString s = QString::number(static_cast<double>(deger), 'g', 12);
    if (ayirici != '.')
        s.replace(QLatin1Char('.'), QLatin1Char(ayirici));
    return s;
}

QString KuruluDurumMetni(const char* bicim, const KurulumKosullari& k, char ayirici)
{
    // With kKuruluDurum, compression 15 and altitude 1000 this gives "Kurulu durum: %15 sıkışma,
    // 1000 m".
    return QString::fromUtf8(bicim).arg(QLatin1Char('%') + KurulumSayisi(k.Sikisma, ayirici),
                                        KurulumSayisi(k.Rakim, ayirici));
}

KurulumPenceresi::KurulumPenceresi(const std::optional<KurulumKosullari>& mevcut, char ayirici,
                                   QWidget* ebeveyn)
    : QDialog(ebeveyn), ayirici_(ayirici), sonuc_(mevcut)
{
    setObjectName(QStringLiteral("KurulumPenceresi"));
    setWindowTitle(QString::fromUtf8(metinler::kKurulumBasligi));
    auto* aciklama = new QLabel(QString::fromUtf8(metinler::kKurulumAciklamasi), this);
    aciklama->setWordWrap(true);

    sikisma_ = new QLineEdit(this);
    sikisma_->setObjectName(QStringLiteral("Sikisma"));
    rakim_ = new QLineEdit(this);
    rakim_->setObjectName(QStringLiteral("Rakim"));
    // With no conditions both fields stay empty, and accept reads them as none again.
    if (mevcut) {
        sikisma_->setText(KurulumSayisi(mevcut->Sikisma, ayirici));
        rakim_->setText(KurulumSayisi(mevcut->Rakim, ayirici));
    }
    auto* form = new QFormLayout;
    auto satir = [form, this](const char* baslik, QLineEdit* alan) {
        auto* etiket = new QLabel(QString::fromUtf8(baslik), this);
        etiket->setBuddy(alan);
        // The label's mnemonic marker is not read out.
        alan->setAccessibleName(etiket->text().remove(QLatin1Char('&')));
        form->addRow(etiket, alan);
    };
    satir(metinler::kSikismaEtiketi, sikisma_);
    satir(metinler::kRakimEtiketi, rakim_);

    auto* dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* standart =
        dugmeler->addButton(QString::fromUtf8(metinler::kStandartYontem), QDialogButtonBox::ResetRole);
    standart->setObjectName(QStringLiteral("StandartYontem"));
    standart->setAccessibleName(standart->text().remove(QLatin1Char('&')));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &KurulumPenceresi::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Emptying both fields before accept makes the reading none, returning to the standard method.
    connect(standart, &QPushButton::clicked, this, [this] {
        sikisma_->clear();
        rakim_->clear();
        accept();
    });

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(aciklama);
    duzen->addLayout(form);
    duzen->addWidget(dugmeler);
    sikisma_->setFocus(Qt::OtherFocusReason);
}

void KurulumPenceresi::accept()
{
    const KurulumOkumasi okunan = KurulumOku(sikisma_->text(), rakim_->text(), ayirici_);
    // A refused reading shows the message and returns before QDialog::accept, so the dialog stays
    // open and sonuc_ keeps its earlier value.
    if (const auto* hata = std::get_if<QString>(&okunan)) {
        bilesen::ileti::Bildir(*hata);
        return;
    }
    sonuc_ = std::get<std::optional<KurulumKosullari>>(okunan);
    QDialog::accept();
}

} // namespace hesap
