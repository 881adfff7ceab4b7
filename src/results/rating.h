#pragma once
// The star rating of a finished series and the full score of one magazine, by pistol and target group.

#include <optional>

namespace results {

// Points targets (paper target, plates, balloon) score rings; the other exercises count hits.
enum class TargetGroup { Points, Hits };

// Nothing for an exercise outside 1..8.
std::optional<TargetGroup> targetGroup(int exercise);

// 0 stars for a score of 0, then five ranges up to the full score. Nothing for a pistol outside 0..4, an
// exercise outside 1..8 or a score in no range (below 0 or above the full score).
std::optional<int> starRating(int pistol, int exercise, int score);

// Ten points or one hit per cartridge of the pistol's magazine: the five-star score.
std::optional<int> fullScore(int pistol, int exercise);

}  // namespace results
