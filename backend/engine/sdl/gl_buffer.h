/*
 * Creates a buffer name on construction and deletes it on destruction, so a GL context must be
 * current at both; moving hands the name on.
 */
#pragma once
// Owns one OpenGL buffer object.

#include <epoxy/gl.h>

#include <utility>

namespace engine::sdl {

class GlBuffer {
public:
    GlBuffer() { glGenBuffers(1, &id_); }
    ~GlBuffer() {
        if (id_) glDeleteBuffers(1, &id_);
    }
    GlBuffer(GlBuffer&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    // The swap leaves this object's former buffer with the source, whose destructor deletes it.
    GlBuffer& operator=(GlBuffer&& o) noexcept {
        std::swap(id_, o.id_);
        return *this;
    }
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;

    GLuint id() const { return id_; }
    void upload(GLenum target, const void* data, GLsizeiptr bytes, GLenum usage = GL_STATIC_DRAW) const {
        // The buffer stays bound to the target afterwards; as an element array it also becomes
        // part of the bound vertex array.
        glBindBuffer(target, id_);
        glBufferData(target, bytes, data, usage);
    }

private:
    GLuint id_ = 0;
};

}  // namespace engine::sdl
