/*
 * Clears every advertising request and state together, so nothing counts as requested, loaded or
 * shown.
 */
#include "core/BuferCJ.h"

#include "engine/runtime.h"

void BuferCJ::ClassInit() {
    BannerDel = false;
    BannerOn = false;
    BannerOff = false;
    BannerZagr = false;
    FullBannerOn = false;
    FullBannerZagr = false;
    FullBannerVisible = false;
}
