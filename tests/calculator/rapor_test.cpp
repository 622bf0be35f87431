// The printed report. YAZDIR copies the window into the report page; the page
// is then written to a PDF file through the painting that the preview and the
// printer use, and read back with poppler's tools: words with their boxes
// (pdftotext -bbox), pages (pdfinfo), fonts (pdffonts) and pixels (pdftoppm).
// Positions are in millimetres from the band's corner, which stands 10 mm
// from the paper's top-left corner.

#include "tests/DoluDisk.h"
#include "tests/calculator/HesapPenceresi.h"
#include "components/Ileti.h"
#include "calculator/KomutDugmesi.h"
#include "calculator/Metinler.h"
#include "tests/QtYazdir.h"
#include "calculator/Rapor.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "components/TImgBtn.h"
#include "components/Utf8.h"
#include "engine/Urunler.h"
#include "tests/TestDestegi.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

using namespace orva;
using namespace hesap;
using namespace testdestegi;
using bilesen::U;

namespace {

constexpr double kPtMm = 25.4 / 72.0;
constexpr double kKenar = 10.0;   // the band's corner on the paper
constexpr double kDolgu = 0.5;    // a text's distance from its cell's edge
constexpr double kNotDolgu = 1.0; // the assessment text's distance from its box's edge
constexpr double kTolerans = 0.5; // mm

struct Kelime {
    QString metin;
    QRectF kutu; // mm from the band's corner
    double taban = 0;
};

// A PDF file as poppler reads it.
struct Pdf {
    QList<Kelime> kelimeler;
    QSizeF sayfa; // pt
    int sayfaSayisi = 0;
    QStringList fontlar;
};

Pdf PdfOku(const QString& yol)
{
    Pdf pdf;
    // Baselines: poppler's word box runs from the font's ascent to its
    // descent as the file's font descriptors give them.
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return pdf;
    const QString icerik = QString::fromLatin1(dosya.readAll());
    QList<double> ustler, altlar;
    for (const auto& m : QRegularExpression(QStringLiteral("/Ascent (-?\\d+)")).globalMatch(icerik))
        ustler << m.captured(1).toDouble();
    for (const auto& m : QRegularExpression(QStringLiteral("/Descent (-?\\d+)")).globalMatch(icerik))
        altlar << m.captured(1).toDouble();
    EXPECT_FALSE(ustler.isEmpty());
    for (double u : ustler)
        EXPECT_EQ(u, ustler.value(0)) << "faces of different ascent: baselines cannot be told";
    for (double a : altlar)
        EXPECT_EQ(a, altlar.value(0));
    const double ustOran = ustler.value(0, 800) / (ustler.value(0, 800) - altlar.value(0, -200));

    const QString html =
        Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), yol, QStringLiteral("-")});
    EXPECT_FALSE(html.isEmpty()) << "pdftotext (poppler-utils) could not read " << yol.toStdString();
    const auto sayfa =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(html);
    pdf.sayfa = QSizeF(sayfa.captured(1).toDouble(), sayfa.captured(2).toDouble());
    const QRegularExpression kelime(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
    for (const auto& m : kelime.globalMatch(html)) {
        QString metin = m.captured(5);
        metin.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const double x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
        const double x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
        Kelime k;
        k.metin = metin;
        k.kutu = QRectF(QPointF(x1 * kPtMm - kKenar, y1 * kPtMm - kKenar),
                        QPointF(x2 * kPtMm - kKenar, y2 * kPtMm - kKenar));
        k.taban = (y1 + (y2 - y1) * ustOran) * kPtMm - kKenar;
        pdf.kelimeler << k;
    }

    const auto sayfalar = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                              .match(Calistir(QStringLiteral("pdfinfo"), {yol}));
    pdf.sayfaSayisi = sayfalar.captured(1).toInt();
    const QStringList satirlar = Calistir(QStringLiteral("pdffonts"), {yol}).split(QLatin1Char('\n'));
    for (int i = 2; i < satirlar.size(); ++i)
        if (!satirlar[i].trimmed().isEmpty())
            pdf.fontlar << satirlar[i].section(QLatin1Char(' '), 0, 0);
    return pdf;
}

