#pragma once
// Draws a run's scene with OpenGL 3.3 core into the bound framebuffer: every active mesh renderer seen by
// the first active camera (opaque first, then transparent ones back to front), then the screen pictures
// and texts by depth. What cannot show is skipped: objects wholly outside the view or wholly behind an
// occluder's face, and everything behind an opaque picture that covers the screen.
// Needs a current context. Serves one run, since it keeps its GPU copies of that run's content by address:
// a picture or mesh is copied on first use, so content changes by pointing a material at another picture,
// never by redrawing one in place.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"
#include "engine/sdl/gl_buffer.h"
#include "engine/sdl/gl_program.h"
#include "engine/sdl/gl_sampler.h"
#include "engine/sdl/gl_texture.h"
#include "engine/sdl/gl_vertex_array.h"
#include "engine/sdl/window_geometry.h"

namespace engine::sdl {

struct OccludingFace;

// Where `camera` (an object with a camera) draws the world on a frame of `aspect`, width over height: its
// view and perspective as one clip matrix.
Mat4 clipMatrix(const GameObject& camera, float aspect);

class Renderer {
public:
    Renderer();  // throws std::runtime_error when the shaders cannot be built

    void render(Runtime& rt, int width, int height);
    // The frame scaled into its letterbox in a framebuffer of the box's outer size, the bars black.
    void render(Runtime& rt, const Letterbox& box);
    void clear(int width, int height);  // only the background, for comparison
    // Copies the run's pictures and meshes to the GPU ahead of their first showing, so that none holds up
    // the frame that first shows it (a series' start, the results panel): as many as fit in `budget`
    // seconds, at least one. True once all are there.
    bool upload(Runtime& rt, double budget = 1e9);
    // The bound framebuffer's pixels as RGBA rows, top row first.
    std::vector<std::uint32_t> readPixels(int width, int height) const;

    int meshesDrawn() const { return meshesDrawn_; }  // by the last render: what culling left

    // The nearest point lights that light a frame; the scene shaders are built with room for this many.
    static constexpr int kMaxPointLights = 8;

private:
    struct GpuMesh {
        GlVertexArray vao;
        GlBuffer vertices, indices;
        GLsizei count = 0;
        Vec3 center{0}, extent{0};  // the box around it in its own frame, half sizes
        bool flat = false;          // every triangle has one normal at its three corners
    };
    struct GpuTexture {
        explicit GpuTexture(const Texture& t) : gl(t) {}
        GlTexture gl;
        bool opaque = true;  // every pixel has full alpha
    };
    struct CachedText {
        GlTexture texture;
        bool empty = false;  // nothing to draw: no font, or only line breaks
        int margin = 0;      // of its outline, round the measured rectangle
        long lastUsed = 0;
    };
    // A program for scene objects with its uniforms; -1 for those its look leaves out.
    struct SceneShader {
        explicit SceneShader(const char* defines);
        GlProgram program;
        GLint model, viewProj, normalMatrix, uvScale, color, eye, ambient, keyDir, keyColor, spotPos, spotDir,
            spotColor, spotParams, pointCount, pointPos, pointColor;
    };
    struct Element {
        const GameObject* object;
        float depth;
    };
    struct Lights;
    struct View;
    struct Item;
    struct Items;

    GpuMesh& mesh(const Mesh& m);
    GpuTexture& texture(const Texture* t);
    CachedText& text(const ScreenText& t);
    std::vector<Element> screenElements(Runtime& rt) const;
    bool coversScreen(Runtime& rt, const GameObject& o, int width, int height);
    void drawFrame(Runtime& rt, int width, int height);
    void drawScene(Runtime& rt, float aspect);
    static Lights gatherLights(const Scene& scene, Vec3 eye);
    std::vector<OccludingFace> occludingFaces(const Scene& scene, Vec3 eye);
    Items gatherItems(const Scene& scene, const View& v, const Lights& lights);
    void setSceneUniforms(const View& v, const Lights& lights);
    void drawItems(const Items& items);
    void drawScreen(Runtime& rt, const std::vector<Element>& elements, int width, int height);
    void dropUnusedTexts();

    SceneShader unlit_, flatFaces_, lit_, litSpot_;
    GlProgram flat_;
    GlSampler repeat_, clampMipmapped_, clamp_;
    GlVertexArray quadVao_;
    GlBuffer quadVertices_;
    GpuTexture white_;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const Texture*, std::unique_ptr<GpuTexture>> textures_;
    std::unordered_map<std::string, CachedText> texts_;
    long frame_ = 0;
    int meshesDrawn_ = 0;
    size_t uploaded_ = 0;  // of the run's meshes, then its pictures

    struct FlatUniforms {
        GLint rect, screen, color;
    } f_{};
};

}  // namespace engine::sdl
