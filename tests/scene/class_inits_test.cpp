// Every run starts every game class from its start values, also the classes its scene leaves out: other
// classes read and write their statics.
#include <gtest/gtest.h>

#include "aiming/uprCamera.h"
#include "aiming/uprGilza.h"
#include "aiming/uprIndPatron.h"
#include "aiming/upravlenie.h"
#include "core/BuferCJ.h"
#include "core/basicModule.h"
#include "menu/menyMishen.h"
#include "range/uprDirkaM.h"
#include "range/uprMishen1.h"
#include "range/uprMishen3.h"
#include "support/game_run.h"

// One run changes statics of many game classes and ends; a second run must then find each of them
// at its start value. The first run has to be destroyed before the second is made, which its inner
// scope ensures.
TEST(ClassInitialisers, EveryRunStartsEveryClassAfreshThoughItsSceneLeavesTheClassOut) {
    {
        testing_support::GameRun played;
        played.frames(2);
        // Each value from here on differs from the start value expected below, for example 25
        // against 15, so a static that was not reset shows up.
        basicModule::fireDistance = 25;
        basicModule::Lanquage = "Russian";
        BuferCJ::BannerOn = true;
        BuferCJ::FullBannerVisible = true;
        menyMishen3::sost_Object_New = true;
        uprGilza15::sost_Object_New = 3;
        uprIndPatron1::sost_Object_New = true;
        upravlenie::nach_PozX = 0.2f;
        uprCamera::cameraPozitionZ = -12;
        uprMishen1::sost_Object_New = false;
        uprMishen3::banka2_KY = 0;
        uprDirkaM::DirZ = 5;
    }
    testing_support::RunOptions empty;
    // With no scene built, no object can restore these statics on the way; the reset has to come
    // from the start of the run itself.
    empty.buildScene = false;
    testing_support::GameRun next(empty);
    EXPECT_EQ(basicModule::fireDistance, 15);
    EXPECT_EQ(basicModule::Lanquage, "");
    EXPECT_FALSE(BuferCJ::BannerOn);
    EXPECT_FALSE(BuferCJ::FullBannerVisible);
    EXPECT_FALSE(menyMishen3::sost_Object_New);
    EXPECT_EQ(uprGilza15::sost_Object_New, 0);
    EXPECT_FALSE(uprIndPatron1::sost_Object_New);
    EXPECT_FLOAT_EQ(upravlenie::nach_PozX, 0.8f);
    EXPECT_FLOAT_EQ(uprCamera::cameraPozitionZ, -1.0f);
    EXPECT_TRUE(uprMishen1::sost_Object_New);
    EXPECT_FLOAT_EQ(uprMishen3::banka2_KY, 0.6f);
    EXPECT_FLOAT_EQ(uprDirkaM::DirZ, -12.0f);
}
