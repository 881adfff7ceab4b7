#include "results/rezultat.h"

#include "core/basicModule.h"
#include "core/number_format.h"
#include "core/screen_element.h"
#include "engine/runtime.h"
#include "results/rising_popup.h"

void rezultat::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    koefW = s.koefW;
    text().fontSize = s.fontSize(results::rising_popup::kFontSize);
}

void rezultat::Update() {
    results::rising_popup::step(*this, sost_Object_New, sost_Object_Tek, [] {
        // The digits of the value without its sign: no overflow at the lowest integer.
        std::string digits = core::formatInt(basicModule::rezVistrel);
        if (digits.front() == '-') digits.erase(0, 1);
        return "+" + digits;
    });
}
