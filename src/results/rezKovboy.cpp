#include "results/rezKovboy.h"

#include "core/screen_element.h"
#include "engine/runtime.h"
#include "results/rising_popup.h"

void rezKovboy::Start() {
    const ScreenScale s = screenScale();
    screenW = s.screenW;
    koefW = s.koefW;
    text().fontSize = s.fontSize(rising_popup::kFontSize);
}

void rezKovboy::Update() {
    rising_popup::step(*this, sost_Object_New, sost_Object_Tek, [] { return std::string("-1"); });
}
