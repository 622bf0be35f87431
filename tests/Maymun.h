#pragma once
// The seed and the length of a monkey test, from the environment so that a
// failing run can be replayed: ORVA_MAYMUN_TOHUM=<seed> ORVA_MAYMUN_OLAY=<events>;
// and the watchdog that names the event a crash or a hang happened in.

#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include <unistd.h>

// Present only under the sanitizers: called when they end the program.
extern "C" void __sanitizer_set_death_callback(void (*)()) __attribute__((weak));

namespace maymun {

inline quint64 Tohum(quint64 varsayilan)
{
    bool tamam = false;
    const quint64 t = qEnvironmentVariable("ORVA_MAYMUN_TOHUM").toULongLong(&tamam);
    return tamam ? t : varsayilan;
}

// At least one event: a run of none would prove nothing.
inline int OlaySayisi(int varsayilan)
{
    bool tamam = false;
    const int n = qEnvironmentVariableIntValue("ORVA_MAYMUN_OLAY", &tamam);
    return tamam && n > 0 ? n : varsayilan;
}

// Where the run is, for whoever reports its end: a failed check, a crash, a
// sanitizer. Written before every event.
inline char gIz[256] = "maymun: no event yet\n";

inline void IzYaz() { [[maybe_unused]] const auto yazilan = ::write(STDERR_FILENO, gIz, std::strlen(gIz)); }

inline void SinyaldeIzYaz(int sinyal)
{
    IzYaz();
    std::signal(sinyal, SIG_DFL);
    std::raise(sinyal);
}

// One event that does not end (the event loop busy with itself) would hold
// the run until the test driver gives up, and say nothing; the alarm says
// which event it was.
inline constexpr unsigned kOlaySiniriSn = 120;

inline void TakilincaIzYaz(int)
{
    static const char kTakildi[] = "\nmaymun: this event has not ended in two minutes";
    [[maybe_unused]] const auto yazilan = ::write(STDERR_FILENO, kTakildi, sizeof kTakildi - 1);
    IzYaz();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// Installs the reporters for the length of the run.
class IzBekcisi {
public:
    IzBekcisi()
    {
        eskiSonlandirici_ = std::set_terminate([] {
            IzYaz();
            std::abort();
        });
        // Under the sanitizers a fault is theirs to report (with its stack);
        // they call back before they end the program.
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(IzYaz);
        sinyaller_ = __sanitizer_set_death_callback
                         ? std::vector<int>{SIGABRT}
                         : std::vector<int>{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
        for (int s : sinyaller_)
            eskiSinyaller_.push_back(std::signal(s, SinyaldeIzYaz));
        eskiAlarm_ = std::signal(SIGALRM, TakilincaIzYaz);
    }
    ~IzBekcisi()
    {
        alarm(0);
        std::signal(SIGALRM, eskiAlarm_);
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(nullptr);
        for (std::size_t i = 0; i < sinyaller_.size(); ++i)
            std::signal(sinyaller_[i], eskiSinyaller_[i]);
        std::set_terminate(eskiSonlandirici_);
    }

private:
    std::vector<int> sinyaller_;
    std::terminate_handler eskiSonlandirici_;
    std::vector<void (*)(int)> eskiSinyaller_;
    void (*eskiAlarm_)(int) = nullptr;
};

} // namespace maymun
