#include "engine/sdl/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/sdl/text_raster.h"

namespace engine::sdl {

namespace {

// One source for the looks of a scene object, told apart by defines: UNLIT (flames, lamps, screens);
// FLAT_FACES, lit, for a mesh whose every face is flat, where the highlight changes only with the view and
// is taken per vertex like the rest of its light; lit with the highlight per pixel; lit with SPOT where
// the object reaches into the aim light. A software GPU runs both sides of a branch, so what an object
// cannot use is left out of its program rather than skipped at run time.
const char* kSceneCommon = R"(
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

const char* kSceneVertex = R"(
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

const char* kSceneFragment = R"(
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

std::string withDefines(const char* defines, const char* body) {
    return std::string("#version 330 core\n") + defines + kSceneCommon + body;
}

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

engine::Texture whitePixel() {
    engine::Texture t;
    t.width = t.height = 1;
    t.pixels = {0xFFFFFFFFu};
    return t;
}

std::string textKey(const ScreenText& t) {
    return std::to_string(t.fontSize) + "/" + std::to_string(static_cast<int>(t.alignment)) + "/" + t.text;
}

// A box along the world axes around an object, from its mesh's box turned and scaled by the object.
struct WorldBox {
    Vec3 centre, extent;
    WorldBox(const Mat4& model, Vec3 localCentre, Vec3 localExtent)
        : centre(model * glm::vec4(localCentre, 1.0f)),
          extent(glm::abs(glm::mat3(model)[0]) * localExtent.x + glm::abs(glm::mat3(model)[1]) * localExtent.y +
                 glm::abs(glm::mat3(model)[2]) * localExtent.z) {}
    bool reaches(Vec3 point, float radius) const {
        Vec3 outside = glm::max(glm::abs(point - centre) - extent, Vec3(0));
        return glm::dot(outside, outside) < radius * radius;
    }
};

// The six planes of a view, inward, from its clip matrix.
class Frustum {
public:
    explicit Frustum(const Mat4& clip) {
        const Mat4 rows = glm::transpose(clip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }
    // Seen unless wholly outside one plane.
    bool sees(const WorldBox& b) const {
        for (const glm::vec4& p : planes_)
            if (glm::dot(Vec3(p), b.centre) + p.w < -glm::dot(glm::abs(Vec3(p)), b.extent)) return false;
        return true;
    }

private:
    glm::vec4 planes_[6];
};

// A face of an occluding box square to the world axes, on the side the eye sees it from.
struct OccludingFace {
    int axis;  // the face lies in the plane where this coordinate equals `at`
    float at;
    Vec3 lo, hi;
};

// Where the camera draws: the eye, the way it looks and its near and far planes.
struct Viewpoint {
    Vec3 eye, look;
    float nearPlane, farPlane;

