/*
 * Creates and deletes the OpenGL object behind a `Name`, its kind choosing the call; both need the
 * object's context to be current on the calling thread.
 */
#include "engine/render/gl/name.h"

#include <GLES3/gl3.h>

namespace mibbo::gl {

Name::Name(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    }
}

Name::~Name() {
    // Zero means default-constructed or moved from: there is nothing to delete, and no context is
    // needed.
    if (id == 0) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    }
}

}  // namespace mibbo::gl
