/*
 * Sets the application's display name and version, registers font substitutes and loads the theme
 * before building the forms; the main form gets the theme and a pointer to the second form, and
 * the returned Orva owns both.
 */
#include "calculator/Baslangic.h"

#include "components/Fontlar.h"
#include "calculator/Metinler.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "components/Tema.h"

#include <QApplication>

using namespace bilesen;

namespace hesap {

// Defaulted here, where both form types are complete, so the unique pointers can destroy them.
Orva::Orva() = default;
Orva::~Orva() = default;
Orva::Orva(Orva&&) noexcept = default;
Orva& Orva::operator=(Orva&&) noexcept = default;

Orva OrvaKur()
{
    QApplication::setApplicationDisplayName(QString::fromUtf8(metinler::kUygulamaBasligi));
    QApplication::setApplicationVersion(QStringLiteral(ORVA_SURUM));
    fontlar::IkameleriKaydet();
    Orva orva;
    const Tema tema = bilesen::TemaYukle(QString::fromUtf8(metinler::kTemaSabitYolu),
                                         QCoreApplication::applicationDirPath());
    orva.Form1 = std::make_unique<TForm1>(tema);
    orva.Form3 = std::make_unique<TForm3>();
    orva.Form1->setForm3(orva.Form3.get());
    return orva;
}

} // namespace hesap
