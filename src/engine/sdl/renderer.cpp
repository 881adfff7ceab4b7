/*
 * Draws a run's frame with OpenGL: first the lit 3D scene through the first active camera, then
 * the pictures and texts of the screen over it. Meshes, textures and rasterized texts are uploaded
 * when first drawn and kept in caches; texts alone are dropped again when they go unused. The two
 * passes share the GL state and set what they need on entry, so a change to one pass's closing
 * state can affect the next clear or draw. A GL context must be current from construction on.
 */
#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/sdl/text_raster.h"

namespace engine::sdl {

namespace {

// Lighting happens in world space, so the world position goes on to the fragment stage. Normals
// take their own matrix because uModel would tilt them under uneven scaling, and they are
// normalised per fragment, as interpolation changes their length.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvScale;
    gl_Position = uViewProj * w;
}
)";

// Light gathers in two sums: diffuse, which multiplies the base colour, and shine, which is added
// on top at 0.18 strength. Unlit materials return before either. The falloff is squared so that it
// reaches zero smoothly at the range: at half the range, 1 - 0.25 = 0.75 squares to 0.5625. The
// point lights compute the same curve from the squared distance, and the 1e-6 floor keeps the
// inverse square root finite when a light sits on the surface.
const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uUnlit;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform vec3 uKeyDir;
uniform vec3 uKeyColor;
uniform vec3 uSpotPos;
uniform vec3 uSpotDir;
uniform vec3 uSpotColor;
uniform vec3 uSpotParams;  // cos of the outer edge, cos of the full-strength core, range
uniform int uPointCount;
uniform vec4 uPointPos[8];  // position, range
uniform vec3 uPointColor[8];
out vec4 fragColor;

float falloff(float d, float range) {
    float k = clamp(1.0 - (d * d) / (range * range), 0.0, 1.0);
    return k * k;
}

void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
    if (uUnlit) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    vec3 diffuse = uAmbient * (0.8 + 0.2 * n.y);
    vec3 shine = vec3(0.0);

    vec3 l = -uKeyDir;
    float nl = max(dot(n, l), 0.0);
    diffuse += uKeyColor * nl;
    shine += uKeyColor * pow(max(dot(n, normalize(l + v)), 0.0), 24.0) * step(0.0, nl);

    vec3 toSpot = uSpotPos - vWorld;
    float ds = length(toSpot);
    if (ds < uSpotParams.z) {
        vec3 ls = toSpot / ds;
        float cone = smoothstep(uSpotParams.x, uSpotParams.y, dot(-ls, uSpotDir));
        float k = cone * falloff(ds, uSpotParams.z);
        float nls = max(dot(n, ls), 0.0);
        diffuse += uSpotColor * nls * k;
        shine += uSpotColor * k * pow(max(dot(n, normalize(ls + v)), 0.0), 32.0) * step(0.0, nls);
    }

    // Point lights light without a highlight: many of them, over the whole frame, on a software GPU.
    for (int i = 0; i < uPointCount; ++i) {
        vec3 tp = uPointPos[i].xyz - vWorld;
        float d2 = dot(tp, tp);
        float k = clamp(1.0 - d2 / (uPointPos[i].w * uPointPos[i].w), 0.0, 1.0);
        diffuse += uPointColor[i] * (max(dot(n, tp), 0.0) * inversesqrt(max(d2, 1e-6)) * k * k);
    }
    fragColor = vec4(base.rgb * diffuse + shine * 0.18, base.a);
}
)";

// The unit square's corner serves as texture coordinate too. Pixels map to the range -1 to 1: on a
// screen 1280 wide, x = 640 gives 640 / 1280 * 2 - 1 = 0, the middle.
const char* kFlatVertex = R"(#version 330 core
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

const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; }
)";

// Multiplying by white changes nothing, so a material without a texture shows its plain colour.
engine::Texture whitePixel() {
    engine::Texture t;
    t.width = t.height = 1;
    t.pixels = {0xFFFFFFFFu};
    return t;
}

// Whatever changes the glyph picture must be in the key. The colour is left out because it is
// applied while drawing, so one picture serves every colour. The text comes last, so slashes
// inside it cannot be mistaken for the separators.
std::string textKey(const ScreenText& t) {
    return std::to_string(t.fontSize) + "/" + std::to_string(static_cast<int>(t.alignment)) + "/" + t.text;
}

}  // namespace

// The defaults stand for a scene without lights: black colours add nothing, and a spot range of 0
// fails the shader's distance test.
struct Renderer::Lights {
    Vec3 ambient{0};
    Vec3 keyDir{0, -1, 0}, keyColor{0};
    Vec3 spotPos{0}, spotDir{0, 0, 1}, spotColor{0}, spotParams{1, 1, 0};
    int points = 0;
    glm::vec4 pointPos[kMaxPointLights];
    Vec3 pointColor[kMaxPointLights];
};

