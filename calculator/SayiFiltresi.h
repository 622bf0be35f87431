#pragma once
#include <QChar>

class QContextMenuEvent;
class QLineEdit;
class QObject;

namespace hesap {

// The character filter of the four input fields: digits, backspace, carriage
// return, comma and minus pass; the point becomes the decimal separator in
// force (`ayirici`), so that "2.5" typed in a Turkish window reads "2,5"
// rather than 25 (the keypad's decimal key gives a point on many layouts);
// anything else (letters, blanks, the plus sign, Ctrl+letter control
// characters) becomes the null character, which means "discard". The same
// for every field.
QChar SayiFiltresi(QChar c, QChar ayirici = QLatin1Char(','));

// The text line of a filtered field: the line edit itself, or the edit of a
// drop-down list; null for anything else.
QLineEdit* SuzgecliSatir(QObject* alan);

// The field's standard context menu at the event's place, without the
// shortcut hints: the filter refuses the control characters of Ctrl+Z, X, C,
// V and A, so a hint would name keys that do nothing. The entries themselves
// (paste included, unfiltered) work as ever. False when alan shows no menu of
// its own here (a drop-down's edit leaves its menu to the list).
bool SuzgecliMenuAc(QObject* alan, QContextMenuEvent* olay);

} // namespace hesap
