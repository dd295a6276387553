#pragma once

namespace mibbo::gl {

/// An OpenGL ES 3 context without a window, current on this thread for as long as it lives.
class HeadlessContext final {
public:
    /// Throws `GraphicsError` when the machine has none to give.
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace mibbo::gl