// The page at a resolution, as a printer driver would rasterise it.
QImage Goruntu(const QString& pdf, int dpi)
{
    const QString cikti = pdf + QStringLiteral(".goruntu");
    Calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), pdf, cikti});
    return QImage(cikti + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

enum class Hiza { Sol, Sag, Orta };

// One text of the page: where it must stand and how it is aligned.
struct Yazi {
    QString metin;
    QRectF kutu;
    RaporYazisi yazi;
    Hiza hiza;
};

double Uzunluk(RaporYazisi yazi, const QString& metin)
{
    return QFontMetricsF(RaporFontu(yazi)).horizontalAdvance(metin) * kYaziBirimiMm;
}

// The product's caption and the footer, as the page carries them.
struct Ekler {
    QString urun, tarih, surum;
};

// Every text of the page, given the values in the inputs and results cells.
QList<Yazi> Sayfa(const std::array<QString, 4>& girdiler,
                  const std::array<std::array<QString, 9>, 3>& sutunlar, const Ekler& ek = {})
{
    using Y = RaporYazisi;
    QList<Yazi> t = {
        {U("BASINÇ KAYBI HESABI"), {9.3, 1.3, 176.2, 8.7}, Y::Baslik, Hiza::Orta},
        // The inputs heading's box, left of the product's caption at its right end.
        {U("GİRDİLER"), {9.3, 11.6, 40.0, 6.1}, Y::Kalin, Hiza::Sol},
        {ek.urun, {49.3, 11.6, 136.2, 6.1}, Y::Not, Hiza::Sag},
        // The footer at the band's foot: the date left, the version right.
        {ek.tarih, {9.3, 271.0, 88.0, 5.0}, Y::Dipnot, Hiza::Sol},
        {ek.surum, {97.3, 271.0, 88.2, 5.0}, Y::Dipnot, Hiza::Sag},
        {U("SONUÇ"), {9.3, 48.9, 176.2, 6.1}, Y::Kalin, Hiza::Sol},
        {U("DEĞERLENDİRME"), {9.3, 116.4, 176.2, 6.1}, Y::Kalin, Hiza::Sol},
        {U("Teorik değer"), {66.1, 55.0, 39.4, 5.3}, Y::Kalin, Hiza::Orta},
        {U("Uygun alt değer"), {105.8, 55.0, 39.7, 5.3}, Y::Kalin, Hiza::Orta},
        {U("Uygun üst değer"), {145.5, 55.0, 39.7, 5.3}, Y::Kalin, Hiza::Orta},
    };
    const char* girdiBasliklari[4] = {
        " (T) Sıcaklık                (°C) ",
        " (Q) Debi               (m³/h) ",
        " (V) Hız                   (m/s) ",
        " (D) Kanal Çapı       (mm)",
    };
    const double girdiY[4] = {19.6, 25.7, 31.8, 37.8};
    for (int i = 0; i < 4; ++i) {
        t.append(Yazi{U(girdiBasliklari[i]), {9.3, girdiY[i], 56.9, 6.6}, Y::Metin, Hiza::Sol});
        t.append(
            Yazi{girdiler[static_cast<std::size_t>(i)], {65.6, girdiY[i], 39.4, 6.6}, Y::Metin, Hiza::Sag});
    }
    const char* satirBasliklari[9] = {
        " (T) Sıcaklık               (°C) ", " (Q) Debi              (m³/h) ",
        " (V) Hız                   (m/s) ", " (D) Kanal Çapı       (mm)",
        " Basınç Kaybı        (Pa/m) ",      "      90° Dirsek          (Pa)",
        "      45° Dirsek          (Pa)",    "      S Parçası           (Pa)",
        "      U Parçası          (Pa)",
    };
    const double satirY[9] = {60.3, 66.1, 72.0, 77.8, 83.6, 89.4, 95.2, 101.1, 106.9};
    const double sutunX[3] = {66.1, 105.8, 145.5};
    for (int r = 0; r < 9; ++r) {
        t.append(Yazi{U(satirBasliklari[r]), {9.3, satirY[r], 56.9, 5.8}, Y::Metin, Hiza::Sol});
        for (int s = 0; s < 3; ++s)
            t.append(Yazi{sutunlar[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)],
                          {sutunX[s], satirY[r], s == 0 && r < 2 ? 39.4 : 39.7, 5.8},
                          Y::Metin,
                          Hiza::Sag});
    }
    return t;
}

const QRectF kNotKutusu(9.3, 123.6, 176.2, 32.3);

// Checks every text of the table against the words of the PDF: the words in
// its box are its words, each standing where its alignment, the padding and
// the blanks before or after it put it, and centred on its capitals; no word
// stands anywhere else but in the assessment box.
void SayfayiDenetle(const Pdf& pdf, const QList<Yazi>& tablo)
{
    QList<bool> sahipli(pdf.kelimeler.size(), false);
    for (const Yazi& y : tablo) {
        QList<int> kelimeler;
        for (int i = 0; i < pdf.kelimeler.size(); ++i)
            if (y.kutu.contains(pdf.kelimeler[i].kutu.center()))
                kelimeler << i;
        std::sort(kelimeler.begin(), kelimeler.end(),
                  [&](int a, int b) { return pdf.kelimeler[a].kutu.left() < pdf.kelimeler[b].kutu.left(); });
        QStringList okunan;
        for (int i : kelimeler) {
            okunan << pdf.kelimeler[i].metin;
            sahipli[i] = true;
        }
        const QStringList beklenen = y.metin.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(okunan, beklenen) << "in the box of \"" << y.metin.toStdString() << "\"";
        if (okunan != beklenen)
            continue;

        const double genislik = Uzunluk(y.yazi, y.metin);
        double bas = 0;
        switch (y.hiza) {
        case Hiza::Sol: bas = y.kutu.left() + kDolgu; break;
        case Hiza::Sag: bas = y.kutu.right() - kDolgu - genislik; break;
        case Hiza::Orta: bas = y.kutu.center().x() - genislik / 2; break;
        }
        const double tepe = QFontMetricsF(RaporFontu(y.yazi)).capHeight() * kYaziBirimiMm;
        qsizetype konum = 0;
        for (int j = 0; j < kelimeler.size(); ++j) {
            const Kelime& k = pdf.kelimeler[kelimeler[j]];
            konum = y.metin.indexOf(k.metin, konum);
            const double x = bas + Uzunluk(y.yazi, y.metin.left(konum));
            const double sonX = bas + Uzunluk(y.yazi, y.metin.left(konum + k.metin.size()));
            EXPECT_NEAR(k.kutu.left(), x, kTolerans)
                << k.metin.toStdString() << " of \"" << y.metin.toStdString() << "\"";
            EXPECT_NEAR(k.kutu.right(), sonX, kTolerans) << k.metin.toStdString();
            EXPECT_NEAR(k.taban - tepe / 2, y.kutu.center().y(), kTolerans)
                << k.metin.toStdString() << " not centred";
            konum += k.metin.size();
        }
    }
    for (int i = 0; i < pdf.kelimeler.size(); ++i) {
        if (!sahipli[i]) {
            EXPECT_TRUE(kNotKutusu.contains(pdf.kelimeler[i].kutu.center()))
                << "stray word " << pdf.kelimeler[i].metin.toStdString() << " at "
                << pdf.kelimeler[i].kutu.x() << ", " << pdf.kelimeler[i].kutu.y();
        }
    }
}

// The words of the assessment box, line by line from the top.
QList<QList<Kelime>> NotSatirlari(const Pdf& pdf)
{
    QList<Kelime> kutudakiler;
    for (const Kelime& k : pdf.kelimeler)
        if (kNotKutusu.contains(k.kutu.center()))
            kutudakiler << k;
    std::sort(kutudakiler.begin(), kutudakiler.end(), [](const Kelime& a, const Kelime& b) {
        return std::abs(a.taban - b.taban) > 0.1 ? a.taban < b.taban : a.kutu.left() < b.kutu.left();
    });
    QList<QList<Kelime>> satirlar;
    for (const Kelime& k : kutudakiler) {
        if (satirlar.isEmpty() || std::abs(satirlar.back().front().taban - k.taban) > 0.1)
            satirlar.append(QList<Kelime>());
        satirlar.back() << k;
    }
    return satirlar;
}

