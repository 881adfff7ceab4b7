#pragma once
// The record table: the best score (int) and its series time (float) for every combination of distance,
// exercise, aiming mode and pistol, as 320 fields in table order. Each field's name is also its store key.
//
// Table order: five pistol groups of 64 (pistol 0 first); in a group 16 best scores and then their 16
// series times at distance 15, then the same at distance 25; within 16, exercises 1 to 8, each with stick
// mode ("A") before tilt mode ("S"). So "ochki_1A" is index 0, "time2_8S" index 63, "time2_8S4" index 319.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace core {

class RecordTable {
public:
    static constexpr int kFields = 320;
    static constexpr int kTimeOffset = 16;  // a pair's series time stands this far after its best score

    // Index of the best score of a combination already known to be in its domain
    // (pistol 0..4, exercise 1..8).
    static constexpr int scoreIndex(int pistol, bool farDistance, int exercise, bool tilt) {
        return 64 * pistol + 32 * (farDistance ? 1 : 0) + 2 * (exercise - 1) + (tilt ? 1 : 0);
    }
    static bool holdsScore(int index) { return index % 32 < kTimeOffset; }
    // The record key rule: "ochki" or "time", "2" for distance 25, "_", exercise, "A" or "S", pistol 1..4.
    static const std::string& key(int index);
    static std::optional<int> indexOf(std::string_view key);

    RecordTable();
    int& score(int index) { return std::get<int>(cells_.at(static_cast<size_t>(index))); }
    float& time(int index) { return std::get<float>(cells_.at(static_cast<size_t>(index))); }

private:
    std::array<std::variant<int, float>, kFields> cells_;
};

// One record pair: its two fields, named by the table indices of the best score and the series time.
struct RecordPair {
    int scoreIndex;
    int timeIndex;
    int& ochki() const;
    float& time() const;
};

// The record-pair selection rule. No pair for an exercise outside 1..8 or a pistol outside 0..4; any
// distance other than 15 (25, or whatever stored data brings) selects the distance-25 pairs.
std::optional<RecordPair> selectRecordPair(int distance, int exercise, bool tilt, int pistol);
// The pair of the present settings (distance, exercise, aiming mode and pistol of basicModule).
std::optional<RecordPair> currentRecordPair();

}  // namespace core
