/*
 * Ties record indices to their store keys and finds the score and time pair for a combination of
 * settings. A RecordPair holds indices only and reaches into basicModule::records at each access,
 * so it always sees the current values.
 */
#include "core/records.h"

#include "core/basicModule.h"

namespace core {

namespace {

// Index 96 is pistol 1 and inGroup 32, hence far, with inBlock 0: "ochki2_1A1". Pistol 0 gets no
// digit. Loading looks records up by these strings, so a changed key reads as a missing record and
// starts at zero.
std::string keyFor(int index) {
    const int pistol = index / 64;
    const int inGroup = index % 64;
    const bool far = inGroup >= 32;
    const int inBlock = inGroup % 32;
    const bool isTime = inBlock >= RecordTable::kTimeOffset;
    const int pairInBlock = inBlock % RecordTable::kTimeOffset;
    std::string k = isTime ? "time" : "ochki";
    if (far) k += '2';
    k += '_';
    k += static_cast<char>('1' + pairInBlock / 2);
    k += pairInBlock % 2 ? 'S' : 'A';
    if (pistol > 0) k += static_cast<char>('0' + pistol);
    return k;
}

// Built once on first use; the returned references stay valid until the program ends.
const std::array<std::string, RecordTable::kFields>& allKeys() {
    static const auto keys = [] {
        std::array<std::string, RecordTable::kFields> k;
        for (int i = 0; i < RecordTable::kFields; ++i) k[static_cast<size_t>(i)] = keyFor(i);
        return k;
    }();
    return keys;
}

}  // namespace

// A bad index throws std::out_of_range; a negative one becomes a huge unsigned value and is caught
// too.
const std::string& RecordTable::key(int index) { return allKeys().at(static_cast<size_t>(index)); }

std::optional<int> RecordTable::indexOf(std::string_view key) {
    const auto& keys = allKeys();
    for (int i = 0; i < kFields; ++i)
        if (keys[static_cast<size_t>(i)] == key) return i;
    return std::nullopt;
}

RecordTable::RecordTable() {
    for (int i = 0; i < kFields; ++i) {
        auto& cell = cells_[static_cast<size_t>(i)];
        if (holdsScore(i))
            cell = 0;
        else
            cell = 0.0f;
    }
}

int& RecordPair::ochki() const { return basicModule::records.score(scoreIndex); }
float& RecordPair::time() const { return basicModule::records.time(timeIndex); }

std::optional<RecordPair> selectRecordPair(int distance, int exercise, bool tilt, int pistol) {
    if (exercise < 1 || exercise > 8 || pistol < 0 || pistol > 4) return std::nullopt;
    // Any distance other than 15 shares the far records.
    const int score = RecordTable::scoreIndex(pistol, distance != 15, exercise, tilt);
    return RecordPair{score, score + RecordTable::kTimeOffset};
}

std::optional<RecordPair> currentRecordPair() {
    return selectRecordPair(basicModule::fireDistance, basicModule::tip_Mishen, basicModule::simulatorOn,
                            basicModule::selectPistol);
}

}  // namespace core
