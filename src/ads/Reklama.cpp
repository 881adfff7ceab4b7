/*
 * Turns the flags in BuferCJ into calls on the advertising service: Update carries out each
 * pending request, clears its flag so that it runs once, and writes the two loaded flags anew
 * every frame. Start sets the listener before the service is started.
 */
#include "ads/Reklama.h"

#include "core/BuferCJ.h"
#include "engine/runtime.h"

void Reklama::Start() {
    gameObject().keepAcrossSceneLoads();
    InitReklama();
}

void Reklama::InitReklama() {
    engine::AdService& ads = engine::ads();
    ads.setInterstitialListener(this);
    ads.setChildDirectedTreatment(true);
    ads.start(PR_AD_APP_KEY, engine::AdKind::InterstitialAndBanner);
}

void Reklama::Update() {
    engine::AdService& ads = engine::ads();
    if (BuferCJ::BannerDel) {
        ads.destroy(engine::AdKind::Banner);
        BuferCJ::BannerDel = false;
    }
    if (BuferCJ::BannerOn) {
        ads.show(engine::AdKind::BannerBottom);
        BuferCJ::BannerOn = false;
    }
    // Tested after the show request, so a banner asked to show and to hide in one frame ends
    // hidden.
    if (BuferCJ::BannerOff) {
        ads.hide(engine::AdKind::Banner);
        BuferCJ::BannerOff = false;
    }
    BuferCJ::BannerZagr = ads.isLoaded(engine::AdKind::Banner);
    if (BuferCJ::FullBannerOn) {
        ads.show(engine::AdKind::Interstitial);
        BuferCJ::FullBannerOn = false;
    }
    BuferCJ::FullBannerZagr = ads.isLoaded(engine::AdKind::Interstitial);
}

void Reklama::onInterstitialClosed() { BuferCJ::FullBannerVisible = false; }