class RaporTest : public HesapPenceresiTesti {
protected:
    void SetUp() override
    {
        HesapPenceresiTesti::SetUp();
        r = orva.Form3.get();
        ASSERT_TRUE(klasor.isValid());
    }

    void Hesapla(const char* q, const char* v, const char* d)
    {
        ui.HavaDebisi->setText(U(q));
        ui.HavaHizi->setText(U(v));
        ui.KanalCapi->setEditText(U(d));
        QTest::mouseClick(ui.suiButton1, Qt::LeftButton);
    }
    // YAZDIR, then the preview is closed again.
    void Yazdir()
    {
        QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
        if (r->onizleme())
            r->onizleme()->close();
    }
    QString Hucre(Sutun s, int satir) const
    {
        return ui.Hucreler[static_cast<std::size_t>(HucreAt(s, satir))]->text();
    }
    // The page written to a PDF file and read back.
    Pdf PdfSayfasi(const QString& ad = QStringLiteral("rapor.pdf"))
    {
        const QString yol = klasor.filePath(ad);
        EXPECT_TRUE(r->PdfYaz(yol));
        return PdfOku(yol);
    }
    // The results columns as the window shows them, with the report's blanks.
    std::array<std::array<QString, 9>, 3> PencereSutunlari() const
    {
        std::array<std::array<QString, 9>, 3> s;
        for (int sutun = 0; sutun < 3; ++sutun)
            for (int satir = 1; satir <= 9; ++satir)
                s[static_cast<std::size_t>(sutun)][static_cast<std::size_t>(satir - 1)] =
                    QLatin1Char(' ') + Hucre(static_cast<Sutun>(sutun), satir) + QLatin1Char(' ');
        return s;
    }

    // Text written into the memo, as the user types it.
    void NotYaz(const QString& metin)
    {
        ui.Sonuc->clear();
        ui.Sonuc->insertPlainText(metin);
    }
    // The product's caption and the footer of the page as it stands.
    Ekler SayfaEkleri() const { return {r->degerler().Urun, r->degerler().Tarih, r->degerler().Surum}; }

    TForm3* r = nullptr;
    QTemporaryDir klasor;
};

const std::array<QString, 9> kBosSutun = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

} // namespace

// --- What YAZDIR copies ---

TEST_F(RaporTest, YazdirCopiesTheInputsByTheFlagsAndTheCellsByTheirColumns)
{
    const char sep = f->ondalikAyirici();
    auto ayirici = [sep](QString s) {
        return sep == ',' ? s : s.replace(QLatin1Char(','), QLatin1Char('.'));
    };
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        QString T, Q, V, D;
        bool uygunAltDolu, uygunUstDolu;
    } durumlar[] = {
        {"after start-up", [] {}, "20 ", "? ", "? ", "? ", false, false},
        {"Q and D typed", [&] { Hesapla("1000", "", "200"); }, "20 ", "1000 ", "? ", ayirici("200,00 "), true,
         true},
        {"Q and V typed, D computed", [&] { Hesapla("1000", "5", ""); }, "20 ", "1000 ", "5 ", "? ", true,
         true},
        {"... and the diameter field visited since",
         [&] {
             ui.KanalCapi->setFocus();
             QTest::keyClick(ui.KanalCapi, Qt::Key_Tab);
         },
         "20 ", "1000 ", "5 ", ayirici("265,96 "), true, true},
        {"both searches found one diameter: kept in the lower column only",
         [&] {
             ui.Sicaklik->setText("20");
             Hesapla("10", "", "52");
         },
         "20 ", "10 ", "? ", ayirici("52,00 "), true, false},
        {"no suitable diameter", [&] { Hesapla("5", "", "52"); }, "20 ", "5 ", "? ", ayirici("52,00 "), false,
         false},
        {"another product after the run: the flags stay, the fields are empty",
         [&] { QTest::mouseClick(ui.UrunDugmeleri[6], Qt::LeftButton); }, "20 ", " ", "? ", " ", false,
         false},
        {"YENİ", [&] { QTest::mouseClick(ui.suiButton2, Qt::LeftButton); }, "20 ", "? ", "? ", "? ", false,
         false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.hazirla();
        Yazdir();
        EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join('\n').toStdString();
        EXPECT_EQ(r->degerler().Sicaklik, d.T);
        EXPECT_EQ(r->degerler().Havadebisi, d.Q);
        EXPECT_EQ(r->degerler().Havahizi, d.V);
        EXPECT_EQ(r->degerler().KanlaCapi, d.D);
        const auto pencere = PencereSutunlari();
        EXPECT_EQ(r->degerler().te, pencere[0]);
        EXPECT_EQ(r->degerler().Ua, d.uygunAltDolu ? pencere[1] : kBosSutun);
        EXPECT_EQ(r->degerler().Uu, d.uygunUstDolu ? pencere[2] : kBosSutun);
        EXPECT_EQ(r->degerler().QRMemo1, ui.Sonuc->toPlainText());
        EXPECT_EQ(r->degerler().Image1, ui.Image1->resim());
    }
}

