#pragma once
// The catalogue's start-up, for main and for the programs and tests that
// start it the same way.

#include "catalogue/KatalogMetinleri.h"
#include "catalogue/OnCizim.h"
#include "catalogue/TForm1.h"

#include <QApplication>
#include <QString>

#include <memory>

namespace katalog {

// Looks up the skin (the fixed path, then the program's folder, else the
// built-in look, never with a message) and creates the window with all its
// parts, the document view included. The caller shows it; its first showing
// asks for the start-up document.
// acilis: the start-up sheet already under way (AcilisCizimi).
std::unique_ptr<TForm1> KatalogKur(const QString& temaSabitYolu = QString::fromUtf8(metin::kTemaSabitYolu),
                                   const QString& programKlasoru = QCoreApplication::applicationDirPath(),
                                   std::unique_ptr<OnCizim> acilis = nullptr);
// With the skin looked up as main looks it up.
std::unique_ptr<TForm1> KatalogKur(std::unique_ptr<OnCizim> acilis);

// The start-up sheet read and its first page drawn for the layout of the
// last start, on a thread of its own, from before the application exists:
// drawing the page takes longer than connecting to the display and building
// the window do.
std::unique_ptr<OnCizim> AcilisCizimi();

} // namespace katalog