    // Hidden when every corner of the box lies beyond the face and is seen through a part of it that is
    // drawn; the box's hull, and so all it holds, is then seen through the face too.
    bool hiddenBehind(const OccludingFace& f, const WorldBox& b) const {
        const int a = f.axis;
        for (int k = 0; k < 8; ++k) {
            Vec3 c = b.centre + b.extent * Vec3(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
            if ((c[a] - f.at) * (eye[a] - f.at) >= 0) return false;  // not beyond the face
            Vec3 seen = eye + (c - eye) * ((f.at - eye[a]) / (c[a] - eye[a]));
            for (int i = 0; i < 3; ++i)
                if (i != a && (seen[i] < f.lo[i] || seen[i] > f.hi[i])) return false;
            float depth = glm::dot(seen - eye, look);
            if (depth <= nearPlane || depth >= farPlane) return false;  // that part of the face is clipped
        }
        return true;
    }
};

bool squareToAxes(const Mat4& model) {
    for (int c = 0; c < 3; ++c) {
        Vec3 v = glm::abs(Vec3(model[c]));
        float big = std::max({v.x, v.y, v.z});
        if (big <= 0 || (v.x + v.y + v.z - big) > big * 1e-5f) return false;
    }
    return true;
}

// The faces of an occluding box that look toward the eye.
void addFacesTowardEye(const Mat4& model, const WorldBox& b, Vec3 eye, std::vector<OccludingFace>& faces) {
    if (!squareToAxes(model)) return;
    const Vec3 lo = b.centre - b.extent, hi = b.centre + b.extent;
    for (int a = 0; a < 3; ++a) {
        if (eye[a] >= lo[a] && eye[a] <= hi[a]) continue;
        OccludingFace f{a, eye[a] < lo[a] ? lo[a] : hi[a], lo, hi};
        f.lo[a] = f.hi[a] = f.at;
        faces.push_back(f);
    }
}

}  // namespace

struct Renderer::Lights {
    Vec3 ambient{0};
    Vec3 keyDir{0, -1, 0}, keyColor{0};
    Vec3 spotPos{0}, spotDir{0, 0, 1}, spotColor{0}, spotParams{1, 1, 0};
    int points = 0;
    glm::vec4 pointPos[kMaxPointLights];
    Vec3 pointColor[kMaxPointLights];
};

Renderer::SceneShader::SceneShader(const char* defines)
    : program(withDefines(defines, kSceneVertex).c_str(), withDefines(defines, kSceneFragment).c_str()),
      model(program.uniform("uModel")),
      viewProj(program.uniform("uViewProj")),
      normalMatrix(program.uniform("uNormalMatrix")),
      uvScale(program.uniform("uUvScale")),
      color(program.uniform("uColor")),
      eye(program.uniform("uEye")),
      ambient(program.uniform("uAmbient")),
      keyDir(program.uniform("uKeyDir")),
      keyColor(program.uniform("uKeyColor")),
      spotPos(program.uniform("uSpotPos")),
      spotDir(program.uniform("uSpotDir")),
      spotColor(program.uniform("uSpotColor")),
      spotParams(program.uniform("uSpotParams")),
      pointCount(program.uniform("uPointCount")),
      pointPos(program.uniform("uPointPos")),
      pointColor(program.uniform("uPointColor")) {
    program.use();
    glUniform1i(program.uniform("uTexture"), 0);
}

Renderer::Renderer()
    : unlit_("#define UNLIT\n"),
      flatFaces_("#define FLAT_FACES\n"),
      lit_(""),
      litSpot_("#define SPOT\n"),
      flat_(kFlatVertex, kFlatFragment),
      repeat_(GL_REPEAT, true),
      clampMipmapped_(GL_CLAMP_TO_EDGE, true),
      clamp_(GL_CLAMP_TO_EDGE, false),
      white_(whitePixel()) {
    f_ = {flat_.uniform("uRect"), flat_.uniform("uScreen"), flat_.uniform("uColor")};
    flat_.use();
    glUniform1i(flat_.uniform("uTexture"), 0);

    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    quadVao_.bind();
    quadVertices_.upload(GL_ARRAY_BUFFER, corners, sizeof corners);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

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
    slot->count = valid ? static_cast<GLsizei>(m.indices.size() - m.indices.size() % 3) : 0;
    if (!m.vertices.empty()) {
        Vec3 lo = m.vertices.front().position, hi = lo;
        for (const Vertex& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        slot->centre = (lo + hi) * 0.5f;
        slot->extent = (hi - lo) * 0.5f;
    }
    slot->flat = true;
    for (size_t i = 0; valid && i + 2 < m.indices.size() && slot->flat; i += 3) {
        const Vec3& n = m.vertices[m.indices[i]].normal;
        slot->flat = m.vertices[m.indices[i + 1]].normal == n && m.vertices[m.indices[i + 2]].normal == n;
    }
    return *slot;
}

Renderer::GpuTexture& Renderer::texture(const Texture* t) {
    if (!t) return white_;
    auto& slot = textures_[t];
    if (!slot) {
        slot = std::make_unique<GpuTexture>(*t);
        // A picture without its pixels is uploaded white.
        slot->opaque = t->pixels.size() < static_cast<size_t>(std::max(t->width, 0)) * std::max(t->height, 0) ||
                       std::all_of(t->pixels.begin(), t->pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
    }
    return *slot;
}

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

bool Renderer::upload(Runtime& rt, double budget) {
    const auto& meshes = rt.resources().meshes();
    const auto& textures = rt.resources().textures();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(budget);
    for (bool first = true; uploaded_ < meshes.size() + textures.size(); first = false) {
        if (!first && std::chrono::steady_clock::now() >= end) return false;
        if (uploaded_ < meshes.size())
            mesh(*meshes[uploaded_]);
        else
            texture(textures[uploaded_ - meshes.size()].get());
        ++uploaded_;
    }
    return true;
}

void Renderer::dropUnusedTexts() {
    // Texts that change every frame (a running time) would otherwise pile up.
    if (texts_.size() < 64) return;
    for (auto it = texts_.begin(); it != texts_.end();)
        it = frame_ - it->second.lastUsed > 2 ? texts_.erase(it) : std::next(it);
}

void Renderer::clear(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::render(Runtime& rt, int width, int height) {
    glViewport(0, 0, width, height);
    drawFrame(rt, width, height);
}

void Renderer::render(Runtime& rt, const Letterbox& box) {
    const bool bars = !box.covers();
    if (bars) clear(box.outer.width, box.outer.height);
    if (box.width <= 0 || box.height <= 0) return;
    const int bottom = box.outer.height - box.y - box.height;
    glViewport(box.x, bottom, box.width, box.height);
    if (bars) {  // scissored, the frame's own clear stays inside its box
        glScissor(box.x, bottom, box.width, box.height);
        glEnable(GL_SCISSOR_TEST);
    }
    drawFrame(rt, box.frame.width, box.frame.height);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawFrame(Runtime& rt, int width, int height) {
    ++frame_;
    meshesDrawn_ = 0;
    std::vector<Element> elements = screenElements(rt);
    // An opaque picture over the whole screen (the splash) hides the scene and every element behind it.
    auto front = std::find_if(elements.rbegin(), elements.rend(),
                              [&](const Element& e) { return coversScreen(rt, *e.object, width, height); });
    if (front == elements.rend()) {
        drawScene(rt, height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        elements.erase(elements.begin(), std::prev(front.base()));
    }
    drawScreen(rt, elements, width, height);
    dropUnusedTexts();
}

std::vector<Renderer::Element> Renderer::screenElements(Runtime& rt) const {
    std::vector<Element> elements;
    for (const auto& o : rt.scene().objects()) {
        bool shown = (o->picture && o->picture->enabled) || (o->text && o->text->enabled);
        if (shown && o->activeInHierarchy()) elements.push_back({o.get(), o->position().z});
    }
    // Higher depth nearer the front, drawn later; among equals, scene order, as presses are routed.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Element& a, const Element& b) { return a.depth < b.depth; });
    return elements;
}

bool Renderer::coversScreen(Runtime& rt, const GameObject& o, int width, int height) {
    if (!o.picture || !o.picture->enabled || o.picture->color.a < 1.0f) return false;
    std::optional<Rect> r = rt.pictureRect(o);
    if (!r || r->x > 0 || r->y > 0 || r->x + r->width < static_cast<float>(width) ||
        r->y + r->height < static_cast<float>(height))
        return false;
    return texture(o.picture->texture).opaque;
}

void Renderer::drawScene(Runtime& rt, float aspect) {
    const auto& objects = rt.scene().objects();
    const GameObject* cam = nullptr;
    for (const auto& o : objects)
        if (o->camera && o->activeInHierarchy()) {
            cam = o.get();
            break;
        }
    Color bg = cam ? cam->camera->background : Color(0, 0, 0, 1);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!cam) return;

    const Camera& lens = *cam->camera;
    Vec3 eye = cam->position();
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
                    float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
                    L.spotPos = o->position();
                    L.spotDir = glm::normalize(o->forward());
                    L.spotColor = c;
                    L.spotParams = {std::cos(half), std::cos(half * 0.6f), std::max(l.range, 0.001f)};
                }
                break;
            case LightKind::Point: {
                Vec3 p = o->position();
                points.push_back({glm::length(p - eye), glm::vec4(p, std::max(l.range, 0.001f)), c});
                break;
            }
        }
    }
    // The nearest lights count most: a muzzle flash beside the camera wins over a far lamp.
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& a, const Point& b) { return a.distance < b.distance; });
    for (const Point& p : points) {
        if (L.points == kMaxPointLights) break;
        L.pointPos[L.points] = p.pos;
        L.pointColor[L.points] = p.color;
        ++L.points;
    }

