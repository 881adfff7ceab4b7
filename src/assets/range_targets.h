#pragma once
// The look of the range's targets and marks: the paper target with its printed rings, the turning plates
// on their wheel, holes and blots, and the ricochet.

#include "assets/meshes.h"
#include "engine/resources.h"

namespace assets {

inline constexpr float kPaperSide = 0.6f;  // the paper's square, in scene units
inline constexpr float kPaperThickness = 0.01f;
// The printed rings, from the ten outward; beyond the last one the paper still scores five.
inline constexpr float kRingRadii[] = {0.05f, 0.10f, 0.15f, 0.20f, 0.25f};

inline constexpr float kPlateRadius = 0.13f;
inline constexpr float kPlateThickness = 0.02f;

// The paper's face: rings at kRingRadii around the picture's centre, the inner three on black.
engine::Texture* paperTargetTexture(engine::Resources& r);
// The paper, its face toward the shooter in its own z = 0 plane, the rest of it behind.
engine::Mesh* paperMesh(engine::Resources& r);
// A post from 1.0 below the rig's origin to under the paper's edge, on a foot.
SolidModel paperStand(engine::Resources& r);

// A plate, a disc standing along its own y axis.
SolidModel plate(engine::Resources& r);
// The plates' wheel in its own frame: hub and spokes behind the plates' plane (y = 0, the plates toward
// +y) and the axle back to the wall, `axleLength` long. The hub is a wide disc, so that it shows above the
// cover though the wheel's middle lies below the cover's top.
inline constexpr float kPlateHubRadius = 0.3f;
SolidModel plateWheel(engine::Resources& r, float wheelRadius, float axleLength);
// A steel apron before the lower part of the wheel, as turning-plate targets have: a plate `width` across and
// `height` high, centred on its origin, its faces toward -z and +z.
inline constexpr float kPlateApronThickness = 0.012f;
SolidModel plateApron(engine::Resources& r, float width, float height);

engine::SoundClip* ricochetClip(engine::Resources& r);

}  // namespace assets
