#pragma once
// Owns one OpenGL framebuffer with colour and depth storage of a fixed size: a frame drawn at its own
// size whatever the window's is. Bound while it lives; the window's framebuffer is bound again after.

#include <epoxy/gl.h>

namespace engine::sdl {

class GlFramebuffer {
public:
    GlFramebuffer(int width, int height) {
        glGenFramebuffers(1, &id_);
        glGenRenderbuffers(2, storage_);
        glBindRenderbuffer(GL_RENDERBUFFER, storage_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, storage_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, id_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, storage_[1]);
    }
    ~GlFramebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &id_);
        glDeleteRenderbuffers(2, storage_);
    }
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    bool complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLuint id_ = 0;
    GLuint storage_[2] = {0, 0};
};

}  // namespace engine::sdl
