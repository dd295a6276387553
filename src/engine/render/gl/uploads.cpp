#include "engine/render/gl/uploads.h"

#include <GLES3/gl3.h>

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
/// Ten seconds at the usual frame rate: longer than a control's beckoning loop.
constexpr int kFramesBeforeLettingGo = 600;
/// Of a page's bands of rows, sent in a frame while it is remade: the kit's fuller page then takes
/// about a tenth of a second, and no frame more than a few milliseconds.
constexpr int kBandsPerFrame = 8;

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

void Send(const void* pixels, int width, int firstRow, int rowCount) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Nearly all are wholly opaque or wholly clear.
        if (pixel[3] != 255) pixel = pixel[3] == 0 ? Pixel{} : Premultiplied(pixel);
    }
}

/// Halves rounding up, as a sampler blends two texels at the point between them.
int Between(int first, int second) {
    return (first + second + 1) / 2;
}

/// Blends each square of four into one, in place: the two pairs along its rows, then the two blends, as a
/// sampler filtering at their shared corner does. glGenerateMipmap commonly makes levels that way, and a
/// page sent halved then shows just as it did sent whole. An odd last row or column is dropped, as it is
/// from a texture's next level. A single row or column is kept, halved along the other side only.
void Halve(std::vector<Pixel>& pixels, int& width, int& rows) {
    const int halfWidth = std::max(1, width / 2);
    const int halfRows = rows == 1 ? 1 : rows / 2;
    const int stepX = width > 1 ? 1 : 0;
    const int stepY = rows > 1 ? width : 0;
    for (int y = 0; y < halfRows; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const std::size_t corner = static_cast<std::size_t>(2 * y * width + 2 * x);
            const Pixel& a = pixels[corner];
            const Pixel& b = pixels[corner + stepX];
            const Pixel& c = pixels[corner + stepY];
            const Pixel& d = pixels[corner + stepY + stepX];
            Pixel& out = pixels[static_cast<std::size_t>(y * halfWidth + x)];
            for (int channel = 0; channel < 4; ++channel)
                out[channel] = static_cast<std::uint8_t>(
                    Between(Between(a[channel], b[channel]), Between(c[channel], d[channel])));
        }
    }
    width = halfWidth;
    rows = halfRows;
    pixels.resize(static_cast<std::size_t>(width * rows));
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
    glBindTexture(GL_TEXTURE_2D, upload.texture.Id());
    const Texture::Rows rows = texture.TakeEditedRows();
    if (rows.first >= rows.end) return;
    if (upload.next) upload.next->sentBands = 0;  // What it was sent is out of date.
    if (upload.skipped > 0) {
        SendHalved(texture, upload.skipped);
    } else {
        SendRows(texture, rows.first, rows.end);
    }
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

const Surface& TextureUploads::SurfaceOf(const Texture& target) {
    return Find(target).surface;
}

void TextureUploads::DropUnused() {
    for (auto entry = uploads.begin(); entry != uploads.end();) {
        Upload& upload = entry->second;
        const std::shared_ptr<const Texture> texture = upload.original.lock();
        if (!texture) {
            entry = uploads.erase(entry);
            continue;
        }
        if (texture->sendsReadLevelsOnly) {
            const int unread = std::min(texture->UnreadLevels(), kMaxLevels - 1);
            texture->ForgetDraws();
            upload.framesOverstocked = unread > upload.skipped ? upload.framesOverstocked + 1 : 0;
            Remade(upload, *texture, unread, kBandsPerFrame);
        }
        ++entry;
    }
}

bool TextureUploads::FinishSending() {
    bool finished = false;
    for (auto& [key, upload] : uploads) {
        const std::shared_ptr<const Texture> texture = upload.original.lock();
        if (texture && texture->sendsReadLevelsOnly)
            finished |= Remade(upload, *texture, std::min(texture->UnreadLevels(), kMaxLevels - 1),
                               std::numeric_limits<int>::max());
    }
    return finished;
}

