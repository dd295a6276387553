#include "engine/render/gl/uploads.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/assets/mesh.h"
#include "engine/render/gl/programs.h"
#include "engine/render/packed_image.h"
#include "engine/render/texture.h"

namespace mibbo::gl {
namespace {

/// More halvings than this would mix neighbours in an atlas.
constexpr int kMaxLevels = 3;
/// Ten seconds at the usual frame rate: longer than a control's beckoning loop, and than a panel that is
/// shut and opened again is usually away.
constexpr int kFramesBeforeLettingGo = 600;
/// Of a page's bands of rows, sent in a frame while it is remade: the kit's fuller page then takes
/// about a tenth of a second, and no frame more than a few milliseconds.
constexpr int kBandsPerFrame = 8;

/// Of the bands of `PackedImage`, those that hold some of these first rows.
int BandsIn(int rows) {
    return (rows + PackedImage::kBandRows - 1) / PackedImage::kBandRows;
}

/// Of the finest levels, those a copy may leave off: the coarsest is always held.
int LevelsToLeaveOff(const Texture& texture) {
    return std::min(texture.UnreadLevels(), kMaxLevels - 1);
}

struct PaintVertex {
    VertexColor color{255, 255, 255, 255};
    VertexFinish finish;
    Vec2 uv{0};
};

template <typename T>
void Fill(GLenum target, const Name& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void SetShapeAttributes() {
    SetFloatAttribute(kPosition, 3, sizeof(PosedVertex), offsetof(PosedVertex, position));
    SetFloatAttribute(kNormal, 3, sizeof(PosedVertex), offsetof(PosedVertex, normal));
}

void Send(const Mesh& mesh, MeshUploads::Upload& upload) {
    std::vector<PosedVertex> rest(mesh.positions.size());
    std::vector<PaintVertex> paint(mesh.positions.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        rest[i] = {mesh.positions[i], mesh.normals.empty() ? Vec3{0, 1, 0} : mesh.normals[i]};
        if (!mesh.colors.empty()) paint[i].color = mesh.colors[i];
        if (!mesh.finishes.empty()) paint[i].finish = mesh.finishes[i];
        if (!mesh.uvs.empty()) paint[i].uv = mesh.uvs[i];
    }
    // A picture that merely ends inside its surface is clamped; one that is meant to tile goes on.
    upload.uvsRepeat = std::ranges::any_of(
        mesh.uvs, [](Vec2 uv) { return std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f)) > 0.75f; });

    glBindVertexArray(upload.layout.Id());
    Fill<PosedVertex>(GL_ARRAY_BUFFER, upload.rest, rest, GL_STATIC_DRAW);
    SetShapeAttributes();
    Fill<PaintVertex>(GL_ARRAY_BUFFER, upload.paint, paint, GL_STATIC_DRAW);
    SetByteAttribute(kColor, sizeof(PaintVertex), offsetof(PaintVertex, color));
    SetByteAttribute(kFinish, sizeof(PaintVertex), offsetof(PaintVertex, finish));
    SetFloatAttribute(kUv, 2, sizeof(PaintVertex), offsetof(PaintVertex, uv));
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, upload.indices, mesh.indices, GL_STATIC_DRAW);
}

void Send(const void* pixels, int width, int firstRow, int rowCount, int level = 0) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Halfway, rounded up, as a software rasteriser's filter takes the mean of two texels: where a level's
/// sides are even, it comes out as glGenerateMipmap made it there.
int Mean(int a, int b) {
    return (a + b + 1) >> 1;
}

