/*
 * Prints a trace line to standard error with the milliseconds elapsed since the IZ0 base, the
 * label and the calling thread's CPU time in milliseconds.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
inline void IZ(const char* s)
{
    /* Read once per program: IZ0 gives nanoseconds since the epoch, and zero when unset. */
    static const long long t0 = [] {
        const char* e = std::getenv("IZ0");
        return e ? std::atoll(e) : 0LL;
    }();
    long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    std::fprintf(stderr, "IZ %7.2f %s %.2f\n", (ns - t0) / 1e6, s, ts.tv_sec * 1e3 + ts.tv_nsec / 1e6);
}
