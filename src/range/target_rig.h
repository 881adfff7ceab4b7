#pragma once
// The rise and sink that every exercise's target rig follows.

namespace range {

// The rig's next height: toward `up` while `raised`, else toward `down`, at `speed` per second, snapped
// onto the bound once it reaches or passes it. A rig resting on the bound it moves toward stays put.
float riseOrSink(float height, bool raised, float up, float down, float speed, float dt);

}  // namespace range
