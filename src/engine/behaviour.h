#pragma once
// The base of every game behaviour. The steps run in scene order: every creation step, then every
// start-up step, then one frame step per behaviour per frame. Behaviours of inactive objects wait; they
// get their creation and start-up steps just before their first frame step.
//
// A game class's shared statics carry no in-class values: its static ClassInit writes their start values,
// and every run calls the initialisers of all the game's classes first (RuntimeConfig::classInits).

#include "engine/game_object.h"

namespace engine {

struct SoundClip;

class Behaviour {
public:
    virtual ~Behaviour() = default;

    virtual void Awake() {}      // creation step
    virtual void Start() {}      // start-up step
    virtual void Update() {}     // frame step
    virtual void OnPress() {}    // the pointer went down on this object's screen element
    virtual void OnRelease() {}  // the pointer came up over the element it went down on

    GameObject& gameObject() const { return *object_; }
    ScreenPicture& picture() const { return *object_->picture; }
    ScreenText& text() const { return *object_->text; }

    // One-shot sound on this object's own source.
    void playOneShot(SoundClip* clip, float volume = 1.0f) const;

private:
    friend class Scene;
    friend class Runtime;
    GameObject* object_ = nullptr;
    bool handlesPresses_ = false;  // it declares a press or a release handler
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace engine
