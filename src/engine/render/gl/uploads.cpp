#include "engine/render/gl/uploads.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/assets/mesh.h"
#include "engine/render/gl/programs.h"
#include "engine/render/packed_image.h"
#include "engine/render/texture.h"

namespace mibbo::gl {
namespace {

/// More halvings than this would mix neighbours in an atlas.
constexpr int kMaxLevels = 3;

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
/// it. Where a side of the level is odd, its last row or column is left out, as the next level has no
/// pixel for it; where that side is a single pixel, that row or column counts twice. `firstRow` is even, and
/// so is the count of rows unless they end the level.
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
    const Upload& upload = Find(texture);
    glBindTexture(GL_TEXTURE_2D, upload.texture.Id());
    const Texture::Rows rows = texture.TakeEditedRows();
    if (rows.first >= rows.end) return;
    if (upload.levels == 1) return SendRows(texture, rows.first, rows.end, 1);
    // Whole bands, so that every row of the smaller levels is made from rows that are all sent again.
    const int first = rows.first - rows.first % PackedImage::kBandRows;
    const int end = std::min(texture.Height(), (rows.end + PackedImage::kBandRows - 1) /
                                                   PackedImage::kBandRows * PackedImage::kBandRows);
    SendRows(texture, first, end, upload.levels);
}

const Surface& TextureUploads::SurfaceOf(const Texture& target) {
    return Find(target).surface;
}

void TextureUploads::DropUnused() {
    std::erase_if(uploads, [](const auto& entry) { return entry.second.original.expired(); });
}

TextureUploads::Upload& TextureUploads::Find(const Texture& texture) {
    Upload& upload = uploads[&texture];
    if (!upload.original.expired()) return upload;

    upload = {texture.weak_from_this(), Name(Name::Kind::Texture), {}};
    const bool isTarget = texture.Format() == TextureFormat::Target;
    const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    const int levels = texture.mipmapped && !isTarget
                           ? std::min(kMaxLevels, static_cast<int>(std::bit_width(longestSide)))
                           : 1;
    glBindTexture(GL_TEXTURE_2D, upload.texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (isTarget) {
        // This may happen in the middle of drawing to some other surface.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        const std::vector<Pixel> clear(static_cast<std::size_t>(texture.Width() * texture.Height()));
        Send(clear.data(), texture.Width(), 0, texture.Height());
        upload.surface = Surface(upload.texture, texture.Width(), texture.Height());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    upload.levels = levels;
    texture.TakeEditedRows();
    texture.Packed() ? SendBands(*texture.Packed(), levels) : SendRows(texture, 0, texture.Height(), levels);
    return upload;
}

// Every format becomes premultiplied RGBA: filtering then leaves no fringe, and a software
// rasteriser has one kind of sampler to compile.
void TextureUploads::SendRows(const Texture& texture, int firstRow, int endRow, int levels) {
    if (texture.Format() == TextureFormat::Target) return;
    const int width = texture.Width();
    const std::uint8_t* source = texture.Pixels().data() + firstRow * width * texture.BytesPerPixel();
    if (texture.Format() == TextureFormat::Opaque && levels == 1) {
        return Send(source, width, firstRow, endRow - firstRow);
    }

    for (int row = firstRow; row < endRow; row += PackedImage::kBandRows) {
        const int rowCount = std::min(PackedImage::kBandRows, endRow - row);
        band.resize(static_cast<std::size_t>(rowCount * width));
        if (texture.Format() == TextureFormat::Alpha) {
            for (Pixel& pixel : band) pixel.fill(*source++);
        } else {
            std::memcpy(band.data(), source, band.size() * sizeof(Pixel));
            source += band.size() * sizeof(Pixel);
            if (texture.Format() != TextureFormat::Opaque) Premultiply(band);
        }
        SendBand(width, texture.Height(), row, levels);
    }
}

void TextureUploads::SendBands(const PackedImage& image, int levels) {
    for (int index = 0; index < image.BandCount(); ++index) {
        image.UnpackBand(index, band);
        Premultiply(band);
        SendBand(image.Width(), image.Height(), index * PackedImage::kBandRows, levels);
    }
}

// The smaller levels are made here rather than by glGenerateMipmap, which a software rasteriser does
// with a copying program of its own that it compiles again in every run: a tenth of a second before the
// first picture. A band makes whole rows of each level, so no level needs room for the whole picture.
void TextureUploads::SendBand(int width, int height, int firstRow, int levels) {
    static_assert(PackedImage::kBandRows % (1 << (kMaxLevels - 1)) == 0);
    const int rowCount = static_cast<int>(band.size()) / width;
    Send(band.data(), width, firstRow, rowCount);
    std::span<const Pixel> above = band;
    for (int level = 1; level < levels; ++level) {
        std::vector<Pixel>& made = halves[static_cast<std::size_t>(level % 2)];
        Halve(above, width, firstRow, height, made);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        firstRow /= 2;
        if (made.empty()) return;
        Send(made.data(), width, firstRow, static_cast<int>(made.size()) / width, level);
        above = made;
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
