#pragma once
// The seed and the length of a monkey test, from the environment so that a
// failing run can be replayed: ORVA_MAYMUN_TOHUM=<seed> ORVA_MAYMUN_OLAY=<events>.

#include <QtGlobal>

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

} // namespace maymun
