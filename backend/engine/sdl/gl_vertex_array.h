/*
 * Creates a vertex array name and deletes it on destruction, with moves passing the name on so
 * that one object deletes it.
 */
#pragma once
// Owns one OpenGL vertex array object.

#include <epoxy/gl.h>

#include <utility>

namespace engine::sdl {

class GlVertexArray {
public:
    GlVertexArray() { glGenVertexArrays(1, &id_); }
    ~GlVertexArray() {
        if (id_) glDeleteVertexArrays(1, &id_);
    }
    GlVertexArray(GlVertexArray&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlVertexArray& operator=(GlVertexArray&& o) noexcept {
        std::swap(id_, o.id_);
        return *this;
    }
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;

    GLuint id() const { return id_; }
    // Attribute pointers and the element buffer set after this are recorded in this array until
    // another is bound.
    void bind() const { glBindVertexArray(id_); }

private:
    GLuint id_ = 0;
};

}  // namespace engine::sdl
