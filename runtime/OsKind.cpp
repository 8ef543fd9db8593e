/*
 * Maps each OsKind to its lower-case name and back through one shared table, so a new kind needs
 * only a row there to work in both directions.
 */
#include "runtime/OsKind.hpp"

#include <array>
#include <utility>

namespace tessera {

namespace {
constexpr std::array<std::pair<OsKind, std::string_view>, 5> kNames{{
    {OsKind::Desktop, "desktop"},
    {OsKind::Android, "android"},
    {OsKind::Ios, "ios"},
    {OsKind::WinPhone, "winphone"},
    {OsKind::Tizen, "tizen"},
}};
}

std::string_view OsKindName(OsKind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) {
            return name;
        }
    }
    // A value without a row reads as desktop.
    return "desktop";
}

std::optional<OsKind> ParseOsKind(std::string_view name) {
    for (const auto& [k, n] : kNames) {
        if (n == name) {
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace tessera
