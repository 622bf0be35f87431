// The message sink: the error text rule, replacing the sink, and the two
// default message boxes.

#include "engine/Hata.h"
#include "components/Ileti.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace bilesen;

namespace {

struct Kayitci : IletiGosterici {
    QStringList bildirimler;
    QStringList hatalar;
    void Bildirim(const QString& metin) override { bildirimler << metin; }
    void Hata(const QString& metin) override { hatalar << metin; }
};

// Restores the message boxes however a test ends.
struct GostericiKoru {
    ~GostericiKoru() { ileti::GostericiAta(nullptr); }
};

// Runs `goster`, which opens a modal box, and hands the box to `incele`
// before closing it with its OK button.
void KutuyuYakala(const std::function<void()>& goster, const std::function<void(QMessageBox&)>& incele)
{
    bool goruldu = false;
    QTimer zamanlayici;
    zamanlayici.setInterval(10);
    QObject::connect(&zamanlayici, &QTimer::timeout, [&] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kutu)
            return;
        zamanlayici.stop();
        goruldu = true;
        incele(*kutu);
        if (QAbstractButton* tamam = kutu->button(QMessageBox::Ok))
            tamam->click();
        else
            kutu->reject();
    });
    zamanlayici.start();
    QTimer::singleShot(5000, [&] {
        if (auto* w = QApplication::activeModalWidget())
            w->close(); // never hang the suite on a box that did not match
    });
    goster();
    EXPECT_TRUE(goruldu);
}

} // namespace

