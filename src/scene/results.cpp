#include "scene/parts.h"

namespace scene {

void buildResults(engine::Runtime&) {}

}  // namespace scene
