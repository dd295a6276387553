// Prints the median milliseconds that this machine takes to draw one textured quad over 1280x720 pixels:
// the least that any frame can cost. It uses the app's OpenGL and none of its drawing.
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/gl/context.h"
#include "engine/render/gl/surface.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 200;

constexpr const char* kVertexShader = R"(#version 300 es
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 place;
out vec4 result;
void main() { result = texture(picture, place); })";

void UseShaders() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, text] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UseTexture() {
    constexpr int kSide = 1024;
    const std::vector<std::uint32_t> pixels(kSide * kSide, 0xff80c0ff);
    // A texture of its own: the surface's colour is a texture too, and is left bound.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace

int main() {
    const mibbo::gl::HeadlessContext context;
    const mibbo::gl::Surface surface(kWidth, kHeight, false);
    glViewport(0, 0, kWidth, kHeight);
    UseShaders();
    UseTexture();

    std::vector<std::chrono::duration<double, std::milli>> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    fmt::print("{:.3f}\n", times[kFrames / 2].count());
    return glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE;
}