TEST(GenelHataMetni, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    const struct {
        QString girdi;
        QString beklenen;
    } durumlar[] = {
        {"File not found", "File not found."},
        {"", ""},
        {"Bitti.", "Bitti."},
        {"Bitti ", "Bitti "},
        {"Dikkat!", "Dikkat!"},
        {"a,", "a,"},
        {"a-", "a-"},
        {"a/", "a/."},
        {"Değer 5", "Değer 5."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {QStringLiteral("Dosya bulunamadı"), QStringLiteral("Dosya bulunamadı.")},
        {QStringLiteral("ÇAP İ"), QStringLiteral("ÇAP İ.")},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(ileti::GenelHataMetni(d.girdi), d.beklenen) << d.girdi.toStdString();
}

// The window's rule and the engine's must agree, character for character.
TEST(GenelHataMetni, AgreesWithTheEngineForEveryLastCharacter)
{
    for (int c = 1; c < 128; ++c) {
        const std::string metin = std::string("Hata ") + char(c);
        EXPECT_EQ(ileti::GenelHataMetni(QString::fromLatin1(metin.c_str())).toStdString(),
                  orva::GenelHataMetni(metin))
            << "last character " << c;
    }
    for (const char* turkce : {"Sıcaklık", "ğ", "Ş", "ÇIKIŞ ü", "Çap?"}) {
        EXPECT_EQ(ileti::GenelHataMetni(QString::fromUtf8(turkce)).toStdString(),
                  orva::GenelHataMetni(turkce))
            << turkce;
    }
}

TEST(Ileti, ReplacedSinkReceivesRawTextsAndNullRestoresTheBoxes)
{
    GostericiKoru koru;
    IletiGosterici& kutular = ileti::Gosterici();
    Kayitci kayit;
    EXPECT_EQ(ileti::GostericiAta(&kayit), &kutular);
    EXPECT_EQ(&ileti::Gosterici(), &kayit);

    ileti::Bildir("Lütfen sıcaklık giriniz");
    ileti::HataGoster("File not found");
    EXPECT_EQ(kayit.bildirimler, QStringList{"Lütfen sıcaklık giriniz"});
    EXPECT_EQ(kayit.hatalar, QStringList{"File not found"}); // the sink gets the raw text

    EXPECT_EQ(ileti::GostericiAta(nullptr), &kayit);
    EXPECT_EQ(&ileti::Gosterici(), &kutular);
}

TEST(Ileti, NoticeIsAPlainBoxWithOkTitledWithTheApplication)
{
    GostericiKoru koru;
    ileti::GostericiAta(nullptr);
    const QString eskiAd = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ORVA - BASINÇ KAYBI HESAP PROGRAMI"));
    KutuyuYakala([] { ileti::Bildir("Hava hızı <b>0</b> olamaz"); },
                 [](QMessageBox& kutu) {
                     EXPECT_EQ(kutu.windowTitle(), QStringLiteral("ORVA - BASINÇ KAYBI HESAP PROGRAMI"));
                     EXPECT_EQ(kutu.text(), "Hava hızı <b>0</b> olamaz");
                     EXPECT_EQ(kutu.textFormat(), Qt::PlainText);
                     EXPECT_EQ(kutu.icon(), QMessageBox::NoIcon);
                     EXPECT_EQ(kutu.buttons().size(), 1);
                     EXPECT_NE(kutu.button(QMessageBox::Ok), nullptr);
                 });
    QGuiApplication::setApplicationDisplayName(eskiAd);
}

TEST(Ileti, ErrorDisplayHasTheErrorIconAndTheFullStop)
{
    GostericiKoru koru;
    ileti::GostericiAta(nullptr);
    const QString eskiAd = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ORVA"));
    KutuyuYakala([] { ileti::HataGoster("File not found"); },
                 [](QMessageBox& kutu) {
                     EXPECT_EQ(kutu.windowTitle(), "ORVA");
                     EXPECT_EQ(kutu.text(), "File not found.");
                     EXPECT_EQ(kutu.icon(), QMessageBox::Critical);
                     EXPECT_EQ(kutu.buttons().size(), 1);
                     EXPECT_NE(kutu.button(QMessageBox::Ok), nullptr);
                 });
    QGuiApplication::setApplicationDisplayName(eskiAd);
}

// A pasted value of thousands of characters must not make a box wider than
// the screen: the box shows its beginning and end, the sink the whole text.
TEST(Ileti, LongLinesAreShortenedInTheMiddleForTheBoxOnly)
{
    const QString uzun =
        QStringLiteral("'") + QString(5000, u'7') + QStringLiteral("' is not a valid floating point value");
    const QString kisa = ileti::KutuMetni(uzun);
    EXPECT_EQ(kisa.size(), ileti::kEnUzunSatir);
    EXPECT_TRUE(kisa.startsWith(QStringLiteral("'777")));
    EXPECT_TRUE(kisa.endsWith(QStringLiteral("7' is not a valid floating point value")));
    EXPECT_EQ(kisa.count(QChar(0x2026)), 1);

    const QString tamSinir(ileti::kEnUzunSatir, u'x');
    for (const QString& ayni :
         {QString(), QStringLiteral("File not found."), tamSinir, QStringLiteral("bir\niki\n") + tamSinir})
        EXPECT_EQ(ileti::KutuMetni(ayni), ayni);
    // Letters beyond the first plane are kept whole or left out, never halved.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (int kayma = 0; kayma < 2; ++kayma) {
        const QString cift = QString(kayma, u'x') + emoji.repeated(200);
        const QString k = ileti::KutuMetni(cift);
        EXPECT_LE(k.size(), ileti::kEnUzunSatir);
        EXPECT_TRUE(k.isValidUtf16()) << kayma;
    }
    // Each line on its own.
    EXPECT_EQ(ileti::KutuMetni(QStringLiteral("Hata:\n") + uzun), QStringLiteral("Hata:\n") + kisa);

    GostericiKoru koru;
    ileti::GostericiAta(nullptr);
    KutuyuYakala([&] { ileti::HataGoster(uzun); },
                 [&](QMessageBox& kutu) {
                     EXPECT_EQ(kutu.text(), ileti::KutuMetni(ileti::GenelHataMetni(uzun)));
                     const QRect ekran = kutu.screen()->availableGeometry();
                     EXPECT_LE(kutu.sizeHint().width(), ekran.width());
                 });
}

// A pasted column of numbers must not make a box taller than the screen: the
// box shows the first and the last lines around an ellipsis, as many as the
// screen has room for; the sink gets the whole text.
TEST(Ileti, ManyLinesAreCutInTheMiddleSoTheBoxFitsTheScreen)
{
    QStringList sayilar;
    for (int i = 1; i <= 200; ++i)
        sayilar << QString::number(i * 10);
    const QString metin = "'" + sayilar.join(u'\n') + "' is not a valid floating point value";
    const QString elips(QChar(0x2026));

    const struct {
        qsizetype enFazla;
        QStringList beklenen; // empty: the text unchanged
    } durumlar[] = {
        {-1, {}},
        {200, {}},
        {5, {"'10", "20", elips, "1990", "2000' is not a valid floating point value"}},
        {4, {"'10", "20", elips, "2000' is not a valid floating point value"}},
        {1, {elips}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.enFazla);
        const QString k = ileti::KutuMetni(metin, d.enFazla);
        EXPECT_EQ(k, d.beklenen.isEmpty() ? metin : d.beklenen.join(u'\n'));
    }
    const QStringList k199 = ileti::KutuMetni(metin, 199).split(u'\n');
    EXPECT_EQ(k199.size(), 199);
    EXPECT_EQ(k199.indexOf(elips), 99);
    EXPECT_EQ(k199[98], "990");
    EXPECT_EQ(k199[100], "1020");
    // Long lines are still shortened among the lines kept.
    const QString uzun(500, u'7');
    const QStringList k = ileti::KutuMetni(uzun + "\n2\n3\n" + uzun, 3).split(u'\n');
    ASSERT_EQ(k.size(), 3);
    EXPECT_EQ(k[0].size(), ileti::kEnUzunSatir);
    EXPECT_EQ(k[1], elips);
    EXPECT_EQ(k[2].size(), ileti::kEnUzunSatir);

    // The box: within the screen's available height, ending with the message's
    // last line, its OK button inside.
    GostericiKoru koru;
    ileti::GostericiAta(nullptr);
    for (const QString& m : {metin, QString(uzun + u'\n').repeated(300)}) {
        KutuyuYakala(
            [&] { ileti::HataGoster(m); },
            [&](QMessageBox& kutu) {
                const QRect ekran = kutu.screen()->availableGeometry();
                EXPECT_LE(kutu.frameGeometry().height(), ekran.height());
                EXPECT_TRUE(ekran.contains(kutu.frameGeometry()));
                EXPECT_TRUE(kutu.text().contains(elips + u'\n'));
                EXPECT_TRUE(
                    kutu.text().endsWith(ileti::KutuMetni(ileti::GenelHataMetni(m)).split(u'\n').last()));
                QAbstractButton* tamam = kutu.button(QMessageBox::Ok);
                ASSERT_NE(tamam, nullptr);
                EXPECT_TRUE(kutu.rect().contains(QRect(tamam->mapTo(&kutu, QPoint()), tamam->size())));
            });
    }
}
