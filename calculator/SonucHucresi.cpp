#include "SonucHucresi.h"

#include <QAccessibleWidget>

namespace {

class SonucHucresiErisimi : public QAccessibleWidget {
public:
    explicit SonucHucresiErisimi(SonucHucresi* hucre) : QAccessibleWidget(hucre, QAccessible::Cell) {}

    QString text(QAccessible::Text tur) const override
    {
        const auto* hucre = static_cast<const SonucHucresi*>(widget());
        switch (tur) {
        case QAccessible::Name: return hucre->konum();
        case QAccessible::Value: return hucre->text();
        default: return QAccessibleWidget::text(tur);
        }
    }
};

QAccessibleInterface* Erisim(const QString& sinif, QObject* nesne)
{
    if (sinif == QLatin1String("SonucHucresi") && nesne && nesne->isWidgetType())
        return new SonucHucresiErisimi(static_cast<SonucHucresi*>(nesne));
    return nullptr;
}

} // namespace

SonucHucresi::SonucHucresi(const QString& metin, const QString& konum, QWidget* ebeveyn)
    : QLabel(metin, ebeveyn), konum_(konum)
{
    static const bool kuruldu = [] {
        QAccessible::installFactory(Erisim);
        return true;
    }();
    (void)kuruldu;
}
