#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

// Whose platform rules apply. Desktop follows the game's Windows desktop rules.
enum class OsKind { Desktop, Android, Ios, WinPhone, Tizen };

std::string_view OsKindName(OsKind kind);
std::optional<OsKind> ParseOsKind(std::string_view name);

}  // namespace tessera
