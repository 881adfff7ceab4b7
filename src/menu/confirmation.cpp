/*
 * Runs one confirmation text for one frame: it takes over the flag, applies visibility, passes a
 * switch on to the mask and sets the words.
 */
#include "menu/confirmation.h"

#include "core/language.h"
#include "menu/maskaZatenen.h"
#include "menu/menu_item.h"

namespace menu {

void confirmationStep(engine::Behaviour& text, bool flag, bool& showRequest, bool& applied, bool isQuestion,
                      ConfirmationText words) {
    showRequest = flag;
    // The mask is written only when a question switches; written every frame, the idle question
    // would clear the mask of the open one.
    if (showText(text, showRequest, applied) && isQuestion) maskaZatenen::sost_Maska_New = showRequest;
    text.text().text = core::languageIsRussian() ? words.rus : words.eng;
}

}  // namespace menu
