/*
 * Holds the GLSL text for the scene and for flat screen rectangles. The scene sources are
 * assembled from a version line, the light limit, the look's defines, a common block and one
 * stage's body, so one pair of bodies serves every look. UNLIT drops lighting, FLAT_FACES finishes
 * it per vertex, and otherwise highlights are worked out per fragment, with SPOT adding a spot
 * light. Both stages of a program need the same look, because the defines also choose the varyings
 * between them.
 */
#include "engine/sdl/shader_sources.h"

namespace engine::sdl::shaders {

namespace {

const char* const kSceneCommon = R"(
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform vec3 uKeyDir;
uniform vec3 uKeyColor;
uniform vec3 uSpotPos;
uniform vec3 uSpotDir;
uniform vec3 uSpotColor;
uniform vec3 uSpotParams;  // cos of the outer edge, cos of the full-strength core, range
uniform int uPointCount;
uniform vec4 uPointPos[MAX_POINT_LIGHTS];  // position, range
uniform vec3 uPointColor[MAX_POINT_LIGHTS];

// Whole powers by squaring: a general pow is a logarithm and an exponential.
float pow24(float x) {
    float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
    return x8 * x8 * x8;
}
float pow32(float x) {
    float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8;
    return x16 * x16;
}
float keyShine(vec3 n, vec3 halfway) { return pow24(max(dot(n, normalize(halfway)), 0.0)); }
)";

// A point light fades with k = 1 - d²/range², squared: at half its range k is 0.75 and the
// strength 0.5625, reaching zero at the range without a visible edge. The inversesqrt turns dot(n,
// tp) into a cosine, and its floor of 1e-6 avoids dividing by zero at the lamp. vKeyHalf is passed
// on unnormalized, since keyShine normalizes it.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
out vec2 vUv;
#ifndef UNLIT
out vec3 vDiffuse;
#ifdef FLAT_FACES
out vec3 vShine;
#else
out vec3 vNormal;
out vec3 vKeyHalf;  // between the key light and the eye
#endif
#endif
#ifdef SPOT
out vec3 vWorld;
#endif
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vUv = aUv * uUvScale;
    gl_Position = uViewProj * w;
#ifndef UNLIT
    // The light without a highlight is summed per vertex: the room's large surfaces are cut into cells
    // small enough for the lamps' pools of light to stay smooth.
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 l = -uKeyDir;
    vec3 diffuse = uAmbient * (0.8 + 0.2 * n.y) + uKeyColor * max(dot(n, l), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 tp = uPointPos[i].xyz - w.xyz;
        float d2 = dot(tp, tp);
        float k = clamp(1.0 - d2 / (uPointPos[i].w * uPointPos[i].w), 0.0, 1.0);
        diffuse += uPointColor[i] * (max(dot(n, tp), 0.0) * inversesqrt(max(d2, 1e-6)) * k * k);
    }
    vDiffuse = diffuse;
    vec3 halfway = l + normalize(uEye - w.xyz);
#ifdef FLAT_FACES
    vShine = uKeyColor * keyShine(n, halfway) * 0.18;
#else
    vNormal = n;
    vKeyHalf = halfway;
#endif
#endif
#ifdef SPOT
    vWorld = w.xyz;
#endif
}
)";

// Interpolation shortens normals, hence the normalize before the highlight. The cone's outer
// cosine must be below the core's, as smoothstep is undefined otherwise. Highlights are added
// after the texture colour, so a dark picture still shines.
const char* const kSceneFragment = R"(
in vec2 vUv;
#ifndef UNLIT
in vec3 vDiffuse;
#ifdef FLAT_FACES
in vec3 vShine;
#else
in vec3 vNormal;
in vec3 vKeyHalf;
#endif
#endif
#ifdef SPOT
in vec3 vWorld;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;

float falloff(float d, float range) {
    float k = clamp(1.0 - (d * d) / (range * range), 0.0, 1.0);
    return k * k;
}

void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
#if defined(UNLIT)
    fragColor = base;
#elif defined(FLAT_FACES)
    fragColor = vec4(base.rgb * vDiffuse + vShine, base.a);
#else
    vec3 n = normalize(vNormal);
    vec3 diffuse = vDiffuse;
    vec3 shine = uKeyColor * keyShine(n, vKeyHalf);
#ifdef SPOT
    vec3 toSpot = uSpotPos - vWorld;
    float ds = length(toSpot);
    if (ds < uSpotParams.z) {
        vec3 ls = toSpot / ds;
        float cone = smoothstep(uSpotParams.x, uSpotParams.y, dot(-ls, uSpotDir));
        float k = cone * falloff(ds, uSpotParams.z);
        diffuse += uSpotColor * max(dot(n, ls), 0.0) * k;
        shine += uSpotColor * k * pow32(max(dot(n, normalize(ls + normalize(uEye - vWorld))), 0.0));
    }
#endif
    fragColor = vec4(base.rgb * diffuse + shine * 0.18, base.a);
#endif
}
)";

std::string withDefines(const char* defines, int pointLights, const char* body) {
    // GLSL wants #version before anything else. The newline that opens kSceneCommon ends the last
    // define.
    return std::string("#version 330 core\n") + "#define MAX_POINT_LIGHTS " + std::to_string(pointLights) + "\n" +
           defines + kSceneCommon + body;
}

}  // namespace

std::string sceneVertex(const char* look, int pointLights) { return withDefines(look, pointLights, kSceneVertex); }
std::string sceneFragment(const char* look, int pointLights) { return withDefines(look, pointLights, kSceneFragment); }

// Maps a unit quad to clip space: on an 800 by 600 screen, the rectangle 200, 150, 400, 300 runs
// from -0.5 to 0.5 on both axes.
const char* const kFlatVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec4 uRect;    // x, y, width, height in pixels, origin bottom left
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = aPos;
    vec2 p = (uRect.xy + aPos * uRect.zw) / uScreen * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kFlatFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; }
)";

}  // namespace engine::sdl::shaders
