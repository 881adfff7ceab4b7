/*
 * Draws and synthesizes the pictures, meshes and sounds used for aiming and firing, all from code.
 * The picture functions paint a canvas pixel by pixel or shape by shape, and the sound functions
 * build clips from a few numbers. The two public functions pass these builders to the cache
 * helpers under a name, and the builders that make a named picture or clip give it that same name.
 */
#include "assets/aiming.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/cache.h"
#include "assets/meshes.h"
#include "assets/sounds.h"
#include "assets/textures.h"

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;

Texture stickBasePicture() {
    Texture t = canvas("stickBase", 128, 128);
    fillCircle(t, 64, 64, 62, {0.05f, 0.06f, 0.07f, 0.35f});
    fillRing(t, 64, 64, 58, 62, {0.95f, 0.95f, 0.95f, 0.7f});
    // A chevron at each edge, pointing outward: the ways the knob turns the view.
    for (int i = 0; i < 4; ++i) {
        // Quarter turns: 0, 90, 180 and 270 degrees, so (dx, dy) is the outward direction and
        // (-dy, dx) the one across it.
        float a = static_cast<float>(i) * kPi * 0.5f;
        float dx = std::cos(a), dy = std::sin(a);
        float tipX = 64 + dx * 54, tipY = 64 + dy * 54;
        float baseX = 64 + dx * 42, baseY = 64 + dy * 42;
        // For the first chevron the tip is at (118, 64) and the arms run back to (106, 74) and
        // (106, 54).
        drawLine(t, tipX, tipY, baseX - dy * 10, baseY + dx * 10, 4, {1, 1, 1, 0.8f});
        drawLine(t, tipX, tipY, baseX + dy * 10, baseY - dx * 10, 4, {1, 1, 1, 0.8f});
    }
    return t;
}

Texture stickKnobPicture() {
    Texture t = canvas("stickKnob", 128, 128);
    fillCircle(t, 64, 64, 60, {0.85f, 0.86f, 0.88f, 0.75f});
    // The highlight sits off centre but reaches at most about 47 from the middle, so it stays
    // inside the rim, which starts at 56.
    fillCircle(t, 60, 70, 40, {0.97f, 0.97f, 0.98f, 0.45f});
    fillRing(t, 64, 64, 56, 61, {0.25f, 0.26f, 0.28f, 0.8f});
    return t;
}

Texture cartridgePicture() {
    Texture t = canvas("cartridgeIcon", 32, 104);
    const Color brass{0.86f, 0.68f, 0.28f, 1}, dark{0.55f, 0.40f, 0.14f, 1}, copper{0.78f, 0.42f, 0.22f, 1};
    fillRoundedRect(t, 4, 0, 24, 8, 2, dark);            // the rim
    fillRoundedRect(t, 5, 8, 22, 56, 2, brass);          // the case
    fillRect(t, 20, 10, 4, 52, {1, 0.92f, 0.6f, 0.6f});  // a glint down its side
    fillRect(t, 5, 60, 22, 4, dark);                     // the case mouth
    fillEllipse(t, 16, 70, 11, 32, copper);              // the bullet's ogive
    // Fills out the corners the ellipse leaves where the bullet meets the case. Drawn last, it
    // covers the top two rows of the dark mouth band, which spans 60 to 64.
    fillRect(t, 5, 62, 22, 10, copper);
    return t;
}

Texture smokePicture() {
    Texture t = canvas("smokePuff", 64, 64);
    radialGradient(t, 32, 32, 31, {1, 1, 1, 1}, {1, 1, 1, 0});
    // Square the falloff so the rim fades softly, and break it up a little.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Color c = pixel(t, x, y);
            float n = fractalNoise(static_cast<float>(x) / 64, static_cast<float>(y) / 64, 4, 3, 11);
            // An alpha of 0.5 becomes 0.25, then 0.175 to 0.325 as the noise goes from 0 to 1. At
            // the centre the factor can pass 1, hence the clamp below.
            c.a = c.a * c.a * (0.7f + 0.6f * n);
            setPixel(t, x, y, {1, 1, 1, std::min(1.0f, c.a)});
        }
    return t;
}

Texture flamePicture() {
    Texture t = canvas("muzzleFlame", 64, 64);
    // A soft star: five uneven petals around a white-hot core, fading to orange at their tips.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Measured from 31.5, the midpoint of pixels 0 to 63, so both edges land exactly on -1
            // and 1.
            float dx = (static_cast<float>(x) - 31.5f) / 31.5f, dy = (static_cast<float>(y) - 31.5f) / 31.5f;
            float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            // Over a full turn 2.5a advances by five half periods of the cosine, and its absolute
            // value peaks once in each: five petals, with no seam where atan2 jumps from pi to
            // -pi. Cubing narrows them.
            float petal = std::pow(std::fabs(std::cos(2.5f * a + 0.4f)), 3.0f);
            // Lies between 0.45 in the gaps and 1 at the longest possible petal, so the division
            // below never meets zero and the corners of the picture, where r passes 1, stay clear.
            float reach = 0.45f + 0.55f * petal * (0.8f + 0.2f * std::sin(3 * a));
            float k = std::clamp(1 - r / reach, 0.0f, 1.0f);
            float heat = std::clamp(1 - r * 1.6f, 0.0f, 1.0f);
            // The factor 1.8 keeps the flame opaque over roughly the inner 44 percent of its
            // reach. Heat is gone from r = 0.625 outward, leaving plain orange.
            setPixel(t, x, y, {1, 0.55f + 0.45f * heat, 0.15f + 0.8f * heat * heat, std::min(1.0f, k * 1.8f)});
        }
    return t;
}

