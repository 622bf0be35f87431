#pragma once
// Start-up timing of the catalogue: prints the wall-clock time (ns since the
// epoch) at which the document view first paints with the start-up
// document's first page in hand, and the peak resident memory so far (kB),
// then ends the program. The timing script records the time just before it
// starts the process.
//
// "In hand": the view draws pages from pictures rendered apart from the
// paint (drawn ahead while the window is made, or in the background). Its
// paints before page 1's picture arrived show an empty page; the moment that
// counts is the first paint after it.

#include "catalogue/SayfaGorunumu.h"
#include "catalogue/TPdf.h"

#include "bench/IlkKareBildir.h"

#include <QEvent>
#include <QObject>

class IlkSayfa : public QObject {
public:
    explicit IlkSayfa(katalog::TPdf* pdf) : QObject(pdf)
    {
        katalog::SayfaGorunumu* gorunum = pdf->gorunum();
        gorunum->viewport()->installEventFilter(this);
        connect(gorunum, &katalog::SayfaGorunumu::sayfaHazir, this, [this](int sayfa) {
            if (sayfa == 0)
                sayfaGeldi_ = true;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::Paint && !bitti_ && sayfaGeldi_) {
            bitti_ = true;
            IlkKareBildir();
        }
        return false;
    }

private:
    bool sayfaGeldi_ = false;
    bool bitti_ = false;
};