    // What lies wholly outside the view cannot show: parked marks behind the camera, the lowered pistol.
    const Frustum frustum(viewProj);
    struct Item {
        const GameObject* object;
        GpuMesh* mesh;
        Mat4 model;
        float distance;
        bool spot;
    };
    auto opaqueMaterial = [](const Material& m) { return !m.transparent && m.color.a >= 1.0f; };
    const Viewpoint viewpoint{eye, cam->forward(), lens.nearPlane, lens.farPlane};
    std::vector<OccludingFace> faces;
    for (const auto& o : objects) {
        if (!o->renderer || !o->renderer->occluder || !o->renderer->mesh || !o->activeInHierarchy() ||
            !opaqueMaterial(o->renderer->material))
            continue;
        GpuMesh& gm = mesh(*o->renderer->mesh);
        if (gm.count == 0) continue;
        const Mat4 model = o->localToWorld();
        addFacesTowardEye(model, WorldBox(model, gm.centre, gm.extent), eye, faces);
    }
    std::vector<Item> opaque, transparent;
    for (const auto& o : objects) {
        if (!o->renderer || !o->renderer->mesh || !o->activeInHierarchy()) continue;
        GpuMesh& gm = mesh(*o->renderer->mesh);
        if (gm.count == 0) continue;
        Mat4 model = o->localToWorld();
        const WorldBox box(model, gm.centre, gm.extent);
        if (!frustum.sees(box)) continue;
        if (std::any_of(faces.begin(), faces.end(),
                        [&](const OccludingFace& f) { return viewpoint.hiddenBehind(f, box); }))
            continue;
        // Beyond the aim light's range its light is nothing; the program without it gives the same pixels.
        bool spot = haveSpot && box.reaches(L.spotPos, L.spotParams.z);
        Item item{o.get(), &gm, model, glm::length(Vec3(model[3]) - eye), spot};
        if (!opaqueMaterial(o->renderer->material))
            transparent.push_back(item);
        else
            opaque.push_back(item);
    }
    // Near things first, so the depth test turns away what lies behind them before it is shaded.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });

