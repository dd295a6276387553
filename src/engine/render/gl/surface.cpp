/*
 * Creates framebuffers with their attachments, and copies or reads back their colour. Both
 * constructors bind the new framebuffer, attach to it, check it, and leave it bound, so a caller
 * in the middle of other drawing has to restore its own binding.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/graphics.h"

namespace mibbo::gl {
namespace {

constexpr int kSamples = 4;

// Attaches to whichever framebuffer is bound. The caller must keep the returned name for as long
// as the attachment is needed; 0 samples gives plain storage.
Name Attach(GLenum attachment, GLenum format, int width, int height, int samples) {
    Name buffer(Name::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace

Surface::Surface(int width, int height, bool multisampled, bool depth)
    : width(width),
      height(height),
      multisampled(multisampled),
      depth(depth),
      framebuffer(Name::Kind::Framebuffer) {
    Bind();
    // Shared by colour and stencil, since a framebuffer whose attachments differ in sample count
    // is incomplete.
    const int samples = multisampled ? kSamples : 0;
    if (multisampled) {
        color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    } else {
        color = Name(Name::Kind::Texture);
        colorTexture = color.Id();
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        // Drawn pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    }
    depthStencil = depth ? Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples)
                         : Attach(GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, width, height, samples);
    CheckComplete();
}

// Borrows the texture: `color` stays empty, so the texture's owner must outlive this surface's
// use.
Surface::Surface(const Name& texture, int width, int height)
    : width(width), height(height), colorTexture(texture.Id()), framebuffer(Name::Kind::Framebuffer) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    CheckComplete();
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
}

// Blitting from a multisampled surface resolves it. Afterwards drawing goes to `other`, and a
// scissor left set would clip the copy.
void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer.Id());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Waits for the drawing to finish. OpenGL refuses this on a multisampled surface, which has to be
// copied to a plain one first.
Bitmap Surface::Read() const {
    Bitmap bitmap(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// Judges the bound framebuffer, so it must run while this surface is still bound.
void Surface::CheckComplete() const {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError(fmt::format("OpenGL cannot draw at {}x{}", width, height));
    }
}

}  // namespace mibbo::gl
