/*
 * Builds the viewer's toolbar: previous and next, the page box with the page count, zoom out, the
 * zoom label and zoom in, the two fit toggles, and print. The buttons hold no document state. Each
 * click goes straight to its request member, and the box sends sayfayaGit. What the bar shows
 * comes only from the last Durum given to Goster. Goster keeps that Durum in durum_, so the box
 * can be put back from it whenever typing ends without a jump. The colours come from the Tema
 * through one style sheet.
 */
#include "catalogue/PdfAracCubugu.h"

#include "catalogue/KatalogMetinleri.h"
#include "components/Utf8.h"
#include "catalogue/Cizimler.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace bilesen;

namespace katalog {

namespace {

// #RRGGBB drops any alpha, as the style sheet needs plain colours.
QString Renk(const QColor& c) { return c.name(QColor::HexRgb); }

} // namespace

PdfAracCubugu::PdfAracCubugu(const Tema& tema, QWidget* ebeveyn) : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("aracCubugu"));
    setFixedHeight(kYukseklik);
    setAttribute(Qt::WA_StyledBackground);
    const QColor zemin = tema.durumCubuguZemin;
    setStyleSheet(
        QStringLiteral(
            "QWidget#aracCubugu { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
            " border-bottom: 1px solid %3; }"
            "QToolButton { background: transparent; border: 1px solid transparent; border-radius: 2px;"
            " padding: 2px; }"
            "QToolButton:hover { background: %4; border-color: %5; }"
            "QToolButton:pressed, QToolButton:checked { background: %6; border-color: %5; }"
            "QLabel { color: %7; background: transparent; }"
            "QLineEdit { background: %8; color: %9; border: 1px solid %10; padding: 0px 2px; }"
            "QLineEdit:disabled { background: %11; color: %12; }")
            .arg(Renk(zemin.lighter(135)), Renk(zemin), Renk(tema.cerceve), Renk(tema.baslikDugmeVurgu),
                 Renk(tema.baslikDugmeVurgu.lighter(130)), Renk(tema.baslikDugmeVurgu.darker(140)),
                 Renk(tema.durumCubuguYazi), Renk(tema.kutuZemin), Renk(tema.kutuYazi))
            .arg(Renk(tema.kutuCerceve), Renk(tema.kutuPasifZemin), Renk(tema.kutuPasifYazi)));

    using cizim::Simge;
    // One factory, so that every button gets the same icon size, the same 24 x 22 box, and a tool
    // tip and accessible name from one text. NoFocus keeps a click from taking the focus from the
    // page box or the view.
    auto dugme = [this, &tema](const char* ad, Simge simge, const char* ipucu,
                               void (PdfAracCubugu::*istek)()) {
        auto* d = new QToolButton(this);
        d->setObjectName(QLatin1String(ad));
        d->setIcon(cizim::SimgeCiz(simge, tema.baslikDugme));
        d->setIconSize(QSize(16, 16));
        d->setFixedSize(24, 22);
        d->setToolTip(U(ipucu));
        d->setAccessibleName(U(ipucu));
        d->setAutoRaise(true);
        d->setFocusPolicy(Qt::NoFocus);
        connect(d, &QToolButton::clicked, this, istek);
        return d;
    };
    oncekiDugmesi_ = dugme("oncekiSayfa", Simge::Onceki, metin::kOncekiSayfa, &PdfAracCubugu::oncekiSayfa);
    sonrakiDugmesi_ =
        dugme("sonrakiSayfa", Simge::Sonraki, metin::kSonrakiSayfa, &PdfAracCubugu::sonrakiSayfa);

    sayfaKutusu_ = new QLineEdit(this);
    sayfaKutusu_->setObjectName(QStringLiteral("sayfaKutusu"));
    sayfaKutusu_->setFixedSize(34, 20);
    sayfaKutusu_->setAlignment(Qt::AlignCenter);
    sayfaKutusu_->setToolTip(U(metin::kSayfaNumarasi));
    sayfaKutusu_->setAccessibleName(U(metin::kSayfaNumarasi));
    // The range starts at 1 to 1; Goster widens it to the page count, and to no less than 1 when
    // there are no pages.
    sayfaKutusu_->setValidator(new QIntValidator(1, 1, sayfaKutusu_));
    // Enter comes only for text the validator accepts. The box is 1-based and the request 0-based:
    // typing 3 asks for page index 2. The modified flag is cleared first, so the Goster that
    // answers the jump writes the page back.
    connect(sayfaKutusu_, &QLineEdit::returnPressed, this, [this] {
        bool tamam = false;
        const int n = sayfaKutusu_->text().toInt(&tamam);
        sayfaKutusu_->setModified(false); // done with: the box shows the page again
        if (tamam)
            emit sayfayaGit(n - 1);
        else
            Goster(durum_);
    });
    connect(sayfaKutusu_, &QLineEdit::editingFinished, this, [this] { Goster(durum_); });
    // Left without Enter, the box shows the page again; editingFinished only
    // comes for a number the validator accepts, not for an empty or a "0" box.
    sayfaKutusu_->installEventFilter(this);
    sayfaSayisiYazisi_ = new QLabel(this);
    sayfaSayisiYazisi_->setObjectName(QStringLiteral("sayfaSayisi"));
    sayfaSayisiYazisi_->setMinimumWidth(34);

    uzaklastirDugmesi_ =
        dugme("uzaklastir", Simge::Uzaklastir, metin::kUzaklastir, &PdfAracCubugu::uzaklastir);
    olcekYazisi_ = new QLabel(this);
    olcekYazisi_->setObjectName(QStringLiteral("olcek"));
    olcekYazisi_->setFixedWidth(42);
    olcekYazisi_->setAlignment(Qt::AlignCenter);
    yakinlastirDugmesi_ =
        dugme("yakinlastir", Simge::Yakinlastir, metin::kYakinlastir, &PdfAracCubugu::yakinlastir);
    genislikDugmesi_ =
        dugme("genisligeSigdir", Simge::Genislik, metin::kSayfaGenisligi, &PdfAracCubugu::genisligeSigdir);
    tumSayfaDugmesi_ =
        dugme("sayfayaSigdir", Simge::TumSayfa, metin::kTumSayfa, &PdfAracCubugu::sayfayaSigdir);
    // Checkable so that Goster can show which fitting is in effect.
    genislikDugmesi_->setCheckable(true);
    tumSayfaDugmesi_->setCheckable(true);
    yazdirDugmesi_ = dugme("yazdir", Simge::Yazdir, metin::kYazdir, &PdfAracCubugu::yazdir);

    // A 1 x 18 rule in the text colour darkened to 170%, between the groups.
    auto ayirac = [this, &tema] {
        auto* a = new QWidget(this);
        a->setFixedSize(1, 18);
        a->setAttribute(Qt::WA_StyledBackground);
        a->setStyleSheet(QStringLiteral("background: %1;").arg(Renk(tema.durumCubuguYazi.darker(170))));
        return a;
    };

    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(6, 3, 6, 4);
    d->setSpacing(2);
    d->addWidget(oncekiDugmesi_);
    d->addWidget(sonrakiDugmesi_);
    d->addSpacing(4);
    d->addWidget(sayfaKutusu_);
    d->addSpacing(2);
    d->addWidget(sayfaSayisiYazisi_);
    d->addSpacing(4);
    d->addWidget(ayirac());
    d->addSpacing(4);
    d->addWidget(uzaklastirDugmesi_);
    d->addWidget(olcekYazisi_);
    d->addWidget(yakinlastirDugmesi_);
    d->addSpacing(4);
    d->addWidget(ayirac());
    d->addSpacing(4);
    d->addWidget(genislikDugmesi_);
    d->addWidget(tumSayfaDugmesi_);
    // The stretch pushes print to the right edge.
    d->addStretch(1);
    d->addWidget(yazdirDugmesi_);

    // Starts from the default Durum, so the bar is drawn before any document is shown.
    Goster(durum_);
}