Texture flameSidePicture() {
    Texture t = canvas("muzzleFlameSide", 64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            float u = static_cast<float>(x) / 63, v = std::fabs(static_cast<float>(y) - 15.5f) / 16;
            // Half the flame's thickness at u: 0.25 at the left edge, about 0.72 near the middle,
            // 0.55 at the right. It never falls to zero, so v can be divided by it; the factor (1
            // - u) below fades the right end out entirely.
            float width = 0.25f + 0.75f * std::sin(std::min(1.0f, u * 1.4f) * kPi * 0.5f) * (1 - u * 0.6f);
            float a = std::max(0.0f, 1 - v / width) * (1 - u);
            setPixel(t, x, y, {1, 0.6f + 0.35f * (1 - u), 0.2f + 0.5f * (1 - u), a});
        }
    return t;
}

// Each pistol's voice: the 9 mm service pistols crisp, the .45 deeper, the compact one short and sharp,
// the big gas-operated pistol a heavy boom with a long tail.
engine::SoundClip shot(int pistol, const std::string& name) {
    ShotVoice v;
    switch (pistol) {
        case 0:
            v = {3200, 100, 0.75f, 0.55f, 0.3f, 21};
            break;
        case 1:
            v = {3800, 115, 0.6f, 0.5f, 0.28f, 22};
            break;
        case 2:
            v = {2500, 78, 1.0f, 0.65f, 0.32f, 23};
            break;
        case 3:
            v = {4200, 130, 0.5f, 0.4f, 0.25f, 24};
            break;
        // Every number outside 0 to 3 gets this voice, so a pistol added later sounds like this
        // one until it has a case of its own.
        default:
            v = {1900, 60, 1.3f, 0.9f, 0.4f, 25};
            break;
    }
    return shotSound(name, v);
}

// A brass case striking concrete: a ring of thin-walled metal, a tick, and for some a second bounce.
engine::SoundClip casingLanding(int n) {
    // With n from 1 to 6 the pitch runs from 0.82 to 1.27 in steps of 0.09, and clip 3 has the
    // unshifted tones.
    const float pitch = 1.0f + 0.09f * static_cast<float>(n - 3);
    SoundBuilder b(0.45f, static_cast<std::uint32_t>(40 + n));
    b.noise(0, 0.006f, 0.6f, 0.002f, 0, 2500)
        .modes(0, 0.3f, {{3900 * pitch, 0.5f, 0.05f}, {6100 * pitch, 0.3f, 0.03f}, {8700 * pitch, 0.15f, 0.02f}});
    // Clips 2, 4 and 6 bounce again, at 0.12, 0.15 and 0.18, more quietly than the first strike
    // and with slightly higher tones.
    if (n % 2 == 0) {
        float t = 0.09f + 0.015f * static_cast<float>(n);
        b.noise(t, 0.005f, 0.35f, 0.002f, 0, 2500)
            .modes(t, 0.2f, {{4050 * pitch, 0.3f, 0.035f}, {6300 * pitch, 0.18f, 0.02f}});
    }
    return b.fadeOut(0.05f).normalize(0.7f).build("casing" + std::to_string(n));
}

}  // namespace

AimingContent aimingContent(engine::Resources& r) {
    AimingContent c;
    c.stickBase = cachedTexture(r, "stickBase", stickBasePicture);
    c.stickKnob = cachedTexture(r, "stickKnob", stickKnobPicture);
    LabelStyle fire;
    fire.fontSize = 26;
    fire.background = {0.72f, 0.10f, 0.07f, 0.78f};
    fire.border = {1, 0.85f, 0.6f, 0.9f};
    fire.borderWidth = 4;
    // Half of the label's 128 by 128 size, which rounds the square into a disc.
    fire.cornerRadius = 64;
    fire.padding = 10;
    c.fireButton = bilingualLabel(r, "knFire", "ОГОНЬ", "FIRE", 128, 128, fire);
    c.cartridge = cachedTexture(r, "cartridgeIcon", cartridgePicture);
    c.smokePuff = cachedTexture(r, "smokePuff", smokePicture);
    c.flame = cachedTexture(r, "muzzleFlame", flamePicture);
    c.flameSide = cachedTexture(r, "muzzleFlameSide", flameSidePicture);
    c.casing = cachedMesh(r, "casing", [] { return cylinder("casing", 0.0049f, 0.019f, 14); });
    c.puff = cachedMesh(r, "smokePuff", [] { return quad("smokePuff", 0.04f, 0.04f); });
    c.flameQuad = cachedMesh(r, "flameQuad", [] { return quad("flameQuad", 1.0f, 1.0f); });
    // Counts from 1 because the pitch, the second bounce and the clip's name all derive from n;
    // only the array slot is n - 1. The lambda copies n, so each builder keeps its own number.
    for (int n = 1; n <= 6; ++n)
        c.casingLandings[static_cast<size_t>(n - 1)] =
            cachedClip(r, "casing" + std::to_string(n), [n] { return casingLanding(n); });
    return c;
}

engine::SoundClip* pistolShotSound(engine::Resources& r, int pistol, const std::string& name) {
    // The cache name is made from the name alone, without the pistol number, so each pistol needs
    // a distinct name to get its own voice.
    const std::string clip = "shot" + name;
    return cachedClip(r, clip, [=] { return shot(pistol, clip); });
}

}  // namespace assets
