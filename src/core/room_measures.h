#pragma once
// The range's measures, for the game's behaviours that place things in it and for the parts of the scene
// that have to fit into it (scene units, world frame).

#include "engine/math.h"

namespace core::room {

constexpr float kFloorY = 0.0f;
constexpr float kCeilingY = 3.8f;
constexpr float kSideWallX = 2.5f;    // the side walls' inner faces at -2.5 and 2.5
constexpr float kBackWallZ = 16.76f;  // the back wall's face, where its marks go
constexpr float kNearEndZ = -14.0f;   // where the floor, walls and ceiling begin, behind the shooter
constexpr float kCoverZ = 14.3f;      // the cover (`ekran`) in front of the targets: its face toward the shooter
constexpr float kCoverTopY = 1.15f;   // anything of a target below this stays hidden behind it
constexpr float kTargetZ = 15.0f;     // the target line
constexpr float kHangingZ = 16.0f;    // the bottle and the balloon hang 1 beyond it
constexpr float kFlyZ = 16.75f;       // the fly crawls just in front of the back wall
// The shooter's eye at distance 15; at 25 the camera stands 11 further back at the same height.
constexpr float kEyeY = 1.6f;
constexpr float kNearEyeZ = -1.0f;
constexpr float kFarEyeZ = -12.0f;
// Where idle marks and finished shards wait, below the shooter's view.
inline const engine::Vec3 kParking{0.0f, 0.0f, -12.0f};

}  // namespace core::room
