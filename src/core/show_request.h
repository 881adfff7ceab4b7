#pragma once
// The show request pair: an element switches only when the request differs from the state it last
// applied, so nothing happens until a request first changes and every such element starts hidden.

#include "engine/components.h"

// True when the request differs from the applied state; the applied state then takes the request.
inline bool takeShowRequest(bool requested, bool& applied) {
    if (applied == requested) return false;
    applied = requested;
    return true;
}

inline bool applyShowRequest(bool requested, bool& applied, engine::ScreenText& text) {
    if (!takeShowRequest(requested, applied)) return false;
    text.enabled = requested;
    return true;
}

inline bool applyShowRequest(bool requested, bool& applied, engine::ScreenPicture& picture) {
    if (!takeShowRequest(requested, applied)) return false;
    picture.enabled = requested;
    return true;
}
