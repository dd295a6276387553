#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <deque>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/surface.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/graphics.h"

namespace mibbo {
struct Lighting;
}

namespace mibbo::gl {

/// Turns draw lists into OpenGL calls. Between calls no scissor is set and all buffers are writable.
class Painter final {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Directs what follows to `area` (pixels from the bottom left) of a surface, and clears the
    /// depth and stencil there, and the colour if one is given.
    void Open(const Surface& surface, const Rect& area, std::optional<Color> clear);
    void Draw(DrawList& list, const Lighting& lighting, DrawStats& stats);
    /// Shows a frame that is not multisampled in `area` of the window, right way up, with black around it.
    void Present(const Surface& frame, const Rect& area);

    const Surface& SurfaceOf(const Texture& target) { return textures.SurfaceOf(target); }
    void DropUnused();
    bool FinishSending() { return textures.FinishSending(); }
    std::size_t TextureBytesHeld() const { return textures.BytesHeld(); }

private:
    void SendFlatTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    void DrawFlat(const DrawList::Step& step, Uniforms uniforms);
    void DrawMesh(const MeshDraw& draw, std::span<const DrawList::IndexRange> ranges, Uniforms uniforms);
    void FlushPart();
    void Scissor(const std::optional<Rect>& area) const;
    void Use(Program::Kind kind, const Uniforms& uniforms);

    TextureUploads textures;
    MeshUploads meshes;
    std::array<std::optional<Program>, Program::kKindCount> programs;
    Name flatLayout{Name::Kind::VertexArray};
    Name flatVertices{Name::Kind::Buffer};
    Name flatIndices{Name::Kind::Buffer};
    int surfaceHeight = 0;
    /// The parts flushed whose drawing may not be done, oldest first.
    std::deque<GLsync> partsInFlight;
};

}  // namespace mibbo::gl
