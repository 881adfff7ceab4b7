#pragma once
// The advertising glue: starts the advertising service once and carries out the core's ad requests
// (BuferCJ) every frame; whether to show or hide an ad is decided elsewhere.

#include "engine/ads.h"
#include "engine/behaviour.h"

class Reklama : public engine::Behaviour, public engine::InterstitialListener {
public:
    void Start() override;
    void Update() override;

    // Arrives on the advertising service's thread: it only stores into an atomic flag.
    void onInterstitialClosed() override;

    void InitReklama();
};
