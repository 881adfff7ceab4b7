/*
 * Holds the steps that menu elements share. The start functions scale the geometry or font once
 * and return the scale for the caller to keep; the show functions hand the request, the caller's
 * applied state and the component's enabled flag to core::applyShowRequest.
 */
#include "menu/menu_item.h"

#include "core/language.h"
#include "engine/game_object.h"

namespace menu {

core::ScreenScale startPicture(engine::Behaviour& item, float x, float y, float width, float height) {
    core::ScreenScale scale = core::screenScale();
    // Computed from the reference numbers at this call only; nothing here rescales the rectangle
    // later.
    item.picture().rect = scale.rect(x, y, width, height);
    return scale;
}

core::ScreenScale startText(engine::Behaviour& item, float authoredFontSize) {
    core::ScreenScale scale = core::screenScale();
    item.text().fontSize = scale.fontSize(authoredFontSize);
    return scale;
}

bool showPicture(engine::Behaviour& item, bool requested, bool& applied) {
    return core::applyShowRequest(requested, applied, item.picture().enabled);
}

bool showText(engine::Behaviour& item, bool requested, bool& applied) {
    return core::applyShowRequest(requested, applied, item.text().enabled);
}

void setPicture(engine::Behaviour& item, engine::Texture* rus, engine::Texture* eng) {
    // Only a pair of nulls keeps the last picture; with one null, the language choice decides what
    // is assigned.
    if (!rus && !eng) return;
    item.picture().texture = core::languageIsRussian() ? rus : eng;
}

void playIfSoundOn(engine::Behaviour& item, engine::SoundClip* clip) {
    if (basicModule::soundOn) item.playOneShot(clip, 1.0f);
}

}  // namespace menu
