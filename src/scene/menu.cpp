#include "scene/parts.h"

namespace scene {

void buildMenu(engine::Runtime&) {}

}  // namespace scene
