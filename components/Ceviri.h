#pragma once
// Qt's own texts in the desktop's language: the fields' context menus, the
// message boxes' buttons, the print and file dialogs and the print preview.
// The programs' own texts are Turkish already and are not translated.

#include <QLocale>

namespace bilesen {

namespace ceviri {

// Installs Qt's translation (qtbase) for the locale, looked up beside the
// program (translations/, for a Windows folder) and then in Qt's own
// translations folder (Debian: qt6-translations-l10n). Replaces what an
// earlier call installed. False when there is none for that language.
bool QtCevirileriniYukle(const QLocale& yerel = QLocale::system());

// Takes the installed translation away again.
void QtCevirileriniKaldir();

} // namespace ceviri

} // namespace bilesen
