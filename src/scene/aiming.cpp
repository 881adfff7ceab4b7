#include "scene/parts.h"

namespace scene {

void buildAiming(engine::Runtime&) {}

}  // namespace scene
