/*
 * Builds one surface program per set of features from shared GLSL text. `Source` puts the features
 * in front as defines of 0 or 1, and the preprocessor then keeps only the inputs and steps that
 * the variant needs. Colours are premultiplied from the vertex shader to the final pixel, so every
 * later factor has to scale colour and alpha alike.
 */
#include "engine/render/gl/SurfaceShader.h"

#include <fmt/core.h>

#include "engine/render/Lighting.h"

namespace engine {
namespace {

// Both stages compile this text, with `VARYING` as `out` in one and `in` in the other, so their
// declarations cannot drift apart. The names for `light` fix the order in which its six entries
// must be filled.
constexpr const char* kShared = R"(
uniform vec4 color;
uniform vec2 surface;  // Gloss; how much it hides of what lies behind it (0 adds light).
uniform vec3 light[6];
#define EYE light[0]
#define TO_KEY light[1]
#define KEY light[2]
#define SKY light[3]
#define GROUND light[4]
#define RIM light[5]

#if !SHADOW
VARYING vec4 vColor;  // Premultiplied.
#endif
#if TEXTURED || STROKE
VARYING vec2 vUv;
#endif
#if LIT
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif
#if REFLECTION
VARYING float vHeight;
#endif
)";

// The attribute locations are a contract with the code that sets up the arrays; the instance
// matrix takes 6 to 9. For strokes, `normal` is the step from the middle of the line to its edge,
// and `extra` is one over its length in pixels. A half width of 4 pixels gives 0.25, so the edge
// moves out to 5 pixels and `vUv.x` to 1.25. The cap of 8 limits how far very thin lines grow.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in float tint;
uniform mat4 toClip;
uniform vec2 screen;
#if INSTANCED
layout(location = 5) in vec4 instanceColor;
layout(location = 6) in mat4 model;
#define normalMatrix mat3(model)
#else
const vec4 instanceColor = vec4(1.0);
uniform mat4 model;
uniform mat3 normalMatrix;
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = toClip * world;
#if !SHADOW
    vec4 own = color * instanceColor;
    float alpha = vertexColor.a * own.a;
    vColor = vec4(vertexColor.rgb * mix(vec3(1.0), own.rgb, tint), surface.y) * alpha;
#endif
#if TEXTURED || STROKE
    vUv = uv;
#endif
#if STROKE
    // Widened by a pixel for its soft edge, which also keeps a distant line from slipping between the pixels.
    vec4 outward = toClip * model * vec4(normal, 0.0);
    vec2 onScreen = (outward.xy * gl_Position.w - gl_Position.xy * outward.w) * screen * 0.5;
    float extra = min(gl_Position.w * gl_Position.w / max(length(onScreen), 1e-6), 8.0);
    gl_Position += outward * extra;
    vUv.x *= 1.0 + extra;
#endif
#if LIT
    vNormal = normalMatrix * normal;
    vToEye = normalize(EYE - world.xyz);
#endif
#if REFLECTION
    vHeight = world.y;
#endif
}
)";

// A stroke's true edge is at `vUv.x` = 1, where coverage is one half; lines much thinner than a
// pixel fade instead of shrinking. The five squarings raise `shine` to the 32nd power. Rim and
// shine are added light, so they are multiplied by alpha to stay premultiplied. Reflections fade
// with the square of the height: if none is left at 2, a point at 1 keeps a quarter of the
// strength, and below the floor at 0 nothing shows.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
uniform vec2 reflectionFade;  // Strength at the floor; one over the height at which none is left.
out vec4 pixel;

void main() {
#if SHADOW
    pixel = vec4(color.rgb, 1.0) * color.a;
#else
    pixel = vColor;
#endif
#if TEXTURED && STROKE
    pixel *= texture(picture, vec2(clamp(vUv.x, -0.95, 0.95) * 0.5 + 0.5, vUv.y));
#elif TEXTURED
    pixel *= texture(picture, vUv);
#endif
#if STROKE
    float perPixel = fwidth(vUv.x);
    pixel *= clamp((1.0 - abs(vUv.x)) / perPixel + 0.5, 0.0, min(2.5 / perPixel, 1.0));
#endif
#if LIT
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float key = max(dot(n, TO_KEY) + KEY_WRAP, 0.0) / (1.0 + KEY_WRAP);
    float edge = 1.0 - abs(dot(n, vToEye));
    float shine = max(dot(n, normalize(TO_KEY + vToEye)), 0.0);
    shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;
    // Seen against the key light, a model borrows some of it from the eye's side, so that no face is dim.
    key = max(key, (1.0 - edge) * (0.45 - 0.35 * dot(TO_KEY, vToEye)));
    pixel.rgb *= mix(GROUND, SKY, n.y * 0.5 + 0.5) + KEY * key;
    pixel.rgb += (RIM * (edge * edge * edge) + KEY * (shine * surface.x)) * pixel.a;
#endif
#if REFLECTION
    float near = clamp(1.0 - vHeight * reflectionFade.y, 0.0, 1.0) * step(0.0, vHeight);
    pixel *= reflectionFade.x * near * near;
#endif
}
)";

std::string Source(unsigned features, const char* varying, const char* stage) {
    const auto has = [&](SurfaceShader::Feature feature) { return (features & feature) ? 1 : 0; };
    // The wrap is written with `{:f}` because GLSL ES does not turn integers into floats: a bare 1
    // would not compile where 1.000000 does. The shader texts go in as arguments, so their own
    // braces are not taken for placeholders.
    return fmt::format(
        "#define LIT {}\n#define TEXTURED {}\n#define STROKE {}\n#define INSTANCED {}\n#define SHADOW {}\n"
        "#define REFLECTION {}\n#define KEY_WRAP {:f}\n#define VARYING {}\n{}{}",
        has(SurfaceShader::lit), has(SurfaceShader::textured), has(SurfaceShader::stroke),
        has(SurfaceShader::instanced), has(SurfaceShader::shadow), has(SurfaceShader::reflection),
        Lighting::kKeyWrap, varying, kShared, stage);
}

}  // namespace

// GL gives -1 for a uniform that the variant does not use, and setting -1 is ignored, so callers
// need not ask which features are on. With instancing, for example, `model` is an attribute and
// its location here is -1.
SurfaceShader::SurfaceShader(unsigned features)
    : program(LinkProgram(Source(features, "out", kVertex), Source(features, "in", kFragment))),
      toClip(glGetUniformLocation(program, "toClip")),
      screen(glGetUniformLocation(program, "screen")),
      model(glGetUniformLocation(program, "model")),
      normalMatrix(glGetUniformLocation(program, "normalMatrix")),
      color(glGetUniformLocation(program, "color")),
      surface(glGetUniformLocation(program, "surface")),
      light(glGetUniformLocation(program, "light")),
      reflectionFade(glGetUniformLocation(program, "reflectionFade")) {}

}  // namespace engine
