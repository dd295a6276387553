#include "engine/render/cut_face.h"

#include <GL/glu.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace mibbo {
namespace {

using Edge = std::array<std::uint32_t, 2>;
using Loop = std::vector<std::uint32_t>;

/// Follows the edges from point to point. Where several leave one point, as where two outlines touch, any
/// will do: the filling counts windings, which do not depend on how the edges are strung together.
std::vector<Loop> ChainLoops(std::size_t pointCount, std::span<const Edge> edges) {
    std::vector<std::vector<std::uint32_t>> leaving(pointCount);
    for (std::uint32_t i = 0; i < edges.size(); ++i) {
        if (edges[i][0] != edges[i][1]) leaving[edges[i][0]].push_back(i);
    }
    std::vector<Loop> loops;
    for (std::vector<std::uint32_t>& starts : leaving) {
        while (!starts.empty()) {
            Loop loop;
            const std::uint32_t first = edges[starts.back()][0];
            std::uint32_t at = first;
            do {
                std::vector<std::uint32_t>& onward = leaving[at];
                if (onward.empty()) break;
                loop.push_back(at);
                at = edges[onward.back()][1];
                onward.pop_back();
            } while (at != first);
            if (at == first && loop.size() >= 3) loops.push_back(std::move(loop));
        }
    }
    return loops;
}

/// What the tessellator's callbacks fill in.
struct Filling {
    FilledFace face;
    std::vector<std::uint32_t> pending;
    GLenum error = 0;
};

void* Token(std::uint32_t index) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index));
}

std::uint32_t IndexOf(void* token) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(token));
}

void OnVertex(void* vertex, void* filling) {
    static_cast<Filling*>(filling)->pending.push_back(IndexOf(vertex));
}

// Only there so that the tessellator hands out separate triangles, never fans or strips.
void OnEdgeFlag(GLboolean /*boundary*/, void* /*filling*/) {}

void OnCrossing(GLdouble /*coords*/[3], void* vertices[4], GLfloat weights[4], void** made, void* filling) {
    FilledFace& face = static_cast<Filling*>(filling)->face;
    Vec3 point{0};
    for (int i = 0; i < 4; ++i) {
        if (vertices[i] != nullptr) point += face.points[IndexOf(vertices[i])] * weights[i];
    }
    *made = Token(static_cast<std::uint32_t>(face.points.size()));
    face.points.push_back(point);
}

void OnError(GLenum error, void* filling) {
    static_cast<Filling*>(filling)->error = error;
}

template <class Callback>
void Listen(GLUtesselator* tessellator, GLenum which, Callback* callback) {
    gluTessCallback(tessellator, which, reinterpret_cast<_GLUfuncptr>(callback));
}

using Triangle = std::array<std::uint32_t, 3>;

/// Points that lie on one line, as where an outline runs straight through the corners of several
/// triangles, may come out as a triangle with no area. It is dropped, and the triangle beside its longest
/// edge is split at its middle point instead, so that every edge of the face still meets the edges of the
/// sides. Triangles found wound the wrong way round are turned, so the face never shows its back.
std::vector<std::uint32_t> WithoutSlivers(std::span<const std::uint32_t> corners,
                                          std::span<const Vec3> points, const CutFaceFrame& frame) {
    struct Shape {
        Triangle corners;
        bool sliver = false;
        bool gone = false;
        /// Only the tessellator's own slivers are mended. One that a split makes, where points nearly meet,
        /// is dropped: mending it could split on for ever.
        bool mendable = false;
    };
    const auto shapeOf = [&](Triangle t) {
        const Vec2 a = frame.OnPlane(points[t[0]]), b = frame.OnPlane(points[t[1]]),
                   c = frame.OnPlane(points[t[2]]);
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
        Shape shape{t, std::abs(area) <= 1e-5f * longest * longest};
        if (!shape.sliver && area < 0) std::swap(shape.corners[1], shape.corners[2]);
        return shape;
    };
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        shapes.push_back(shapeOf({corners[i], corners[i + 1], corners[i + 2]}));
        shapes.back().mendable = shapes.back().sliver;
    }

    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (!shapes[i].mendable || shapes[i].gone) continue;
            // The middle point is the one nearest to the segment between the other two.
            const Triangle t = shapes[i].corners;
            std::size_t middle = 0;
            float longest = -1;
            for (std::size_t k = 0; k < 3; ++k) {
                const float length = glm::distance(points[t[(k + 1) % 3]], points[t[(k + 2) % 3]]);
                if (length > longest) longest = length, middle = k;
            }
            const std::uint32_t m = t[middle], p = t[(middle + 1) % 3], q = t[(middle + 2) % 3];
            for (std::size_t j = 0; j < shapes.size(); ++j) {
                Shape& other = shapes[j];
                if (other.sliver || other.gone) continue;
                const Triangle& o = other.corners;
                for (std::size_t k = 0; k < 3; ++k) {
                    const std::uint32_t x = o[k], y = o[(k + 1) % 3], d = o[(k + 2) % 3];
                    if (!((x == p && y == q) || (x == q && y == p))) continue;
                    other.gone = true;
                    shapes.push_back(shapeOf({x, m, d}));
                    shapes.push_back(shapeOf({m, y, d}));
                    shapes[i].gone = progress = true;
                    break;
                }
                if (shapes[i].gone) break;
            }
        }
    }
    std::vector<std::uint32_t> indices;
    for (const Shape& shape : shapes) {
        if (!shape.sliver && !shape.gone)
            indices.insert(indices.end(), shape.corners.begin(), shape.corners.end());
    }
    return indices;
}

}  // namespace

FilledFace FillCutFace(std::vector<Vec3> points, std::span<const Edge> edges, const CutFaceFrame& frame) {
    const std::vector<Loop> loops = ChainLoops(points.size(), edges);
    Filling filling;
    filling.face.points = std::move(points);
    if (loops.empty()) return std::move(filling.face);

    const std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tessellator(gluNewTess(), gluDeleteTess);
    if (!tessellator) throw std::bad_alloc();
    GLUtesselator* const tess = tessellator.get();
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    gluTessNormal(tess, 0, 0, 1);
    Listen(tess, GLU_TESS_VERTEX_DATA, &OnVertex);
    Listen(tess, GLU_TESS_EDGE_FLAG_DATA, &OnEdgeFlag);
    Listen(tess, GLU_TESS_COMBINE_DATA, &OnCrossing);
    Listen(tess, GLU_TESS_ERROR_DATA, &OnError);

    // The tessellator copies the coordinates as it is handed them.
    gluTessBeginPolygon(tess, &filling);
    for (const Loop& loop : loops) {
        gluTessBeginContour(tess);
        for (const std::uint32_t point : loop) {
            const Vec2 flat = frame.OnPlane(filling.face.points[point]);
            GLdouble coords[3] = {flat.x, flat.y, 0};
            gluTessVertex(tess, coords, Token(point));
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    if (filling.error != 0) {
        throw std::runtime_error(reinterpret_cast<const char*>(gluErrorString(filling.error)));
    }

    filling.face.indices = WithoutSlivers(filling.pending, filling.face.points, frame);
    return std::move(filling.face);
}

}  // namespace mibbo
