#pragma once
// One builder per part of the scene, called by the game's builder in scene order, and the table of the
// game's classes.

#include <vector>

#include "engine/runtime.h"
#include "scene/game_scene.h"

namespace scene {

void buildCore(engine::Runtime& rt);
void buildRoom(engine::Runtime& rt);
void buildMenu(engine::Runtime& rt, const SceneSettings& settings);
void buildAiming(engine::Runtime& rt);
void buildRange(engine::Runtime& rt);
// Within buildRange, before the shot resolution is attached:
void buildRangeGlass(engine::Runtime& rt);      // the bottle, the balloon, the shard bursts
void buildCansAndCandles(engine::Runtime& rt);  // the cans and the candles
void buildRangeDuel(engine::Runtime& rt);       // the cowboys and the fly
void buildResults(engine::Runtime& rt);
void buildAds(engine::Runtime& rt);

const std::vector<engine::ClassInitialiser>& classInitialisers();

}  // namespace scene
