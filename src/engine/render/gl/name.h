/*
 * Ties an OpenGL object's life to a value that can be moved but not copied.
 */
#pragma once

#include <utility>

namespace mibbo::gl {

/// Owns one OpenGL object.
class Name final {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    Name() = default;
    explicit Name(Kind kind);
    ~Name();
    Name(Name&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    // The kind travels with the id, so that the destructor picks the matching delete call; the
    // object held before lives on in `other`.
    Name& operator=(Name&& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(id, other.id);
        return *this;
    }

    unsigned Id() const { return id; }

private:
    Kind kind = Kind::Buffer;
    unsigned id = 0;
};

}  // namespace mibbo::gl
