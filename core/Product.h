#pragma once
// The product's own names and addresses.

#include <string_view>

#include "core/Version.h"

namespace tavrix::core {

inline constexpr std::string_view kMakerName = "Pellaston";
// The maker's home page and e-mail address.
inline constexpr std::string_view kMakerHomePage = HomePageText;
inline constexpr std::string_view kMakerEmail = "info@tavrix.example";

}  // namespace tavrix::core
