#pragma once
// What the three mark pools share: fifteen numbered marks moved about by one slot request.

#include <array>

#include "core/pistols.h"
#include "core/room_measures.h"
#include "engine/game_object.h"

namespace range {

inline constexpr int kMarkCount = core::kLargestMagazine;  // one per cartridge
inline constexpr int kClearPool = kMarkCount + 1;          // the slot that parks the whole pool

using Marks = std::array<engine::GameObject*, kMarkCount>;

// Serves one request of a pool in its frame step and resets the slot once served: 16 parks every mark,
// 1..15 moves that mark to `at`; any other value is left alone. With a `holder`, a placed mark is attached
// to it (keeping its world pose) and clearing first hands every mark back to `home`.
void serveMarkRequest(int& slot, const engine::Vec3& at, const Marks& marks, engine::GameObject* holder = nullptr,
                      engine::GameObject* home = nullptr);

}  // namespace range
