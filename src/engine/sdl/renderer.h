#pragma once
// Draws a run's scene with OpenGL 3.3 core into the bound framebuffer: every active mesh renderer seen by
// the first active camera (opaque first, then transparent ones back to front), then the screen pictures
// and texts by depth. Needs a current context; serves one run, since it keeps its GPU copies of that run's
// content by address: a picture or mesh is copied on first use, so content changes by pointing a material
// at another picture, never by redrawing one in place.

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

namespace engine::sdl {

class Renderer {
public:
    Renderer();  // throws std::runtime_error when the shaders cannot be built

    void render(Runtime& rt, int width, int height);
    void clear(int width, int height);  // only the background, for comparison
    // The bound framebuffer's pixels as RGBA rows, top row first.
    std::vector<std::uint32_t> readPixels(int width, int height) const;

    static constexpr int kMaxPointLights = 8;

private:
    struct GpuMesh {
        GlVertexArray vao;
        GlBuffer vertices, indices;
        GLsizei count = 0;
    };
    struct CachedText {
        GlTexture texture;
        bool empty = false;  // nothing to draw: no font, or only line breaks
        long lastUsed = 0;
    };
    struct Lights;

    GpuMesh& mesh(const Mesh& m);
    GlTexture& texture(const Texture* t);
    CachedText& text(const ScreenText& t);
    void drawScene(Runtime& rt, float aspect);
    void drawScreen(Runtime& rt, int width, int height);
    void dropUnusedTexts();

    GlProgram lit_, flat_;
    GlSampler repeat_, clamp_;
    GlVertexArray quadVao_;
    GlBuffer quadVertices_;
    GlTexture white_;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const Texture*, std::unique_ptr<GlTexture>> textures_;
    std::unordered_map<std::string, CachedText> texts_;
    long frame_ = 0;

    struct LitUniforms {
        GLint model, viewProj, normalMatrix, uvScale, color, unlit, eye, ambient, keyDir, keyColor, spotPos, spotDir,
            spotColor, spotParams, pointCount, pointPos, pointColor;
    } u_{};
    struct FlatUniforms {
        GLint rect, screen, color;
    } f_{};
};

}  // namespace engine::sdl
