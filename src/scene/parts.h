#pragma once
// One builder per part of the scene, called by buildGame in scene order.

#include "engine/runtime.h"

namespace scene {

void buildCore(engine::Runtime& rt);
void buildRoom(engine::Runtime& rt);
void buildMenu(engine::Runtime& rt);
void buildAiming(engine::Runtime& rt);
void buildRange(engine::Runtime& rt);
void buildRangeDuel(engine::Runtime& rt);  // the cowboys and the fly, once the shot resolution stands
void buildResults(engine::Runtime& rt);
void buildAds(engine::Runtime& rt);

}  // namespace scene
