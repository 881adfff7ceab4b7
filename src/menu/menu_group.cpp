/*
 * Gathers the show requests of the menu elements as pointers in one array, so that one call sets
 * them all. Only the requests change here; an element such as PistolDemo or helpMishen takes its
 * request over in its own Update.
 */
#include "menu/menu_group.h"

#include "menu/PistolDemo.h"
#include "menu/helpMishen.h"
#include "menu/hightScore.h"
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

namespace menu {

const MenuGroupRequests& menuGroupShowRequests() {
    // Built once, at the first call; the pointers stay valid because they point to static members.
    // The list must fill the array size in MenuGroupRequests: with fewer entries the rest would be
    // null, and setMenuGroupShown writes through each pointer unchecked.
    static const MenuGroupRequests requests{
        &menyMishen1::sost_Object_New, &menyMishen2::sost_Object_New, &menyMishen3::sost_Object_New,
        &menyMishen4::sost_Object_New, &menyMishen5::sost_Object_New, &menyMishen6::sost_Object_New,
        &menyMishen7::sost_Object_New, &menyMishen8::sost_Object_New, &menySound::sost_Object_New,
        &menyVibro::sost_Object_New,   &menyRejim::sost_Object_New,   &menyDistance::sost_Object_New,
        &menyPistol::sost_Object_New,  &menyMesto::sost_Object_New,   &menyVistrel::sost_Object_New,
        &menyChuv::sost_Object_New,    &hightScore::sost_Object_New,  &menyMarkerMishen::sost_Object_New,
        &menyPlay::sost_Object_New,    &helpMishen::sost_Object_New,  &menyPolicy::sost_Object_New,
        &PistolDemo::sost_Object_New,
    };
    return requests;
}

void setMenuGroupShown(bool shown) {
    for (bool* request : menuGroupShowRequests()) *request = shown;
}

}  // namespace menu