// Sending a whole page and making its levels takes longer than a frame, so a page is remade into a
// texture of its own that nothing draws yet, a few bands a frame, and takes the held one's place when
// whole. Meanwhile a panel that reads a level the held copy lacks shows it a little soft.
bool TextureUploads::Remade(Upload& upload, const Texture& texture, int wanted, int bands) {
    // A draw that reads a level left off wants it back at once; levels unread are let go only after a
    // while, so that a panel that comes and goes does not have the page sent each time.
    int target = upload.skipped;
    if (wanted < upload.skipped || upload.framesOverstocked > kFramesBeforeLettingGo) target = wanted;
    // A fuller copy under way is finished though its reader skips a frame, as one that pulses across the
    // level does: begun again each time, it would be sent over and over, and never drawn.
    if (upload.next && upload.next->skipped < upload.skipped) target = std::min(target, upload.next->skipped);
    if (upload.next && upload.next->skipped != target) upload.next.reset();
    if (target == upload.skipped) return false;
    if (!upload.next) {
        int levels = 1;
        Name storage = MakeStorage(texture, target, levels);
        upload.next = Remake{std::move(storage), target, levels, 0};
    }

    Remake& next = *upload.next;
    const int bandCount = (texture.Height() + PackedImage::kBandRows - 1) / PackedImage::kBandRows;
    glBindTexture(GL_TEXTURE_2D, next.texture.Id());
    for (; next.sentBands < bandCount && bands > 0; ++next.sentBands, --bands)
        SendBand(texture, next.sentBands, next.skipped);
    if (next.sentBands < bandCount) return false;
    if (next.levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    // Draws already made with the held one still see it: OpenGL frees it only after them.
    upload.texture = std::move(next.texture);
    upload.skipped = next.skipped;
    upload.framesOverstocked = 0;
    upload.next.reset();
    return true;
}

TextureUploads::Upload& TextureUploads::Find(const Texture& texture) {
    Upload& upload = uploads[&texture];
    if (!upload.original.expired()) return upload;

    // The first time, with what the draws read, at once: there is nothing else to draw.
    const int skipped = std::min(texture.UnreadLevels(), kMaxLevels - 1);
    int levels = 1;
    upload = {texture.weak_from_this(), MakeStorage(texture, skipped, levels), {}, skipped};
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
    if (skipped > 0) {
        SendHalved(texture, skipped);
    } else {
        texture.Packed() ? SendBands(*texture.Packed()) : SendRows(texture, 0, texture.Height());
    }
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    return upload;
}

Name TextureUploads::MakeStorage(const Texture& texture, int skipped, int& levels) {
    Name name(Name::Kind::Texture);
    const int width = std::max(1, texture.Width() >> skipped);
    const int height = std::max(1, texture.Height() >> skipped);
    const auto longestSide = static_cast<unsigned>(std::max(width, height));
    levels = texture.mipmapped && texture.Format() != TextureFormat::Target
                 ? std::min(kMaxLevels - skipped, static_cast<int>(std::bit_width(longestSide)))
                 : 1;
    glBindTexture(GL_TEXTURE_2D, name.Id());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Every format becomes premultiplied RGBA: filtering then leaves no fringe, and a software
// rasteriser has one kind of sampler to compile.
void TextureUploads::SendRows(const Texture& texture, int firstRow, int endRow) {
    if (texture.Format() == TextureFormat::Target) return;
    const int width = texture.Width();
    const std::uint8_t* source = texture.Pixels().data() + firstRow * width * texture.BytesPerPixel();
    if (texture.Format() == TextureFormat::Opaque) return Send(source, width, firstRow, endRow - firstRow);

    for (int row = firstRow; row < endRow; row += PackedImage::kBandRows) {
        const int rowCount = std::min(PackedImage::kBandRows, endRow - row);
        band.resize(static_cast<std::size_t>(rowCount * width));
        if (texture.Format() == TextureFormat::Alpha) {
            for (Pixel& pixel : band) pixel.fill(*source++);
        } else {
            std::memcpy(band.data(), source, band.size() * sizeof(Pixel));
            source += band.size() * sizeof(Pixel);
            Premultiply(band);
        }
        Send(band.data(), width, row, rowCount);
    }
}

// Band by band, as glGenerateMipmap would have made the coarser levels: the whole picture is never
// unpacked at once, and the texture never holds the levels skipped.
void TextureUploads::SendHalved(const Texture& texture, int halvings) {
    const int bandCount = (texture.Height() + PackedImage::kBandRows - 1) / PackedImage::kBandRows;
    for (int index = 0; index < bandCount; ++index) SendBand(texture, index, halvings);
}

// Every band but the last is whole, and its rows halve evenly, so where it goes follows from its index.
void TextureUploads::SendBand(const Texture& texture, int index, int halvings) {
    const int firstRow = index * PackedImage::kBandRows;
    if (const PackedImage* packed = texture.Packed()) {
        packed->UnpackBand(index, band);
    } else {
        const int rowCount = std::min(PackedImage::kBandRows, texture.Height() - firstRow);
        band.resize(static_cast<std::size_t>(rowCount * texture.Width()));
        const std::uint8_t* source =
            texture.Pixels().data() + firstRow * texture.Width() * texture.BytesPerPixel();
        if (texture.Format() == TextureFormat::Alpha) {
            for (Pixel& pixel : band) pixel.fill(*source++);
        } else {
            std::memcpy(band.data(), source, band.size() * sizeof(Pixel));
        }
    }
    if (texture.Format() == TextureFormat::Rgba) Premultiply(band);
    int width = texture.Width();
    int rows = static_cast<int>(band.size()) / width;
    for (int halving = 0; halving < halvings; ++halving) Halve(band, width, rows);
    if (rows > 0) Send(band.data(), width, firstRow >> halvings, rows);
}

void TextureUploads::SendBands(const PackedImage& image) {
    for (int index = 0; index < image.BandCount(); ++index) {
        image.UnpackBand(index, band);
        Premultiply(band);
        Send(band.data(), image.Width(), index * PackedImage::kBandRows,
             static_cast<int>(band.size()) / image.Width());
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
