#pragma once
// The menu's two sounds.

#include "engine/resources.h"

namespace assets {

// The buttons' click.
engine::SoundClip* menuClickSound(engine::Resources& r);
// A slide racked back and let go: a series begins.
engine::SoundClip* menuCockingSound(engine::Resources& r);

}  // namespace assets