/// Makes the rows of the next level that `rows` alone cover: each pixel the mean of the two by two above
/// it, blended pair by pair along the rows and then the two blends. Where a side of the level is odd, its
/// last row or column is left out, as the next level has no pixel for it; where that side is a single
/// pixel, that row or column counts twice. `firstRow` is even, and so is the count of rows unless they end
/// the level.
void Halve(std::span<const Pixel> rows, int width, int firstRow, int levelHeight, std::vector<Pixel>& half) {
    const int rowCount = static_cast<int>(rows.size()) / width;
    const int halfWidth = std::max(1, width / 2);
    const int endRow =
        firstRow + rowCount == levelHeight ? std::max(1, levelHeight / 2) : (firstRow + rowCount) / 2;
    half.resize(static_cast<std::size_t>(std::max(0, endRow - firstRow / 2) * halfWidth));
    for (int y = firstRow / 2; y < endRow; ++y) {
        const Pixel* top =
            rows.data() + static_cast<std::ptrdiff_t>(std::min(2 * y, levelHeight - 1) - firstRow) * width;
        const Pixel* bottom =
            rows.data() +
            static_cast<std::ptrdiff_t>(std::min(2 * y + 1, levelHeight - 1) - firstRow) * width;
        Pixel* out = half.data() + static_cast<std::ptrdiff_t>(y - firstRow / 2) * halfWidth;
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x;
            const int right = std::min(2 * x + 1, width - 1);
            for (std::size_t c = 0; c < 4; ++c) {
                out[x][c] = static_cast<std::uint8_t>(
                    Mean(Mean(top[left][c], top[right][c]), Mean(bottom[left][c], bottom[right][c])));
            }
        }
    }
}

void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Nearly all are wholly opaque or wholly clear.
        if (pixel[3] != 255) pixel = pixel[3] == 0 ? Pixel{} : Premultiplied(pixel);
    }
}

}  // namespace

