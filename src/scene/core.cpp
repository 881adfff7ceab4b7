#include "scene/parts.h"

namespace scene {

void buildCore(engine::Runtime&) {}

}  // namespace scene
