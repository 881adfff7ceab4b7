/*
 * Works off one slot number per call: parking runs first and zeroes the slot, so the placing loop
 * then finds no match.
 */
#include "range/mark_pool.h"

namespace range {

void serveMarkRequest(int& slot, const engine::Vec3& at, const Marks& marks, engine::GameObject* holder,
                      engine::GameObject* home) {
    if (slot == kClearPool) {
        if (holder)
            for (engine::GameObject* m : marks)
                if (m) m->setParent(home);
        for (engine::GameObject* m : marks)
            if (m) m->setPosition(core::room::kParking);
        slot = 0;
    }
    for (int n = 1; n <= kMarkCount; ++n) {
        if (slot != n) continue;
        if (engine::GameObject* m = marks[n - 1]) {
            m->setPosition(at);
            if (holder) m->setParent(holder);
        }
        // Zeroed even when the mark is null, so a request for an empty place is not tried again.
        slot = 0;
    }
}

}  // namespace range
