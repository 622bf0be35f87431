#pragma once
#include <QChar>

class QContextMenuEvent;
class QLineEdit;
class QObject;

namespace hesap {

// The character filter of the four input fields: digits, backspace, carriage
// return, comma and minus pass; anything else (letters, blanks, the point,
// the plus sign, Ctrl+letter control characters) becomes the null character,
// which means "discard". The same for every field and every locale.
QChar SayiFiltresi(QChar c);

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