    for (SceneShader* shader : {&unlit_, &flatFaces_, &lit_, &litSpot_}) {
        const SceneShader& u = *shader;
        u.program.use();
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(u.eye, 1, glm::value_ptr(eye));
        glUniform3fv(u.ambient, 1, glm::value_ptr(L.ambient));
        glUniform3fv(u.keyDir, 1, glm::value_ptr(L.keyDir));
        glUniform3fv(u.keyColor, 1, glm::value_ptr(L.keyColor));
        glUniform3fv(u.spotPos, 1, glm::value_ptr(L.spotPos));
        glUniform3fv(u.spotDir, 1, glm::value_ptr(L.spotDir));
        glUniform3fv(u.spotColor, 1, glm::value_ptr(L.spotColor));
        glUniform3fv(u.spotParams, 1, glm::value_ptr(L.spotParams));
        glUniform1i(u.pointCount, L.points);
        if (L.points > 0) {
            glUniform4fv(u.pointPos, L.points, glm::value_ptr(L.pointPos[0]));
            glUniform3fv(u.pointColor, L.points, glm::value_ptr(L.pointColor[0]));
        }
    }
    repeat_.bind(0);

    const SceneShader* current = nullptr;
    auto draw = [&](const Item& i) {
        const MeshRenderer& r = *i.object->renderer;
        const SceneShader& u = r.material.unlit ? unlit_ : i.spot ? litSpot_ : i.mesh->flat ? flatFaces_ : lit_;
        if (current != &u) {
            u.program.use();
            current = &u;
        }
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(i.model)));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(i.model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform2fv(u.uvScale, 1, glm::value_ptr(r.material.textureScale));
        glUniform4fv(u.color, 1, glm::value_ptr(r.material.color));
        // A mirroring scale turns the winding over.
        glFrontFace(glm::determinant(glm::mat3(i.model)) < 0 ? GL_CW : GL_CCW);
        texture(r.material.mainTexture).gl.bind();
        i.mesh->vao.bind();
        glDrawElements(GL_TRIANGLES, i.mesh->count, GL_UNSIGNED_INT, nullptr);
        ++meshesDrawn_;
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& i : opaque) draw(i);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // thin transparent things (smoke, flames) show from both sides
    for (const Item& i : transparent) draw(i);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void Renderer::drawScreen(Runtime& rt, const std::vector<Element>& elements, int width, int height) {
    if (elements.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    flat_.use();
    glUniform2f(f_.screen, static_cast<float>(width), static_cast<float>(height));
    quadVao_.bind();
    for (const Element& e : elements) {
        const GameObject& o = *e.object;
        if (o.picture && o.picture->enabled) {
            const ScreenPicture& p = *o.picture;
            const Rect rect = *rt.pictureRect(o);
            const GlTexture& gl = texture(p.texture).gl;
            // Drawn at most about 1.4 times smaller, a picture is sampled from its full size alone even with
            // mipmaps; the plain sampler gives the same pixels for less work.
            float shrink = std::max(static_cast<float>(gl.width()) / std::abs(rect.width),
                                    static_cast<float>(gl.height()) / std::abs(rect.height));
            (shrink < 1.4f ? clamp_ : clampMipmapped_).bind(0);
            gl.bind();
            glUniform4f(f_.rect, rect.x, rect.y, rect.width, rect.height);
            glUniform4fv(f_.color, 1, glm::value_ptr(p.color));
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
        // A text on a picture's object is drawn over that picture.
        if (o.text && o.text->enabled && !o.text->text.empty()) {
            const ScreenText& t = *o.text;
            CachedText& c = text(t);
            if (c.empty) continue;
            const Rect rect = *rt.textRect(o);
            clamp_.bind(0);  // pixel for pixel
            c.texture.bind();
            // Whole pixels keep the glyphs sharp; the picture has the measured size.
            const float x = std::round(rect.x), y = std::round(rect.y);
            const float w = static_cast<float>(c.texture.width()), h = static_cast<float>(c.texture.height());
            if (t.outline.a > 0) {
                // The glyphs first in the outline's colour, shifted round a circle, then the text over them.
                const float r = std::max(1.0f, std::round(static_cast<float>(t.fontSize) / 16.0f));
                const float d = std::round(r * 0.7071f);
                const Vec2 around[] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
                glUniform4f(f_.color, t.outline.r, t.outline.g, t.outline.b, t.outline.a * t.color.a);
                for (const Vec2& a : around) {
                    glUniform4f(f_.rect, x + a.x, y + a.y, w, h);
                    glDrawArrays(GL_TRIANGLES, 0, 6);
                }
            }
            glUniform4f(f_.rect, x, y, w, h);
            glUniform4fv(f_.color, 1, glm::value_ptr(t.color));
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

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