TEST_F(RaporTest, ASuitableColumnPrintsOnlyWithItsRowFiveAndEveryYazdirOverwritesThePage)
{
    // Text in a suitable column without its row 5 is not printed; with row 5
    // the column is copied as it stands, whatever it holds.
    HesapSonucu elle;
    elle.HucreYaz(Hucre::Ua3, "elle");
    elle.HucreYaz(Hucre::ua9, "7");
    elle.HucreYaz(Hucre::Uu5, "1,23");
    elle.HucreYaz(Hucre::Uu1, "x");
    f->Goster(elle);
    NotYaz(U("  Müşteri:  ABC\n\nsatır 3 "));
    Yazdir();
    EXPECT_EQ(r->degerler().Ua, kBosSutun);
    EXPECT_EQ(r->degerler().Uu[0], " x ");
    EXPECT_EQ(r->degerler().Uu[4], " 1,23 ");
    EXPECT_EQ(r->degerler().Uu[1], "  ");
    EXPECT_EQ(r->degerler().QRMemo1, U("  Müşteri:  ABC\n\nsatır 3 "));
    const QImage zedazir = r->degerler().Image1;

    // The page keeps its values until the next YAZDIR, which overwrites them all.
    QTest::mouseClick(ui.UrunDugmeleri[11], Qt::LeftButton);
    EXPECT_EQ(r->degerler().Uu[0], " x ");
    EXPECT_EQ(r->degerler().Image1, zedazir);
    Yazdir();
    EXPECT_EQ(r->degerler().Uu, kBosSutun);
    EXPECT_EQ(r->degerler().QRMemo1, "");
    EXPECT_NE(r->degerler().Image1, zedazir);
    EXPECT_EQ(r->degerler().Image1, ui.Image1->resim());
    // The page names the product chosen, by its caption.
    EXPECT_EQ(r->degerler().Urun, U(UrunTablosu[11].Baslik));
}

TEST_F(RaporTest, ThePdfCarriesItsTitleSubjectAuthorAndCreationDate)
{
    Hesapla("1000", "", "200");
    Yazdir();
    const QString yol = klasor.filePath(QStringLiteral("bilgi.pdf"));
    ASSERT_TRUE(r->PdfYaz(yol));
    const QString bilgi = Calistir(QStringLiteral("pdfinfo"), {yol});
    EXPECT_TRUE(bilgi.contains(QRegularExpression(QStringLiteral("Title:\\s+") + U(metinler::kRaporBasligi))))
        << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(QRegularExpression(QStringLiteral("CreationDate:\\s+\\S"))))
        << bilgi.toStdString();
    const QString xmp = Calistir(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), yol});
    for (const char* metin : {metinler::kRaporBasligi, metinler::kRaporKonusu, metinler::kRaporYazari})
        EXPECT_TRUE(xmp.contains(U(metin).toHtmlEscaped())) << metin << "\n" << xmp.toStdString();
    EXPECT_TRUE(xmp.contains(QStringLiteral("<xmp:CreateDate>") + QDate::currentDate().toString(Qt::ISODate)))
        << xmp.toStdString();
}

// --- The page, read back from the PDF file ---

TEST_F(RaporTest, EveryTextStandsInItsPlaceOnOneA4Page)
{
    // After start-up: 20 and question marks, blank results.
    Yazdir();
    Pdf pdf = PdfSayfasi(QStringLiteral("bos.pdf"));
    EXPECT_EQ(pdf.sayfaSayisi, 1);
    EXPECT_NEAR(pdf.sayfa.width() * kPtMm, 210.0, 0.5);
    EXPECT_NEAR(pdf.sayfa.height() * kPtMm, 297.0, 0.5);
    const std::array<QString, 9> bos = {"  ", "  ", "  ", "  ", "  ", "  ", "  ", "  ", "  "};
    SayfayiDenetle(pdf, Sayfa({"20 ", "? ", "? ", "? "}, {bos, kBosSutun, kBosSutun}, SayfaEkleri()));
    EXPECT_TRUE(NotSatirlari(pdf).isEmpty());

    // A real calculation: ZEDAZIR, T 20, Q 1000, D 200.
    Hesapla("1000", "", "200");
    ASSERT_FALSE(Hucre(Sutun::UygunAlt, 5).isEmpty());
    Yazdir();
    pdf = PdfSayfasi();
    EXPECT_EQ(pdf.sayfaSayisi, 1);
    SayfayiDenetle(pdf, Sayfa({"20 ", "1000 ", "? ", ui.KanalCapi->currentText() + ' '}, PencereSutunlari(),
                              SayfaEkleri()));

    // The assessment, line by line from the top-left of its box.
    QStringList okunan;
    for (const auto& satir : NotSatirlari(pdf)) {
        EXPECT_NEAR(satir.front().kutu.left(), 9.3 + kNotDolgu, kTolerans);
        for (const Kelime& k : satir)
            okunan << k.metin;
    }
    EXPECT_EQ(okunan,
              ui.Sonuc->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));

    // Every letter comes from the report's face: no other font was needed.
    const QString aile = QFontInfo(RaporFontu(RaporYazisi::Metin)).family();
    if (aile.startsWith(QStringLiteral("URW Gothic"))) {
        pdf.fontlar.sort();
        EXPECT_EQ(pdf.fontlar, QStringList({"URWGothic-Book", "URWGothic-Demi"}));
    }
    EXPECT_FALSE(aile.startsWith(QStringLiteral("DejaVu"))) << "no Futura and no Futura-like face";
}

TEST_F(RaporTest, SuitableColumnsWithoutADiameterPrintBlank)
{
    Hesapla("10", "", "52"); // one diameter in the band: the lower column only
    ASSERT_TRUE(Hucre(Sutun::UygunUst, 5).isEmpty());
    HesapSonucu elle;
    elle.HucreYaz(Hucre::Uu2, "99"); // text in a column whose row 5 is empty
    f->Goster(elle);
    Yazdir();
    auto sutunlar = PencereSutunlari();
    sutunlar[2] = kBosSutun;
    SayfayiDenetle(PdfSayfasi(),
                   Sayfa({"20 ", "10 ", "? ", ui.KanalCapi->currentText() + ' '}, sutunlar, SayfaEkleri()));

    Hesapla("5", "", "52"); // none in the band
    ASSERT_TRUE(Hucre(Sutun::UygunAlt, 5).isEmpty());
    Yazdir();
    sutunlar = PencereSutunlari();
    sutunlar[1] = sutunlar[2] = kBosSutun;
    SayfayiDenetle(PdfSayfasi(),
                   Sayfa({"20 ", "5 ", "? ", ui.KanalCapi->currentText() + ' '}, sutunlar, SayfaEkleri()));
}

