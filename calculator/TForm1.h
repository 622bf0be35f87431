#pragma once
// The calculator's one window. It hands the engine its input texts and shows
// the values the engine gives back (HesapSonucu); its handlers are short and
// hand over to the engine. TForm1Kurulum.cpp builds the controls.

#include "engine/DosyaKimligi.h"
#include "engine/HesapMotoru.h"
#include "engine/HesapSonucu.h"
#include "calculator/ResimKutusu.h"
#include "components/AnaPencere.h"
#include "components/Tema.h"
#include "engine/Urunler.h"
#include "engine/Yuvalar.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <array>
#include <future>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;

namespace bilesen {
class TImgBtn;
class TSuiForm;
} // namespace bilesen

namespace hesap {

class KomutDugmesi;
class TDosNavigator;
class TForm3;

class TForm1 : public bilesen::AnaPencere {
    Q_OBJECT
public:
    explicit TForm1(const bilesen::Tema& tema, QWidget* ebeveyn = nullptr);
    ~TForm1() override;

    static constexpr int kGenislik = 842;
    static constexpr int kYukseklik = 650;
    static constexpr int kBaslikYuksekligi = 25;

    // Start-up: the air file by the separator, the flags false.
    void FormCreate();
    // First showing: group "3", ZEDAZIR with its start caption and picture, sil.
    void FormShow();

    // Product buttons, top to bottom.
    void UrunClick(int satir);
    void suiButton1Click(); // HESAPLA
    void suiButton2Click(); // YENİ
    void suiButton3Click(); // KATALOG
    void suiButton4Click(); // YAZDIR

    void sil();
    void SicaklikExit();
    void KanalCapiExit();
    void HavaDebisiChange();
    void HavaHiziChange();

    orva::HesapMotoru& motor() { return motor_; }
    TForm3* form3() const { return form3_; }
    void setForm3(TForm3* form3) { form3_ = form3; }

    // Where KATALOG looks for the catalogue first; the program's own folder
    // unless set.
    void setProgramKlasoru(const QString& klasor) { programKlasoru_ = klasor; }

    // Shows a value of the engine: the texts it writes, the diameter field's
    // state, the cells and the assessment, in that order.
    void Goster(const orva::HesapSonucu& sonuc);
    // The decimal separator in force at this moment.
    char ondalikAyirici() const;
    // Whether the results shown no longer belong to the fields: a field
    // edited since the last complete calculation (or clear), or the last run
    // stopped. The result block is dimmed then and YAZDIR asks for HESAPLA.
    bool SonuclarEski() const;

    // The installed conditions the next HESAPLA uses, or none (the
    // calculator's own method). Changing them makes the results stale.
    const std::optional<orva::KurulumKosullari>& kurulum() const { return kurulum_; }
    void setKurulum(const std::optional<orva::KurulumKosullari>& kurulum);
    // "Kurulum koşulları…": the dialog, modal; its answer goes to setKurulum.
    void KurulumAc();

protected:
    // The first showing: FormShow, then the temperature field focused.
    void IlkGosterim() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // Building the window (TForm1Kurulum.cpp): the controls block by block.
    void Kur(const bilesen::Tema& tema);
    void UrunDugmeleriKur();
    void GirdiBlogu(const bilesen::Tema& tema);
    void SonucBlogu(const bilesen::Tema& tema);
    void KomutDugmeleri();
    // The size of the product picture box, to which the first picture is
    // scaled ahead.
    static QSize ResimKutusuBoyutu();

    void ResimYukle(const char* dosya);
    // The diameter list: the selected product's series.
    void CaplariGoster();
    QLineEdit* AlanKutusu(orva::Alan alan) const;

    // The four input texts as they read now.
    orva::Girdiler Girdiler() const;
    // A complete calculation or a clear: the fields now hold the inputs the
    // results belong to. Null after a run that stopped.
    void SonuclarTamam(bool tamam);
    // The result block dimmed or not, as SonuclarEski says.
    void EskiligiGoster();
    // The result table as tab-separated text, a header row and one row per quantity.
    QString TumSonuclar() const;
    // The line over the results while conditions are in force, or while the
    // results shown were computed with some; hidden otherwise.
    void KuruluDurumGoster();
    QString KuruluDurumYazisi() const;

    // The controls, by their names; each carries its name as its object name.
    QLineEdit* Sicaklik = nullptr;
    QLineEdit* HavaDebisi = nullptr;
    QLineEdit* HavaHizi = nullptr;
    QComboBox* KanalCapi = nullptr;
    QPlainTextEdit* Sonuc = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* KuruluDurum = nullptr;
    QFrame* Panel1 = nullptr;
    ResimKutusu* Image1 = nullptr;
    KomutDugmesi* suiButton1 = nullptr;
    KomutDugmesi* suiButton2 = nullptr;
    KomutDugmesi* suiButton3 = nullptr;
    KomutDugmesi* suiButton4 = nullptr;
    std::array<bilesen::TImgBtn*, orva::kUrunSayisi> UrunDugmeleri{};
    std::array<QLabel*, orva::kHucreSayisi> Hucreler{};
    TDosNavigator* DosNavigator1 = nullptr;
    bilesen::TSuiForm* suiForm1 = nullptr;

    // Where KATALOG looks for the catalogue first.
    QString programKlasoru_;
    orva::HesapMotoru motor_;
    // What the engine's values left: the cells and the assessment as the
    // last values wrote them (the report is made from this, not from the
    // widgets), and the fields of the last complete calculation or clear.
    orva::Gorunum deger_;
    std::optional<orva::Girdiler> tamamGirdiler_;
    // The conditions in force, those of the last complete calculation or
    // clear, and what the last run said of them (the report prints it).
    std::optional<orva::KurulumKosullari> kurulum_;
    std::optional<orva::KurulumKosullari> tamamKurulum_;
    std::optional<orva::KurulumOzeti> kurulumOzeti_;
    // The product's caption as the window shows it.
    QString urunBasligi_;
    // The result block's own look, and whether it is dimmed now.
    QPalette hucrePaleti_, memoPaleti_;
    bool soluk_ = false;
    // What a screen reader is told of the result block now.
    QString aciklama_;
    TForm3* form3_ = nullptr;

    // The picture of the first showing, read and scaled on a thread of its
    // own while the window is built, and the file as it was when reading
    // began: taken only if the file is still the same one.
    struct OnOkuma {
        QString yol;
        std::optional<orva::DosyaKimligi> kimlik;
        std::future<ResimKutusu::Dosya> resim;
    };
    OnOkuma onOkuma_;
};

} // namespace hesap