Renderer::Renderer()
    : lit_(kLitVertex, kLitFragment),
      flat_(kFlatVertex, kFlatFragment),
      repeat_(GL_REPEAT, true),
      clamp_(GL_CLAMP_TO_EDGE, true),
      white_(whitePixel()) {
    // Filled by position, so this order must stay in step with the fields of u_, and the same goes
    // for f_ below.
    u_ = {lit_.uniform("uModel"),     lit_.uniform("uViewProj"),   lit_.uniform("uNormalMatrix"),
          lit_.uniform("uUvScale"),   lit_.uniform("uColor"),      lit_.uniform("uUnlit"),
          lit_.uniform("uEye"),       lit_.uniform("uAmbient"),    lit_.uniform("uKeyDir"),
          lit_.uniform("uKeyColor"),  lit_.uniform("uSpotPos"),    lit_.uniform("uSpotDir"),
          lit_.uniform("uSpotColor"), lit_.uniform("uSpotParams"), lit_.uniform("uPointCount"),
          lit_.uniform("uPointPos"),  lit_.uniform("uPointColor")};
    f_ = {flat_.uniform("uRect"), flat_.uniform("uScreen"), flat_.uniform("uColor")};
    lit_.use();
    // glUniform calls act on the program in use, hence use() before each. Both samplers read
    // texture unit 0, where the draws bind their textures.
    glUniform1i(lit_.uniform("uTexture"), 0);
    flat_.use();
    glUniform1i(flat_.uniform("uTexture"), 0);

    // Two triangles covering the square from (0, 0) to (1, 1), stretched to each element's
    // rectangle by the flat vertex shader.
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    quadVao_.bind();
    quadVertices_.upload(GL_ARRAY_BUFFER, corners, sizeof corners);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

// Cached by the mesh's address and uploaded only once: a mesh must stay alive and unchanged after
// its first draw, or the old geometry keeps being drawn.
Renderer::GpuMesh& Renderer::mesh(const Mesh& m) {
    auto& slot = meshes_[&m];
    if (slot) return *slot;
    slot = std::make_unique<GpuMesh>();
    slot->vao.bind();
    slot->vertices.upload(GL_ARRAY_BUFFER, m.vertices.data(),
                          static_cast<GLsizeiptr>(m.vertices.size() * sizeof(Vertex)));
    // The index buffer binding is part of the vertex array's state.
    slot->indices.upload(GL_ELEMENT_ARRAY_BUFFER, m.indices.data(),
                         static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    // Indices past the vertices would read outside the buffer: such a mesh draws nothing.
    bool valid =
        std::all_of(m.indices.begin(), m.indices.end(), [&](std::uint32_t i) { return i < m.vertices.size(); });
    // Only whole triangles are drawn: 7 indices count as 6.
    slot->count = valid ? static_cast<GLsizei>(m.indices.size() - m.indices.size() % 3) : 0;
    return *slot;
}

// Cached by address like the meshes, so a texture's later changes do not reach the GPU. Null gives
// the shared white pixel.
GlTexture& Renderer::texture(const Texture* t) {
    if (!t) return white_;
    auto& slot = textures_[t];
    if (!slot) slot = std::make_unique<GlTexture>(*t);
    return *slot;
}

// Rasterizes a text the first time it is seen and marks it as used in this frame, which is what
// keeps it from being dropped. A text without glyphs is cached as empty, so it is not rasterized
// again either.
Renderer::CachedText& Renderer::text(const ScreenText& t) {
    std::string key = textKey(t);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        CachedText c;
        Texture glyphs = rasterizeText(t.text, t.fontSize, t.alignment);
        c.empty = glyphs.width == 0;
        c.texture.upload(glyphs);
        it = texts_.emplace(std::move(key), std::move(c)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void Renderer::dropUnusedTexts() {
    // Texts that change every frame (a running time) would otherwise pile up.
    if (texts_.size() < 64) return;
    // A text last used in frame 10 survives frame 12 and goes in frame 13, since 13 - 10 > 2. The
    // iterator is taken from erase because the erased one is no longer valid.
    for (auto it = texts_.begin(); it != texts_.end();)
        it = frame_ - it->second.lastUsed > 2 ? texts_.erase(it) : std::next(it);
}

void Renderer::clear(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The frame number rises first, so texts drawn now carry the current stamp when the unused ones
// are dropped at the end. A height of 0 takes an aspect of 1 instead of dividing by zero.
void Renderer::render(Runtime& rt, int width, int height) {
    ++frame_;
    glViewport(0, 0, width, height);
    drawScene(rt, height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f);
    drawScreen(rt, width, height);
    dropUnusedTexts();
}

void Renderer::drawScene(Runtime& rt, float aspect) {
    const auto& objects = rt.scene().objects();
    const GameObject* cam = nullptr;
    // The first active camera in scene order wins; others are ignored.
    for (const auto& o : objects)
        if (o->camera && o->activeInHierarchy()) {
            cam = o.get();
            break;
        }
    Color bg = cam ? cam->camera->background : Color(0, 0, 0, 1);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is still cleared, to black, and the screen elements are still
    // drawn afterwards.
    if (!cam) return;

    const Camera& lens = *cam->camera;
    Vec3 eye = cam->position();
    // Built from position and rotation alone, so a scale on the camera's object does not distort
    // the view.
    Mat4 view = glm::inverse(glm::translate(Mat4(1.0f), eye) * glm::mat4_cast(cam->rotation()));
    // The world is left-handed as seen on screen: z points into it, so the projection mirrors z.
    Mat4 proj = glm::perspective(glm::radians(lens.verticalFov), aspect, lens.nearPlane, lens.farPlane) *
                glm::scale(Mat4(1.0f), Vec3(1, 1, -1));
    Mat4 viewProj = proj * view;

    Lights L;
    struct Point {
        float distance;
        glm::vec4 pos;
        Vec3 color;
    };
    std::vector<Point> points;
    bool haveKey = false, haveSpot = false;
    for (const auto& o : objects) {
        if (!o->light || !o->activeInHierarchy()) continue;
        const Light& l = *o->light;
        Vec3 c = Vec3(l.color) * l.intensity;
        switch (l.kind) {
            case LightKind::Ambient:
                // Ambient lights add up, while only the first active directional light and the
                // first active spot in scene order count.
                L.ambient += c;
                break;
            case LightKind::Directional:
                if (!haveKey) {
                    haveKey = true;
                    L.keyDir = glm::normalize(o->forward());
                    L.keyColor = c;
                }
                break;
            case LightKind::Spot:
                if (!haveSpot) {
                    haveSpot = true;
                    // The clamp keeps the half angle between 0.5 and 89.5 degrees, so the outer
                    // and core cosines stay distinct, as smoothstep needs. An angle of 60 gives an
                    // outer edge at 30 degrees, cosine about 0.866, and a full-strength core at 30
                    // * 0.6 = 18 degrees, cosine about 0.951.
                    float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
                    L.spotPos = o->position();
                    L.spotDir = glm::normalize(o->forward());
                    L.spotColor = c;
                    L.spotParams = {std::cos(half), std::cos(half * 0.6f), std::max(l.range, 0.001f)};
                }
                break;
            case LightKind::Point: {
                Vec3 p = o->position();
                // The floor on the range keeps the shader from dividing by zero.
                points.push_back({glm::length(p - eye), glm::vec4(p, std::max(l.range, 0.001f)), c});
                break;
            }
        }
    }
    // The nearest lights count most: a muzzle flash beside the camera wins over a far lamp.
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& a, const Point& b) { return a.distance < b.distance; });
    for (const Point& p : points) {
        // The shader's arrays hold 8 lights, so kMaxPointLights must not exceed that without
        // changing them too.
        if (L.points == kMaxPointLights) break;
        L.pointPos[L.points] = p.pos;
        L.pointColor[L.points] = p.color;
        ++L.points;
    }

    struct Item {
        const GameObject* object;
        float distance;
    };
    std::vector<Item> opaque, transparent;
    for (const auto& o : objects) {
        if (!o->renderer || !o->renderer->mesh || !o->activeInHierarchy()) continue;
        // A colour alpha below 1 is enough to make a thing transparent, even without the
        // material's flag.
        if (o->renderer->material.transparent || o->renderer->material.color.a < 1.0f)
            transparent.push_back({o.get(), glm::length(o->position() - eye)});
        else
            opaque.push_back({o.get(), glm::length(o->position() - eye)});
    }
    // Near things first, so the depth test turns away what lies behind them before it is shaded.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Far things first, because blending mixes with what is already there. Distances are taken to
    // the object's position, not to its nearest surface.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });

    lit_.use();
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(u_.eye, 1, glm::value_ptr(eye));
    glUniform3fv(u_.ambient, 1, glm::value_ptr(L.ambient));
    glUniform3fv(u_.keyDir, 1, glm::value_ptr(L.keyDir));
    glUniform3fv(u_.keyColor, 1, glm::value_ptr(L.keyColor));
    glUniform3fv(u_.spotPos, 1, glm::value_ptr(L.spotPos));
    glUniform3fv(u_.spotDir, 1, glm::value_ptr(L.spotDir));
    glUniform3fv(u_.spotColor, 1, glm::value_ptr(L.spotColor));
    glUniform3fv(u_.spotParams, 1, glm::value_ptr(L.spotParams));
    glUniform1i(u_.pointCount, L.points);
    // With no point lights the arrays keep their old values, which the shader's loop then never
    // reads.
    if (L.points > 0) {
        glUniform4fv(u_.pointPos, L.points, glm::value_ptr(L.pointPos[0]));
        glUniform3fv(u_.pointColor, L.points, glm::value_ptr(L.pointColor[0]));
    }
    repeat_.bind(0);

    auto draw = [&](const GameObject& o) {
        const MeshRenderer& r = *o.renderer;
        GpuMesh& gm = mesh(*r.mesh);
        if (gm.count == 0) return;
        Mat4 model = o.localToWorld();
        // The inverse transpose keeps normals perpendicular to their surface: a surface stretched
        // by 2 along x needs its normal's x halved.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform2fv(u_.uvScale, 1, glm::value_ptr(r.material.textureScale));
        glUniform4fv(u_.color, 1, glm::value_ptr(r.material.color));
        glUniform1i(u_.unlit, r.material.unlit ? 1 : 0);
        // A mirroring scale turns the winding over.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
        texture(r.material.mainTexture).bind();
        gm.vao.bind();
        glDrawElements(GL_TRIANGLES, gm.count, GL_UNSIGNED_INT, nullptr);
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Set afresh each frame: this pass ends with blending on and culling off, and stays so when
    // there are no screen elements to draw.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& i : opaque) draw(*i.object);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things are still tested against the opaque depth but write none, so they cannot
    // cut holes in one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // thin transparent things (smoke, flames) show from both sides
    for (const Item& i : transparent) draw(*i.object);
    // glClear skips the depth buffer while the mask is off, so the next frame's clear depends on
    // this.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void Renderer::drawScreen(Runtime& rt, int width, int height) {
    struct Element {
        const GameObject* object;
        float depth;
    };
    std::vector<Element> elements;
    for (const auto& o : rt.scene().objects()) {
        // One enabled part is enough to list the object; each part is checked again when drawn.
        bool shown = (o->picture && o->picture->enabled) || (o->text && o->text->enabled);
        if (shown && o->activeInHierarchy()) elements.push_back({o.get(), o->position().z});
    }
    if (elements.empty()) return;
    // Higher depth nearer the front, drawn later; among equals, scene order, as presses are routed.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Element& a, const Element& b) { return a.depth < b.depth; });

    // The list's order alone decides what covers what, so the depth left by the scene must not
    // interfere.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    flat_.use();
    glUniform2f(f_.screen, static_cast<float>(width), static_cast<float>(height));
    quadVao_.bind();
    // Clamping keeps the filter from mixing in the opposite edge at a picture's border; the scene
    // pass repeats instead, so that textures can tile.
    clamp_.bind(0);
    for (const Element& e : elements) {
        const GameObject& o = *e.object;
        if (o.picture && o.picture->enabled) {
            const ScreenPicture& p = *o.picture;
            // The optional holds a value here because the object has a picture; the text's
            // rectangle below relies on the same rule.
            const Rect rect = *rt.pictureRect(o);
            texture(p.texture).bind();
            glUniform4f(f_.rect, rect.x, rect.y, rect.width, rect.height);
            glUniform4fv(f_.color, 1, glm::value_ptr(p.color));
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
        // A text on a picture's object is drawn over that picture.
        if (o.text && o.text->enabled && !o.text->text.empty()) {
            const ScreenText& t = *o.text;
            CachedText& c = text(t);
            // Skips the text alone, as the object's picture is already drawn.
            if (c.empty) continue;
            const Rect rect = *rt.textRect(o);
            c.texture.bind();
            // Whole pixels keep the glyphs sharp; the picture has the measured size.
            glUniform4f(f_.rect, std::round(rect.x), std::round(rect.y), static_cast<float>(c.texture.width()),
                        static_cast<float>(c.texture.height()));
            glUniform4fv(f_.color, 1, glm::value_ptr(t.color));
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// GL returns the bottom row first, so the rows are turned over: at height 768, row 0 moves to row
// 767. Each pixel holds its bytes in memory order R, G, B, A. Both sizes must not be negative,
// since they set the buffer's length.
std::vector<std::uint32_t> Renderer::readPixels(int width, int height) const {
    std::vector<std::uint32_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<std::uint32_t> flipped(rows.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<ptrdiff_t>(y) * width, width,
                    flipped.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
    return flipped;
}

}  // namespace engine::sdl
