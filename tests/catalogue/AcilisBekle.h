#pragma once
// The view answers a request at once or when its checker process has; the
// tests wait for that answer where they look at it.

#include "catalogue/BelgeKapisi.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "catalogue/TPdf.h"

#include <QElapsedTimer>
#include <QTest>

// Lets events run until the view has its answer for the last request; false
// if it has none after `enFazlaMs` (the checker's own limit is far shorter).
inline bool AcilisiBekle(const katalog::TPdf* v, int enFazlaMs = 30000)
{
    QElapsedTimer sure;
    sure.start();
    while (v->aciliyor() && sure.elapsed() < enFazlaMs)
        QTest::qWait(2);
    return !v->aciliyor();
}

// A wall-clock limit for the checker that a busy test machine does not reach
// with a good sheet; what is hostile still ends at its limits of processor
// time and memory.
inline void SureyiUzat(katalog::BelgeKapisi* kapi) { Yoklayici(kapi)->setSureSiniri(60000); }
inline void SureyiUzat(katalog::TPdf* v) { SureyiUzat(v->findChild<katalog::BelgeKapisi*>()); }
