// The theme: reading a theme file, finding it, and the style sheet that
// carries its colours onto the controls.

#include "components/Tema.h"
#include "tests/TestDestegi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace bilesen;

namespace {

using testdestegi::Yaz;

Tema DosyadanOku(const QByteArray& icerik)
{
    QTemporaryDir dizin;
    Tema t;
    EXPECT_TRUE(Tema::Oku(Yaz(dizin, "orva.sui", icerik), t));
    return t;
}

QString DosyaMetni(const QString& yol)
{
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return QString::fromUtf8(f.readAll());
}

const QColor kMor(0x12, 0x34, 0x56);

// Runs oku on a thread of its own. A reader that blocks on a pipe at yol is
// set free by opening the pipe's other end, and the test fails instead of
// hanging.
void EngellemedenCalistir(const QString& yol, const std::function<void()>& oku)
{
    auto bitti = std::async(std::launch::async, oku);
    if (bitti.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return;
    ADD_FAILURE() << "the read blocked on " << yol.toStdString();
#if defined(Q_OS_UNIX)
    while (bitti.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(yol).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
#endif
}

} // namespace

// The project's theme file is the built-in look written out, and it and the
// documentation name every key there is.
TEST(Tema, ProjectFileIsTheBuiltInLookAndNamesEveryKey)
{
    const QString yol = QStringLiteral(ORVA_DATA_DIR "/orva.sui");
    Tema t;
    ASSERT_TRUE(Tema::Oku(yol, t));
    EXPECT_TRUE(t == Tema::Varsayilan());

    const QString dosya = DosyaMetni(yol);
    const QString belge = DosyaMetni(QStringLiteral(ORVA_DATA_DIR "/../docs/tema.md"));
    for (const QString& anahtar : bilesen::TemaAnahtarlari()) {
        EXPECT_TRUE(
            dosya.contains(QRegularExpression("^" + anahtar + "\\s*=", QRegularExpression::MultilineOption)))
            << "orva.sui lacks " << anahtar.toStdString();
        EXPECT_TRUE(belge.contains("`" + anahtar + "`")) << "tema.md lacks " << anahtar.toStdString();
    }
}

TEST(Tema, BuiltInLookIsCompleteWithTheCalculatorsFields)
{
    const Tema t = Tema::Varsayilan();
    // Reading a file that sets every key to one colour must change every
    // field: a key that maps to nothing, or a field without a key, shows here.
    QByteArray hepsi;
    for (const QString& anahtar : bilesen::TemaAnahtarlari())
        if (anahtar != "baslikYuksekligi")
            hepsi += anahtar.toUtf8() + " = #123456\n";
    const Tema mor = DosyadanOku(hepsi);
    const QColor Tema::*alanlar[] = {
        &Tema::baslikZemin,      &Tema::baslikZemin2,     &Tema::baslikYazi,       &Tema::baslikDugme,
        &Tema::baslikDugmeVurgu, &Tema::kapatVurgu,       &Tema::baslikPasifZemin, &Tema::baslikPasifZemin2,
        &Tema::baslikPasifYazi,  &Tema::baslikPasifDugme, &Tema::cerceve,          &Tema::pencereZemin,
        &Tema::dugmeZemin,       &Tema::dugmeYazi,        &Tema::kutuZemin,        &Tema::kutuYazi,
        &Tema::kutuCerceve,      &Tema::kutuPasifZemin,   &Tema::kutuPasifYazi,    &Tema::secimZemin,
        &Tema::secimYazi,        &Tema::yanPanelZemin,    &Tema::durumCubuguZemin, &Tema::durumCubuguYazi,
    };
    EXPECT_EQ(std::size(alanlar) + 1, size_t(bilesen::TemaAnahtarlari().size()));
    for (auto alan : alanlar) {
        EXPECT_TRUE((t.*alan).isValid());
        EXPECT_EQ(mor.*alan, kMor);
    }
    EXPECT_EQ(t.kutuZemin, QColor(Qt::white));
    EXPECT_EQ(t.kutuYazi, QColor(Qt::black));
    EXPECT_EQ(t.kutuCerceve, QColor(Qt::black));
    EXPECT_EQ(t.baslikYazi, QColor(Qt::white));
    EXPECT_EQ(t.baslikYuksekligi, 0);
}

TEST(Tema, LinesThatCannotBeReadKeepTheBuiltInValue)
{
    const Tema v = Tema::Varsayilan();
    const struct {
        const char* satir;
        QColor kutuZemin;
        int yukseklik;
    } durumlar[] = {
        {"kutuZemin = #123456", kMor, 0},
        {"  KUTUZEMIN=#123456  ", kMor, 0},
        {"kutuZemin\t=\t#123456\r", kMor, 0},
        {"kutuzemin = #ABCDEF", QColor(0xab, 0xcd, 0xef), 0},
        {"# kutuZemin = #123456", v.kutuZemin, 0},
        {"kutuZemin = #12345", v.kutuZemin, 0},
        {"kutuZemin = #1234567", v.kutuZemin, 0},
        {"kutuZemin = #12345g", v.kutuZemin, 0},
        {"kutuZemin = #-12345", v.kutuZemin, 0},
        {"kutuZemin = #f00", v.kutuZemin, 0},
        {"kutuZemin = red", v.kutuZemin, 0},
        {"kutuZemin = #123456 # koyu", v.kutuZemin, 0},
        {"kutuZemin #123456", v.kutuZemin, 0},
        {"kutuZemin =", v.kutuZemin, 0},
        {"= #123456", v.kutuZemin, 0},
        {"kutu Zemin = #123456", v.kutuZemin, 0},
        {"baslikYuksekligi = 22", v.kutuZemin, 22},
        {"baslikYuksekligi = 12", v.kutuZemin, 12},
        {"baslikYuksekligi = 100", v.kutuZemin, 100},
        {"baslikYuksekligi = 11", v.kutuZemin, 0},
        {"baslikYuksekligi = 101", v.kutuZemin, 0},
        {"baslikYuksekligi = -22", v.kutuZemin, 0},
        {"baslikYuksekligi = 2e1", v.kutuZemin, 0},
        {"baslikYuksekligi = 99999999999999999999", v.kutuZemin, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.satir);
        const Tema t = DosyadanOku(QByteArray(d.satir) + "\n");
        EXPECT_EQ(t.kutuZemin, d.kutuZemin);
        EXPECT_EQ(t.baslikYuksekligi, d.yukseklik);
        EXPECT_EQ(t.baslikZemin, v.baslikZemin);
    }
}

TEST(Tema, FileDetails)
{
    // BOM, CR LF, no final newline, the last of two lines wins, a key set back.
    const Tema t = DosyadanOku("\xEF\xBB\xBF"
                               "kutuZemin = #123456\r\n"
                               "baslikZemin = #000001\r\n"
                               "baslikZemin = #000002\r\n"
                               "baslikZemin = bozuk\r\n"
                               "cerceve = #abcdef");
    EXPECT_EQ(t.kutuZemin, kMor);
    EXPECT_EQ(t.baslikZemin, QColor(0, 0, 2));
    EXPECT_EQ(t.cerceve, QColor(0xab, 0xcd, 0xef));
}

// A theme without the inactive title bar keys dims its own active colours; a
// key it gives wins, and so does a file's active colour over the built-in one.
TEST(Tema, InactiveTitleBarFollowsTheFilesOwnColours)
{
    const Tema v = Tema::Varsayilan();
    const Tema bos = DosyadanOku("# nothing\n");
    EXPECT_TRUE(bos == v);

    const Tema yesil = DosyadanOku("baslikZemin = #2e7d32\nbaslikZemin2 = #1b5e20\nbaslikYazi = #ffff00\n");
    for (const QColor& c : {yesil.baslikPasifZemin, yesil.baslikPasifZemin2, yesil.baslikPasifYazi}) {
        // Greyer than the active colour, and not the built-in blue-grey.
        EXPECT_LT(c.hsvSaturation(), 120) << c.name().toStdString();
    }
    EXPECT_NE(yesil.baslikPasifZemin, v.baslikPasifZemin);
    EXPECT_GT(yesil.baslikPasifZemin.green(), yesil.baslikPasifZemin.blue()); // still a green
    // The glyphs (white, as built in) are dimmed over this file's fill.
    EXPECT_NE(yesil.baslikPasifDugme, v.baslikPasifDugme);
    EXPECT_LT(yesil.baslikPasifDugme.lightness(), v.baslikDugme.lightness());

    const Tema verilen =
        DosyadanOku("baslikZemin = #2e7d32\nbaslikPasifZemin = #123456\nbaslikPasifYazi = bozuk\n");
    EXPECT_EQ(verilen.baslikPasifZemin, kMor);
    EXPECT_NE(verilen.baslikPasifYazi, QColor());
    EXPECT_TRUE(verilen.baslikPasifYazi.isValid());

    // An unreadable file: the built-in look, inactive colours included.
    Tema okunamayan;
    EXPECT_FALSE(Tema::Oku(QStringLiteral("/nonexistent/orva.sui"), okunamayan));
    EXPECT_TRUE(okunamayan == v);
}

TEST(Tema, GarbageNeverBreaksReading)
{
    const Tema v = Tema::Varsayilan();
    QByteArray rastgele(qsizetype{64} * 1024, '\0');
    QRandomGenerator uretec(20061);
    for (char& c : rastgele)
        c = char(uretec.bounded(256));
    rastgele.replace("=", "-"); // no accidental key

    QByteArray nulIle("kutu\0Zemin = #123456\n", 21);
    nulIle += "yanPanelZemin = #123456\n";

    const QByteArray uzun(qsizetype{200} * 1024, 'k');
    const QByteArray uzunSatirdanSonra = uzun + " = #ffffff\nkutuZemin = #123456\n";
    const QByteArray uzunAnahtar = "kutuZemin = #123456" + QByteArray(2000, ' ') + "\n";

    const struct {
        const char* ad;
        QByteArray icerik;
        QColor kutuZemin;
        QColor yanPanel;
    } durumlar[] = {
        {"random bytes", rastgele, v.kutuZemin, v.yanPanelZemin},
        {"empty", QByteArray(), v.kutuZemin, v.yanPanelZemin},
        {"NUL inside a key", nulIle, v.kutuZemin, kMor},
        {"invalid UTF-8", "kutuZemin\xff\xfe = #123456\nyanPanelZemin = #123456\n", v.kutuZemin, kMor},
        {"huge line, then a good one", uzunSatirdanSonra, kMor, v.yanPanelZemin},
        {"good key on an over-long line", uzunAnahtar, v.kutuZemin, v.yanPanelZemin},
        {"3 MB without a newline", QByteArray(3 << 20, 'a'), v.kutuZemin, v.yanPanelZemin},
        // Reading stops after the first MiB; a line that begins within it counts.
        {"a line beginning in the first MiB", QByteArray((1 << 20) - 1, '\n') + "kutuZemin = #123456\n", kMor,
         v.yanPanelZemin},
        {"a line beginning after it", QByteArray(1 << 20, '\n') + "kutuZemin = #123456\n", v.kutuZemin,
         v.yanPanelZemin},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Tema t = DosyadanOku(d.icerik);
        EXPECT_EQ(t.kutuZemin, d.kutuZemin);
        EXPECT_EQ(t.yanPanelZemin, d.yanPanel);
        EXPECT_EQ(t.baslikZemin, v.baslikZemin);
        EXPECT_EQ(t.baslikYuksekligi, 0);
    }
}

// What cannot be read as a theme file gives the built-in look, at once: a
// pipe at the path, even one put there after the lookup found a file, must
// not hold up the start-up of either program.
TEST(Tema, UnreadableFileGivesTheBuiltInLookWithoutBlocking)
{
    QTemporaryDir dizin;
    struct Durum {
        const char* ad;
        std::function<QString()> hazirla; // the path to read; empty: cannot be made here
    };
    std::vector<Durum> durumlar = {
        {"nothing there", [&] { return dizin.filePath("yok.sui"); }},
        {"a folder", [&] { return dizin.path(); }},
        {"no path", [] { return QStringLiteral(""); }},
    };
#if defined(Q_OS_UNIX)
    auto boru = [&](const char* ad) {
        const QString yol = dizin.filePath(ad);
        return ::mkfifo(QFile::encodeName(yol).constData(), 0600) == 0 ? yol : QString();
    };
    durumlar.push_back({"a pipe", [&] { return boru("boru.sui"); }});
    durumlar.push_back({"a link to /dev/zero", [&] {
                            const QString yol = dizin.filePath("sifir.sui");
                            return QFile::link(QStringLiteral("/dev/zero"), yol) ? yol : QString();
                        }});
    // The lookup finds a file; by the time it is read, a pipe stands there.
    durumlar.push_back({"a pipe swapped in after the lookup", [&] {
                            Yaz(dizin, "takas/orva.sui", "kutuZemin = #123456\n");
                            const QString bulunan =
                                bilesen::TemaDosyasiBul(QString(), dizin.filePath("takas"));
                            if (bulunan.isEmpty() || !QFile::remove(bulunan))
                                return QString();
                            return boru("takas/orva.sui");
                        }});
#endif
    ASSERT_TRUE(QDir(dizin.path()).mkdir("takas"));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yol = d.hazirla();
        if (yol.isNull()) {
            ADD_FAILURE() << "could not be made";
            continue;
        }
        Tema t = Tema::Varsayilan();
        t.kutuZemin = kMor;
        t.baslikYuksekligi = 40;
        bool okundu = true;
        EngellemedenCalistir(yol, [&] { okundu = Tema::Oku(yol, t); });
        EXPECT_FALSE(okundu);
        EXPECT_TRUE(t == Tema::Varsayilan());
    }
}

TEST(Tema, LookupOrderFixedPathThenProgramFolderThenBuiltIn)
{
    QTemporaryDir sabit;
    QTemporaryDir program;
    const QString sabitYol = sabit.filePath("orva.sui");
    const QString programYolu = QDir(program.path()).filePath("orva.sui");

    // Neither: built-in look, no file.
    EXPECT_EQ(bilesen::TemaDosyasiBul(sabitYol, program.path()), QString());
    EXPECT_TRUE(bilesen::TemaYukle(sabitYol, program.path()) == Tema::Varsayilan());

    // Only beside the program (with or without a trailing separator).
    Yaz(program, "orva.sui", "kutuZemin = #000001\n");
    EXPECT_EQ(QFileInfo(bilesen::TemaDosyasiBul(sabitYol, program.path())), QFileInfo(programYolu));
    EXPECT_EQ(QFileInfo(bilesen::TemaDosyasiBul(sabitYol, program.path() + "/")), QFileInfo(programYolu));
    EXPECT_EQ(bilesen::TemaYukle(sabitYol, program.path()).kutuZemin, QColor(0, 0, 1));

    // A folder at the fixed path is not a theme file.
    ASSERT_TRUE(QDir().mkpath(sabitYol));
    EXPECT_EQ(QFileInfo(bilesen::TemaDosyasiBul(sabitYol, program.path())), QFileInfo(programYolu));
    ASSERT_TRUE(QDir().rmdir(sabitYol));
#if defined(Q_OS_UNIX)
    // Nor is a pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(sabitYol).constData(), 0600), 0);
    EXPECT_EQ(QFileInfo(bilesen::TemaDosyasiBul(sabitYol, program.path())), QFileInfo(programYolu));
    ASSERT_TRUE(QFile::remove(sabitYol));
#endif

    // The fixed path wins, even when the file there is garbage.
    Yaz(sabit, "orva.sui", "\x01\x02 bozuk\n");
    EXPECT_EQ(bilesen::TemaDosyasiBul(sabitYol, program.path()), sabitYol);
    EXPECT_TRUE(bilesen::TemaYukle(sabitYol, program.path()) == Tema::Varsayilan());
    Yaz(sabit, "orva.sui", "kutuZemin = #000002\n");
    EXPECT_EQ(bilesen::TemaYukle(sabitYol, program.path()).kutuZemin, QColor(0, 0, 2));

    // No program folder known: only the fixed path counts.
    EXPECT_EQ(bilesen::TemaDosyasiBul(QString(), QString()), QString());
}

// A theme file that changes a colour changes what the controls paint.
TEST(Tema, StyleSheetPaintsTheControlsInTheThemesColours)
{
    struct Kontrol {
        const char* ad;
        std::function<QWidget*()> yap;
        QPoint nokta; // a pixel of the control's background
        QColor Tema::*alan;
        const char* anahtar;
    };
    const Kontrol kontroller[] = {
        {"edit", [] { return new QLineEdit; }, {40, 10}, &Tema::kutuZemin, "kutuZemin"},
        {"edit frame", [] { return new QLineEdit; }, {0, 10}, &Tema::kutuCerceve, "kutuCerceve"},
        {"disabled edit",
         [] {
             auto* e = new QLineEdit;
             e->setEnabled(false);
             return e;
         },
         {40, 10},
         &Tema::kutuPasifZemin,
         "kutuPasifZemin"},
        {"editable list",
         [] {
             auto* c = new QComboBox;
             c->setEditable(true);
             return c;
         },
         {20, 10},
         &Tema::kutuZemin,
         "kutuZemin"},
        {"memo", [] { return new QPlainTextEdit; }, {40, 10}, &Tema::kutuZemin, "kutuZemin"},
        {"push button", [] { return new QPushButton; }, {40, 10}, &Tema::dugmeZemin, "dugmeZemin"},
        {"status bar", [] { return new QStatusBar; }, {40, 10}, &Tema::durumCubuguZemin, "durumCubuguZemin"},
    };
    for (const Kontrol& k : kontroller) {
        SCOPED_TRACE(k.ad);
        auto boya = [&](const Tema& tema) {
            QWidget kap;
            kap.setStyleSheet(tema.stilSayfasi());
            QWidget* w = k.yap();
            w->setParent(&kap);
            w->setGeometry(0, 0, 120, 24);
            kap.resize(120, 24);
            kap.ensurePolished();
            return kap.grab().toImage().pixelColor(k.nokta);
        };
        const Tema v = Tema::Varsayilan();
        EXPECT_EQ(boya(v), v.*k.alan);
        const Tema degisik = DosyadanOku(QByteArray(k.anahtar) + " = #123456\n");
        EXPECT_EQ(boya(degisik), kMor);
    }
}
