#pragma once
// Start-up timing: prints the wall-clock time (ns since the epoch) at which
// a window is first painted, and the peak resident memory so far, then ends
// the program. The timing script records the time just before it starts the
// process.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

class IlkKare : public QObject {
public:
    explicit IlkKare(QWidget* pencere) : QObject(pencere) { pencere->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::Paint && !bitti_) {
            bitti_ = true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            std::printf("%lld %s\n", static_cast<long long>(ns), TepeBellek().constData());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    // VmHWM of /proc/self/status, in kB.
    static QByteArray TepeBellek()
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return "?";
        for (const QByteArray& satir : f.readAll().split('\n'))
            if (satir.startsWith("VmHWM:"))
                return satir.mid(6).trimmed().split(' ').value(0);
        return "?";
    }
    bool bitti_ = false;
};
