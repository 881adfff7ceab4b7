#pragma once
// The menu-item pattern that every element of the menu follows: the reference rectangle (or font size)
// scaled once at the start-up step, the show request pair first in the frame step, the picture chosen
// anew in every frame by the language rule, and the press rule of the setting buttons. The confirmations
// and the splash use the same start-up and show steps.

#include "core/basicModule.h"
#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

namespace menu {

// Start-up step of a picture: the screen scale, and the reference rectangle scaled by it.
core::ScreenScale startPicture(engine::Behaviour& item, float x, float y, float width, float height);
// Start-up step of a text: the screen scale, and the authored font size scaled by it.
core::ScreenScale startText(engine::Behaviour& item, float authoredFontSize);

// The show request pair on the element's picture or text; true when it switched.
bool showPicture(engine::Behaviour& item, bool requested, bool& applied);
bool showText(engine::Behaviour& item, bool requested, bool& applied);

// The picture step: the Russian or the English picture by the language rule. A value that no case of the
// element covers passes nullptr for both and keeps the picture set last.
void setPicture(engine::Behaviour& item, engine::Texture* rus, engine::Texture* eng);

// Every menu sound: once at full volume on the element's own source, only while sound is on.
void playIfSoundOn(engine::Behaviour& item, engine::SoundClip* clip);

// The press rule of a setting button: nothing while hidden; otherwise the change, the save request (also
// when the change kept the value) and the click, which reads the sound setting after the change.
template <typename Change>
void pressSetting(engine::Behaviour& item, bool shown, engine::SoundClip* click, Change change) {
    if (!shown) return;
    change();
    basicModule::saveDan = true;
    playIfSoundOn(item, click);
}

}  // namespace menu
