/*
 * Sizes the text once at the start, then leaves every frame to the shared popup step, with a fixed
 * -1 as its text.
 */
#include "results/rezKovboy.h"

#include "core/screen_element.h"
#include "engine/runtime.h"
#include "results/rising_popup.h"

void rezKovboy::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    koefW = s.koefW;
    text().fontSize = s.fontSize(results::rising_popup::kFontSize);
}

void rezKovboy::Update() {
    results::rising_popup::step(*this, sost_Object_New, sost_Object_Tek, [] { return std::string("-1"); });
}
