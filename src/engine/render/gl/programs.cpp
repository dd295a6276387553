/*
 * Assembles GLSL ES programs from shared text and sends them their uniforms. A program's kind
 * picks the #define lines and one of two vertex mains, while a single fragment source serves every
 * kind through the same defines. All uniforms travel as one array of vec4, so a draw replaces the
 * whole set in one call and nothing carries over from the draw before. Constructing and using a
 * program both need a current OpenGL context, and a failed compile or link throws GraphicsError.
 */
#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

#include "engine/render/graphics.h"

namespace mibbo::gl {
namespace {

// Four columns for each of the two matrices, three for normalToWorld, then nine single vectors: 4
// + 4 + 3 + 9 = 20. The assertion catches a change of size but not a reordering, and the shader
// text below spells out the same 20 by hand.
constexpr int kUniformVectors = 20;
static_assert(sizeof(Uniforms) == kUniformVectors * sizeof(Vec4));

// The locations follow the order of `Attribute`, and the macros index `u` in the order of the
// fields of `Uniforms`; a field moved there has to move here as well.
constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;
layout(location = 4) in vec2 uv;
uniform vec4 u[20];
#define TO_CLIP mat4(u[0], u[1], u[2], u[3])
#define TO_WORLD mat4(u[4], u[5], u[6], u[7])
#define NORMAL_TO_WORLD mat3(u[8].xyz, u[9].xyz, u[10].xyz)
#define EYE u[11]
#define TO_SUN u[12]
#define SUN_COLOR u[13]
#define SHADE_COLOR u[14]
#define COLOR u[15]
#define EMISSION u[16]
#define SURFACE u[17]
#define UV_TRANSFORM u[18]
#define REGION u[19]
out vec4 tone;
)";

// Lights each vertex. EYE.w of 1 makes toEye run from the vertex to the camera, and 0 makes it one
// direction for all. A normal pointing straight away from the sun has wrap 0 and light 0.22; if it
// faces the eye, 0.78 * 0.3 raises that to 0.454, before sunlight and openness scale it. Three
// squarings make spot an 8th power, and gloss adds a tighter 32nd. Alpha multiplies the colour
// last, so SURFACE.y of 0 leaves colour with no coverage.
constexpr const char* kClayVertex = R"(
#ifdef TEXTURED
out vec2 place;
flat out vec4 region;
flat out float repeats;
#endif
void main() {
    gl_Position = TO_CLIP * vec4(position, 1.0);
    vec3 n = normalize(NORMAL_TO_WORLD * normal);
    vec3 toEye = normalize(EYE.xyz - EYE.w * (TO_WORLD * vec4(position, 1.0)).xyz);
    float gloss = finish.x + SURFACE.x;
    float glow = max(finish.y, EMISSION.w);
    float openness = finish.z;
    float sunlight = finish.w;

    // Light wraps all the way round, from a deeper, violet shade of the colour to the colour itself.
    vec3 albedo = color.rgb * COLOR.rgb;
    vec3 shade = albedo * sqrt(albedo) * SHADE_COLOR.rgb;
    float facing = max(dot(n, toEye), 0.0);
    float wrap = dot(n, TO_SUN.xyz) * 0.5 + 0.5;
    float light = 0.22 + 0.78 * smoothstep(0.1, 0.92, wrap);
    light += (1.0 - light) * 0.3 * facing;
    light *= (0.66 + 0.34 * sunlight) * (0.24 + 0.76 * openness);
    vec3 lit = mix(shade, albedo * SUN_COLOR.rgb, light);

    float spot = max(dot(n, normalize(TO_SUN.xyz + toEye)), 0.0);
    spot *= spot; spot *= spot; spot *= spot;
    float highlight = spot * (0.035 + gloss * (0.08 + 0.36 * spot * spot * spot));
    float edge = 1.0 - facing;
    float rim = edge * edge * edge * (1.0 - n.y * n.y);
    lit += (highlight * sunlight * SUN_COLOR.w + rim * TO_SUN.w) * openness * vec3(1.0, 0.96, 0.9);

    float alpha = color.a * COLOR.a;
    tone = vec4(min(mix(lit, albedo, glow) + EMISSION.rgb, 1.0), SURFACE.y) * alpha;
#ifdef TEXTURED
    place = uv * UV_TRANSFORM.xy + UV_TRANSFORM.zw;
    region = REGION;
    repeats = SURFACE.w;
#endif
}
)";

// Unlit: nothing here multiplies colour by alpha, so both factors must come premultiplied already.
// The uv is passed on without UV_TRANSFORM.
constexpr const char* kFlatVertex = R"(
#ifdef TEXTURED
out vec2 place;
#endif
#ifdef MASK
flat out float cutoff;
#endif
void main() {
    gl_Position = TO_CLIP * vec4(position, 1.0);
    tone = color * COLOR;
#ifdef TEXTURED
    place = uv;
#endif
#ifdef MASK
    cutoff = SURFACE.z;
#endif
}
)";

// The bias keeps the finer copy of a texture until it is drawn at half of its size. A picture on a
// mesh is a region of an atlas, so the sampler cannot do the repeating.
constexpr const char* kFragment = R"(
precision highp float;
in vec4 tone;
out vec4 result;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 place;
const float kBias = -0.45;
#endif
#if defined(MASK)
flat in float cutoff;
void main() {
    if (texture(picture, place, kBias).a < cutoff) discard;
    result = vec4(0.0);
}
#elif defined(TEXTURED) && defined(CLAY)
flat in vec4 region;
flat in float repeats;
void main() {
    vec2 inside = repeats > 0.5 ? fract(place) : clamp(place, 0.0, 1.0);
    result = tone * texture(picture, region.xy + inside * region.zw, kBias);
}
#elif defined(TEXTURED)
void main() { result = tone * texture(picture, place, kBias); }
#else
void main() { result = tone; }
#endif
)";

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so the message is an empty string if the driver writes no log; a longer log is cut
    // to fit.
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached and goes with the program. Done before
    // the throw, so a refused shader is not leaked.
    glDeleteShader(shader);
    if (!compiled) throw GraphicsError(std::string("OpenGL refused a shader: ") + log.data());
}

}  // namespace

Program::Program(Kind kind) {
    const bool clay = kind == Kind::Clay || kind == Kind::TexturedClay;
    // GLSL accepts #version only at the very start, so the header goes before all other text.
    std::string header = "#version 300 es\n";
    if (clay) header += "#define CLAY\n";
    // Mask counts as textured because it tests the picture's alpha; the fragment source therefore
    // checks MASK before TEXTURED.
    if (kind != Kind::Clay && kind != Kind::Flat) header += "#define TEXTURED\n";
    if (kind == Kind::Mask) header += "#define MASK\n";

    AttachShader(program.Id(), GL_VERTEX_SHADER, header + kVertexInputs + (clay ? kClayVertex : kFlatVertex));
    AttachShader(program.Id(), GL_FRAGMENT_SHADER, header + kFragment);
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw GraphicsError("OpenGL could not link a shader");
    // The sampler is never set here, so it keeps its initial value and reads texture unit 0.
    uniformsLocation = glGetUniformLocation(program.Id(), "u");
}

void Program::Use(const Uniforms& uniforms) const {
    glUseProgram(program.Id());
    // Writes to the program in use, hence the order of these two calls.
    glUniform4fv(uniformsLocation, kUniformVectors, reinterpret_cast<const float*>(&uniforms));
}

}  // namespace mibbo::gl