PdfAracCubugu::~PdfAracCubugu()
{
    // Closing the window may take the focus from the page box while the
    // children are deleted; by then nothing here may listen.
    sayfaKutusu_->removeEventFilter(this);
    // All of the box's connections to this bar are cut, so an editingFinished sent while the
    // children are deleted calls no Goster.
    QObject::disconnect(sayfaKutusu_, nullptr, this, nullptr);
}

// Once the flag is cleared, the next Goster overwrites the box even while it has the focus.
void PdfAracCubugu::SayfaYazisiniBirak() { sayfaKutusu_->setModified(false); }

void PdfAracCubugu::Goster(const Durum& durum)
{
    durum_ = durum;
    const bool var = durum.belgeVar;
    const int n = durum.sayfaSayisi;
    const int s = durum.sayfa;
    // With n = 5: at s = 0 only next is enabled, and at s = 4 only previous is. With n = 0, s < -1
    // fails, so next stays off.
    oncekiDugmesi_->setEnabled(var && s > 0);
    sonrakiDugmesi_->setEnabled(var && s < n - 1);
    sayfaKutusu_->setEnabled(var);
    // validator() hands back a const pointer; the cast lets the range follow the page count, as 1
    // to max(1, n).
    if (auto* d = qobject_cast<QIntValidator*>(const_cast<QValidator*>(sayfaKutusu_->validator())))
        d->setRange(1, std::max(1, n));
    // Only a number being typed in the box keeps it from following the page.
    if (!sayfaKutusu_->hasFocus() || !sayfaKutusu_->isModified())
        sayfaKutusu_->setText(var ? QString::number(s + 1) : QString());
    sayfaSayisiYazisi_->setText(var ? QStringLiteral("/ %1").arg(n) : QStringLiteral("/ \u2013"));
    uzaklastirDugmesi_->setEnabled(var);
    yakinlastirDugmesi_->setEnabled(var);
    genislikDugmesi_->setEnabled(var);
    tumSayfaDugmesi_->setEnabled(var);
    yazdirDugmesi_->setEnabled(var);
    genislikDugmesi_->setChecked(durum.genislikSigdirildi);
    tumSayfaDugmesi_->setChecked(durum.sayfaSigdirildi);
    // Turkish writes the percent sign first.
    olcekYazisi_->setText(var ? QStringLiteral("%") + QString::number(std::lround(durum.olcek * 100))
                              : QString());
}

bool PdfAracCubugu::eventFilter(QObject* nesne, QEvent* olay)
{
    // The event still goes on to the base filter, so the box handles its focus loss as usual.
    if (nesne == sayfaKutusu_ && olay->type() == QEvent::FocusOut)
        Goster(durum_); // a context menu keeps the focus: Goster leaves the text then
    return QWidget::eventFilter(nesne, olay);
}

} // namespace katalog
