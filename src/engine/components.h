#pragma once
// The parts a scene object may carry besides its behaviours.

#include <string>

#include "engine/math.h"
#include "engine/resources.h"

namespace engine {

struct Material {
    Color color{1, 1, 1, 1};
    Texture* mainTexture = nullptr;
    bool transparent = false;  // drawn after the opaque objects, back to front, alpha-blended
    bool unlit = false;        // flames, flashes and screens glow on their own
    Vec2 textureScale{1, 1};
};

struct MeshRenderer {
    Mesh* mesh = nullptr;
    Material material;
    // The mesh covers every face of its box that looks toward the camera (a solid box, or a room's
    // shell seen from inside): the renderer skips whatever lies wholly behind such a face.
    bool occluder = false;
};

enum class ColliderShape { Box, Sphere, Cylinder, Ellipsoid };

// One shape in the object's own frame, scaled by it. An object may carry several, and a ray that meets any
// of them hits that object. The shape is centred on `center` and turned there by `rotation`; a cylinder
// stands along the shape's own y axis.
struct Collider {
    ColliderShape shape = ColliderShape::Box;
    Vec3 center{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 size{1, 1, 1};   // box: its edges; ellipsoid: its diameters along the shape's axes
    float radius = 0.5f;  // sphere, cylinder
    float height = 1.0f;  // cylinder
    bool ignoreRays = false;
};

// Screen pictures and texts are placed by their object's position: x and y are fractions of the
// screen (origin bottom left), z is the depth that orders them (higher is nearer the front).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, lower-left corner relative to the anchor
};

struct ScreenPicture {
    Texture* texture = nullptr;
    Color color{1, 1, 1, 1};
    Rect rect;
    bool enabled = true;
    // Takes presses though no behaviour of its object handles them, so nothing behind it gets them (a
    // dimming mask, the splash while it shows). Elements without a press role otherwise let presses through.
    bool catchesPresses = false;
};

enum class TextAnchor {
    LowerLeft,
    LowerCenter,
    LowerRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    UpperLeft,
    UpperCenter,
    UpperRight
};
enum class TextAlignment { Left, Center, Right };

struct ScreenText {
    std::string text;
    int fontSize = 16;  // pixels
    Color color{1, 1, 1, 1};
    Vec2 pixelOffset{0, 0};
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool enabled = true;
    // Drawn round every glyph, a sixteenth of the font size wide, when its alpha is above 0; it fades with
    // the text's own alpha.
    Color outline{0, 0, 0, 0};
};

struct SoundSource {
    float volume = 1.0f;
};

// Ambient: the soft light from every side, colour times intensity; position and rotation do not count.
enum class LightKind { Directional, Point, Spot, Ambient };

struct Light {
    LightKind kind = LightKind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // degrees, full cone
};

struct Camera {
    float verticalFov = 40.0f;  // degrees
    float nearPlane = 0.05f;
    float farPlane = 60.0f;
    Color background{0.05f, 0.05f, 0.06f, 1.0f};
};

}  // namespace engine
