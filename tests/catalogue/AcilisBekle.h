#pragma once
// The view answers a request at once or when its checker process has; the
// tests wait for that answer where they look at it.

#include "TPdf.h"

#include <QElapsedTimer>
#include <QTest>

// Lets events run until the view has its answer for the last request; false
// if it has none after `enFazlaMs` (the checker's own limit is far shorter).
inline bool AcilisiBekle(const TPdf* v, int enFazlaMs = 30000)
{
    QElapsedTimer sure;
    sure.start();
    while (v->aciliyor() && sure.elapsed() < enFazlaMs)
        QTest::qWait(2);
    return !v->aciliyor();
}