TEST_F(RaporTest, AValueTooWideForItsCellIsNarrowedNotCut)
{
    Hesapla("1000", "5", "");
    Yazdir();
    RaporDegerleri d = r->degerler();
    d.Havahizi = "123456789012345678901 ";
    r->setDegerler(d);
    const Pdf pdf = PdfSayfasi();
    QList<Kelime> hucrede;
    for (const Kelime& k : pdf.kelimeler)
        if (QRectF(65.6, 31.8, 39.4, 6.6).contains(k.kutu.center()))
            hucrede << k;
    ASSERT_EQ(hucrede.size(), 1);
    EXPECT_EQ(hucrede[0].metin, "123456789012345678901");
    EXPECT_GE(hucrede[0].kutu.left(), 65.6 + kDolgu - 0.05);
    EXPECT_LE(hucrede[0].kutu.right(), 105.0 - kDolgu);
}

TEST_F(RaporTest, TheAssessmentPrintsAsTypedAndIsCutAtTheBottomOfItsBox)
{
    // Typed by the user: its lines, its empty line, left-aligned.
    NotYaz(U("Müşteri: Işıklar Yapı\n\nÇağrı  ve  Şükrü"));
    Yazdir();
    auto satirlar = NotSatirlari(PdfSayfasi());
    ASSERT_EQ(satirlar.size(), 2);
    QStringList ilk, ikinci;
    for (const Kelime& k : satirlar[0])
        ilk << k.metin;
    for (const Kelime& k : satirlar[1])
        ikinci << k.metin;
    EXPECT_EQ(ilk, QStringList({U("Müşteri:"), U("Işıklar"), U("Yapı")}));
    EXPECT_EQ(ikinci, QStringList({U("Çağrı"), U("ve"), U("Şükrü")}));
    EXPECT_NEAR(satirlar[0].front().kutu.left(), 9.3 + kNotDolgu, kTolerans);
    EXPECT_NEAR(satirlar[1].front().kutu.left(), 9.3 + kNotDolgu, kTolerans);
    const double satirAraligi = satirlar[1].front().taban - satirlar[0].front().taban;
    EXPECT_GT(satirAraligi, 2 * 3.5); // the empty line between them
    EXPECT_LT(satirAraligi, 2 * 5.5);

    // Longer than the box: the words run on line after line until the box
    // ends; nothing stands below its bottom edge and the box does not grow.
    QStringList sozcukler;
    for (int i = 1; i <= 400; ++i)
        sozcukler << QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0'));
    NotYaz(sozcukler.join(' '));
    Yazdir();
    const QString yol = klasor.filePath(QStringLiteral("uzun.pdf"));
    ASSERT_TRUE(r->PdfYaz(yol));
    const Pdf pdf = PdfOku(yol);
    EXPECT_EQ(pdf.sayfaSayisi, 1);
    QStringList okunan;
    for (const auto& satir : NotSatirlari(pdf))
        for (const Kelime& k : satir)
            okunan << k.metin;
    ASSERT_GT(okunan.size(), 60);
    ASSERT_LT(okunan.size(), 400);
    EXPECT_EQ(okunan, sozcukler.mid(0, okunan.size())) << "in order, none left out";
    for (const Kelime& k : pdf.kelimeler) {
        if (k.kutu.top() > 270.0)
            continue; // the footer, at the band's foot
        EXPECT_LT(k.kutu.top(), kNotKutusu.bottom()) << k.metin.toStdString() << " below the box";
        EXPECT_LT(k.kutu.right(), kNotKutusu.right()) << k.metin.toStdString();
    }
    // The last line drawn is the one the bottom edge cuts through.
    const auto son = NotSatirlari(pdf).back().front();
    EXPECT_GT(son.kutu.bottom(), kNotKutusu.bottom() - 4.0);

    const QImage g = Goruntu(yol, 100);
    auto piksel = [&](double x, double y) {
        return g.pixelColor(qRound((x + kKenar) / 25.4 * 100), qRound((y + kKenar) / 25.4 * 100));
    };
    EXPECT_EQ(piksel(184.5, 155.5), QColor(249, 249, 249));
    EXPECT_EQ(piksel(184.5, 156.5), QColor(Qt::white)) << "the box grew";
}

