/*
 * Creates one scene object and attaches the Reklama behaviour to it.
 */
#include "ads/Reklama.h"
#include "scene/parts.h"

namespace scene {

void buildAds(engine::Runtime& rt) {
    engine::GameObject& glue = rt.scene().create("Reklama");
    rt.scene().addBehaviour<Reklama>(glue);
}

}  // namespace scene
