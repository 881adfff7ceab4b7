#pragma once
// The menu's pictures: the setting buttons' Russian and English pictures for every value, the start and
// privacy-policy buttons, the sound and vibration icons, the eight exercise pictures, the exercise
// marker, the dimming mask and the splash. Drawn at twice the reference size so they stay sharp on large
// screens; each is made once per run.

#include <string>

#include "assets/labels.h"
#include "engine/resources.h"

namespace assets {

// A wide setting button (177 x 102 reference pixels): the setting's name above its value.
BilingualPicture menuSettingPicture(engine::Resources& r, const std::string& name, const std::string& titleRus,
                                    const std::string& valueRus, const std::string& titleEng,
                                    const std::string& valueEng);
// The sensitivity button: its name above five pips, `level` of them lit.
BilingualPicture menuSensitivityPicture(engine::Resources& r, int level);
// The stick-side button: a screen with the stick on one side and, with button firing, the fire button
// on the other.
BilingualPicture menuStickSidePicture(engine::Resources& r, bool stickLeft, bool fireButton);

enum class MenuIcon { Sound, Vibration };
// 86 x 64: the same in both languages.
engine::Texture* menuIconPicture(engine::Resources& r, MenuIcon icon, bool on);

// 300 x 60 and 102 x 64.
BilingualPicture menuStartPicture(engine::Resources& r);
BilingualPicture menuPolicyPicture(engine::Resources& r);

// Exercise 1..8, 102 x 102, the same in both languages.
engine::Texture* menuExercisePicture(engine::Resources& r, int exercise);
// 102 x 18: a band with an arrow at each end, laid across the chosen exercise's picture.
engine::Texture* menuMarkerPicture(engine::Resources& r);
// Plain black; the mask's colour gives its strength.
engine::Texture* menuMaskPicture(engine::Resources& r);
// 800 x 480 (drawn at that size): the range's emblem and the game's title.
engine::Texture* menuSplashPicture(engine::Resources& r, bool russian);

// The window's icon, `size` pixels square: the splash's paper target with a hole in it, on nothing.
engine::Texture windowIconPicture(int size);

}  // namespace assets