TEST_F(RaporTest, FillsFramesRulesPictogramsAndThePicture)
{
    // A picture of another shape than its box: it is stretched to fill it.
    QImage kirmizi(40, 40, QImage::Format_RGB32);
    kirmizi.fill(QColor(255, 0, 0));
    QByteArray png;
    QBuffer tampon(&png);
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly) && kirmizi.save(&tampon, "PNG"));
    ASSERT_TRUE(ui.Image1->Goster({png, {}, {}}));
    Hesapla("1000", "", "200");
    Yazdir();
    const QString yol = klasor.filePath(QStringLiteral("rapor.pdf"));
    ASSERT_TRUE(r->PdfYaz(yol));
    const int dpi = 200;
    const QImage g = Goruntu(yol, dpi);
    ASSERT_FALSE(g.isNull());
    auto px = [&](double mm) { return qRound((mm + kKenar) / 25.4 * dpi); };
    auto mm = [&](int p) { return p * 25.4 / dpi - kKenar; };

    QRect kirmiziAlan;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QColor c = g.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                kirmiziAlan |= QRect(x, y, 1, 1);
        }
    EXPECT_NEAR(mm(kirmiziAlan.left()), 118.3, kTolerans);
    EXPECT_NEAR(mm(kirmiziAlan.top()), 19.1, kTolerans);
    EXPECT_NEAR(mm(kirmiziAlan.right() + 1), 118.3 + 66.4, kTolerans);
    EXPECT_NEAR(mm(kirmiziAlan.bottom() + 1), 19.1 + 31.2, kTolerans);

    // Fills, sampled where no text stands: row 5 silver in all four cells,
    // its neighbours white, the assessment box light grey.
    struct Nokta {
        double x, y;
        QColor renk;
    } noktalar[] = {
        {64.0, 84.3, QColor(192, 192, 192)},
        {67.5, 84.3, QColor(192, 192, 192)},
        {107.0, 84.3, QColor(192, 192, 192)},
        {147.0, 84.3, QColor(192, 192, 192)},
        {64.0, 79.0, QColor(Qt::white)},
        {147.0, 90.1, QColor(Qt::white)},
        {184.0, 125.0, QColor(249, 249, 249)},
        // Between the input rows there is one line, not two.
        {40.0, 26.2, QColor(Qt::white)},
        {66.2, 22.0, QColor(Qt::white)},
    };
    for (const Nokta& n : noktalar)
        EXPECT_EQ(g.pixelColor(px(n.x), px(n.y)), n.renk) << n.x << ", " << n.y;

    // Lines: the darkest pixel across a line where it must be.
    auto enKoyu = [&](double x, double y, bool yatay) {
        int koyu = 255;
        for (int d = -3; d <= 3; ++d) {
            const QColor c = yatay ? g.pixelColor(px(x), px(y) + d) : g.pixelColor(px(x) + d, px(y));
            koyu = std::min(koyu, c.value());
        }
        return koyu;
    };
    struct Cizgi {
        double x, y;
        bool yatay;
        int enAz, enCok;
    } cizgiler[] = {
        // Black rules under the three headings.
        {100.0, 17.7, true, 0, 40},
        {100.0, 55.0, true, 0, 40},
        {100.0, 122.5, true, 0, 40},
        // The silver grid of the results: top, left, the last column's right, row 9's bottom.
        {30.0, 60.3, true, 170, 200},
        {9.3, 63.0, false, 170, 200},
        {105.8, 100.0, false, 170, 200},
        {185.2, 70.0, false, 170, 200},
        {120.0, 112.7, true, 170, 200},
        {30.0, 112.7, true, 170, 200},
        // The inputs framed all round.
        {9.3, 22.0, false, 170, 200},
        {105.0, 40.0, false, 170, 200},
        {30.0, 44.4, true, 170, 200},
        {80.0, 19.6, true, 170, 200},
        // No frame around the headings or the column headings.
        {100.0, 11.6, true, 250, 255},
        {66.1, 57.5, false, 250, 255},
        {9.3, 119.5, false, 250, 255},
    };
    for (const Cizgi& c : cizgiler) {
        const int v = enKoyu(c.x, c.y, c.yatay);
        EXPECT_GE(v, c.enAz) << c.x << ", " << c.y;
        EXPECT_LE(v, c.enCok) << c.x << ", " << c.y;
    }

    // A pictogram in each of rows 6 to 9, inside its 5.0 x 4.8 mm box.
    const double piktogramY[4] = {89.4, 95.2, 101.3, 107.2};
    for (double y0 : piktogramY) {
        QRect murekkep;
        for (int y = px(y0 - 0.4); y <= px(y0 + 5.2); ++y)
            for (int x = px(9.45); x <= px(16.0); ++x)
                if (g.pixelColor(x, y).value() < 100)
                    murekkep |= QRect(x, y, 1, 1);
        EXPECT_FALSE(murekkep.isEmpty()) << y0;
        EXPECT_GE(mm(murekkep.left()), 9.5 - 0.15) << y0;
        EXPECT_LE(mm(murekkep.right() + 1), 9.5 + 5.0 + 0.15) << y0;
        EXPECT_GE(mm(murekkep.top()), y0 - 0.15) << y0;
        EXPECT_LE(mm(murekkep.bottom() + 1), y0 + 4.8 + 0.15) << y0;
        EXPECT_GT(murekkep.width(), px(3.0) - px(0)) << "fills its box, not drawn tiny";
    }
}

// --- The preview ---

