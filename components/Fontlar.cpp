#include "components/Fontlar.h"

#include <QFont>
#include <QStringList>

#ifdef ORVA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace bilesen {

namespace fontlar {

void IkameleriKaydet()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    // The printed report's Futura faces: URW Gothic is the geometric sans
    // closest to them with every Turkish letter (İ ı Ğ ğ Ş ş Ç ç Ö ö Ü ü);
    // Century Gothic is its Windows counterpart.
    const QStringList futura = {QStringLiteral("URW Gothic"), QStringLiteral("Century Gothic"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")};
    QFont::insertSubstitutions(QStringLiteral("Futura Lt BT"), futura);
    QFont::insertSubstitutions(QStringLiteral("Futura Bk BT"), futura);
}

OnYukleme::OnYukleme()
{
#ifdef ORVA_FONTCONFIG
    is_ = std::thread([] { FcInit(); });
#endif
}

OnYukleme::~OnYukleme() { Bekle(); }

void OnYukleme::Bekle()
{
    if (is_.joinable())
        is_.join();
}

} // namespace fontlar

} // namespace bilesen
