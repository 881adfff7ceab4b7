#pragma once
// Owns one linked OpenGL shader program; its uniforms are looked up by name once and kept.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine::sdl {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const std::string& name);  // -1 for a name the program does not use

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::sdl
