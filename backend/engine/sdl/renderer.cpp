/*
 * Draws a run's frame with OpenGL: the scene through its first active camera, then the screen's
 * pictures and texts over it. drawFrame() leads, and leaves the scene out when an opaque picture
 * covers everything. Meshes, textures and text pictures are made at first use and cached, so the
 * OpenGL context must be current in every call that draws or uploads. The scene is gathered into
 * lights and visible items first, then drawn in sorted order. The steps hand OpenGL state on to
 * one another, so each puts back what the next clear or draw relies on.
 */
#include "engine/sdl/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/sdl/culling.h"
#include "engine/sdl/shader_sources.h"
#include "engine/sdl/text_raster.h"

namespace engine::sdl {

namespace {

// What texture() returns where there is no texture, so the drawing code always has one to bind.
engine::Texture whitePixel() {
    engine::Texture t;
    t.width = t.height = 1;
    t.pixels = {0xFFFFFFFFu};
    return t;
}

// The colours are drawn into a text's picture, all but the text's alpha, which fades it as it is drawn.
std::string textKey(const ScreenText& t) {
    // Equal keys share one picture, so whatever changes the drawn pixels has to be in the key. The
    // text comes last, as it may hold a slash itself and would otherwise blur where the fields
    // end.
    std::string key = std::to_string(t.fontSize) + "/" + std::to_string(static_cast<int>(t.alignment));
    // Colours count in steps of 1/255: 0.5 becomes 128, and values that round alike share a
    // picture.
    for (float v : {t.color.r, t.color.g, t.color.b, t.outline.r, t.outline.g, t.outline.b, t.outline.a})
        key += "/" + std::to_string(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    return key + "/" + t.text;
}

// Decides both the list an item is drawn from and whether it may hide others.
bool opaqueMaterial(const Material& m) { return !m.transparent && m.color.a >= 1.0f; }

}  // namespace

// The scene's lights cut down to what the shaders take. The colours start black, so a missing
// light adds nothing. pointPos keeps the range in w, and just the first `points` entries are
// filled. spotParams holds the cosine of the cone's half angle, that of 0.6 times the half angle,
// and the range.
struct Renderer::Lights {
    Vec3 ambient{0};
    Vec3 keyDir{0, -1, 0}, keyColor{0};
    bool spot = false;  // the first spot light is drawn, any other not
    Vec3 spotPos{0}, spotDir{0, 0, 1}, spotColor{0}, spotParams{1, 1, 0};
    int points = 0;
    glm::vec4 pointPos[kMaxPointLights];
    Vec3 pointColor[kMaxPointLights];
};

// The camera's view: where it stands and looks, and its clip matrix.
struct Renderer::View {
    Viewpoint viewpoint;
    Mat4 viewProj;
};

// One mesh to draw in this frame. Both pointers are borrowed, the object from the scene and the
// mesh from the cache, where it keeps its address as the cache grows.
struct Renderer::Item {
    const GameObject* object;
    GpuMesh* mesh;
    Mat4 model;
    float distance;  // of its origin from the eye
    bool spot;       // reaches into the aim light
};

// After gatherItems() the opaque ones run from near to far, the transparent ones from far to near.
struct Renderer::Items {
    std::vector<Item> opaque, transparent;
};

// The uniform locations are looked up once here. Both stages get the same defines and the same
// limit on point lights, which is also the size of the arrays in Lights.
Renderer::SceneShader::SceneShader(const char* defines)
    : program(shaders::sceneVertex(defines, kMaxPointLights).c_str(),
              shaders::sceneFragment(defines, kMaxPointLights).c_str()),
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
    // glUniform writes to the program in use, so it has to be made current first. Unit 0 is where
    // the samplers are bound.
    program.use();
    glUniform1i(program.uniform("uTexture"), 0);
}

Renderer::Renderer()
    : unlit_(shaders::kUnlit),
      flatFaces_(shaders::kFlatFaces),
      lit_(shaders::kLit),
      litSpot_(shaders::kLitSpot),
      flat_(shaders::kFlatVertex, shaders::kFlatFragment),
      repeat_(GL_REPEAT, true),
      clampMipmapped_(GL_CLAMP_TO_EDGE, true),
      clamp_(GL_CLAMP_TO_EDGE, false),
      white_(whitePixel()) {
    f_ = {flat_.uniform("uRect"), flat_.uniform("uScreen"), flat_.uniform("uColor")};
    flat_.use();
    glUniform1i(flat_.uniform("uTexture"), 0);

    // Two triangles over the unit square. drawScreen() gives each picture and text its place and
    // size through uRect.
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    quadVao_.bind();
    quadVertices_.upload(GL_ARRAY_BUFFER, corners, sizeof corners);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

// Uploads a mesh at first use and finds it by its address after that. The Mesh must therefore keep
// its address and contents for as long as the renderer is used.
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
    // Whole triangles only: 8 indices draw as 6. A count of 0 keeps the mesh out of both the items
    // and the occluders.
    slot->count = valid ? static_cast<GLsizei>(m.indices.size() - m.indices.size() % 3) : 0;
    if (!m.vertices.empty()) {
        // The box round all vertices, as middle and half size: corners (0, 0, 0) and (2, 4, 6)
        // give (1, 2, 3) for both. Culling places this box in the world instead of testing
        // vertices.
        Vec3 lo = m.vertices.front().position, hi = lo;
        for (const Vertex& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        slot->center = (lo + hi) * 0.5f;
        slot->extent = (hi - lo) * 0.5f;
    }
    slot->flat = true;
    // A mesh is flat when the three normals of each triangle are equal, and then drawItems() may
    // take the simpler program. Checking `valid` first keeps bad indices from being followed, and
    // i + 2 on the left avoids the wrap that size() - 2 would have on an empty mesh.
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
        // Whether the picture is opaque is found once and kept, as it means reading every pixel.
        // Alpha is the top byte: 0xFF000000 is solid black, 0x80FFFFFF half clear white.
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
        TextPicture picture = rasterizeScreenText(t);
        // A text that gives no picture is cached as well, so it is not rasterized again in each
        // frame.
        c.empty = picture.texture.width == 0;
        c.margin = picture.margin;
        c.texture.upload(picture.texture);
        it = texts_.emplace(std::move(key), std::move(c)).first;
    }
    // Stamped on a hit and on a miss alike; dropUnusedTexts() goes by it. The reference returned
    // holds until that runs, at the end of the frame.
    it->second.lastUsed = frame_;
    return it->second;
}

// Uploads resources ahead of their use for about `budget` seconds and returns true once all are
// done, so it can be called again until then. The clock is not asked before the first one, so even
// a budget of 0 makes progress.
bool Renderer::upload(Runtime& rt, double budget) {
    const auto& meshes = rt.resources().meshes();
    const auto& textures = rt.resources().textures();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(budget);
    for (bool first = true; uploaded_ < meshes.size() + textures.size(); first = false) {
        if (!first && std::chrono::steady_clock::now() >= end) return false;
        // uploaded_ counts through the meshes and then the textures: with 3 meshes, 4 stands for
        // the texture at index 1.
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
    // In frame 10 a text last used in frame 8 stays and one from frame 7 goes.
    for (auto it = texts_.begin(); it != texts_.end();)
        it = frame_ - it->second.lastUsed > 2 ? texts_.erase(it) : std::next(it);
}

void Renderer::clear(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    // glClear heeds the scissor box but not the viewport, so with the scissor test off this
    // blackens the whole surface.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::render(Runtime& rt, int width, int height) {
    glViewport(0, 0, width, height);
    drawFrame(rt, width, height);
}

void Renderer::render(Runtime& rt, const Letterbox& box) {
    const bool bars = !box.covers();
    if (bars) clear(box.outer.width, box.outer.height);
    // A box without area has nothing to draw. Leaving here comes before the scissor test is turned
    // on, so it cannot stay on.
    if (box.width <= 0 || box.height <= 0) return;
    // OpenGL counts from the bottom, the letterbox from the top: a box of height 500 at y 100 in a
    // window 800 high starts at 200.
    const int bottom = box.outer.height - box.y - box.height;
    glViewport(box.x, bottom, box.width, box.height);
    if (bars) {  // scissored, the frame's own clear stays inside its box
        glScissor(box.x, bottom, box.width, box.height);
        glEnable(GL_SCISSOR_TEST);
    }
    // The screen is laid out in the frame's own units, and the viewport scales it to the box.
    drawFrame(rt, box.frame.width, box.frame.height);
    // Left on, it would keep the next frame's clear out of the bars.
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawFrame(Runtime& rt, int width, int height) {
    // Comes before any drawing, as text() stamps its entries with this number.
    ++frame_;
    meshesDrawn_ = 0;
    std::vector<Element> elements = screenElements(rt);
    // An opaque picture over the whole screen (the splash) hides the scene and every element behind it.
    auto front = std::find_if(elements.rbegin(), elements.rend(),
                              [&](const Element& e) { return coversScreen(rt, *e.object, width, height); });
    if (front == elements.rend()) {
        // A frame without height takes the aspect 1 instead of dividing by zero.
        drawScene(rt, height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The base of a reverse iterator is one past its element, so prev gives the covering
        // picture itself. With it at index 3, the elements 0 to 2 go and it stays as the first one
        // drawn.
        elements.erase(elements.begin(), std::prev(front.base()));
    }
    drawScreen(rt, elements, width, height);
    dropUnusedTexts();
}

std::vector<Renderer::Element> Renderer::screenElements(Runtime& rt) const {
    std::vector<Element> elements;
    for (const auto& o : rt.scene().objects()) {
        // An object with both a picture and a text makes one element; drawScreen() draws its two
        // parts.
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
    // Every edge has to reach the border: on a screen 800 wide, a picture from 0 to 799.5 leaves a
    // strip where the scene shows, so it does not count.
    if (!r || r->x > 0 || r->y > 0 || r->x + r->width < static_cast<float>(width) ||
        r->y + r->height < static_cast<float>(height))
        return false;
    // Asked last, since it may have to upload the texture and go through its pixels.
    return texture(o.picture->texture).opaque;
}

void Renderer::drawScene(Runtime& rt, float aspect) {
    const Scene& scene = rt.scene();
    const GameObject* cam = nullptr;
    // The first active camera in scene order is used, any later one is not.
    for (const auto& o : scene.objects())
        if (o->camera && o->activeInHierarchy()) {
            cam = o.get();
            break;
        }
    Color bg = cam ? cam->camera->background : Color(0, 0, 0, 1);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the scene stays black, yet the clear above is done, so the screen's
    // elements have a clean ground.
    if (!cam) return;

    const Camera& lens = *cam->camera;
    const Vec3 eye = cam->position();
    const View v{{eye, cam->forward(), lens.nearPlane, lens.farPlane}, clipMatrix(*cam, aspect)};

    // Lights come first, as gatherItems() needs the spot light to mark the items it reaches.
    const Lights lights = gatherLights(scene, eye);
    const Items items = gatherItems(scene, v, lights);
    setSceneUniforms(v, lights);
    drawItems(items);
}

Mat4 clipMatrix(const GameObject& camera, float aspect) {
    const Camera& lens = *camera.camera;
    // The object must have a camera. The view undoes its position and rotation; its scale plays no
    // part. A point 5 ahead of the camera gets z = 5 here and -5 from the mirroring below, which
    // is where glm's projection looks.
    const Mat4 view = glm::inverse(glm::translate(Mat4(1.0f), camera.position()) * glm::mat4_cast(camera.rotation()));
    // The world is left-handed as seen on screen: z points into it, so the projection mirrors z.
    const Mat4 proj = glm::perspective(glm::radians(lens.verticalFov), aspect, lens.nearPlane, lens.farPlane) *
                      glm::scale(Mat4(1.0f), Vec3(1, 1, -1));
    return proj * view;
}

// Ambient lights add up, the first directional and the first spot light in scene order are taken,
// and the point lights compete by their distance from the eye.
Renderer::Lights Renderer::gatherLights(const Scene& scene, Vec3 eye) {
    Lights L;
    struct Point {
        float distance;
        glm::vec4 pos;
        Vec3 color;
    };
    std::vector<Point> points;
    bool haveKey = false;
    for (const auto& o : scene.objects()) {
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
                if (!L.spot) {
                    L.spot = true;
                    // spotAngle is the whole cone in degrees. At 60 the half angle is 30, cosine
                    // 0.87, and the inner one 18, cosine 0.95. The clamp keeps the half angle
                    // below 90, so the cosines stay positive and in this order.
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
        // The arrays hold kMaxPointLights entries; the farthest lights beyond that are left out.
        if (L.points == kMaxPointLights) break;
        L.pointPos[L.points] = p.pos;
        L.pointColor[L.points] = p.color;
        ++L.points;
    }
    return L;
}

// Collects the faces turned to the eye of opaque, active meshes marked as occluders. The mesh's
// box is used, not its triangles, so such a mesh has to fill its box, or things seen through its
// gaps would vanish.
std::vector<OccludingFace> Renderer::occludingFaces(const Scene& scene, Vec3 eye) {
    std::vector<OccludingFace> faces;
    for (const auto& o : scene.objects()) {
        if (!o->renderer || !o->renderer->occluder || !o->renderer->mesh || !o->activeInHierarchy() ||
            !opaqueMaterial(o->renderer->material))
            continue;
        GpuMesh& gm = mesh(*o->renderer->mesh);
        if (gm.count == 0) continue;
        const Mat4 model = o->localToWorld();
        addFacesTowardEye(model, WorldBox(model, gm.center, gm.extent), eye, faces);
    }
    return faces;
}

Renderer::Items Renderer::gatherItems(const Scene& scene, const View& v, const Lights& lights) {
    const Vec3 eye = v.viewpoint.eye;
    // What lies wholly outside the view cannot show: parked marks behind the camera, the lowered pistol.
    const Frustum frustum(v.viewProj);
    // Gathered before the loop, so an occluder also hides objects that come earlier in the scene.
    const std::vector<OccludingFace> faces = occludingFaces(scene, eye);
    Items items;
    for (const auto& o : scene.objects()) {
        if (!o->renderer || !o->renderer->mesh || !o->activeInHierarchy()) continue;
        GpuMesh& gm = mesh(*o->renderer->mesh);
        if (gm.count == 0) continue;
        Mat4 model = o->localToWorld();
        const WorldBox box(model, gm.center, gm.extent);
        // The view test comes before the one against every face, which costs more.
        if (!frustum.sees(box)) continue;
        if (std::any_of(faces.begin(), faces.end(),
                        [&](const OccludingFace& f) { return v.viewpoint.hiddenBehind(f, box); }))
            continue;
        // Beyond the aim light's range its light is nothing; the program without it gives the same pixels.
        bool spot = lights.spot && box.reaches(lights.spotPos, lights.spotParams.z);
        // model[3] is the translation, the object's origin in the world. A large object is thus
        // sorted by its origin, not by its nearest point.
        Item item{o.get(), &gm, model, glm::length(Vec3(model[3]) - eye), spot};
        if (!opaqueMaterial(o->renderer->material))
            items.transparent.push_back(item);
        else
            items.opaque.push_back(item);
    }
    // Near things first, so the depth test turns away what lies behind them before it is shaded.
    std::stable_sort(items.opaque.begin(), items.opaque.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Blending mixes with what is already drawn, so the farthest goes first. The sort is stable:
    // items at equal distance keep their scene order from frame to frame.
    std::stable_sort(items.transparent.begin(), items.transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    return items;
}

void Renderer::setSceneUniforms(const View& v, const Lights& L) {
    // Uniforms belong to a program, and drawItems() may switch to any of the four, so each gets
    // the frame's values beforehand.
    for (SceneShader* shader : {&unlit_, &flatFaces_, &lit_, &litSpot_}) {
        const SceneShader& u = *shader;
        u.program.use();
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(v.viewProj));
        glUniform3fv(u.eye, 1, glm::value_ptr(v.viewpoint.eye));
        glUniform3fv(u.ambient, 1, glm::value_ptr(L.ambient));
        glUniform3fv(u.keyDir, 1, glm::value_ptr(L.keyDir));
        glUniform3fv(u.keyColor, 1, glm::value_ptr(L.keyColor));
        glUniform3fv(u.spotPos, 1, glm::value_ptr(L.spotPos));
        glUniform3fv(u.spotDir, 1, glm::value_ptr(L.spotDir));
        glUniform3fv(u.spotColor, 1, glm::value_ptr(L.spotColor));
        glUniform3fv(u.spotParams, 1, glm::value_ptr(L.spotParams));
        glUniform1i(u.pointCount, L.points);
        // With no point lights the count of 0 is enough, and the unset arrays are not sent.
        if (L.points > 0) {
            glUniform4fv(u.pointPos, L.points, glm::value_ptr(L.pointPos[0]));
            glUniform3fv(u.pointColor, L.points, glm::value_ptr(L.pointColor[0]));
        }
    }
}

void Renderer::drawItems(const Items& items) {
    repeat_.bind(0);
    // Remembers the program in use, so that a run of items with the same one does not bind it
    // again.
    const SceneShader* current = nullptr;
    auto draw = [&](const Item& i) {
        const MeshRenderer& r = *i.object->renderer;
        // Unlit wins over everything and the aim light over flatness: a flat mesh within reach of
        // that light is drawn by litSpot_.
        const SceneShader& u = r.material.unlit ? unlit_ : i.spot ? litSpot_ : i.mesh->flat ? flatFaces_ : lit_;
        if (current != &u) {
            u.program.use();
            current = &u;
        }
        // The inverse transpose keeps normals upright under uneven scale. Stretched by 2 along x,
        // a slope along (1, -1, 0) turns into (2, -1, 0) and its normal (1, 1, 0) into (0.5, 1,
        // 0), still at a right angle.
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

    // All the state the opaque pass needs is set here, as the screen pass of the frame before
    // changed the depth test, culling and blending.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& i : items.opaque) draw(i);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still hidden by opaque ones through the depth test, but write no
    // depth, so they do not cut one another off.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // thin transparent things (smoke, flames) show from both sides
    for (const Item& i : items.transparent) draw(i);
    // glClear leaves the depth buffer alone while the mask is off, so the next frame would start
    // with old depths.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void Renderer::drawScreen(Runtime& rt, const std::vector<Element>& elements, int width, int height) {
    if (elements.empty()) return;
    // Elements lie over the scene in their drawing order alone, so depth plays no part, and a
    // rectangle may face either way.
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
            // Leaves just the text out; the object's picture is already drawn.
            if (c.empty) continue;
            const Rect rect = *rt.textRect(o);
            clamp_.bind(0);  // pixel for pixel
            c.texture.bind();
            // Whole pixels keep the glyphs sharp; the picture has the measured size and its outline round it.
            const float m = static_cast<float>(c.margin);
            // With rect.x at 10.6 and a margin of 3 the picture starts at 8, so the text inside it
            // starts at 11, a whole pixel.
            const float x = std::round(rect.x) - m, y = std::round(rect.y) - m;
            glUniform4f(f_.rect, x, y, static_cast<float>(c.texture.width()), static_cast<float>(c.texture.height()));
            glUniform4f(f_.color, 1, 1, 1, t.color.a);  // text and outline fade as one
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Reads from the framebuffer bound at the time, so it has to be called before that changes or is
// shown.
std::vector<std::uint32_t> Renderer::readPixels(int width, int height) const {
    std::vector<std::uint32_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Pixels of 4 bytes fill every row to a multiple of 4, so no padding comes between rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<std::uint32_t> flipped(rows.size());
    // OpenGL gives the bottom row first. Of 3 rows, row 0 goes to 2, row 1 stays and row 2 goes to
    // 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<ptrdiff_t>(y) * width, width,
                    flipped.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
    return flipped;
}

}  // namespace engine::sdl
