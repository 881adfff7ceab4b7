/*
 * Builds the breakable targets and their props from boxes, cylinders and ellipsoids, paints the
 * balloon's picture and synthesizes the two glass sounds. Every function hands a name and a
 * building lambda to a cache helper, so the name has to tell one piece from another. The
 * dimensions shared with the header fix each outline, and the parts are placed from them so that
 * they meet or overlap.
 */
#include "assets/range_glass.h"

#include <string>

#include "assets/cache.h"
#include "assets/meshes.h"
#include "assets/sounds.h"
#include "assets/textures.h"

namespace assets {

using engine::Color;
using engine::Vec3;

SolidModel bottle(engine::Resources& r) {
    return cachedSolid(r, "butilka", [] {
        // Stacked upward around y = 0: the body spans -0.2 to 0.05, the shoulder rises to 0.09,
        // and the neck takes the 0.11 that is left, ending at 0.2. A taller body or shoulder
        // therefore shortens the neck, and the two together must stay below kBottleHeight.
        const float bottom = -kBottleHeight * 0.5f;
        const float body = 0.25f, shoulder = 0.04f, neckRadius = 0.021f;
        const float neck = kBottleHeight - body - shoulder;
        Solid m;
        m.cylinder({0, bottom + body * 0.5f, 0}, kBottleRadius, body);
        // The shoulder: the upper half of a flattened ball on the body.
        m.ellipsoid({0, bottom + body, 0}, {2 * kBottleRadius, 2 * shoulder, 2 * kBottleRadius}, 8, 24);
        m.cylinder({0, bottom + body + shoulder + neck * 0.5f, 0}, neckRadius, neck, {0, 0, 0}, 16);
        // Centred half its own height below the top, so the lip does not make the bottle taller
        // than kBottleHeight.
        m.cylinder({0, kBottleHeight * 0.5f - 0.0075f, 0}, neckRadius * 1.25f, 0.015f, {0, 0, 0}, 16);  // the lip
        return m;
    });
}

engine::Mesh* ropeMesh(engine::Resources& r) {
    return cachedMesh(r, "verevka", [] {
        const float length = kRopeLength;
        engine::Mesh m;
        m.name = "verevka";
        // The quarter turn lays the cylinder along z, and the shift of half a length leaves one
        // end at the origin, the other at z = -1.2.
        append(m, cylinder("verevka", 0.006f, length, 8), place({0, 0, -length * 0.5f}, {90, 0, 0}));
        return m;
    });
}

SolidModel gallows(engine::Resources& r) {
    return cachedSolid(r, "viselica", [] {
        Solid m;
        // The posts run to the crossbar's top at 3.08, so the bar encloses their upper ends while
        // its underside stays at kGallowsHeight.
        const float top = kGallowsHeight + kCrossbarSize;
        for (float x : {-kGallowsHalfSpan, kGallowsHalfSpan}) {
            m.box({x, top * 0.5f, 0}, {0.07f, top, 0.07f});  // the post
            m.box({x, 0.025f, 0}, {0.3f, 0.05f, 0.3f});      // its foot
        }
        m.box({0, kGallowsHeight + kCrossbarSize * 0.5f, 0},
              {2 * kGallowsHalfSpan + 0.12f, kCrossbarSize, kCrossbarSize});
        // Centred on the bar's underside, so half of it is sunk in the wood and half hangs below.
        m.ellipsoid({0, kGallowsHeight, 0}, Vec3(0.036f), 6, 10);  // the hook
        return m;
    });
}

SolidModel balloon(engine::Resources& r) {
    return cachedSolid(r, "sharik", [] {
        Solid m;
        // Half the balloon's height, 0.16 * 1.18 = 0.1888; the ellipsoid takes full extents, hence
        // the doubling.
        const float height = kBalloonRadius * kBalloonStretch;
        m.ellipsoid({0, 0, 0}, {2 * kBalloonRadius, 2 * height, 2 * kBalloonRadius}, 16, 32);
        const float tie = 0.028f;
        // Shifted down by 0.3 of its length rather than half, so its top reaches 0.0056 into the
        // balloon and no gap shows.
        m.cylinder({0, -height - tie * 0.3f, 0}, 0.014f, tie, {0, 0, 0}, 10);  // the knot
        return m;
    });
}

engine::Mesh* balloonStringMesh(engine::Resources& r) {
    return cachedMesh(r, "nitka", [] {
        const float length = kStringLength;
        engine::Mesh m;
        m.name = "nitka";
        append(m, cylinder("nitka", 0.005f, length, 6), place({0, -length * 0.5f, 0}));
        return m;
    });
}

engine::Texture* balloonTexture(engine::Resources& r, int color) {
    static const Color kColors[] = {
        {0.86f, 0.08f, 0.10f, 1},  // red
        {0.68f, 0.42f, 0.86f, 1},  // lilac
        {0.14f, 0.68f, 0.20f, 1},  // green
        {0.12f, 0.32f, 0.90f, 1},  // blue
    };
    static const char* const kNames[] = {"sharTexturKr", "sharTexturSr", "sharTexturZe", "sharTexturSi"};
    // Must come before both table lookups: an unknown colour turns into red and shares red's name.
    if (color < 0 || color > 3) color = 0;
    const Color base = kColors[color];
    return cachedTexture(r, kNames[color], [color, base] {
        engine::Texture t = canvas(kNames[color], 128, 64);
        // Darker underneath, and a soft sheen of the lamps up to the left of the face toward the shooter
        // (the face toward the shooter is three quarters round the picture).
        verticalGradient(t, Color(glm::vec3(base) * 0.55f, 1), Color(glm::min(glm::vec3(base) * 1.15f, 1.0f), 1));
        // Three quarters of 128 is column 96, so the sheen at 88 sits 8 pixels to the side of the
        // middle of that face; the smaller, brighter spot goes on top.
        fillEllipse(t, 88, 44, 10, 8, {1, 1, 1, 0.22f});
        fillEllipse(t, 87, 46, 4, 3, {1, 1, 1, 0.45f});
        modulateNoise(t, 0.02f, 16, 1, 17 + static_cast<std::uint32_t>(color));
        return t;
    });
}

engine::Mesh* shardMesh(engine::Resources& r, int shape, float size) {
    // Irregular triangles: a three-sided prism, flattened and drawn out unevenly.
    static const Vec3 kShapes[] = {{1.0f, 0.08f, 0.7f}, {0.7f, 0.08f, 1.1f}, {1.2f, 0.08f, 0.5f}};
    if (shape < 0 || shape > 2) shape = 0;
    // The size enters the name in whole thousandths, cut off: shape 1 at 0.0625 gives
    // "oskolok1_62". The shape is limited first, so an unknown one shares shape 0's name.
    const std::string name = "oskolok" + std::to_string(shape) + "_" + std::to_string(static_cast<int>(size * 1000));
    return cachedMesh(r, name, [&] {
        engine::Mesh m;
        m.name = name;
        // The prism has unit diameter and height, so the scale sets its extents directly: shape 2
        // at size 0.1 is scaled by 0.12, 0.008 and 0.05.
        append(m, cylinder(name, 0.5f, 1.0f, 3),
               place({0, 0, 0}, {0, 20.0f * static_cast<float>(shape), 0}, kShapes[shape] * size));
        return m;
    });
}

engine::SoundClip* bottleBreakClip(engine::Resources& r) {
    return cachedClip(r, "butilkaRazbita", [] {
        SoundBuilder b(0.8f, 23);
        b.noise(0, 0.04f, 1.0f, 0.012f, 0, 2200)  // the crack of the glass giving way
            .modes(0, 0.5f,
                   {{3150, 0.5f, 0.08f},
                    {4720, 0.4f, 0.06f},
                    {5480, 0.3f, 0.05f},
                    {6330, 0.3f, 0.045f},
                    {8210, 0.2f, 0.035f}})
            .noise(0.01f, 0.35f, 0.25f, 0.09f, 9000, 2500);  // the pieces' rush
        // Pieces striking one another as they scatter.
        const float tinkles[][2] = {{0.05f, 1.00f}, {0.09f, 1.23f}, {0.14f, 0.91f}, {0.2f, 1.37f},
                                    {0.27f, 1.08f}, {0.35f, 1.29f}, {0.44f, 0.96f}};
        // Pitch scales both partials alike, so a piece keeps its timbre: at 1.37 they ring at 5617
        // and 9110.5 Hz.
        for (const auto& [at, pitch] : tinkles)
            b.modes(at, 0.2f, {{4100 * pitch, 0.22f, 0.03f}, {6650 * pitch, 0.14f, 0.02f}});
        // The last tinkle ends at 0.64 s and its second echo at 0.80, just filling the clip. The
        // fade follows the echo so that it covers the repeats too, and normalizing last sets the
        // final peak.
        return b.echo(0.08f, 0.2f, 2).fadeOut(0.1f).normalize(0.9f).build("butilkaRazbita");
    });
}

engine::SoundClip* shardLandClip(engine::Resources& r) {
    return cachedClip(r, "oskolki", [] {
        SoundBuilder b(0.25f, 31);
        b.noise(0, 0.006f, 0.6f, 0.002f, 0, 3000)
            .modes(0, 0.2f, {{4400, 0.5f, 0.04f}, {6900, 0.3f, 0.025f}, {9100, 0.15f, 0.015f}})
            .modes(0.03f, 0.15f, {{5300, 0.25f, 0.025f}});  // the piece bouncing once
        // Normalized to 0.55 against the shattering's 0.9, so a landing piece peaks lower than the
        // break.
        return b.fadeOut(0.03f).normalize(0.55f).build("oskolki");
    });
}

}  // namespace assets
