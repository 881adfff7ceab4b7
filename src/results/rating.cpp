/*
 * Rates a score by looking it up in one table of upper bounds. The exercise gives the target
 * group, and group and pistol together pick a row of five bounds. The star rating and the full
 * score read the same row, so five stars and a full score always mean the same number.
 */
#include "results/rating.h"

#include <array>

#include "core/pistols.h"

namespace results {

namespace {

// Highest score of 1, 2, 3, 4 and 5 stars; each range starts one above the end of the one before, the
// first at 1.
using Ends = std::array<int, 5>;
constexpr std::array<std::array<Ends, 2>, core::kPistolCount> kEnds = {{
    {{{30, 70, 110, 149, 150}, {3, 7, 11, 14, 15}}},  // Beretta
    {{{16, 36, 57, 79, 80}, {1, 3, 5, 7, 8}}},        // Luger
    {{{14, 32, 50, 69, 70}, {1, 2, 4, 6, 7}}},        // Colt
    {{{16, 36, 57, 79, 80}, {1, 3, 5, 7, 8}}},        // PM
    {{{16, 36, 59, 89, 90}, {1, 3, 6, 8, 9}}},        // Desert
}};

const Ends* endsFor(int pistol, int exercise) {
    const auto group = targetGroup(exercise);
    if (!group || pistol < 0 || pistol >= static_cast<int>(kEnds.size())) return nullptr;
    // The first row of each pistol is for points, the second for hits.
    return &kEnds[static_cast<size_t>(pistol)][*group == TargetGroup::Points ? 0 : 1];
}

}  // namespace

std::optional<TargetGroup> targetGroup(int exercise) {
    switch (exercise) {
        case 1:
        case 2:
        case 7:
            return TargetGroup::Points;
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
            return TargetGroup::Hits;
        default:
            return std::nullopt;
    }
}

std::optional<int> starRating(int pistol, int exercise, int score) {
    const Ends* ends = endsFor(pistol, exercise);
    if (!ends || score < 0) return std::nullopt;
    if (score == 0) return 0;
    // The first bound the score does not exceed decides: for 30, 70, 110, 149, 150 a score of 71
    // stops at 110, index 2, and gives 3 stars.
    for (size_t i = 0; i < ends->size(); ++i)
        if (score <= (*ends)[i]) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::optional<int> fullScore(int pistol, int exercise) {
    const Ends* ends = endsFor(pistol, exercise);
    if (!ends) return std::nullopt;
    return ends->back();
}

}  // namespace results
