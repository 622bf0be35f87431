#pragma once
#include <QChar>

// The character filter of the four input fields: digits, backspace, carriage
// return, comma and minus pass; anything else (letters, blanks, the point,
// the plus sign, Ctrl+letter control characters) becomes the null character,
// which means "discard". The same for every field and every locale.
QChar SayiFiltresi(QChar c);
