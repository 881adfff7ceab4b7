/*
 * Moves a height one frame toward its upper or lower bound and assigns the bound itself on
 * arrival, so callers may compare for equality.
 */
#include "range/target_rig.h"

namespace range {

float riseOrSink(float height, bool raised, float up, float down, float speed, float dt) {
    if (raised) {
        if (height != up) {
            height += speed * dt;
            if (height >= up) height = up;
        }
    } else if (height != down) {
        height -= speed * dt;
        if (height <= down) height = down;
    }
    return height;
}

}  // namespace range