void SetFloatAttribute(unsigned attribute, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetByteAttribute(unsigned attribute, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void TextureUploads::Bind(const Texture& texture) {
    Upload& upload = Find(texture);
    upload.lastDrawn = frames;
    glBindTexture(GL_TEXTURE_2D, upload.texture.Id());
    const Texture::Rows rows = texture.TakeEditedRows();
    if (rows.first >= rows.end) return;
    if (upload.next) upload.next->sentBands = 0;  // What it was sent is out of date.
    SendRows(texture, rows.first, rows.end, upload.levels);
}

const Surface& TextureUploads::SurfaceOf(const Texture& target) {
    return Find(target).surface;
}

// The picture itself keeps its pixels, or the packed form they are sent from, so the card's copy of one
// that nothing has drawn for a while is let go, to be sent again should it be drawn: a panel that was
// closed, a film's set under the film, the mask between scenes. A window in the background plays no
// frames, so it finds all it held when it returns. A target's pixels exist only on the card, and are kept.
void TextureUploads::DropUnused() {
    ++frames;
    bool letGo = false;
    for (auto entry = uploads.begin(); entry != uploads.end();) {
        Upload& upload = entry->second;
        const std::shared_ptr<const Texture> texture = upload.original.lock();
        const bool undrawn = texture && texture->Format() != TextureFormat::Target &&
                             frames - upload.lastDrawn > kFramesBeforeLettingGo;
        if (!texture || undrawn) {
            letGo |= undrawn;
            entry = uploads.erase(entry);
            continue;
        }
        if (texture->sendsReadLevelsOnly) {
            const int unread = LevelsToLeaveOff(*texture);
            texture->ForgetDraws();
            if (unread > upload.levels.skipped) {
                upload.unreadThroughout =
                    upload.framesOverstocked == 0 ? unread : std::min(upload.unreadThroughout, unread);
                ++upload.framesOverstocked;
            } else {
                upload.framesOverstocked = 0;
            }
            Remade(upload, *texture, unread, kBandsPerFrame);
        }
        ++entry;
    }
    // The allocator would otherwise keep the space for good, in the middle of its heap.
    if (letGo) malloc_trim(0);
}

bool TextureUploads::FinishSending() {
    bool finished = false;
    for (auto& [key, upload] : uploads) {
        const std::shared_ptr<const Texture> texture = upload.original.lock();
        if (texture && texture->sendsReadLevelsOnly)
            finished |= Remade(upload, *texture, LevelsToLeaveOff(*texture), std::numeric_limits<int>::max());
    }
    return finished;
}

// Sending a whole page and making its levels takes longer than a frame, so a page is remade into a
// texture of its own that nothing draws yet, a few bands a frame, and takes the held one's place when
// whole. Meanwhile a panel that reads a level the held copy lacks shows it a little soft.
bool TextureUploads::Remade(Upload& upload, const Texture& texture, int wanted, int bands) {
    // A draw that reads a level left off wants it back at once; levels unread are let go only after a
    // while, so that a panel that comes and goes does not have the page sent each time, and only those
    // unread all that while: a panel that pulses across a coarser level would otherwise have the leaner
    // copy begun again every frame, and never finished.
    int target = upload.levels.skipped;
    if (wanted < upload.levels.skipped) {
        target = wanted;
    } else if (upload.framesOverstocked > kFramesBeforeLettingGo) {
        target = upload.unreadThroughout;
    }
    // A fuller copy under way is finished though its reader skips a frame, as one that pulses across the
    // level does: begun again each time, it would be sent over and over, and never drawn.
    if (upload.next && upload.next->levels.skipped < upload.levels.skipped)
        target = std::min(target, upload.next->levels.skipped);
    if (upload.next && upload.next->levels.skipped != target) upload.next.reset();
    if (target == upload.levels.skipped) return false;
    if (!upload.next) {
        Levels levels{.skipped = target};
        Name storage = MakeStorage(texture, levels);
        upload.next = Remake{std::move(storage), levels, 0};
    }

    Remake& next = *upload.next;
    const int bandCount = BandsIn(texture.Height());
    glBindTexture(GL_TEXTURE_2D, next.texture.Id());
    for (; next.sentBands < bandCount && bands > 0; ++next.sentBands, --bands) {
        const int first = next.sentBands * PackedImage::kBandRows;
        SendRows(texture, first, std::min(texture.Height(), first + PackedImage::kBandRows), next.levels);
    }
    if (next.sentBands < bandCount) return false;
    // Draws already made with the held one still see it: OpenGL frees it only after them.
    upload.texture = std::move(next.texture);
    upload.levels = next.levels;
    upload.framesOverstocked = 0;
    upload.next.reset();
    return true;
}

std::size_t TextureUploads::Levels::Bytes(const Texture& texture) const {
    std::size_t bytes = 0;
    for (int level = skipped; level < skipped + levels; ++level)
        bytes += static_cast<std::size_t>(std::max(1, texture.Width() >> level)) *
                 static_cast<std::size_t>(std::max(1, texture.Height() >> level)) * sizeof(Pixel);
    return bytes;
}

std::size_t TextureUploads::BytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [texture, upload] : uploads) {
        if (upload.original.expired()) continue;
        bytes += upload.levels.Bytes(*texture);
        if (upload.next) bytes += upload.next->levels.Bytes(*texture);
    }
    return bytes;
}

