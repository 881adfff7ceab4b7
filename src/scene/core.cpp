#include "core/basicModule.h"
#include "scene/parts.h"

namespace scene {

void buildCore(engine::Runtime& rt) {
    // The one core object; first in scene order, so it loads the store before any start-up step.
    engine::GameObject& core = rt.scene().create("basicModule");
    rt.scene().addBehaviour<basicModule>(core);
}

}  // namespace scene
