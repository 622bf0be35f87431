#pragma once
// The catalogue's start-up, for main and for the programs and tests that
// start it the same way.

#include "catalogue/KatalogMetinleri.h"
#include "catalogue/TForm1.h"

#include <QApplication>
#include <QString>

#include <memory>

namespace katalog {

// Looks up the skin (the fixed path, then the program's folder, else the
// built-in look, never with a message) and creates the window with all its
// parts, the document view included. The caller shows it; its first showing
// asks for the start-up document.
std::unique_ptr<TForm1> KatalogKur(const QString& temaSabitYolu = QString::fromUtf8(metin::kTemaSabitYolu),
                                   const QString& programKlasoru = QCoreApplication::applicationDirPath());

} // namespace katalog