TextureUploads::Upload& TextureUploads::Find(const Texture& texture) {
    Upload& upload = uploads[&texture];
    if (!upload.original.expired()) return upload;

    // The first time, with what the draws read, at once: there is nothing else to draw.
    Levels levels{.skipped = LevelsToLeaveOff(texture)};
    upload = {texture.weak_from_this(), MakeStorage(texture, levels), {}, levels, frames};
    if (texture.Format() == TextureFormat::Target) {
        // This may happen in the middle of drawing to some other surface.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        const std::vector<Pixel> clear(static_cast<std::size_t>(texture.Width() * texture.Height()));
        Send(clear.data(), texture.Width(), 0, texture.Height());
        upload.surface = Surface(upload.texture, texture.Width(), texture.Height());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    texture.TakeEditedRows();
    SendRows(texture, 0, texture.Height(), levels);
    return upload;
}

Name TextureUploads::MakeStorage(const Texture& texture, Levels& levels) {
    Name name(Name::Kind::Texture);
    const int width = std::max(1, texture.Width() >> levels.skipped);
    const int height = std::max(1, texture.Height() >> levels.skipped);
    const auto longestSide = static_cast<unsigned>(std::max(width, height));
    levels.levels = texture.mipmapped && texture.Format() != TextureFormat::Target
                        ? std::min(kMaxLevels - levels.skipped, static_cast<int>(std::bit_width(longestSide)))
                        : 1;
    glBindTexture(GL_TEXTURE_2D, name.Id());
    glTexStorage2D(GL_TEXTURE_2D, levels.levels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Every format becomes premultiplied RGBA: filtering then leaves no fringe, and a software
// rasteriser has one kind of sampler to compile. A packed picture is unpacked a band at a time, so the
// whole of it is never in memory at once.
void TextureUploads::SendRows(const Texture& texture, int firstRow, int endRow, Levels levels) {
    if (texture.Format() == TextureFormat::Target) return;
    if (!levels.OwnLevelOnly()) {
        // So that every row of the coarser levels is made from rows that are all sent again.
        firstRow -= firstRow % PackedImage::kBandRows;
        endRow = std::min(texture.Height(), BandsIn(endRow) * PackedImage::kBandRows);
    }
    const int width = texture.Width();
    const std::uint8_t* source =
        texture.Packed() ? nullptr : texture.Pixels().data() + firstRow * width * texture.BytesPerPixel();
    if (texture.Format() == TextureFormat::Opaque && levels.OwnLevelOnly()) {
        return Send(source, width, firstRow, endRow - firstRow);
    }

    for (int row = firstRow; row < endRow; row += PackedImage::kBandRows) {
        const int rowCount = std::min(PackedImage::kBandRows, endRow - row);
        if (const PackedImage* packed = texture.Packed()) {
            // Only a whole picture stays packed: an edit unpacks it, so its rows come in whole bands.
            packed->UnpackBand(row / PackedImage::kBandRows, band);
        } else if (texture.Format() == TextureFormat::Alpha) {
            band.resize(static_cast<std::size_t>(rowCount * width));
            for (Pixel& pixel : band) pixel.fill(*source++);
        } else {
            band.resize(static_cast<std::size_t>(rowCount * width));
            std::memcpy(band.data(), source, band.size() * sizeof(Pixel));
            source += band.size() * sizeof(Pixel);
        }
        if (texture.Format() == TextureFormat::Rgba) Premultiply(band);
        SendBand(width, texture.Height(), row, levels);
    }
}

// The coarser levels are made here rather than by glGenerateMipmap, which a software rasteriser does
// with a copying program of its own that it compiles again in every run: a tenth of a second before the
// first picture. A band makes whole rows of each level, so no level needs room for the whole picture,
// and a copy that leaves off the finest levels halves past them without ever holding them.
void TextureUploads::SendBand(int width, int height, int firstRow, Levels levels) {
    static_assert(PackedImage::kBandRows % (1 << (kMaxLevels - 1)) == 0);
    std::span<const Pixel> rows = band;
    for (int level = -levels.skipped;; ++level) {
        if (level >= 0) Send(rows.data(), width, firstRow, static_cast<int>(rows.size()) / width, level);
        if (level + 1 == levels.levels) return;
        std::vector<Pixel>& made = halves[static_cast<std::size_t>(level + levels.skipped) % 2];
        Halve(rows, width, firstRow, height, made);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        firstRow /= 2;
        if (made.empty()) return;
        rows = made;
    }
}

const MeshUploads::Upload& MeshUploads::Bind(const std::shared_ptr<const Mesh>& mesh,
                                             std::span<const PosedVertex> posed) {
    Upload& upload = uploads[mesh.get()];
    if (upload.original.expired()) {
        upload.original = mesh;
        Send(*mesh, upload);
    }
    glBindVertexArray(upload.layout.Id());
    if (!posed.empty()) {
        Fill(GL_ARRAY_BUFFER, pose, posed, GL_STREAM_DRAW);
        SetShapeAttributes();
    } else if (upload.showsPose) {
        glBindBuffer(GL_ARRAY_BUFFER, upload.rest.Id());
        SetShapeAttributes();
    }
    upload.showsPose = !posed.empty();
    return upload;
}

void MeshUploads::DropUnused() {
    std::erase_if(uploads, [](const auto& entry) { return entry.second.original.expired(); });
}

}  // namespace mibbo::gl
