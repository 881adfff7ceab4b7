#pragma once
// The advertising requests and states between the game and the advertising glue. The glue clears each
// request when it passes it on and rewrites the two loaded states every frame.

#include <atomic>

class BuferCJ {
public:
    static inline bool BannerDel;       // request: destroy the banner
    static inline bool BannerOn;        // request: show the banner at the bottom of the screen
    static inline bool BannerOff;       // request: hide the banner
    static inline bool BannerZagr;      // state: the banner is loaded
    static inline bool FullBannerOn;    // request: show the interstitial
    static inline bool FullBannerZagr;  // state: the interstitial is loaded
    // An interstitial is believed on screen. Its closed event arrives on the advertiser's own thread.
    static inline std::atomic<bool> FullBannerVisible;

    static void ClassInit();
};
