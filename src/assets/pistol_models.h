#pragma once
// The five pistols as scene objects, shared by the held pistol and the menu pistol.

#include <string>

#include "engine/math.h"
#include "engine/runtime.h"

namespace assets {

// A model for each of the game's pistols, by its number.
inline constexpr int kPistolModelCount = 5;

// The objects of one model, named after the pistol's name: "PistolBeretta" with "BerettaZatvor1" (slide
// forward), "BerettaZatvor2" (slide back), "BerettaKurok1" (hammer down), "BerettaKurok2" (hammer cocked).
// The toggle-lock Luger has no hammer parts.
struct PistolModel {
    engine::GameObject* root = nullptr;
    engine::GameObject* slideForward = nullptr;
    engine::GameObject* slideBack = nullptr;
    engine::GameObject* hammerDown = nullptr;    // null for the Luger
    engine::GameObject* hammerCocked = nullptr;  // null for the Luger
    engine::Vec3 center{0, 0, 0};                // middle of the model's extent, in the root's frame
};

// Builds the model of pistol number `pistol`, its objects named after `name`, under `parent`, at real size
// in scene units (metres). The root's frame: +z along the barrel, +y up, the origin on the line of the sights
// (the tops of the front and rear sights lie on y = 0) at the muzzle (z = 0), so every model reaches
// backward, to z between -0.16 and -0.28, and down to y about -0.15. The slide stands forward with the
// hammer down; the slide-back and hammer-cocked parts start hidden. Meshes are made once per run, so
// building a model twice (held and menu) shares them. Any other number builds nothing.
PistolModel buildPistolModel(engine::Runtime& rt, int pistol, const std::string& name, engine::GameObject* parent);

}  // namespace assets
