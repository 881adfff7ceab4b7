/*
 * Builds a shader program from two sources and answers uniform lookups from a cache. The
 * constructor compiles the vertex stage, then the fragment stage, and links them; a failure at any
 * step frees the GL objects made so far and throws with the driver's log.
 */
#include "engine/sdl/gl_program.h"

#include <stdexcept>
#include <vector>

namespace engine::sdl {

namespace {
GLuint compile(GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // A driver may report a log length of 0; the one zero byte kept then still makes
        // log.data() a valid, empty string.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return s;
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is a bare name with no owner, so it would leak if the fragment stage
        // threw.
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetProgramInfoLog(id_, len, nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program must be deleted here.
        glDeleteProgram(id_);
        id_ = 0;
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GLint GlProgram::uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name.c_str());
    // A location of -1 is cached too, so an unknown name asks the driver only once.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace engine::sdl
