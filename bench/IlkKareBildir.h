#pragma once
// The report of the start-up timers: the wall-clock time (ns since the epoch)
// of the moment that counts, the peak resident memory so far (VmHWM, kB) and
// the processor time used so far by all threads (µs) on one line of standard
// output, then the program ends. The processor time holds still when other
// work shares the machine; the wall time does not.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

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
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    const long long islemci = (kullanim.ru_utime.tv_sec + kullanim.ru_stime.tv_sec) * 1000000LL
                              + kullanim.ru_utime.tv_usec + kullanim.ru_stime.tv_usec;
    std::printf("%lld %s %lld\n", static_cast<long long>(ns), TepeBellek().constData(), islemci);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
