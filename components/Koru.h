#pragma once
// Runs one handler so that whatever it throws ends that handler only and is
// shown once by the general error display; the program goes on.

#include "components/Ileti.h"

#include <QString>

#include <exception>
#include <new>

namespace bilesen {

template <typename F> bool Koru(F&& isleyici)
{
    try {
        isleyici();
        return true;
    } catch (const std::bad_alloc&) {
        ileti::HataGoster(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        ileti::HataGoster(QString::fromUtf8(e.what()));
    } catch (...) {
        ileti::HataGoster(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace bilesen
