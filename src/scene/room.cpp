#include "scene/parts.h"

namespace scene {

void buildRoom(engine::Runtime&) {}

}  // namespace scene
