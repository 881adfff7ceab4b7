#include "scene/parts.h"

namespace scene {

void buildRange(engine::Runtime&) {}

}  // namespace scene
