#pragma once
// The fly crawling on the back wall, exercise 8.
// Only the requests and published values the shot resolution meets are here so far.

#include "engine/behaviour.h"

class uprMishen8 : public engine::Behaviour {
public:
    static inline bool sost_Object_New = true;  // show request: the fly is crawling; withdrawn by a hit so it respawns

    static void ClassInit() { sost_Object_New = true; }
};
