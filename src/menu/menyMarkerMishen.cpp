/*
 * Each frame the marker follows its show request and, while shown, moves to the grid place of the
 * exercise in basicModule::tip_Mishen.
 */
#include "menu/menyMarkerMishen.h"

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

void menyMarkerMishen::Start() { scale = menu::startPicture(*this, -51, -9, 102, 18); }

void menyMarkerMishen::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    if (!sost_Object_Tek) return;  // a hidden marker is not moved
    const int exercise = basicModule::tip_Mishen;
    // Checked before indexing: 1..8 become indexes 0..7, and another number leaves the marker
    // where it was.
    if (exercise < 1 || exercise > static_cast<int>(kGrid.size())) return;
    const engine::Vec2 at = kGrid[static_cast<size_t>(exercise - 1)];
    engine::GameObject& o = gameObject();
    o.setPosition({at.x, at.y, o.position().z});  // the depth belongs to the scene
}
