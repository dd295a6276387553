// The graphics card's copies of textures and meshes: made on first use, dropped after the original, or
// for a texture, once it has gone undrawn for a while.
#pragma once

#include <array>
#include <memory>
#include <optional>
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
    /// Also sends a few bands of the copies being remade (see `Upload::next`).
    void DropUnused();
    /// Sends at once whatever is being sent over several frames, and says whether there was any: what
    /// reads back a frame draws it again then, so that the pixels do not hang on the frame rate.
    bool FinishSending();
    /// Of all copies, those being remade included.
    std::size_t BytesHeld() const;

private:
    /// Which of a texture's levels a copy holds.
    struct Levels {
        /// The finest left off, each halving its size.
        int skipped = 0;
        /// Those held, the first as large as the picture halved `skipped` times.
        int levels = 1;

        /// Just the picture's own level: no coarser one is made of its rows, so any of them may be sent
        /// alone.
        bool OwnLevelOnly() const { return skipped == 0 && levels == 1; }
        /// Those of a copy of `texture`.
        std::size_t Bytes(const Texture& texture) const;
    };
    /// A fuller or leaner copy of a page being sent a few bands a frame, while the one held is drawn.
    struct Remake {
        Name texture;
        Levels levels;
        int sentBands;
    };
    struct Upload {
        std::weak_ptr<const Texture> original;
        Name texture;
        Surface surface;
        Levels levels;
        /// Of `frames`, the last in which it was drawn.
        long lastDrawn = 0;
        /// In a row, in which the draws read fewer levels than it holds.
        int framesOverstocked = 0;
        /// The fewest finest levels left unread in any of those frames: what can be let go after them.
        int unreadThroughout = 0;
        std::optional<Remake> next;
    };

    Upload& Find(const Texture& texture);
    /// Storage for the texture less its `levels.skipped` finest levels, left bound; sets `levels.levels`
    /// to what it holds.
    static Name MakeStorage(const Texture& texture, Levels& levels);
    /// Begins, carries on or gives up remaking a page with `wanted` finest levels left off; true once a
    /// remade copy has taken the held one's place.
    bool Remade(Upload& upload, const Texture& texture, int wanted, int bands);
    /// Sends these rows of the picture to the levels held, band by band. Unless the copy holds just the
    /// picture's own level, they are widened to whole bands: a coarser row needs all the finer rows it is
    /// made from.
    void SendRows(const Texture& texture, int firstRow, int endRow, Levels levels);
    /// Sends `band`, whose rows begin at `firstRow` of a picture of that size, to each level held.
    void SendBand(int width, int height, int firstRow, Levels levels);

    std::unordered_map<const Texture*, Upload> uploads;
    /// Played so far.
    long frames = 0;
    std::vector<Pixel> band;
    std::array<std::vector<Pixel>, 2> halves;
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
