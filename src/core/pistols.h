#pragma once
// The five pistols in the order of `basicModule::selectPistol`: the name that each one's model, shot and
// button pictures are named after, and the cartridges of its full magazine.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace core {

struct PistolKind {
    std::string_view name;
    int magazine;
};

inline constexpr std::array<PistolKind, 5> kPistols{{
    {"Beretta", 15},
    {"Luger", 8},
    {"Colt", 7},
    {"PM", 8},
    {"Desert", 9},
}};
inline constexpr int kPistolCount = static_cast<int>(kPistols.size());

// Empty for a number outside the table.
inline std::string pistolName(int pistol) {
    return pistol >= 0 && pistol < kPistolCount ? std::string(kPistols[static_cast<size_t>(pistol)].name) : "";
}

// The most cartridges a series has: as many casings, cartridge icons and marks in each pool.
inline constexpr int kLargestMagazine = std::ranges::max(kPistols, {}, &PistolKind::magazine).magazine;

}  // namespace core
