// The calculator's window between the user and the engine: the handlers of
// its events and buttons, which hand the input texts to HesapMotoru and show
// the value it gives back. The window is built in TForm1Kurulum.cpp.

#include "calculator/TForm1.h"

#include "engine/Hata.h"
#include "components/Ileti.h"
#include "components/Koru.h"
#include "calculator/KurulumPenceresi.h"
#include "calculator/Metinler.h"
#include "calculator/Platform.h"
#include "calculator/TForm3.h"
#include "components/Utf8.h"

#include <QApplication>
#include <QDateTime>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>

#include <utility>
#include <vector>

using namespace bilesen;

namespace hesap {

using namespace orva;

namespace {

using bilesen::U;
std::string S(const QString& s) { return s.toStdString(); }

bool AyniKosullar(const std::optional<KurulumKosullari>& a, const std::optional<KurulumKosullari>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->Sikisma == b->Sikisma && a->Rakim == b->Rakim;
}

// The file system's identity of the file at yol, when it is a regular file.
std::optional<DosyaKimligi> Kimlik(const QString& yol)
{
    return DosyaKimligiAl(QFile::encodeName(yol).toStdString());
}

} // namespace

TForm1::TForm1(const Tema& tema, QWidget* ebeveyn) : AnaPencere(ebeveyn)
{
    // Decoding the product picture is the longest single step before the
    // first frame and needs nothing of the window: start it first. It is
    // scaled there too, for the box on a screen of the application's pixel
    // ratio, and the full picture let go.
    onOkuma_.yol = sistem::YerelYol(QString::fromUtf8(UrunTablosu[0].Resim));
    onOkuma_.kimlik = Kimlik(onOkuma_.yol);
    if (onOkuma_.kimlik) {
        onOkuma_.resim = std::async(std::launch::async, &ResimKutusu::Oku, onOkuma_.yol,
                                    ResimKutusuBoyutu() * qApp->devicePixelRatio());
    }
    programKlasoru_ = QCoreApplication::applicationDirPath();
    deger_.hucreler.fill(metinler::kHucreYerTutucu);
    Kur(tema);
    hucrePaleti_ = Hucreler[0]->palette();
    memoPaleti_ = Sonuc->palette();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() { motor_.Baslat(ondalikAyirici()); }

void TForm1::FormShow()
{
    motor_.UrunSec(UrunTablosu[0]);
    CaplariGoster();
    urunBasligi_ = QString::fromUtf8(kBaslangicBasligi);
    Label11->setText(urunBasligi_);
    ResimYukle(UrunTablosu[0].Resim);
    sil();
}

void TForm1::IlkGosterim()
{
    Koru([this] { FormShow(); });
    // Should the first showing have stopped before its clear, the cells hold
    // their placeholders and belong to no calculation.
    EskiligiGoster();
    // The first focus selects the temperature, so that typing replaces it.
    Sicaklik->setFocus(Qt::OtherFocusReason);
    Sicaklik->selectAll();
}

bool TForm1::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == Sonuc && olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
        if (enter && (tus->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            if (!Sonuc->isReadOnly())
                Sonuc->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TForm1::UrunClick(int satir)
{
    const Urun& urun = UrunTablosu.at(static_cast<std::size_t>(satir));
    motor_.UrunSec(urun);
    CaplariGoster();
    urunBasligi_ = QString::fromUtf8(urun.Baslik);
    Label11->setText(urunBasligi_);
    ResimYukle(urun.Resim);
    sil();
    // As at start-up: the temperature selected, so that typing replaces it.
    Sicaklik->setFocus(Qt::OtherFocusReason);
    Sicaklik->selectAll();
}

void TForm1::ResimYukle(const char* dosya)
{
    const QString ad = QString::fromUtf8(dosya);
    const QString yol = sistem::YerelYol(ad);
    if (onOkuma_.resim.valid()) {
        ResimKutusu::Dosya okunan = onOkuma_.resim.get();
        // Read ahead from this very file, unchanged since: the same picture a
        // read now would give. Anything else reads as usual.
        if (onOkuma_.yol == yol && Kimlik(yol) == onOkuma_.kimlik && Image1->Goster(std::move(okunan)))
            return;
    }
    if (!Image1->Goster(ResimKutusu::Oku(yol))) {
        // The caption already names the new product: an empty box, never the
        // picture of the one before (YAZDIR prints what the box shows).
        const QString neden =
            QFile::exists(yol) ? QStringLiteral("Not a valid picture") : QStringLiteral("File not found");
        throw Hata(HataTuru::GirdiCikti, S(QStringLiteral("Cannot open file \"%1\". %2").arg(ad, neden)));
    }
}

void TForm1::sil()
{
    Goster(HesapMotoru::sil());
    kurulumOzeti_.reset();
    SonuclarTamam(true);
}

void TForm1::suiButton1Click()
{
    const HesapSonucu sonuc = motor_.Hesapla(Girdiler(), ondalikAyirici(), kurulum_);
    // What the run wrote before a notice or an error shows first.
    Goster(sonuc);
    kurulumOzeti_ = sonuc.kurulum;
    SonuclarTamam(!sonuc.bildirim && !sonuc.hata);
    if (sonuc.bildirim)
        ileti::Bildir(U(*sonuc.bildirim));
    if (sonuc.hata)
        std::rethrow_exception(sonuc.hata);
}

void TForm1::suiButton2Click()
{
    Goster(motor_.Yeni());
    kurulumOzeti_.reset();
    SonuclarTamam(true);
}

void TForm1::suiButton3Click() { sistem::KatalogBaslat(programKlasoru_); }

void TForm1::suiButton4Click()
{
    if (form3_ == nullptr)
        return;
    // A page whose results are not its inputs' would contradict itself.
    if (SonuclarEski()) {
        ileti::Bildir(QString::fromUtf8(metinler::kHesaplaGerekli));
        return;
    }
    RaporKaynagi kaynak;
    kaynak.deger = deger_;
    kaynak.deger.alanlar = *tamamGirdiler_;
    // Text the user wrote into the memo is printed as written.
    kaynak.kendiDegerlendirme = Sonuc->document()->isModified();
    if (kaynak.kendiDegerlendirme)
        kaynak.degerlendirme = Sonuc->toPlainText();
    kaynak.debiGirildi = motor_.DebiGirildi();
    kaynak.hizGirildi = motor_.HizGirildi();
    kaynak.capGirildi = motor_.CapGirildi();
    kaynak.urunBasligi = urunBasligi_;
    // The product picture the window shows now, at full size.
    kaynak.resim = Image1->resim();
    kaynak.zaman = QDateTime::currentDateTime();
    kaynak.surum = QCoreApplication::applicationVersion();
    kaynak.kurulum = kurulumOzeti_;
    kaynak.ayirici = ondalikAyirici();
    form3_->setDegerler(RaporHazirla(kaynak));
    // The preview. It is a window of its own: this returns at once and
    // the calculator stays usable while the preview is open.
    form3_->OnizlemeAc(this);
}

void TForm1::SicaklikExit()
{
    if (!Sicaklik->text().isEmpty())
        return;
    ileti::Bildir(QString::fromUtf8(metinler::kSicaklikGiriniz));
    Sicaklik->setFocus(Qt::OtherFocusReason);
    Sicaklik->setText(QStringLiteral("20"));
    Sicaklik->selectAll();
}

void TForm1::KanalCapiExit() { motor_.setCapGirildi(!KanalCapi->currentText().isEmpty()); }

void TForm1::HavaDebisiChange() { KanalCapi->setEnabled(true); }

void TForm1::HavaHiziChange() { KanalCapi->setEnabled(true); }

// --- The engine's values on the controls ---

QLineEdit* TForm1::AlanKutusu(Alan alan) const
{
    switch (alan) {
    case Alan::Sicaklik: return Sicaklik;
    case Alan::HavaDebisi: return HavaDebisi;
    case Alan::HavaHizi: return HavaHizi;
    case Alan::KanalCapi: return KanalCapi->lineEdit();
    }
    return Sicaklik;
}

bool TForm1::SonuclarEski() const
{
    return !tamamGirdiler_ || Girdiler() != *tamamGirdiler_ || !AyniKosullar(kurulum_, tamamKurulum_);
}

void TForm1::SonuclarTamam(bool tamam)
{
    if (tamam) {
        tamamGirdiler_ = Girdiler();
        tamamKurulum_ = kurulum_;
    } else {
        tamamGirdiler_.reset();
    }
    KuruluDurumGoster();
    EskiligiGoster();
}

void TForm1::setKurulum(const std::optional<KurulumKosullari>& kurulum)
{
    kurulum_ = kurulum;
    KuruluDurumGoster();
    EskiligiGoster();
}

void TForm1::KurulumAc()
{
    KurulumPenceresi pencere(kurulum_, ondalikAyirici(), this);
    if (pencere.exec() == QDialog::Accepted)
        setKurulum(pencere.sonuc());
}

QString TForm1::KuruluDurumYazisi() const
{
    // The conditions in force; with none, those the results shown were
    // computed with (they are dimmed then, as stale): results of the duct as
    // installed never stand there unlabelled.
    const KurulumKosullari* k = kurulum_ ? &*kurulum_ : kurulumOzeti_ ? &kurulumOzeti_->kosullar : nullptr;
    if (!k)
        return {};
    QString yazi = KuruluDurumMetni(metinler::kKuruluDurum, *k, ondalikAyirici());
    // Beyond the measured compressions and diameters the results shown are
    // an extrapolation: the line says so, its tool tip says why.
    if (kurulumOzeti_ && !kurulumOzeti_->uyarilar.empty())
        yazi += QString::fromUtf8(metinler::kKuruluDurumOlcumDisi);
    return yazi;
}

void TForm1::KuruluDurumGoster()
{
    const QString yazi = KuruluDurumYazisi();
    QString ipucu = QString::fromUtf8(metinler::kKuruluDurumIpucu);
    if (kurulumOzeti_)
        for (const std::string& uyari : kurulumOzeti_->uyarilar)
            ipucu += QLatin1Char('\n') + QString::fromStdString(uyari);
    KuruluDurum->setText(yazi);
    KuruluDurum->setToolTip(ipucu);
    KuruluDurum->setVisible(!yazi.isEmpty());
}

void TForm1::EskiligiGoster()
{
    const bool soluk = SonuclarEski();
    // A screen reader is told what the dimming and the line over the results say.
    QStringList aciklamalar;
    if (soluk)
        aciklamalar << QString::fromUtf8(metinler::kHesaplaGerekli);
    if (const QString durum = KuruluDurumYazisi(); !durum.isEmpty())
        aciklamalar << durum;
    const QString aciklama = aciklamalar.join(QLatin1Char(' '));
    // Told again only when it changed: a screen reader hears every change.
    if (aciklama != aciklama_) {
        aciklama_ = aciklama;
        for (QLabel* h : Hucreler)
            h->setAccessibleDescription(aciklama);
        Sonuc->setAccessibleDescription(aciklama);
    }
    if (soluk == soluk_)
        return;
    soluk_ = soluk;
    // The values stay readable, but grey: they are not the fields' results.
    auto solgun = [](QPalette p, QPalette::ColorRole yazi, QPalette::ColorRole zemin) {
        for (const auto grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor y = p.color(grup, yazi), z = p.color(grup, zemin);
            p.setColor(grup, yazi,
                       QColor((y.red() + 2 * z.red()) / 3, (y.green() + 2 * z.green()) / 3,
                              (y.blue() + 2 * z.blue()) / 3));
        }
        return p;
    };
    const QPalette hucre =
        soluk ? solgun(hucrePaleti_, QPalette::WindowText, QPalette::Window) : hucrePaleti_;
    for (QLabel* h : Hucreler)
        h->setPalette(hucre);
    Sonuc->setPalette(soluk ? solgun(memoPaleti_, QPalette::Text, QPalette::Base) : memoPaleti_);
}

QString TForm1::TumSonuclar() const
{
    const QLatin1Char sekme('\t');
    QStringList satirlar;
    satirlar << QString::fromUtf8(metinler::kSonucBasligi) + sekme
                    + QString::fromUtf8(metinler::kTeorikBasligi) + sekme
                    + QString::fromUtf8(metinler::kUygunAltBasligi) + sekme
                    + QString::fromUtf8(metinler::kUygunUstBasligi);
    for (int satir = 1; satir <= kSatirSayisi; ++satir) {
        QString s = QString::fromUtf8(metinler::kSatirBasliklari[satir - 1]).simplified();
        for (const Sutun sutun : {Sutun::Teorik, Sutun::UygunAlt, Sutun::UygunUst})
            s += sekme + U(deger_.HucreMetni(HucreAt(sutun, satir)));
        satirlar << s;
    }
    return satirlar.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

orva::Girdiler TForm1::Girdiler() const
{
    orva::Girdiler g;
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i] = S(AlanKutusu(static_cast<Alan>(i))->text());
    return g;
}

void TForm1::Goster(const HesapSonucu& sonuc)
{
    for (std::size_t i = 0; i < sonuc.alanlar.size(); ++i) {
        if (!sonuc.alanlar[i])
            continue;
        QLineEdit* kutu = AlanKutusu(static_cast<Alan>(i));
        kutu->setText(U(*sonuc.alanlar[i]));
        kutu->setCursorPosition(0); // a long completed value shows its leading digits
    }
    // After the fields: writing a flow quantity enables the diameter field.
    if (sonuc.kanalCapiKapali)
        KanalCapi->setEnabled(false);
    deger_.Uygula(sonuc);
    for (std::size_t i = 0; i < sonuc.hucreler.size(); ++i)
        if (sonuc.hucreler[i])
            Hucreler[i]->setText(U(deger_.hucreler[i]));
    if (!sonuc.degerlendirme)
        return;
    Sonuc->clear();
    for (const std::string& satir : *sonuc.degerlendirme)
        Sonuc->appendPlainText(U(satir));
    // The engine's assessment, not the user's: modified marks the user's.
    Sonuc->document()->setModified(false);
    if (sonuc.degerlendirme->empty())
        return;
    // A new assessment shows from its first line, once the running handler
    // has returned and the memo has laid it out.
    QScrollBar* kaydirma = Sonuc->verticalScrollBar();
    QMetaObject::invokeMethod(
        kaydirma, [kaydirma] { kaydirma->triggerAction(QAbstractSlider::SliderPageStepSub); },
        Qt::QueuedConnection);
}

void TForm1::CaplariGoster()
{
    // The list is not the field: its text stays.
    const QString metin = KanalCapi->currentText();
    KanalCapi->clear();
    KanalCapi->setEditText(metin);
    for (const std::string& cap : motor_.caplar()) {
        KanalCapi->addItem(U(cap));
        if (KanalCapi->currentIndex() != -1 || KanalCapi->currentText() != metin) {
            KanalCapi->setCurrentIndex(-1);
            KanalCapi->setEditText(metin);
        }
    }
}

char TForm1::ondalikAyirici() const
{
    const QString ayirici = QLocale::system().decimalPoint();
    if (ayirici.size() == 1 && ayirici.at(0).unicode() < 128)
        return static_cast<char>(ayirici.at(0).unicode());
    return '.';
}

} // namespace hesap
