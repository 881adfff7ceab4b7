#include "menu/menu_item.h"

#include "core/language.h"
#include "engine/game_object.h"

namespace menu {

ScreenScale startPicture(engine::Behaviour& item, float x, float y, float width, float height) {
    ScreenScale scale = screenScale();
    item.picture().rect = scale.rect(x, y, width, height);
    return scale;
}

ScreenScale startText(engine::Behaviour& item, float authoredFontSize) {
    ScreenScale scale = screenScale();
    item.text().fontSize = scale.fontSize(authoredFontSize);
    return scale;
}

bool showPicture(engine::Behaviour& item, bool requested, bool& applied) {
    return applyShowRequest(requested, applied, item.picture().enabled);
}

bool showText(engine::Behaviour& item, bool requested, bool& applied) {
    return applyShowRequest(requested, applied, item.text().enabled);
}

void setPicture(engine::Behaviour& item, engine::Texture* rus, engine::Texture* eng) {
    if (!rus && !eng) return;
    item.picture().texture = languageIsRussian() ? rus : eng;
}

void playIfSoundOn(engine::Behaviour& item, engine::SoundClip* clip) {
    if (basicModule::soundOn) item.playOneShot(clip, 1.0f);
}

}  // namespace menu
