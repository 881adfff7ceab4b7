/*
 * Collects the class initialisers of the game's classes into one table, which game() hands out as
 * Game::classInits so that each run can set the shared statics back to their start values. Nothing
 * is run here: the table holds only the addresses of the static ClassInit functions, and whoever
 * starts a run calls them. Plain classes are listed by hand, while the numbered template families
 * are appended by addFamily, which expands an integer sequence into one entry per number. A new
 * class with shared statics needs both its header and its entry here, or its statics carry over
 * from one run to the next in the same process.
 */
#include <utility>

#include "aiming/joyCentr.h"
#include "aiming/joyStrelki.h"
#include "aiming/knFire.h"
#include "aiming/uprCamera.h"
#include "aiming/uprGilza.h"
#include "aiming/uprIndPatron.h"
#include "aiming/uprPistol.h"
#include "aiming/uprSmoke1.h"
#include "aiming/upravlenie.h"
#include "core/BuferCJ.h"
#include "core/basicModule.h"
#include "core/pistols.h"
#include "menu/PistolDemo.h"
#include "menu/exitFire.h"
#include "menu/exitFireNo.h"
#include "menu/exitFireYes.h"
#include "menu/exitGame.h"
#include "menu/exitGameNo.h"
#include "menu/exitGameYes.h"
#include "menu/helpMishen.h"
#include "menu/hightScore.h"
#include "menu/maskaZatenen.h"
#include "menu/menyChuv.h"
#include "menu/menyDistance.h"
#include "menu/menyMarkerMishen.h"
#include "menu/menyMesto.h"
#include "menu/menyMishen.h"
#include "menu/menyPistol.h"
#include "menu/menyPlay.h"
#include "menu/menyPolicy.h"
#include "menu/menyRejim.h"
#include "menu/menySound.h"
#include "menu/menyVibro.h"
#include "menu/menyVistrel.h"
#include "range/raschetPuli.h"
#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"
#include "range/uprMishen1.h"
#include "range/uprMishen2.h"
#include "range/uprMishen3.h"
#include "range/uprMishen4.h"
#include "range/uprMishen5.h"
#include "range/uprMishen6.h"
#include "range/uprMishen7.h"
#include "range/uprMishen8.h"
#include "range/uprOskolki.h"
#include "range/uprOskolkiBut.h"
#include "results/rezKovboy.h"
#include "results/rezultat.h"
#include "results/rezultatStrelb.h"
#include "results/score.h"
#include "scene/parts.h"

namespace scene {

namespace {
// Every member of a numbered family of classes, from 1 up.
template <template <int> class Family, int... I>
void addFamily(std::vector<engine::ClassInitialiser>& table, std::integer_sequence<int, I...>) {
    (table.push_back(&Family<I + 1>::ClassInit), ...);
}
}  // namespace

// Returns the same vector on every call, by reference, so Game::classInits can bind to it without
// a copy. It is complete before game() finishes its own static, so it is also destroyed after it.
const std::vector<engine::ClassInitialiser>& classInitialisers() {
    // The lambda runs once, on the first call, and lets the table be filled in steps and still be
    // const afterwards; the language makes this first initialisation safe across threads.
    static const std::vector<engine::ClassInitialiser> table = [] {
        // The order does not matter: each initialiser sets only its own class's statics.
        std::vector<engine::ClassInitialiser> t{
            // The core, and the advertising requests, which no scene object carries.
            &basicModule::ClassInit,
            &BuferCJ::ClassInit,
            // The menu and the dialogs.
            &PistolDemo::ClassInit,
            &exitFire::ClassInit,
            &exitFireNo::ClassInit,
            &exitFireYes::ClassInit,
            &exitGame::ClassInit,
            &exitGameNo::ClassInit,
            &exitGameYes::ClassInit,
            &helpMishen::ClassInit,
            &hightScore::ClassInit,
            &maskaZatenen::ClassInit,
            &menyChuv::ClassInit,
            &menyDistance::ClassInit,
            &menyMarkerMishen::ClassInit,
            &menyMesto::ClassInit,
            &menyPistol::ClassInit,
            &menyPlay::ClassInit,
            &menyPolicy::ClassInit,
            &menyRejim::ClassInit,
            &menySound::ClassInit,
            &menyVibro::ClassInit,
            &menyVistrel::ClassInit,
            // Aiming and the pistol.
            &joyCentr::ClassInit,
            &joyStrelki::ClassInit,
            &knFire::ClassInit,
            &uprCamera::ClassInit,
            &uprPistol::ClassInit,
            &uprSmoke1::ClassInit,
            &upravlenie::ClassInit,
            // The shot, the targets and the marks.
            &raschetPuli::ClassInit,
            &uprDirkaM::ClassInit,
            &uprDirkaS::ClassInit,
            &uprKlaksa::ClassInit,
            &uprMishen1::ClassInit,
            &uprMishen2::ClassInit,
            &uprMishen3::ClassInit,
            &uprMishen4::ClassInit,
            &uprMishen5::ClassInit,
            &uprMishen6::ClassInit,
            &uprMishen7::ClassInit,
            &uprMishen8::ClassInit,
            &uprOskolki::ClassInit,
            &uprOskolkiBut::ClassInit,
            // The score line, the popups and the results panel.
            &rezKovboy::ClassInit,
            &rezultat::ClassInit,
            &rezultatStrelb::ClassInit,
            &score::ClassInit,
        };
        // The sequence runs from 0 to 7 and addFamily adds one, giving menyMishen<1> to
        // menyMishen<8>. The 8 must match the count buildMenu uses for the exercise buttons: a
        // ninth button added only there would have no entry here.
        addFamily<menyMishen>(t, std::make_integer_sequence<int, 8>{});
        // The count follows the constant, so a larger magazine extends both families without an
        // edit here; a value of 3 would add numbers 1, 2 and 3.
        addFamily<uprGilza>(t, std::make_integer_sequence<int, core::kLargestMagazine>{});
        addFamily<uprIndPatron>(t, std::make_integer_sequence<int, core::kLargestMagazine>{});
        return t;
    }();
    return table;
}

}  // namespace scene
