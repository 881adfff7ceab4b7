/*
 * Shows the button on request and, on release while shown, hands policyAddress to the engine and
 * asks for the click.
 */
#include "menu/menyPolicy.h"

#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyPolicy::Start() { scale = menu::startPicture(*this, -51, -32, 102, 64); }

// No picture step: the scene's picture never changes.
void menyPolicy::Update() { menu::showPicture(*this, sost_Object_New, sost_Object_Tek); }

void menyPolicy::OnRelease() {
    if (!sost_Object_Tek) return;
    engine::openUrl(policyAddress);
    menu::playIfSoundOn(*this, clickSound);
}
