#pragma once
// The author's web site: its host name ends the window titles, its domain name is the link's
// caption, and the home page lives at its host.

#include <string_view>

namespace site {

inline constexpr std::string_view kHostName = "www.arvenzo.example";
inline constexpr std::string_view kDomainName = "arvenzo.example";

} // namespace site
