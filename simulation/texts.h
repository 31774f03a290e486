#pragma once
// The simulation's texts are UTF-8 string views in constexpr tables; this turns one into a
// QString.

#include <QString>

#include <string_view>

namespace simulation {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace simulation
