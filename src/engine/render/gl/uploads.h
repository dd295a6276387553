// The graphics card's copies of textures and meshes: made on first use, dropped after the original.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/name.h"
#include "engine/render/gl/surface.h"
#include "engine/render/packed_image.h"

namespace mibbo::gl {

class TextureUploads final {
public:
    /// Brings the copy up to date first.
    void Bind(const Texture& texture);
    /// To draw into a target texture, or read it.
    const Surface& SurfaceOf(const Texture& target);
    void DropUnused();

private:
    struct Upload {
        std::weak_ptr<const Texture> original;
        Name texture;
        Surface surface;
        /// The finest levels left off, each halving its size.
        int skipped = 0;
        /// In a row, in which the draws read fewer levels than it holds.
        int framesOverstocked = 0;
    };

    Upload& Find(const Texture& texture);
    void SendRows(const Texture& texture, int firstRow, int endRow);
    void SendBands(const PackedImage& image);
    void SendHalved(const Texture& texture, int halvings);

    std::unordered_map<const Texture*, Upload> uploads;
    std::vector<Pixel> band;
};

class MeshUploads final {
public:
    struct Upload {
        std::weak_ptr<const Mesh> original;
        Name layout{Name::Kind::VertexArray};
        Name rest{Name::Kind::Buffer};
        Name paint{Name::Kind::Buffer};
        Name indices{Name::Kind::Buffer};
        bool showsPose = false;
        bool uvsRepeat = false;
    };

    /// Readies the mesh for drawing: at rest, or else with the positions and normals of `posed`.
    const Upload& Bind(const std::shared_ptr<const Mesh>& mesh, std::span<const PosedVertex> posed);
    void DropUnused();

private:
    std::unordered_map<const Mesh*, Upload> uploads;
    Name pose{Name::Kind::Buffer};
};

/// Feeds `attribute` from the bound array buffer.
void SetFloatAttribute(unsigned attribute, int count, std::size_t stride, std::size_t offset);
void SetByteAttribute(unsigned attribute, std::size_t stride, std::size_t offset);

}  // namespace mibbo::gl
