#pragma once
// The look and sound of the cans on their stands and of the candles with their flickering flames.

#include "assets/meshes.h"
#include "engine/resources.h"

namespace assets {

// A can stands along its own z axis, centred on its origin.
inline constexpr float kCanRadius = 0.055f;
inline constexpr float kCanHeight = 0.17f;
// A can stand in the can's frame (z up): a square post from kCanPostBottom up to a small plate whose top
// carries the can resting 0.6 above the stand's origin.
inline constexpr float kCanPostSide = 0.04f;
inline constexpr float kCanPostBottom = -1.0f;
inline constexpr float kCanPlateTop = 0.6f - kCanHeight * 0.5f;

// A candle stand in the rig's frame (y up): a post from kCandlePostBottom and a dish carrying the wax candle
// up to kCandleTop; the flame's picture stands on the candle, facing the shooter.
inline constexpr float kCandleRadius = 0.028f;
inline constexpr float kCandleLength = 0.22f;
inline constexpr float kCandlePostBottom = -1.0f;
inline constexpr float kCandleTop = 0.55f;
inline constexpr float kFlameWidth = 0.12f;
inline constexpr float kFlameHeight = 0.22f;
inline constexpr float kFlameBase = 0.1f;  // where the flame's root sits in its picture, from the bottom

inline constexpr int kCanCount = 4;
inline constexpr int kFlameFrames = 8;

// The printed tin of can 1..4, a different colour each; its top and bottom rows are bare metal.
engine::Texture* canTexture(engine::Resources& r, int can);
engine::Mesh* canMesh(engine::Resources& r);
SolidModel canStand(engine::Resources& r);
// Clanks of a tin can landing on its plate and rocking still.
engine::SoundClip* canClip(engine::Resources& r);

SolidModel candleStand(engine::Resources& r);
// The wax candle, from its top at its origin down.
SolidModel candle(engine::Resources& r);
// Flicker picture 1..8 of a candle flame: one cycle of sway and stretch, a soft glow around it.
engine::Texture* flameTexture(engine::Resources& r, int frame);
engine::Mesh* flameMesh(engine::Resources& r);

}  // namespace assets
