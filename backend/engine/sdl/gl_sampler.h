/*
 * Creates a sampler with fixed wrap and filter settings, which override the texture's own on any
 * unit it is bound to.
 */
#pragma once
// Owns one OpenGL sampler object: how a texture is filtered and wrapped where it is drawn.

#include <epoxy/gl.h>

#include <utility>

namespace engine::sdl {

class GlSampler {
public:
    GlSampler(GLint wrap, bool mipmaps) {
        glGenSamplers(1, &id_);
        glSamplerParameteri(id_, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(id_, GL_TEXTURE_WRAP_T, wrap);
        // With mipmaps, shrinking reads the single nearest level, so the texture needs its full
        // chain of levels; enlarging has no mipmap modes.
        glSamplerParameteri(id_, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glSamplerParameteri(id_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    ~GlSampler() {
        if (id_) glDeleteSamplers(1, &id_);
    }
    GlSampler(GlSampler&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlSampler& operator=(GlSampler&& o) noexcept {
        std::swap(id_, o.id_);
        return *this;
    }
    GlSampler(const GlSampler&) = delete;
    GlSampler& operator=(const GlSampler&) = delete;

    // The unit is a plain index, 0 for the first, not GL_TEXTURE0.
    void bind(GLuint unit = 0) const { glBindSampler(unit, id_); }

private:
    GLuint id_ = 0;
};

}  // namespace engine::sdl
