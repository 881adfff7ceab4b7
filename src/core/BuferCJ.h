#pragma once
// The advertising requests and states between the game and the advertising glue. The glue clears each
// request when it passes it on and rewrites the two loaded states every frame.

#include <atomic>

class BuferCJ {
public:
    static inline bool BannerDel = false;       // request: destroy the banner
    static inline bool BannerOn = false;        // request: show the banner at the bottom of the screen
    static inline bool BannerOff = false;       // request: hide the banner
    static inline bool BannerZagr = false;      // state: the banner is loaded
    static inline bool FullBannerOn = false;    // request: show the interstitial
    static inline bool FullBannerZagr = false;  // state: the interstitial is loaded
    // An interstitial is believed on screen. Its closed event arrives on the advertiser's own thread.
    static inline std::atomic<bool> FullBannerVisible{false};

    static void ClassInit();
};
