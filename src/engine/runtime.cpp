/*
 * Runs one game at a time: it steps the behaviours, routes the pointer to screen elements, casts
 * rays against colliders and passes sound and device requests on to the backends. A frame advances
 * the count and clock first, then takes the input, then delivers presses, and only then updates
 * behaviours, so they all see the same frame; the store is committed last. Picking and raycasts
 * compute poses at the moment of the call, so they see moves made earlier in the same frame.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {
// Set by the constructor and cleared by the destructor; the free functions reach the run through
// it.
Runtime* current = nullptr;
}  // namespace

Runtime& runtime() {
    if (!current) throw std::logic_error("no game run in progress");
    return *current;
}
bool hasRuntime() { return current != nullptr; }

void Behaviour::playOneShot(SoundClip* clip, float volume) const { runtime().playOneShot(*object_, clip, volume); }

// An estimate from character counts: UTF-8 continuation bytes are skipped, and the longest line
// sets the width. "Ab\nc" at size 10 gives 12 by 23.4; empty text still has the height of one
// line.
Vec2 TextMeasurer::measure(const std::string& text, int fontSize) const {
    int lines = 1, longest = 0, cur = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            cur = 0;
        } else if ((c & 0xC0) != 0x80) {
            longest = std::max(longest, ++cur);
        }
    }
    const auto size = static_cast<float>(fontSize);
    return {0.6f * size * static_cast<float>(longest), 1.17f * size * static_cast<float>(lines)};
}

Texture TextRasterizer::rasterize(const std::string& text, int, TextAlignment) const {
    Texture empty;
    empty.name = text;
    return empty;
}

Runtime::Runtime(RuntimeConfig config, std::unique_ptr<PlatformBackend> platform)
    : config_(std::move(config)),
      random_(config_.seed),
      platform_(platform ? std::move(platform) : std::make_unique<PlatformBackend>()),
      ads_(std::make_unique<LocalAdService>([this] { return frame_; })) {
    if (current) throw std::logic_error("one game run at a time");
    // Set before the class initialisers run so that they can call runtime(); the store is created
    // only after them.
    current = this;
    for (ClassInitialiser init : config_.classInits) init();
    ads_->setRecording(recording_);
    store_ = std::make_unique<KeyValueStore>(config_.storePath);
    language_ = config_.language.empty() ? platform_->languageName() : config_.language;
    decimalSeparator_ = config_.decimalSeparator.empty() ? platform_->decimalSeparator() : config_.decimalSeparator;
}

Runtime::~Runtime() {
    // These go while current is still set, so runtime() still answers during their destruction.
    ads_.reset();
    store_.reset();
    current = nullptr;
}

// Gives each active behaviour the calls it is due. One whose object becomes active later gets
// Awake, Start and Update together in its first active frame. The flags are set before the calls,
// so neither Awake nor Start can run twice.
void Runtime::runSteps(bool frameStep) {
    // Index loop: a step may not add behaviours, but a snapshot of the size keeps this safe if one does.
    const auto& list = scene_.behaviours();
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Behaviour& b = *list[i];
        if (!b.object_->activeInHierarchy()) continue;
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        if (!frameStep) continue;
        if (!b.started_) {
            b.started_ = true;
            b.Start();
        }
        b.Update();
    }
}

void Runtime::start() {
    if (started_) return;
    started_ = true;
    // Every Awake of this pass runs before the first Start, so a Start may rely on what another
    // active behaviour set up in Awake.
    runSteps(false);
    store_->commit();
    // Behaviours that were inactive in that pass are left for runSteps to wake and start.
    for (const auto& b : scene_.behaviours())
        if (b->awoken_ && !b->started_) {
            b->started_ = true;
            b->Start();
        }
    store_->commit();
}

void Runtime::frame(float dt) {
    if (!started_) start();
    ++frame_;
    dt_ = dt;
    time_ += dt;
    input_.beginFrame();
    // Before the updates, so Update sees what the press handlers changed.
    routePointer();
    runSteps(true);
    store_->commit();
}

std::optional<Rect> Runtime::pictureRect(const GameObject& o) const {
    if (!o.picture) return std::nullopt;
    Vec3 p = o.position();
    const Rect& r = o.picture->rect;
    // The object's x and y are fractions of the screen and the rect adds pixels: x = 0.5 on a
    // width of 800 with r.x = -50 gives 350.
    return Rect{p.x * static_cast<float>(config_.screenWidth) + r.x,
                p.y * static_cast<float>(config_.screenHeight) + r.y, r.width, r.height};
}

std::optional<Rect> Runtime::textRect(const GameObject& o) const {
    if (!o.text) return std::nullopt;
    Vec3 p = o.position();
    const ScreenText& t = *o.text;
    Vec2 size = measurer_->measure(t.text, t.fontSize);
    // The anchor's value is read as a 3 by 3 grid, column a % 3 and row a / 3, each step moving
    // the text back by half its size. Value 5 shifts it by its full width and half its height, so
    // the enum's order matters here.
    int a = static_cast<int>(t.anchor);
    float x =
        p.x * static_cast<float>(config_.screenWidth) + t.pixelOffset.x - size.x * 0.5f * static_cast<float>(a % 3);
    float y =
        p.y * static_cast<float>(config_.screenHeight) + t.pixelOffset.y - size.y * 0.5f * static_cast<float>(a / 3);
    return Rect{x, y, size.x, size.y};
}

std::optional<Rect> Runtime::screenRect(const GameObject& o) const { return o.picture ? pictureRect(o) : textRect(o); }

GameObject* Runtime::elementAt(Vec2 px) const {
    GameObject* best = nullptr;
    float bestDepth = -std::numeric_limits<float>::infinity();
    auto inside = [&](const std::optional<Rect>& r) {
        return r && px.x >= r->x && px.x <= r->x + r->width && px.y >= r->y && px.y <= r->y + r->height;
    };
    // A picture that catches presses counts even without a handler, so it shields what lies behind
    // it; objects that do not take presses let them through.
    auto takesPresses = [](const GameObject& o) {
        if (o.picture && o.picture->catchesPresses) return true;
        return std::any_of(o.behaviours().begin(), o.behaviours().end(),
                           [](const Behaviour* b) { return b->handlesPresses_; });
    };
    for (const auto& o : scene_.objects()) {
        if (!o->activeInHierarchy() || !takesPresses(*o)) continue;
        bool hit = (o->picture && o->picture->enabled && inside(pictureRect(*o))) ||
                   (o->text && o->text->enabled && inside(textRect(*o)));
        if (!hit) continue;
        float depth = o->position().z;
        if (depth >= bestDepth) {  // among equals, the one drawn last
            bestDepth = depth;
            best = o.get();
        }
    }
    return best;
}

void Runtime::routePointer() {
    if (input_.pointerPressed()) {
        // Replaced on each press, even by null, so a target left by a cancelled touch, which
        // brings no release, cannot receive a later one.
        pressed_ = elementAt(input_.pointerPosition());
        if (pressed_)
            for (Behaviour* b : pressed_->behaviours())
                if (b->awoken_) b->OnPress();
    }
    if (input_.pointerReleased()) {
        GameObject* target = pressed_;
        pressed_ = nullptr;
        // A release counts only when the topmost element under it is the one that was pressed;
        // sliding off and back again still counts.
        if (target && elementAt(input_.pointerPosition()) == target)
            for (Behaviour* b : target->behaviours())
                if (b->awoken_) b->OnRelease();
    }
}

namespace {
// Ray against shapes in the collider's own (unscaled) frame; returns the ray parameter of the entry.
bool hitBox(const Vec3& o, const Vec3& d, const Vec3& c, const Vec3& size, float& t) {
    // The ray is inside the box where its intervals on all three axes overlap. From z = -5 along
    // +z into a box of size 2 at the origin, the z interval is 4 to 6, so the entry is 4.
    Vec3 lo = c - size * 0.5f, hi = c + size * 0.5f;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would give infinities or NaN, so only the
        // origin's place between them counts.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0) return false;
    // An origin inside the box enters at 0.
    t = tmin >= 0 ? tmin : 0.0f;
    return true;
}

bool hitSphere(const Vec3& o, const Vec3& d, const Vec3& c, float r, float& t) {
    Vec3 m = o - c;
    // Quadratic with half the usual b; a stays in because d need not be of unit length. From z =
    // -5 along +z at radius 1: b = -5, cc = 24, disc = 1, so t = 4.
    float a = glm::dot(d, d), b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
    if (cc <= 0) {
        t = 0;
        return true;
    }
    float disc = b * b - a * cc;
    // The origin is outside by now, so b > 0 means the ray is heading away.
    if (disc < 0 || b > 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0;
}

// The axis is y. The side is a circle test in x and z, the caps are two discs, and the nearest
// valid entry wins.
bool hitCylinder(const Vec3& o, const Vec3& d, const Vec3& c, float r, float h, float& t) {
    float half = h * 0.5f;
    Vec3 m = o - c;
    float best = std::numeric_limits<float>::infinity();
    // Side.
    float a = d.x * d.x + d.z * d.z, b = m.x * d.x + m.z * d.z, cc = m.x * m.x + m.z * m.z - r * r;
    if (cc <= 0 && std::fabs(m.y) <= half) {
        t = 0;
        return true;
    }
    // A ray along the axis can only enter through a cap.
    if (a > 1e-12f) {
        float disc = b * b - a * cc;
        if (disc >= 0) {
            float s = (-b - std::sqrt(disc)) / a;
            if (s >= 0 && std::fabs(m.y + s * d.y) <= half) best = s;
        }
    }
    // Caps.
    if (std::fabs(d.y) > 1e-12f)
        for (float capY : {-half, half}) {
            float s = (capY - m.y) / d.y;
            float x = m.x + s * d.x, z = m.z + s * d.z;
            if (s >= 0 && x * x + z * z <= r * r) best = std::min(best, s);
        }
    if (!std::isfinite(best)) return false;
    t = best;
    return true;
}

// The ray parameter where a ray in the collider's object frame enters its shape. The shape's own frame is
// reached by a rigid turn and, for an ellipsoid, a stretch onto the unit sphere: both keep the parameter.
bool hitShape(const Collider& c, const Vec3& o, const Vec3& d, float& t) {
    // The conjugate undoes the turn only for a unit quaternion, so c.rotation must be normalised.
    const Quat back = glm::conjugate(c.rotation);
    Vec3 so = back * (o - c.center), sd = back * d;
    switch (c.shape) {
        case ColliderShape::Box:
            return hitBox(so, sd, Vec3(0), c.size, t);
        case ColliderShape::Sphere:
            return hitSphere(so, sd, Vec3(0), c.radius, t);
        case ColliderShape::Cylinder:
            return hitCylinder(so, sd, Vec3(0), c.radius, c.height, t);
        case ColliderShape::Ellipsoid: {
            // The floor keeps a flat ellipsoid from dividing by zero.
            const Vec3 half = glm::max(c.size * 0.5f, Vec3(1e-6f));
            return hitSphere(so / half, sd / half, Vec3(0), 1.0f, t);
        }
    }
    return false;
}
}  // namespace

bool Runtime::raycast(const Vec3& origin, const Vec3& direction, float length, RayHit& hit) const {
    if (glm::length(direction) == 0.0f) return false;
    // Unit length makes the ray parameter a world distance.
    Vec3 dir = glm::normalize(direction);
    bool found = false;
    float nearest = length;
    for (const auto& o : scene_.objects()) {
        if (o->colliders.empty() || !o->activeInHierarchy()) continue;
        Mat4 toLocal = glm::inverse(o->localToWorld());
        Vec3 lo = Vec3(toLocal * glm::vec4(origin, 1.0f));
        // A w of 0 leaves out the translation. The result must not be normalised: under scale 2
        // its length is 0.5, which keeps t in world units.
        Vec3 ld = Vec3(toLocal * glm::vec4(dir, 0.0f));
        for (const Collider& c : o->colliders) {
            float t = 0;
            if (c.ignoreRays || !hitShape(c, lo, ld, t)) continue;
            // The local parameter is the world one: the direction was transformed with the same matrix.
            Vec3 point = origin + dir * t;
            float dist = glm::length(point - origin);
            // A hit exactly at the limit counts, and on a tie the later shape wins; hit is left
            // untouched when nothing is found.
            if (dist <= nearest) {
                nearest = dist;
                hit = {o.get(), point, dist};
                found = true;
            }
        }
    }
    return found;
}

void Runtime::setRecording(bool on) {
    recording_ = on;
    ads_->setRecording(on);
}

void Runtime::playOneShot(const GameObject& source, SoundClip* clip, float volume) {
    if (!clip) return;
    // Recorded even when there is no audio backend to play it.
    if (recording_) sounds.push_back({clip->name, source.path(), frame_});
    if (audio_) audio_->play(*clip, source, volume);
}

void Runtime::openUrl(const std::string& url) {
    if (recording_) opened.push_back(url);
    platform_->openUrl(url);
}

void Runtime::quit() {
    quitRequested = true;
    platform_->quit();
}

void Runtime::vibrate(int ms) {
    if (recording_) vibrations.push_back({ms, frame_});
    platform_->vibrate(ms);
}

}  // namespace engine