TEST_F(RaporTest, ThePreviewIsAWindowOfItsOwnAndASecondYazdirRefreshesIt)
{
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    QPrintPreviewDialog* o = r->onizleme();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_FALSE(o->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto* sayfa = o->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(sayfa, nullptr);
    EXPECT_EQ(sayfa->pageCount(), 1);
    EXPECT_EQ(o->printer()->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(o->printer()->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(o->printer()->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(o->printer()->copyCount(), 1);
    EXPECT_EQ(o->printer()->duplex(), QPrinter::DuplexNone);

    // The calculator goes on while the preview is open.
    QSignalSpy boyama(o, &QPrintPreviewDialog::paintRequested);
    Hesapla("1000", "", "200");
    EXPECT_FALSE(Hucre(Sutun::Teorik, 5).isEmpty());
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    EXPECT_EQ(r->onizleme(), o) << "one preview, refreshed";
    EXPECT_TRUE(o->isVisible());
    EXPECT_GE(boyama.count(), 1);
    EXPECT_EQ(r->degerler().Havadebisi, "1000 ");
    int onizlemeler = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        onizlemeler += qobject_cast<QPrintPreviewDialog*>(w) != nullptr;
    EXPECT_EQ(onizlemeler, 1);

    // Its own toolbar carries "save as PDF" and "close".
    auto* arac = o->findChild<QToolBar*>();
    ASSERT_NE(arac, nullptr);
    QAction* kaydet = o->findChild<QAction*>(QStringLiteral("PdfKaydet"));
    QAction* kapat = o->findChild<QAction*>(QStringLiteral("Kapat"));
    ASSERT_TRUE(kaydet && kapat);
    EXPECT_TRUE(arac->actions().contains(kaydet) && arac->actions().contains(kapat));
    EXPECT_EQ(kaydet->text(), U("PDF olarak kaydet…"));

    // Save as PDF: a file name without a suffix gets ".pdf".
    const QString ad = klasor.filePath(QStringLiteral("teklif"));
    QObject bekci;
    ModalGelince<QFileDialog>(&bekci, [ad](QFileDialog* d) {
        // Typed into the name field: selectFile() races the folder still loading.
        if (auto* alan = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            alan->setText(ad);
        else
            d->selectFile(ad);
        static_cast<QDialog*>(d)->accept();
    });
    kaydet->trigger();
    ASSERT_TRUE(QFile::exists(ad + ".pdf"));
    const Pdf kaydedilen = PdfOku(ad + ".pdf");
    EXPECT_EQ(kaydedilen.sayfaSayisi, 1);
    SayfayiDenetle(kaydedilen, Sayfa({"20 ", "1000 ", "? ", ui.KanalCapi->currentText() + ' '},
                                     PencereSutunlari(), SayfaEkleri()));
    EXPECT_TRUE(kayit.hatalar.isEmpty());

    // The same name typed again, without its suffix: the dialog asks before
    // "teklif.pdf" is replaced, and "No" leaves it as it was.
    const auto baytlar = [](const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(QFile::resize(ad + ".pdf", 10)); // no report's bytes: a replacement would show
    const QByteArray onceki = baytlar(ad + ".pdf");
    QString soru;
    ModalGelince<QFileDialog>(&bekci, [&](QFileDialog* d) {
        if (auto* alan = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            alan->setText(ad);
        else
            d->selectFile(ad);
        ModalGelince<QMessageBox>(&bekci, [&](QMessageBox* m) {
            soru = m->text();
            if (QAbstractButton* hayir = m->button(QMessageBox::No))
                hayir->click();
            else
                m->reject();
        });
        static_cast<QDialog*>(d)->accept();
        if (d->isVisible())
            d->reject();
    });
    kaydet->trigger();
    EXPECT_TRUE(soru.contains(QStringLiteral("teklif.pdf"))) << soru.toStdString();
    EXPECT_EQ(baytlar(ad + ".pdf"), onceki);

    kapat->trigger();
    EXPECT_FALSE(o->isVisible());
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    EXPECT_EQ(r->onizleme(), o);
    EXPECT_TRUE(o->isVisible());
    o->close();

    // A file that cannot be written is reported, not ignored.
    EXPECT_FALSE(r->PdfYaz(klasor.filePath(QStringLiteral("yok/rapor.pdf"))));
}

#if defined(Q_OS_LINUX)
TEST_F(RaporTest, WithNoPrinterThePrintCommandPrintsToAPdfFile)
{
    Hesapla("1000", "", "200");
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    QPrintPreviewDialog* o = r->onizleme();
    ASSERT_NE(o, nullptr);
    QAction* yazdir = nullptr;
    for (QAction* a : o->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Print"))
            yazdir = a;
    ASSERT_NE(yazdir, nullptr);

    const QString yol = klasor.filePath(QStringLiteral("yazici.pdf"));
    QStringList yazicilar, gorunenler;
    bool ozellikSayfasi = false;
    QObject bekci;
    ModalGelince<QPrintDialog>(&bekci, [&](QPrintDialog* d) {
        auto* liste = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* dosya = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (liste == nullptr || dosya == nullptr) {
            d->reject();
            return;
        }
        for (int i = 0; i < liste->count(); ++i)
            yazicilar << liste->itemText(i);
        liste->setCurrentIndex(liste->findText(QStringLiteral("Print to File (PDF)")));
        dosya->setText(yol);
        // The properties offer no orientation and no margins: the page has its own.
        if (auto* ozellikler = d->findChild<QPushButton*>(QStringLiteral("properties"))) {
            ModalGelince<QDialog>(&bekci, [&, d](QDialog* o) {
                if (o == d)
                    return;
                ozellikSayfasi = true;
                for (const char* ad : {"portrait", "landscape", "topMargin", "leftMargin"})
                    if (auto* w = o->findChild<QWidget*>(QLatin1String(ad)); w && w->isVisibleTo(o))
                        gorunenler << QLatin1String(ad);
                o->reject();
            });
            ozellikler->click();
        }
        d->accept();
    });
    yazdir->trigger();
    EXPECT_TRUE(ozellikSayfasi);
    EXPECT_TRUE(gorunenler.isEmpty()) << gorunenler.join(", ").toStdString();
    EXPECT_TRUE(yazicilar.contains(QStringLiteral("Print to File (PDF)")))
        << yazicilar.join(", ").toStdString();
    ASSERT_TRUE(QFile::exists(yol));
    EXPECT_TRUE(o->isVisible()) << "the preview stays open after printing";
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();

    // The printer got the page the tests read from PdfYaz, word for word.
    const Pdf basilan = PdfOku(yol);
    const Pdf yazilan = PdfSayfasi();
    EXPECT_EQ(basilan.sayfaSayisi, 1);
    ASSERT_EQ(basilan.kelimeler.size(), yazilan.kelimeler.size());
    for (int i = 0; i < basilan.kelimeler.size(); ++i) {
        EXPECT_EQ(basilan.kelimeler[i].metin, yazilan.kelimeler[i].metin);
        EXPECT_NEAR(basilan.kelimeler[i].kutu.left(), yazilan.kelimeler[i].kutu.left(), 0.05);
        EXPECT_NEAR(basilan.kelimeler[i].kutu.top(), yazilan.kelimeler[i].kutu.top(), 0.05);
    }
}
#endif

// --- Saving on a full disk ---

namespace {

// Both dialogs ask before a file is replaced: yes.
void UzerineYazilsin(QObject* bekci)
{
    ModalGelince<QMessageBox>(bekci, [](QMessageBox* m) {
        if (QAbstractButton* evet = m->button(QMessageBox::Yes))
            evet->click();
        else
            m->accept();
    });
}

// The preview's print button with the print dialog answered: printing into
// the file `yol` (the dialog's last printer entry is the file).
void DosyayaYazdir(QPrintPreviewDialog* o, const QString& yol, QString* onerilen = nullptr)
{
    QAction* yazdir = nullptr;
    for (QAction* a : o->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Print"))
            yazdir = a;
    ASSERT_NE(yazdir, nullptr);
    QObject bekci;
    ModalGelince<QPrintDialog>(&bekci, [&](QPrintDialog* d) {
        auto* liste = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* dosya = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (liste == nullptr || dosya == nullptr) {
            d->reject();
            return;
        }
        liste->setCurrentIndex(liste->count() - 1);
        if (onerilen)
            *onerilen = dosya->text();
        dosya->setText(yol);
        if (QFile::exists(yol))
            UzerineYazilsin(&bekci);
        d->accept();
    });
    yazdir->trigger();
}

// "PDF olarak kaydet…" with the file dialog answered.
void PdfOlarakKaydet(QPrintPreviewDialog* o, const QString& yol, QString* onerilen = nullptr)
{
    QObject bekci;
    ModalGelince<QFileDialog>(&bekci, [&](QFileDialog* d) {
        if (onerilen && !d->selectedFiles().isEmpty())
            *onerilen = d->selectedFiles().front();
        if (auto* alan = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            alan->setText(yol);
        else
            d->selectFile(yol);
        if (QFile::exists(yol))
            UzerineYazilsin(&bekci);
        static_cast<QDialog*>(d)->accept();
    });
    o->findChild<QAction*>(QStringLiteral("PdfKaydet"))->trigger();
}

} // namespace

// Both ways of writing the report into a file propose the same file, in the
// documents folder where there is one, else in the home folder.
TEST_F(RaporTest, SavingAndPrintingIntoAFileProposeOneFile)
{
    QTemporaryDir ev;
    ASSERT_TRUE(ev.isValid());
    const QByteArray eskiEv = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(ev.path()));
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    QPrintPreviewDialog* o = r->onizleme();
    ASSERT_NE(o, nullptr);
    const QString belgeler = QDir(ev.path()).filePath(QStringLiteral("Documents"));
    for (const bool belgelerVar : {false, true}) {
        SCOPED_TRACE(belgelerVar);
        if (belgelerVar) {
            ASSERT_TRUE(QDir().mkpath(belgeler));
        }
        const QString beklenen =
            QDir(belgelerVar ? belgeler : ev.path()).filePath(QStringLiteral("basinc_kaybi.pdf"));
        QString kayitOnerisi, baskiOnerisi;
        PdfOlarakKaydet(o, klasor.filePath(QStringLiteral("a.pdf")), &kayitOnerisi);
        DosyayaYazdir(o, klasor.filePath(QStringLiteral("b.pdf")), &baskiOnerisi);
        EXPECT_EQ(kayitOnerisi, beklenen);
        EXPECT_EQ(baskiOnerisi, beklenen);
        // Once a file was chosen, the printer keeps it for the next print.
        o->printer()->setOutputFormat(QPrinter::NativeFormat);
        o->printer()->setOutputFileName(QString());
    }
    o->close();
    qputenv("HOME", eskiEv);
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();
}

// Printing into a file under a name typed without its folder: Qt's dialog
// looks for it in the working folder but writes it into the home folder. The
// file there is asked about before it is replaced; "No" leaves it as it was.
TEST_F(RaporTest, PrintingIntoAFileAsksAboutTheFileItReplaces)
{
    QTemporaryDir ev;
    ASSERT_TRUE(ev.isValid());
    const QByteArray eskiEv = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(ev.path()));
    const QString eskiKlasor = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(klasor.path()));
    const QString hedef = QDir(ev.path()).filePath(QStringLiteral("rapor.pdf"));
    {
        QFile f(hedef);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("eski") == 4);
    }
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    QPrintPreviewDialog* o = r->onizleme();
    ASSERT_NE(o, nullptr);
    for (const bool evet : {false, true}) {
        SCOPED_TRACE(evet);
        QObject bekci;
        QString soru;
        ModalGelince<QMessageBox>(&bekci, [&](QMessageBox* m) {
            soru = m->text();
            m->button(evet ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        DosyayaYazdir(o, QStringLiteral("rapor.pdf"));
        EXPECT_TRUE(soru.contains(hedef)) << soru.toStdString();
        QFile f(hedef);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bas = f.read(5);
        EXPECT_EQ(bas, evet ? QByteArray("%PDF-") : QByteArray("eski"));
    }
    o->printer()->setOutputFormat(QPrinter::NativeFormat);
    o->printer()->setOutputFileName(QString());
    o->close();
    QDir::setCurrent(eskiKlasor);
    qputenv("HOME", eskiEv);
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();
}

// On a full disk neither way of writing the report loses the earlier file
// nor leaves a piece of the new one, and each says so; once there is room
// again the same save works.
TEST_F(RaporTest, AFullDiskKeepsTheEarlierFileAndSaysSo)
{
    Hesapla("1000", "", "200");
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    QPrintPreviewDialog* o = r->onizleme();
    ASSERT_NE(o, nullptr);
    using Yaz = void (*)(QPrintPreviewDialog*, const QString&, QString*);
    const struct {
        const char* ad;
        Yaz yaz;
        bool eskisiVar;
    } durumlar[] = {
        {"save as PDF over a report", PdfOlarakKaydet, true},
        {"save as PDF, new file", PdfOlarakKaydet, false},
        {"print into a file over a report", DosyayaYazdir, true},
        {"print into a new file", DosyayaYazdir, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        DoluDisk disk;
        const QString yol = disk.yol(QStringLiteral("rapor.pdf"));
        QByteArray eski;
        if (d.eskisiVar) {
            ASSERT_TRUE(r->PdfYaz(yol));
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            eski = f.readAll();
        }
        ASSERT_TRUE(disk.Doldur());
        kayit.hatalar.clear();
        d.yaz(o, yol, nullptr);
        disk.Bosalt();

        ASSERT_EQ(kayit.hatalar.size(), 1);
        EXPECT_TRUE(kayit.hatalar[0].startsWith(U("PDF dosyası yazılamadı: ") + yol + '\n'))
            << kayit.hatalar[0].toStdString();
        EXPECT_GT(kayit.hatalar[0].size(), (U("PDF dosyası yazılamadı: ") + yol + '\n').size()) << "a reason";
        if (d.eskisiVar) {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), eski) << "the earlier report untouched";
            EXPECT_EQ(disk.Dosyalar(), QStringList{QStringLiteral("rapor.pdf")});
        } else {
            EXPECT_TRUE(disk.Dosyalar().isEmpty()) << disk.Dosyalar().join(", ").toStdString();
        }
        EXPECT_TRUE(o->isVisible());

        // With room again, the same save writes the whole page.
        kayit.hatalar.clear();
        d.yaz(o, yol, nullptr);
        EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();
        EXPECT_EQ(PdfOku(yol).sayfaSayisi, 1);
        EXPECT_EQ(disk.Dosyalar(), QStringList{QStringLiteral("rapor.pdf")});
        o->printer()->setOutputFormat(QPrinter::NativeFormat);
    }
    o->close();
}
