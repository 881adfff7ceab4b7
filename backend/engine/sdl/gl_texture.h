/*
 * Keeps a GL texture together with the size last uploaded to it. Upload may be called again to
 * replace the picture, and a picture without enough pixels becomes a single white texel, so the
 * texture can still be drawn.
 */
#pragma once
// Owns one OpenGL 2D texture, filled from an engine picture (row 0 at the bottom, as GL reads it).

#include <epoxy/gl.h>

#include <utility>

#include "engine/resources.h"

namespace engine::sdl {

class GlTexture {
public:
    GlTexture() { glGenTextures(1, &id_); }
    explicit GlTexture(const Texture& t) : GlTexture() { upload(t); }
    ~GlTexture() {
        if (id_) glDeleteTextures(1, &id_);
    }
    GlTexture(GlTexture&& o) noexcept : id_(std::exchange(o.id_, 0)), width_(o.width_), height_(o.height_) {}
    GlTexture& operator=(GlTexture&& o) noexcept {
        std::swap(id_, o.id_);
        std::swap(width_, o.width_);
        std::swap(height_, o.height_);
        return *this;
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void upload(const Texture& t) {
        static const std::uint32_t kWhite = 0xFFFFFFFFu;
        // The product is taken in size_t, as two large int sides could overflow. A 4 by 4 picture
        // with 15 pixels counts as empty, since GL would read past its end.
        bool empty = t.width <= 0 || t.height <= 0 ||
                     t.pixels.size() < static_cast<size_t>(t.width) * static_cast<size_t>(t.height);
        width_ = empty ? 1 : t.width;
        height_ = empty ? 1 : t.height;
        // This binds on whichever unit is active and leaves the texture bound there.
        glBindTexture(GL_TEXTURE_2D, id_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     empty ? &kWhite : t.pixels.data());
        // The smaller levels are derived from level 0, so they must be made again after each
        // upload.
        glGenerateMipmap(GL_TEXTURE_2D);
    }

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Here the unit is the enum, GL_TEXTURE0 + n, and it stays the active one.
    void bind(GLenum unit = GL_TEXTURE0) const {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, id_);
    }

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::sdl
