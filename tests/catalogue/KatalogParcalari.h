#pragma once
// The catalogue's parts that its tests look at, found by their object names
// as a user's tools find them.

#include "catalogue/BelgeKapisi.h"
#include "catalogue/BelgeYoklayici.h"
#include "catalogue/SuiSideChannel.h"
#include "catalogue/TPdf.h"
#include "tests/TestDestegi.h"

#include <QAbstractButton>
#include <QPdfView>

// The view's pages, the view's toolbar.
inline QPdfView* Gorunum(const TPdf* v) { return testdestegi::Cocuk<QPdfView>(v, "pdfGorunumu"); }
inline QWidget* AracCubugu(const TPdf* v) { return testdestegi::Cocuk<QWidget>(v, "aracCubugu"); }
// The side panel's pin.
inline QAbstractButton* Raptiye(const TSuiSideChannel* y)
{
    return testdestegi::Cocuk<QAbstractButton>(y, "raptiye");
}
// The gate's checker process.
inline BelgeYoklayici* Yoklayici(const katalog::BelgeKapisi* k)
{
    return testdestegi::Cocuk<BelgeYoklayici>(k, "belgeYoklayici");
}
