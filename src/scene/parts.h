#pragma once
// One builder per part of the scene, called by buildGame in scene order.

#include "engine/runtime.h"

class raschetPuli;

namespace scene {

void buildCore(engine::Runtime& rt);
void buildRoom(engine::Runtime& rt);
void buildMenu(engine::Runtime& rt);
void buildAiming(engine::Runtime& rt);
void buildRange(engine::Runtime& rt);
// The cans and the candles, part of the range; and the shot resolution's references to them.
void buildCansAndCandles(engine::Runtime& rt);
void referCansAndCandles(engine::Runtime& rt, raschetPuli& r);
void buildResults(engine::Runtime& rt);
void buildAds(engine::Runtime& rt);

}  // namespace scene
