#pragma once
// What the six texts of the two confirmations share: each follows its confirmation's flag, a question
// also drives the dimming mask, and every text is set anew each frame by the language rule.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

namespace menu {

constexpr float kConfirmationFontSize = 40;

struct ConfirmationText {
    const char* rus;
    const char* eng;
};

// The frame step of a confirmation text. `showRequest` is the class's own request, copied from `flag`.
void confirmationStep(engine::Behaviour& text, bool flag, bool& showRequest, bool& applied, bool isQuestion,
                      ConfirmationText words);

}  // namespace menu
