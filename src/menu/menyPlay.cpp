/*
 * Starts a series when pressed: clears the counters, sets phase 2, asks for the pistol to be
 * raised and leaves requests in the static fields of the mark and casing classes. Nothing changes
 * unless the button is shown and the pistol is settled.
 */
#include "menu/menyPlay.h"

#include <utility>

#include "aiming/uprGilza.h"
#include "aiming/uprPistol.h"
#include "core/basicModule.h"
#include "core/pistols.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"
#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"

namespace {

// Each casing number is a class with its own static request, so a loop cannot reach them; the fold
// expands I = 0..N-1 into casings 1..N.
template <int... I>
void dockCasings(std::integer_sequence<int, I...>) {
    ((uprGilza<I + 1>::sost_Object_New = 0), ...);
}

}  // namespace

void menyPlay::Start() { scale = menu::startPicture(*this, -150, -30, 300, 60); }

void menyPlay::Update() {
    menu::showPicture(*this, sost_Object_New, sost_Object_Tek);
    menu::setPicture(*this, textureRus, textureEng);
}

void menyPlay::OnPress() {
    // A rising or lowering pistol would be caught half way by a new series.
    const bool settled = uprPistol::podPistolTek == basicModule::podPistol;
    if (!sost_Object_Tek || !settled) return;

    basicModule::timeFire = 0;
    basicModule::rezVistrel = 0;
    basicModule::tekScore = 0;
    basicModule::faza_Game = 2;
    basicModule::podPistol = true;
    uprDirkaS::NomDir = range::kClearPool;
    uprDirkaM::NomDir = range::kClearPool;
    uprKlaksa::NomKl = range::kClearPool;
    const int pistol = basicModule::selectPistol;
    // A pistol number outside the table keeps the old cartridge count instead of reading past the
    // end.
    if (pistol >= 0 && pistol < core::kPistolCount)
        basicModule::kolPatron = core::kPistols[static_cast<size_t>(pistol)].magazine;
    // Covers the largest magazine whichever pistol is chosen, so casings left by a bigger pistol
    // are reset too.
    dockCasings(std::make_integer_sequence<int, core::kLargestMagazine>{});
    menu::playIfSoundOn(*this, vzvodSound);
}
