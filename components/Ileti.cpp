#include "components/Ileti.h"

#include "engine/Hata.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace bilesen {

namespace {

// A message box that never grows past its screen's available height: with
// more lines than that has room for, it shows fewer of them.
class SiganKutu : public QMessageBox {
public:
    SiganKutu(Icon simge, const QString& metin, QWidget* ebeveyn)
        : QMessageBox(simge, QGuiApplication::applicationDisplayName(), QString(), Ok, ebeveyn), metin_(metin)
    {
        // Error texts quote what the user typed; nothing in them is markup.
        setTextFormat(Qt::PlainText);
        // No more lines than would fit unwrapped, so that a paste of thousands
        // is never laid out whole.
        const QScreen* ekran = ebeveyn ? ebeveyn->screen() : QGuiApplication::primaryScreen();
        enFazla_ = metin.count(u'\n') + 1;
        if (ekran)
            enFazla_ =
                std::min<qsizetype>(enFazla_, Yer(ekran) / std::max(1, fontMetrics().lineSpacing()) + 1);
        setText(ileti::KutuMetni(metin_, enFazla_));
    }

protected:
    void showEvent(QShowEvent* olay) override
    {
        QMessageBox::showEvent(olay); // sizes the box to its text, then places it
        const int yer = Yer(screen());
        if (height() <= yer)
            return;
        // The most lines that fit, wrapped as the box wraps them.
        qsizetype alt = 1, ust = enFazla_ - 1;
        while (alt < ust) {
            const qsizetype orta = (alt + ust + 1) / 2;
            setText(ileti::KutuMetni(metin_, orta));
            if (height() <= yer)
                alt = orta;
            else
                ust = orta - 1;
        }
        setText(ileti::KutuMetni(metin_, alt));
        adjustPosition(parentWidget());
    }

private:
    // The height a box may take: the screen's available area, less what the
    // window manager adds for its title bar and frame (not known before the
    // box is first shown).
    int Yer(const QScreen* ekran) const
    {
        const int cerceve = std::max(frameGeometry().height() - height(),
                                     2 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        return std::max(1, ekran->availableGeometry().height() - cerceve);
    }

    QString metin_;
    qsizetype enFazla_ = 1;
};

// The two message boxes, parented to the active window so that they stay in
// front of it.
class KutuGosterici : public IletiGosterici {
public:
    void Bildirim(const QString& metin) override { Goster(QMessageBox::NoIcon, metin); }
    void Hata(const QString& metin) override { Goster(QMessageBox::Critical, ileti::GenelHataMetni(metin)); }

private:
    static void Goster(QMessageBox::Icon simge, const QString& metin)
    {
        SiganKutu kutu(simge, metin, QApplication::activeWindow());
        kutu.exec();
    }
};

KutuGosterici& Kutular()
{
    static KutuGosterici kutular;
    return kutular;
}

IletiGosterici* gecerli = nullptr;

} // namespace

namespace ileti {

IletiGosterici& Gosterici() { return gecerli ? *gecerli : Kutular(); }

IletiGosterici* GostericiAta(IletiGosterici* yeni)
{
    IletiGosterici* onceki = &Gosterici();
    gecerli = yeni;
    return onceki;
}

void Bildir(const QString& metin) { Gosterici().Bildirim(metin); }

void HataGoster(const QString& metin) { Gosterici().Hata(metin); }

QString GenelHataMetni(const QString& metin)
{
    // The engine's rule, on the last UTF-16 unit.
    if (!metin.isEmpty() && orva::GenelHataNoktasi(metin.back().unicode()))
        return metin + u'.';
    return metin;
}

QString KutuMetni(const QString& metin, qsizetype enFazlaSatir)
{
    QStringList satirlar = metin.split(u'\n');
    if (enFazlaSatir >= 1 && satirlar.size() > enFazlaSatir) {
        // The first lines and the last, around a line that stands for the rest.
        const qsizetype son = (enFazlaSatir - 1) / 2;
        const qsizetype bas = enFazlaSatir - 1 - son;
        satirlar =
            satirlar.mid(0, bas) + QStringList{QString(QChar(0x2026))} + satirlar.mid(satirlar.size() - son);
    }
    for (QString& satir : satirlar) {
        if (satir.size() <= kEnUzunSatir)
            continue;
        qsizetype bas = (kEnUzunSatir - 1) / 2;
        qsizetype son = kEnUzunSatir - 1 - bas;
        // Never half of a surrogate pair on either side of the ellipsis.
        if (satir.at(bas - 1).isHighSurrogate())
            --bas;
        if (satir.at(satir.size() - son).isLowSurrogate())
            --son;
        satir = satir.left(bas) + QChar(0x2026) + satir.right(son);
    }
    return satirlar.join(u'\n');
}

} // namespace ileti

} // namespace bilesen
