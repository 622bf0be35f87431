#pragma once
// Texts written in UTF-8, the sources' literals and the engine's strings, as
// Qt's strings. Header only, so that the asset generator, which has no
// widgets, uses the same.

#include <QString>

#include <string_view>

namespace bilesen {

inline QString U(const char* s) { return QString::fromUtf8(s); }
inline QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace bilesen
