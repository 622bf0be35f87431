#pragma once
// The skin: colours (and a few sizes) of the title bar, frame, buttons,
// edits, lists, memo, side panel and status bar, read from a theme file
// "orva.sui" that is looked up at a fixed path, then in the program's own
// folder; with neither, the built-in dark blue look. A missing or unreadable
// file is never reported.
//
// The file is plain UTF-8 text, one "key = value" per line, a line starting
// with '#' is a comment, unknown keys are ignored, colours are #rrggbb. See
// docs/tema.md for every key.

#include <QColor>
#include <QString>
#include <QStringList>

namespace bilesen {

struct Tema {
    QColor baslikZemin;      // title bar fill (top)
    QColor baslikZemin2;     // title bar gradient end (bottom)
    QColor baslikYazi;       // title text
    QColor baslikDugme;      // title bar button glyphs
    QColor baslikDugmeVurgu; // title bar button under the pointer
    QColor kapatVurgu;       // close button under the pointer
    // The title bar of a window that does not have the keys: fill, caption,
    // button glyphs. A theme file that leaves them out gets its own active
    // colours dimmed (PasifleriTamamla).
    QColor baslikPasifZemin;
    QColor baslikPasifZemin2;
    QColor baslikPasifYazi;
    QColor baslikPasifDugme;
    QColor cerceve;      // 1-pixel window frame line
    QColor pencereZemin; // window background where nothing else is drawn
    QColor dugmeZemin;   // push button face (where no picture face is used)
    QColor dugmeYazi;
    QColor kutuZemin; // edits, drop-down list, memo
    QColor kutuYazi;
    QColor kutuCerceve;
    QColor kutuPasifZemin; // disabled edit / list
    QColor kutuPasifYazi;
    QColor secimZemin; // selection highlight
    QColor secimYazi;
    QColor yanPanelZemin;    // catalogue side panel
    QColor durumCubuguZemin; // status bar
    QColor durumCubuguYazi;
    int baslikYuksekligi = 0; // title bar height in pixels; 0 = the window's own default

    // The built-in dark blue look.
    static Tema Varsayilan();
    // Reads a theme file over the built-in look; false (and the built-in look) when unreadable.
    // Lines that cannot be understood are skipped; it never throws.
    static bool Oku(const QString& yol, Tema& tema);
    // Fills each inactive title bar colour that is not set with the active
    // one dimmed: greyed towards its own brightness, the text nearer the fill.
    void PasifleriTamamla();
    // The Qt style sheet that paints edits, lists, memo, push buttons and the
    // status bar in this look.
    QString stilSayfasi() const;

    bool operator==(const Tema&) const = default;
};

// The theme file in force: the fixed path if a file is there, else
// programKlasoru + "/orva.sui" if that exists, else empty (built-in look).
QString TemaDosyasiBul(const QString& sabitYol, const QString& programKlasoru);

// Looks up and reads the theme; never fails, never tells.
Tema TemaYukle(const QString& sabitYol, const QString& programKlasoru);

// Every key a theme file may set, in the order of the struct.
QStringList TemaAnahtarlari();

} // namespace bilesen
