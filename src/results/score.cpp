/*
 * Rebuilds a two-line text from the current score and time in each frame it is shown, so a change
 * of language or exercise shows without a new request.
 */
#include "results/score.h"

#include "core/basicModule.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/screen_element.h"
#include "engine/runtime.h"
#include "results/rating.h"

void score::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    koefW = s.koefW;
    text().fontSize = s.fontSize(30.0f);
}

void score::Update() {
    // Runs before the early return, so a withdrawn request still gets to hide the text.
    core::applyShowRequest(sost_Object_New, sost_Object_Tek, text().enabled);
    if (!sost_Object_Tek) return;

    const auto group = results::targetGroup(basicModule::tip_Mishen);
    if (!group) return;  // no exercise of that number: the line keeps what it showed
    const bool russian = core::languageIsRussian();
    // The exercise decides whether the same tekScore is labelled as points or as hits.
    const char* label = *group == results::TargetGroup::Points ? (russian ? "ОЧКОВ - " : "SCORE - ")
                                                               : (russian ? "ПОПАДАНИЙ - " : "HITS - ");
    text().text = label + core::formatInt(basicModule::tekScore) + "\n" + (russian ? "ВРЕМЯ - " : "TIME - ") +
                  core::formatF1(basicModule::timeFire);
}
