#pragma once
// The printed report: what its page holds, its page set-up, its fonts and the
// one painting function that the print preview, the printer and a PDF file
// all go through, so that each of them gets the same page.

#include "engine/HesapSonucu.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class QFont;
class QPainter;
class QPrinter;

namespace hesap {

// The values on the page, by the names of its elements. Each YAZDIR
// overwrites all of them; the page keeps them until the next one.
struct RaporDegerleri {
    // The inputs table.
    QString Sicaklik;
    QString Havadebisi;
    QString Havahizi;
    QString KanlaCapi;
    // The results table, row 1 at index 0: te[0] is te1, Uu[8] is Uu9.
    std::array<QString, 9> te;
    std::array<QString, 9> Ua;
    std::array<QString, 9> Uu;
    // The assessment box, all lines.
    QString QRMemo1;
    // The product picture; a null image prints as an empty box.
    QImage Image1;
    // The product's caption, right of the inputs heading; empty: none.
    QString Urun;
    // The footer: the date the page was made and the program's version;
    // empty: none.
    QString Tarih;
    QString Surum;
    // Under the assessment, while installed conditions are in force: the
    // conditions, and the compression each shown column tolerates; empty: none.
    QString Kurulum;
    QString SikismaSiniri;
};

// What a report is made of: the last calculation as the engine gave it, not
// the window's widgets. Fields are those of the last complete calculation,
// so the inputs printed are the ones its results belong to.
struct RaporKaynagi {
    orva::Gorunum deger;   // fields, cells and assessment lines
    QString degerlendirme; // the assessment as printed, when the user wrote it; else from deger
    bool kendiDegerlendirme = false;
    bool hizGirildi = false; // which flow quantities the user typed
    bool debiGirildi = false;
    bool capGirildi = false;
    QString urunBasligi; // the product's caption as the window names it
    QImage resim;        // the product picture
    QDateTime zaman;     // when the page is made
    QString surum;       // the program's version
    // The installed conditions the calculation ran with, and its tolerances;
    // absent: the calculator's own method. Numbers with the separator given.
    std::optional<orva::KurulumOzeti> kurulum;
    char ayirici = ',';
};

// The page's values from the last calculation: the inputs with a blank after
// them, or "? " for a flow quantity the user did not type; every cell with a
// blank either side; a suitable column only when its row 5 holds a loss
// (else blanks); the assessment lines; the product; the footer.
RaporDegerleri RaporHazirla(const RaporKaynagi& k);

// The report's PDF metadata as an XMP packet: title, subject, author and the
// creation date (the document information also carries title and date).
QByteArray RaporXmp(const QDateTime& olusturma);

// The report's page set-up: A4 portrait, 10 mm margins on every side, one
// copy, no duplex, the printer's automatic tray; a single band of
// 190 x 276 mm at the top-left corner of the margins.
struct RaporSayfaDuzeni {
    QPageSize::PageSizeId kagit = QPageSize::A4;
    QPageLayout::Orientation yon = QPageLayout::Portrait;
    double kenarBoslugu = 10.0; // mm
    int kopya = 1;

    QPageLayout yerlesim() const;
    // Sets paper, orientation, margins, copies, duplex and tray of a printer.
    void Uygula(QPrinter& yazici) const;
};

// The report's faces: 'Futura Lt BT' (regular and bold), the title in
// 'Futura Bk BT' bold, the assessment box smaller. Where Futura is missing
// the substitutions of fontlar::IkameleriKaydet pick the closest face.
enum class RaporYazisi {
    Metin,  // 12 pt
    Kalin,  // 12 pt bold
    Baslik, // 16 pt bold
    Not,    // 10 pt, the assessment box and the product's caption
    Dipnot, // 8 pt, the footer
};
inline constexpr double kNoktaBasinaMm = 25.4 / 72.0;
// Text is laid out in tenths of a point, so that every size is a whole pixel
// size and the layout does not depend on the device's resolution.
inline constexpr double kYaziBirimiMm = kNoktaBasinaMm / 10.0;
// The font of a kind, its pixel size in tenths of a point.
QFont RaporFontu(RaporYazisi yazi);

// Room between a text and the edge of its box, mm: left of a left-aligned
// text, right of a right-aligned one (a centred text is centred on its box).
inline constexpr double kYaziDolgusu = 0.5;
// Room around the text of the assessment box, mm.
inline constexpr double kNotDolgusu = 1.0;

// Paints the page in millimetres. The painter's origin is the paper's
// top-left corner (RaporSayfaDuzeni::Uygula sets a printer up so); the band
// goes at the top-left corner of the margins of the device's page layout, or
// of the report's own margins on a device that has none. The scale comes
// from the device's logical resolution.
void RaporuCiz(QPainter& p, const RaporDegerleri& d);

} // namespace hesap
