#pragma once
// Content of the gun side: the stick and fire-button pictures, the cartridge icon, the casing, the muzzle
// flame and smoke, the six casing landings and each pistol's shot. Made once per run.

#include <array>
#include <string>

#include "assets/labels.h"
#include "engine/resources.h"

namespace assets {

struct AimingContent {
    engine::Texture* stickBase = nullptr;  // the stick's ring with its four arrows
    engine::Texture* stickKnob = nullptr;
    BilingualPicture fireButton;           // "ОГОНЬ" and "FIRE"
    engine::Texture* cartridge = nullptr;  // one icon of the cartridges-left display, upright
    engine::Texture* smokePuff = nullptr;  // soft white blot, alpha falling to 0 at the rim
    engine::Texture* flame = nullptr;      // the muzzle flame seen head-on
    engine::Texture* flameSide = nullptr;  // and from the side, the muzzle at the picture's left
    engine::Mesh* casing = nullptr;        // a 9 mm case, standing along y
    engine::Mesh* puff = nullptr;          // a small square facing the shooter
    engine::Mesh* flameQuad = nullptr;
    std::array<engine::SoundClip*, 6> casingLandings{};  // landing sounds 1 to 6
};

AimingContent aimingContent(engine::Resources& resources);

// The shot of pistol number `pistol`, named "shot" and the pistol's name.
engine::SoundClip* pistolShotSound(engine::Resources& resources, int pistol, const std::string& name);

}  // namespace assets
