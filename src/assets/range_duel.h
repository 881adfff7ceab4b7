#pragma once
// The look of the duel's cowboys and of the crawling fly, and the cowboys' revolver shot.

#include <vector>

#include "engine/components.h"
#include "engine/resources.h"

namespace assets {

// One coloured piece of a model: a mesh and the material it is drawn with.
struct ModelPart {
    const char* name;
    engine::Mesh* mesh;
    engine::Material material;
};

// A cowboy upright in the usual frame (y up, facing -z toward the shooter), his hips at the origin, his
// boots 0.62 below it and the crown of his hat 1.07 above. He holds a revolver in each hand, aimed at the
// shooter. Cowboys 1, 2 and 3 wear their own colours.
std::vector<ModelPart> cowboyModel(engine::Resources& r, int cowboy);
inline constexpr float kCowboyFeet = -0.62f;
inline constexpr float kCowboyHatTop = 1.07f;
// What a shot meets of him, in the same frame: his legs, body, neck, head and hat, and each arm with its hand
// and revolver.
std::vector<engine::Collider> cowboyHitShapes();
// His right and left shoulder and hand, the revolvers in his hands, and their muzzles (his right is the
// shooter's left, -x).
inline constexpr engine::Vec3 kCowboyShoulderRight{-0.19f, 0.63f, 0.0f};
inline constexpr engine::Vec3 kCowboyShoulderLeft{0.19f, 0.63f, 0.0f};
inline constexpr engine::Vec3 kCowboyHandRight{-0.34f, 0.5f, -0.32f};
inline constexpr engine::Vec3 kCowboyHandLeft{0.34f, 0.5f, -0.32f};
inline constexpr engine::Vec3 kCowboyMuzzleRight = kCowboyHandRight + engine::Vec3(0, 0.05f, -0.18f);
inline constexpr engine::Vec3 kCowboyMuzzleLeft = kCowboyHandLeft + engine::Vec3(0, 0.05f, -0.18f);

// A muzzle flash seen head-on, a unit square facing -z.
ModelPart cowboyFlash(engine::Resources& r);

// The fly in its own frame: head toward +z, its back toward -y, and nothing of it beyond y = 0.008, so it
// sits on a wall just behind its origin. About 0.15 long and across its wings.
std::vector<ModelPart> flyModel(engine::Resources& r);
// A box around body and wings, in the same frame.
inline constexpr engine::Vec3 kFlyBoxCenter{0.0f, -0.022f, -0.012f};
inline constexpr engine::Vec3 kFlyBoxSize{0.15f, 0.05f, 0.165f};

// What a hit leaves of the fly on the wall: a squashed fly in a dark splash, a picture on a square 0.15
// across facing -z, lying a little in front of its origin so that it shows on the wall the origin is on.
ModelPart flyBlot(engine::Resources& r);

// A large revolver fired across the range.
engine::SoundClip* coltClip(engine::Resources& r);

}  // namespace assets
