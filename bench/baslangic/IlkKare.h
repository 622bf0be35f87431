#pragma once
// Start-up timing: prints the wall-clock time (ns since the epoch) at which
// a window is first painted, and the peak resident memory so far, then ends
// the program. The timing script records the time just before it starts the
// process.

#include "bench/IlkKareBildir.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

class IlkKare : public QObject {
public:
    explicit IlkKare(QWidget* pencere) : QObject(pencere) { pencere->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::Paint && !bitti_) {
            bitti_ = true;
            IlkKareBildir();
        }
        return false;
    }

private:
    bool bitti_ = false;
};
