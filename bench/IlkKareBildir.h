#pragma once
// The report of the start-up timers: the wall-clock time (ns since the epoch)
// of the moment that counts and the peak resident memory so far (VmHWM, kB)
// on one line of standard output, then the program ends.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>

inline QByteArray TepeBellek()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0);
    return "?";
}

inline void IlkKareBildir()
{
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::printf("%lld %s\n", static_cast<long long>(ns), TepeBellek().constData());
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
