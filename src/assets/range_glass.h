#pragma once
// The look and sound of the breakable targets: the bottle on its rope and gallows, the air balloon in its
// four colours, the pieces that fly when a plate or the bottle breaks, and the glass breaking.

#include "assets/meshes.h"
#include "engine/resources.h"

namespace assets {

// The bottle, upright and centred on its own origin.
inline constexpr float kBottleRadius = 0.06f;
inline constexpr float kBottleHeight = 0.4f;
// The gallows: two posts up from the floor and the crossbar the rope hangs from.
inline constexpr float kGallowsHalfSpan = 1.75f;
inline constexpr float kGallowsHeight = 3.0f;  // the crossbar's underside, from the foot of the posts
inline constexpr float kCrossbarSize = 0.08f;
// The balloon, a sphere drawn out a little upward.
inline constexpr float kBalloonRadius = 0.16f;
inline constexpr float kBalloonStretch = 1.18f;

// Drawn and hit alike: body, shoulder, neck and lip.
SolidModel bottle(engine::Resources& r);
inline constexpr float kRopeLength = 1.2f;    // from the hook to the bottle's neck
inline constexpr float kStringLength = 0.6f;  // the balloon's, below its knot

// The rope, along its own -z from its origin.
engine::Mesh* ropeMesh(engine::Resources& r);
// Posts at x = -kGallowsHalfSpan and +kGallowsHalfSpan on feet at y = 0, the crossbar on top with a hook
// at its middle; hit wherever it is drawn.
SolidModel gallows(engine::Resources& r);

// The balloon with its knot below, textured round its y axis, and hit where it is drawn.
SolidModel balloon(engine::Resources& r);
// The balloon's string, down from its origin.
engine::Mesh* balloonStringMesh(engine::Resources& r);
// Colour 0 red, 1 lilac, 2 green, 3 blue.
engine::Texture* balloonTexture(engine::Resources& r, int color);

// Three shapes of flat, triangular piece, `size` across.
engine::Mesh* shardMesh(engine::Resources& r, int shape, float size);

// A bottle shattering; a small piece of glass landing.
engine::SoundClip* bottleBreakClip(engine::Resources& r);
engine::SoundClip* shardLandClip(engine::Resources& r);

}  // namespace assets
