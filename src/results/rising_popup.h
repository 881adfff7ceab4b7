#pragma once
// What the points popup and the penalty popup share: shown at 0.6 of the screen height, rising at 0.4
// screen heights per second, withdrawing their own request once above 1.1.

#include <string>

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/runtime.h"

namespace results::rising_popup {

constexpr float kStartHeight = 0.6f;
constexpr float kRise = 0.4f;
constexpr float kTopHeight = 1.1f;
constexpr float kFontSize = 40.0f;

// The height is the popup's screen position's y, a fraction of the screen height.
void setHeight(engine::GameObject& o, float height);
float height(const engine::GameObject& o);

// One frame step; makeText is asked only while the popup is shown.
template <typename MakeText>
void step(engine::Behaviour& self, bool& request, bool& applied, MakeText makeText) {
    // The height goes back to the start on every switch, the hiding one too.
    if (core::applyShowRequest(request, applied, self.text().enabled)) setHeight(self.gameObject(), kStartHeight);
    if (!applied) return;
    self.text().text = makeText();
    const float h = height(self.gameObject()) + kRise * engine::deltaTime();
    setHeight(self.gameObject(), h);
    // Stays on screen for the rest of this frame; the next step sees the withdrawal and hides it.
    if (h > kTopHeight) request = false;
}

}  // namespace results::rising_popup
