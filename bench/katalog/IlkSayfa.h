#pragma once
// Start-up timing of the catalogue: prints the wall-clock time (ns since the
// epoch) at which the document view first paints with the start-up
// document's first page in hand, and the peak resident memory so far (kB),
// then ends the program. The timing script records the time just before it
// starts the process.
//
// "In hand": the view draws pages from images that a renderer makes in the
// background. Its first paints after the document is ready show an empty
// page; the moment that counts is the first paint after the renderer has
// delivered page 1, when the page itself appears.

#include "catalogue/TPdf.h"

#include "bench/IlkKareBildir.h"

#include <QEvent>
#include <QObject>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>

class IlkSayfa : public QObject {
public:
    explicit IlkSayfa(katalog::TPdf* pdf) : QObject(pdf), pdf_(pdf)
    {
        // The view's pages, by their name.
        auto* gorunum = pdf_->findChild<QPdfView*>(QStringLiteral("pdfGorunumu"));
        gorunum->viewport()->installEventFilter(this);
        if (auto* cizici = gorunum->findChild<QPdfPageRenderer*>()) {
            connect(cizici, &QPdfPageRenderer::pageRendered, this, [this](int sayfa) {
                if (sayfa == 0)
                    sayfaGeldi_ = true;
            });
        } else {
            sayfaGeldi_ = true; // no renderer to wait for: the first ready paint counts
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::Paint && !bitti_ && sayfaGeldi_
            && pdf_->belge()->status() == QPdfDocument::Status::Ready) {
            bitti_ = true;
            IlkKareBildir();
        }
        return false;
    }

private:
    katalog::TPdf* pdf_;
    bool sayfaGeldi_ = false;
    bool bitti_ = false;
};
