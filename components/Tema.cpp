#include "components/Tema.h"

#include "components/DosyaOku.h"

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace bilesen {

namespace {

struct RenkAnahtari {
    const char* ad;
    QColor Tema::*alan;
};

// Keys and fields in the order of the struct; a theme file names them as here
// (letter case does not matter).
constexpr RenkAnahtari kRenkler[] = {
    {"baslikZemin", &Tema::baslikZemin},
    {"baslikZemin2", &Tema::baslikZemin2},
    {"baslikYazi", &Tema::baslikYazi},
    {"baslikDugme", &Tema::baslikDugme},
    {"baslikDugmeVurgu", &Tema::baslikDugmeVurgu},
    {"kapatVurgu", &Tema::kapatVurgu},
    {"baslikPasifZemin", &Tema::baslikPasifZemin},
    {"baslikPasifZemin2", &Tema::baslikPasifZemin2},
    {"baslikPasifYazi", &Tema::baslikPasifYazi},
    {"baslikPasifDugme", &Tema::baslikPasifDugme},
    {"cerceve", &Tema::cerceve},
    {"pencereZemin", &Tema::pencereZemin},
    {"dugmeZemin", &Tema::dugmeZemin},
    {"dugmeYazi", &Tema::dugmeYazi},
    {"kutuZemin", &Tema::kutuZemin},
    {"kutuYazi", &Tema::kutuYazi},
    {"kutuCerceve", &Tema::kutuCerceve},
    {"kutuPasifZemin", &Tema::kutuPasifZemin},
    {"kutuPasifYazi", &Tema::kutuPasifYazi},
    {"secimZemin", &Tema::secimZemin},
    {"secimYazi", &Tema::secimYazi},
    {"yanPanelZemin", &Tema::yanPanelZemin},
    {"durumCubuguZemin", &Tema::durumCubuguZemin},
    {"durumCubuguYazi", &Tema::durumCubuguYazi},
};
constexpr const char* kBaslikYuksekligi = "baslikYuksekligi";

// A theme file is a few hundred bytes; anything past these limits is not one.
constexpr qint64 kEnFazlaBayt = 1 << 20;
constexpr qint64 kEnUzunSatir = 1024;

// "#rrggbb" and nothing else.
bool RenkOku(QStringView metin, QColor& renk)
{
    if (metin.size() != 7 || metin[0] != u'#')
        return false;
    uint deger = 0;
    for (QChar c : metin.mid(1)) {
        const char16_t h = c.unicode();
        uint basamak;
        if (h >= u'0' && h <= u'9')
            basamak = h - u'0';
        else if (h >= u'a' && h <= u'f')
            basamak = h - u'a' + 10;
        else if (h >= u'A' && h <= u'F')
            basamak = h - u'A' + 10;
        else
            return false;
        deger = deger * 16 + basamak;
    }
    renk = QColor::fromRgb(QRgb(0xff000000u | deger));
    return true;
}

bool YukseklikOku(QStringView metin, int& yukseklik)
{
    if (metin.isEmpty() || metin.size() > 3)
        return false;
    for (QChar c : metin)
        if (c < u'0' || c > u'9')
            return false;
    const int deger = metin.toInt();
    // 0: the window's own height; below 12 the buttons no longer fit.
    if (deger != 0 && (deger < 12 || deger > 100))
        return false;
    yukseklik = deger;
    return true;
}

void SatirIsle(QStringView satir, Tema& tema)
{
    satir = satir.trimmed();
    if (satir.isEmpty() || satir.front() == u'#')
        return;
    const qsizetype esittir = satir.indexOf(u'=');
    if (esittir <= 0)
        return;
    const QStringView anahtar = satir.left(esittir).trimmed();
    const QStringView deger = satir.mid(esittir + 1).trimmed();
    for (const RenkAnahtari& r : kRenkler) {
        if (anahtar.compare(QLatin1String(r.ad), Qt::CaseInsensitive) == 0) {
            RenkOku(deger, tema.*r.alan);
            return;
        }
    }
    if (anahtar.compare(QLatin1String(kBaslikYuksekligi), Qt::CaseInsensitive) == 0)
        YukseklikOku(deger, tema.baslikYuksekligi);
}

QString Renk(const QColor& c) { return c.name(QColor::HexRgb); }

// a and b mixed, t of the way from a to b, on whole RGB steps.
QColor Karistir(const QColor& a, const QColor& b, double t)
{
    auto kanal = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(kanal(a.red(), b.red()), kanal(a.green(), b.green()), kanal(a.blue(), b.blue()));
}

// A colour most of the way to the grey of its own brightness.
QColor Soluk(const QColor& c)
{
    const int gri = int(std::lround(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()));
    return Karistir(c, QColor(gri, gri, gri), 0.7);
}

} // namespace

Tema Tema::Varsayilan()
{
    Tema t;
    t.baslikZemin = QColor(0x2b, 0x4c, 0x86);
    t.baslikZemin2 = QColor(0x0c, 0x1e, 0x45);
    t.baslikYazi = QColor(0xff, 0xff, 0xff);
    t.baslikDugme = QColor(0xff, 0xff, 0xff);
    t.baslikDugmeVurgu = QColor(0x4a, 0x72, 0xb8);
    t.kapatVurgu = QColor(0xc8, 0x38, 0x2c);
    t.cerceve = QColor(0x08, 0x16, 0x33);
    t.pencereZemin = QColor(0x21, 0x2c, 0x35);
    t.dugmeZemin = QColor(0x2b, 0x4c, 0x86);
    t.dugmeYazi = QColor(0xff, 0xff, 0xff);
    t.kutuZemin = QColor(0xff, 0xff, 0xff);
    t.kutuYazi = QColor(0x00, 0x00, 0x00);
    t.kutuCerceve = QColor(0x00, 0x00, 0x00);
    t.kutuPasifZemin = QColor(0xec, 0xec, 0xec);
    t.kutuPasifYazi = QColor(0x80, 0x80, 0x80);
    t.secimZemin = QColor(0x0a, 0x24, 0x6a);
    t.secimYazi = QColor(0xff, 0xff, 0xff);
    t.yanPanelZemin = QColor(0x1a, 0x2f, 0x57);
    t.durumCubuguZemin = QColor(0x0c, 0x1e, 0x45);
    t.durumCubuguYazi = QColor(0xff, 0xff, 0xff);
    t.baslikYuksekligi = 0;
    t.PasifleriTamamla();
    return t;
}

void Tema::PasifleriTamamla()
{
    if (!baslikPasifZemin.isValid())
        baslikPasifZemin = Soluk(baslikZemin);
    if (!baslikPasifZemin2.isValid())
        baslikPasifZemin2 = Soluk(baslikZemin2);
    const QColor orta = Karistir(baslikPasifZemin, baslikPasifZemin2, 0.5);
    if (!baslikPasifYazi.isValid())
        baslikPasifYazi = Karistir(Soluk(baslikYazi), orta, 0.4);
    if (!baslikPasifDugme.isValid())
        baslikPasifDugme = Karistir(Soluk(baslikDugme), orta, 0.4);
}

bool Tema::Oku(const QString& yol, Tema& tema)
{
    tema = Varsayilan();
    // Not given by the file: dimmed from the file's own active colours.
    tema.baslikPasifZemin = tema.baslikPasifZemin2 = tema.baslikPasifYazi = tema.baslikPasifDugme = QColor();
    struct Tamamla {
        Tema& t;
        ~Tamamla() { t.PasifleriTamamla(); }
    } tamamla{tema};
    // Through the guarded reader: a pipe put at the path after the lookup
    // found a file there must not hold up the start-up. A line that begins
    // within the first MiB is read whole, if it is a line at all.
    QByteArray veri;
    bool tamami = false;
    if (yol.isEmpty()
        || dosya::BasiniOku(yol, kEnFazlaBayt + kEnUzunSatir + 1, veri, tamami) != dosya::Okuma::Tamam)
        return false;

    qsizetype bas = 0;
    while (bas < veri.size() && bas < kEnFazlaBayt) {
        qsizetype son = veri.indexOf('\n', bas);
        if (son < 0) {
            if (!tamami)
                break; // cut by the limit, and longer than any real line
            son = veri.size();
        }
        QByteArrayView satir(veri.constData() + bas, son - bas);
        const bool ilkSatir = bas == 0;
        bas = son + 1;
        if (satir.size() > kEnUzunSatir)
            continue; // longer than any real line
        if (ilkSatir && satir.startsWith("\xEF\xBB\xBF"))
            satir = satir.sliced(3);
        SatirIsle(QString::fromUtf8(satir), tema);
    }
    return true;
}

QString Tema::stilSayfasi() const
{
    // Edits, the drop-down list and the memo: the calculator's fields are black
    // on white with a 1-pixel black frame.
    QString s;
    s += QStringLiteral("QLineEdit, QComboBox, QPlainTextEdit, QTextEdit {"
                        " background-color: %1; color: %2; border: 1px solid %3;"
                        " selection-background-color: %4; selection-color: %5; }\n")
             .arg(Renk(kutuZemin), Renk(kutuYazi), Renk(kutuCerceve), Renk(secimZemin), Renk(secimYazi));
    s +=
        QStringLiteral("QLineEdit:disabled, QComboBox:disabled, QPlainTextEdit:disabled, QTextEdit:disabled {"
                       " background-color: %1; color: %2; }\n")
            .arg(Renk(kutuPasifZemin), Renk(kutuPasifYazi));
    // The drop-down button is left to the style: styling it would lose its arrow.
    s += QStringLiteral("QComboBox QAbstractItemView { background-color: %1; color: %2; border: 1px solid %3;"
                        " selection-background-color: %4; selection-color: %5; }\n")
             .arg(Renk(kutuZemin), Renk(kutuYazi), Renk(kutuCerceve), Renk(secimZemin), Renk(secimYazi));
    s += QStringLiteral(
             "QPushButton { background-color: %1; color: %2; border: 1px solid %3; padding: 2px 8px; }\n"
             "QPushButton:hover { background-color: %4; }\n"
             "QPushButton:pressed { background-color: %5; }\n"
             "QPushButton:disabled { background-color: %6; color: %7; }\n")
             .arg(Renk(dugmeZemin), Renk(dugmeYazi), Renk(cerceve), Renk(dugmeZemin.lighter(125)),
                  Renk(dugmeZemin.darker(130)), Renk(kutuPasifZemin), Renk(kutuPasifYazi));
    s += QStringLiteral("QStatusBar { background-color: %1; color: %2; }\n"
                        "QStatusBar QLabel { color: %2; }\n")
             .arg(Renk(durumCubuguZemin), Renk(durumCubuguYazi));
    return s;
}

QString TemaDosyasiBul(const QString& sabitYol, const QString& programKlasoru)
{
    if (!sabitYol.isEmpty() && QFileInfo(sabitYol).isFile())
        return sabitYol;
    if (!programKlasoru.isEmpty()) {
        QString yanindaki = QDir(programKlasoru).filePath(QStringLiteral("orva.sui"));
        if (QFileInfo(yanindaki).isFile())
            return yanindaki;
    }
    return {};
}

Tema TemaYukle(const QString& sabitYol, const QString& programKlasoru)
{
    Tema tema = Tema::Varsayilan();
    const QString yol = TemaDosyasiBul(sabitYol, programKlasoru);
    if (!yol.isEmpty())
        Tema::Oku(yol, tema); // unreadable: Oku leaves the built-in look
    return tema;
}

QStringList TemaAnahtarlari()
{
    QStringList anahtarlar;
    for (const RenkAnahtari& r : kRenkler)
        anahtarlar << QLatin1String(r.ad);
    anahtarlar << QLatin1String(kBaslikYuksekligi);
    return anahtarlar;
}

} // namespace bilesen
