#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include <array>
#include <limits>

#include "engine/assets/mesh.h"
#include "engine/core/time.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace mibbo::gl {
namespace {

/// A software rasteriser's threads fill pixels only for what has been flushed. Flushing this often lets
/// them work while this thread goes on with the vertices, which saves about a quarter of a frame.
constexpr int kTrianglesPerFlush = 10000;
/// A software rasteriser makes room for each flushed part that waits while all before it are still
/// being drawn, and keeps that room for good, so a busy spell would leave it holding a few megabytes
/// more. Past this many, the next flush waits for the oldest instead. A graphics card, which draws parts this
/// small far faster than they are made, should seldom wait at all.
constexpr std::size_t kMostPartsInFlight = 2;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

/// Left, top, width and height in whole pixels of an upside-down surface.
glm::ivec4 ToSurfaceBox(const Rect& area, int surfaceHeight) {
    constexpr float kFarOff = 1 << 20;
    const IVec2 min{glm::round(glm::clamp(area.Min(), -kFarOff, kFarOff))};
    const IVec2 max{glm::round(glm::clamp(area.Max(), -kFarOff, kFarOff))};
    return {min.x, surfaceHeight - max.y, glm::max(max - min, 0)};
}

Uniforms UniformsOf(const View& view, const Lighting& lighting) {
    Uniforms uniforms;
    uniforms.toClip = glm::scale(Mat4{1}, Vec3{1, -1, 1}) * view.worldToClip;
    uniforms.eye = view.orthographic ? Vec4{-view.forward, 0} : Vec4{view.position, 1};
    uniforms.toSun = {Normalized(lighting.toSun), lighting.rim};
    uniforms.sunColor = lighting.sunColor.WithAlpha(lighting.highlight).ToVec4();
    uniforms.shadeColor = lighting.shadeColor.ToVec4();
    return uniforms;
}

/// The cofactors, which stay finite when something is squashed flat.
glm::mat3x4 NormalMatrix(const Mat3& m, bool mirrored) {
    Mat3 result{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    const float size = glm::length(result[0]) + glm::length(result[1]) + glm::length(result[2]);
    return glm::mat3x4{result * ((mirrored ? -1.f : 1.f) / std::max(size, 1e-20f))};
}

Vec2 ScrolledOffset(const Material& material) {
    return material.uvOffset + Vec2{glm::fract(glm::dvec2{material.uvScroll} * Time::Now())};
}

}  // namespace

Painter::Painter() {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(flatLayout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, flatIndices.Id());
    SetFloatAttribute(kPosition, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetFloatAttribute(kUv, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetByteAttribute(kColor, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

Painter::~Painter() {
    for (const GLsync part : partsInFlight) glDeleteSync(part);
}

void Painter::FlushPart() {
    constexpr GLuint64 kForever = std::numeric_limits<GLuint64>::max();
    while (!partsInFlight.empty()) {
        const bool mustWait = partsInFlight.size() >= kMostPartsInFlight;
        if (glClientWaitSync(partsInFlight.front(), 0, mustWait ? kForever : 0) == GL_TIMEOUT_EXPIRED) break;
        glDeleteSync(partsInFlight.front());
        partsInFlight.pop_front();
    }
    if (const GLsync part = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) partsInFlight.push_back(part);
    glFlush();
}

void Painter::Open(const Surface& surface, const Rect& area, std::optional<Color> clear) {
    surface.Bind();
    surfaceHeight = surface.Height();
    const glm::ivec4 box = ToSurfaceBox(area, surfaceHeight);
    glViewport(box.x, box.y, box.z, box.w);
    if (box != glm::ivec4{0, 0, surface.Width(), surface.Height()}) Scissor(area);
    if (clear) glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (clear ? GL_COLOR_BUFFER_BIT : 0));
    Scissor(std::nullopt);
}

void Painter::Draw(DrawList& list, const Lighting& lighting, DrawStats& stats) {
    const std::span<const DrawList::Step> steps = list.Finish();
    const Uniforms uniforms = UniformsOf(list.GetView(), lighting);
    SendFlatTriangles(list.Vertices(), list.Indices());
    int flushedTriangles = stats.triangles;
    for (const DrawList::Step& step : steps) {
        std::uint32_t indexCount = step.indexCount;
        if (step.mesh) {
            DrawMesh(*step.mesh, step.meshRanges, uniforms);
            indexCount = 0;
            for (const DrawList::IndexRange& range : step.meshRanges) indexCount += range.indexCount;
            stats.drawCalls += static_cast<int>(step.meshRanges.size());
        } else {
            DrawFlat(step, uniforms);
            ++stats.drawCalls;
        }
        stats.triangles += static_cast<int>(indexCount / 3);
        if (step.endsLargeSolids || stats.triangles - flushedTriangles >= kTrianglesPerFlush) {
            FlushPart();
            flushedTriangles = stats.triangles;
        }
    }
    Scissor(std::nullopt);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
}

// The frame is drawn into the window as a picture rather than copied with glBlitFramebuffer. Turned
// the right way up, that copy is one that a software rasteriser makes with a program of its own, which
// it compiles again in every run before the first picture can show; this program is kept between runs.
void Painter::Present(const Surface& frame, const Rect& area) {
    // Pixel centres fall on texel centres, and the texture is sampled at the nearest: a copy.
    static constexpr std::array<FlatVertex, 4> kCorners{
        {{{-1, -1, 0}, {0, 1}}, {{-1, 1, 0}, {0, 0}}, {{1, 1, 0}, {1, 0}}, {{1, -1, 0}, {1, 1}}}};
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Scissor(std::nullopt);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const glm::ivec2 from{area.Min()};
    const glm::ivec2 to{area.Max()};
    glViewport(from.x, from.y, to.x - from.x, to.y - from.y);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    SendFlatTriangles(kCorners, kIndices);
    glBindTexture(GL_TEXTURE_2D, frame.ColorTexture());
    Use(Program::Kind::TexturedFlat, Uniforms{});
    DrawTriangles(0, kIndices.size());
    // Drawing into the frame again must not find it bound for reading.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Painter::DropUnused() {
    textures.DropUnused();
    meshes.DropUnused();
}

void Painter::SendFlatTriangles(std::span<const FlatVertex> vertices,
                                std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    glBindVertexArray(flatLayout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void Painter::DrawFlat(const DrawList::Step& step, Uniforms uniforms) {
    const DrawList::FlatState& state = step.state;
    const DrawList::Stencil& stencil = state.stencil;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(GL_FALSE);
    Scissor(state.clip);
    Switch(GL_STENCIL_TEST, stencil.bits != 0);
    if (stencil.bits != 0) {
        glStencilMask(stencil.writes ? stencil.bits : 0);
        glStencilFunc(stencil.writes ? GL_ALWAYS : GL_EQUAL, stencil.value, stencil.bits);
        glStencilOp(GL_KEEP, GL_KEEP, stencil.writes ? GL_REPLACE : GL_KEEP);
    }

    uniforms.surface.z = stencil.alphaCutoff;
    if (state.texture) {
        textures.Bind(*state.texture);
        Use(stencil.writes ? Program::Kind::Mask : Program::Kind::TexturedFlat, uniforms);
    } else {
        if (stencil.writes) uniforms.color = Vec4{0};
        Use(Program::Kind::Flat, uniforms);
    }
    glBindVertexArray(flatLayout.Id());
    DrawTriangles(step.firstIndex, step.indexCount);
}

// A depth-only pass blends in nothing instead of masking the colour: with a software rasteriser
// every new combination of states is another shader to compile.
void Painter::DrawMesh(const MeshDraw& draw, std::span<const DrawList::IndexRange> ranges,
                       Uniforms uniforms) {
    const Material& material = *draw.material;
    const Mat3 axes{draw.meshToWorld};
    const bool mirrored = glm::determinant(axes) < 0;
    Switch(GL_CULL_FACE, !material.twoSided);
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    Switch(GL_BLEND, draw.pass != MeshDraw::Pass::Solid);
    Switch(GL_DEPTH_TEST, material.depthTest);
    glDepthMask(draw.pass != MeshDraw::Pass::Blended);
    glDisable(GL_STENCIL_TEST);
    Scissor(std::nullopt);

    const MeshUploads::Upload& upload = meshes.Bind(*draw.mesh, draw.posed);
    const bool depthOnly = draw.pass == MeshDraw::Pass::DepthOnly;
    const Vec2 offset = ScrolledOffset(material);
    const bool repeats = upload.uvsRepeat || offset != Vec2{0} || material.uvScale != Vec2{1};
    uniforms.toClip *= draw.meshToWorld;
    uniforms.toWorld = draw.meshToWorld;
    uniforms.normalToWorld = NormalMatrix(axes, mirrored);
    uniforms.color = depthOnly ? Vec4{0} : material.Shown().ToVec4();
    uniforms.emission = {Vec3{material.emission.ToVec4()} * material.emission.a, material.glow};
    uniforms.surface = {material.gloss, material.blend == Blend::Additive ? 0 : 1, 0, repeats};
    uniforms.uvTransform = {material.uvScale, offset};
    const Picture* picture = depthOnly ? nullptr : draw.picture;
    if (picture) {
        uniforms.region = {picture->uvBottomLeft, picture->uvTopRight - picture->uvBottomLeft};
        textures.Bind(*picture->texture);
    }
    Use(picture ? Program::Kind::TexturedClay : Program::Kind::Clay, uniforms);
    for (const DrawList::IndexRange& range : ranges) DrawTriangles(range.firstIndex, range.indexCount);
}

void Painter::Scissor(const std::optional<Rect>& area) const {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const glm::ivec4 box = ToSurfaceBox(*area, surfaceHeight);
    glScissor(box.x, box.y, box.z, box.w);
}

void Painter::Use(Program::Kind kind, const Uniforms& uniforms) {
    std::optional<Program>& program = programs[static_cast<std::size_t>(kind)];
    if (!program) program.emplace(kind);
    program->Use(uniforms);
}

}  // namespace mibbo::gl
