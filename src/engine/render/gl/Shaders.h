/*
 * Holds the GLSL for world surfaces, the sky, the glow and the overlay's quads. The surface pair
 * tests its switches with `#if`, so each must be defined as 0 or 1, while the quad fragment uses
 * `#ifdef` and wants a name defined only when it is on. Both surface sources must be built with
 * the same defines, since these decide which varyings exist. The full-screen fragments take
 * `point`, which runs from 0 to 1 across the screen, from `kScreenVertex`. Uniform names and
 * attribute locations must agree with the C++ that sets them.
 */
#pragma once

#include <string_view>

namespace vosk::gl {

/// Every surface in the world. Its variants are the switches of `SurfacePass`.
inline constexpr std::string_view kSurfaceVertex = R"(
#if BILLBOARD
// One billboard for each instance, spread into the corner numbered by the vertex.
layout(location = 0) in vec3 center;
layout(location = 1) in vec3 right;
layout(location = 2) in vec3 up;
layout(location = 3) in vec4 color;
#elif PARTICLE
// One particle for each instance, as it was born, placed from its run and spread into the corner numbered by the
// vertex, as `DrawList::AppendRunBillboards` has it.
layout(location = 0) in vec2 clock;  // age, life
layout(location = 1) in vec3 start;
layout(location = 2) in vec3 velocity;
layout(location = 3) in float size;
uniform vec4 motion;  // orbit in degrees a second, gravity, the emitter's scale, end size
uniform vec4 fromColor, toColor;
uniform vec2 fades;  // in, out
uniform vec3 across, along;
#else
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#endif
#if SKINNED
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
uniform vec4 rows[192];
#else
uniform vec4 rows[3];
#endif
uniform mat4 viewProjection, shadowMatrix;
uniform vec4 tint, uvTransform, viewPlane;
uniform vec3 emission, toSun, sunColor, ambientSky, ambientGround;
uniform vec3 shadowShape;  // offset along the normal, 1 / distance, strength
uniform vec2 fogRange;     // start, 1 / length
uniform vec2 outlineWidth;

out vec4 shaded;
#if SHADOWED
out vec3 sunlit;
out vec4 shadowPoint;  // w is the fade with distance
#endif
#if TEXTURED
out vec2 texel;
#endif
#if FOGGED
out float fog;
#endif

void main() {
#if BILLBOARD
    // From the top left clockwise, at the texture's (0, 0), (1, 0), (1, 1) and (0, 1), as `WriteCorners` has them.
    bool onRight = gl_VertexID == 1 || gl_VertexID == 2, below = gl_VertexID >= 2;
    vec3 position = (center + (onRight ? right : -right)) + (below ? -up : up);
    vec3 normal = vec3(0.0, 1.0, 0.0);
    vec2 uv = vec2(onRight ? 1.0 : 0.0, below ? 1.0 : 0.0);
#elif PARTICLE
    float age = clock.x, progress = age / clock.y;
    vec3 offset = start + velocity * age;
    // The orbit's turn about the upward axis, as a quaternion turns a vector.
    float halfTurn = radians(motion.x * age) * 0.5;
    vec3 axis = vec3(0.0, sin(halfTurn), 0.0);
    vec3 once = cross(axis, offset);
    offset += (once * cos(halfTurn) + cross(axis, once)) * 2.0;
    vec3 place = vec4(offset, 1.0) * mat3x4(rows[0], rows[1], rows[2]);
    place.y -= motion.y * (age * age * 0.5) * motion.z;
    float halfSize = size * mix(1.0, motion.w, progress) * 0.5;
    bool onRight = gl_VertexID == 1 || gl_VertexID == 2, below = gl_VertexID >= 2;
    vec3 right = across * halfSize, up = along * halfSize;
    // In the world already.
    vec3 position = (place + (onRight ? right : -right)) + (below ? -up : up);
    vec3 normal = vec3(0.0, 1.0, 0.0);
    vec2 uv = vec2(onRight ? 1.0 : 0.0, below ? 1.0 : 0.0);
    vec2 ramps = vec2(progress, 1.0 - progress) / fades;
    float fade = (fades.x > 0.0 ? min(ramps.x, 1.0) : 1.0) * (fades.y > 0.0 ? min(ramps.y, 1.0) : 1.0);
    vec4 color = mix(fromColor, toColor, progress) * vec4(1.0, 1.0, 1.0, fade);
    // In the bytes of a billboard's colour.
    color = floor(clamp(color, 0.0, 1.0) * 255.0 + 0.5) / 255.0;
#endif
#if SKINNED
    ivec4 at = ivec4(joints) * 3;
    #define ROW(i) (rows[at.x + i] * weights.x + rows[at.y + i] * weights.y + \
                    rows[at.z + i] * weights.z + rows[at.w + i] * weights.w)
#else
    #define ROW(i) rows[i]
#endif
#if PARTICLE
    vec4 world = vec4(position, 1.0);
    vec3 facing = normal;
#else
    mat3x4 toWorld = mat3x4(ROW(0), ROW(1), ROW(2));
    vec4 world = vec4(vec4(position, 1.0) * toWorld, 1.0);
    vec3 squaredScale = toWorld[0].xyz * toWorld[0].xyz + toWorld[1].xyz * toWorld[1].xyz + toWorld[2].xyz * toWorld[2].xyz;
    vec3 facing = normalize(vec4(normal / (squaredScale + 1e-20), 0.0) * toWorld);
#endif
    float depth = dot(viewPlane, world);
    gl_Position = viewProjection * world;
    shaded = color * tint;

#if OUTLINE
    vec2 outwards = (viewProjection * vec4(facing, 0.0)).xy;
    gl_Position.xy += outwards / (length(outwards) + 1e-6) * outlineWidth * gl_Position.w;
    // Brought nearer, so that the ground underfoot does not count as hiding the model.
    vec4 nearer = viewProjection * vec4(world.xyz - viewPlane.xyz * 0.6, 1.0);
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
    shaded = tint;
#endif

#if LIT
    vec3 ambient = mix(ambientGround, ambientSky, facing.y * 0.5 + 0.5);
    // The curve stands in for gamma: light is added in screen space.
    float exposure = max(dot(facing, toSun), 0.0);
    vec3 sun = shaded.rgb * sunColor * exposure * (1.7 - 0.7 * exposure);
    shaded.rgb *= ambient;
  #if SHADOWED
    sunlit = sun * shadowShape.z;
    sun -= sunlit;
    shadowPoint.w = 5.0 * depth * shadowShape.y - 4.0;
    shadowPoint.xyz = (shadowMatrix * vec4(world.xyz + facing * shadowShape.x, 1.0)).xyz * 0.5 + 0.5;
  #endif
    shaded.rgb += sun;
#endif
    shaded.rgb += emission;

#if TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
#endif
#if FOGGED
    fog = (depth - fogRange.x) * fogRange.y;
#endif
})";

// Shadowed sunlight is added before the texture, so that the texture colours it too; `cutoff` then
// tests the alpha of tint and texture together; fog comes before the multiplication by alpha, so
// that it is scaled as well. `shadowPoint.w` is 5 * depth / distance - 4, so with a shadow
// distance of 50 shadows are whole up to depth 40, half gone at 45 and gone at 50. Only the
// `sunlit` share can be shadowed, as the vertex shader left the rest of the sun in `shaded`.
inline constexpr std::string_view kSurfaceFragment = R"(
uniform sampler2D image;
uniform sampler2DShadow shadowMap;
uniform vec3 fogColor;
uniform float cutoff, shadowStep;

in vec4 shaded;
#if SHADOWED
in vec3 sunlit;
in vec4 shadowPoint;
#endif
#if TEXTURED
in vec2 texel;
#endif
#if FOGGED
in float fog;
#endif
out vec4 result;

void main() {
    result = shaded;
#if SHADOWED
  #if WIDE_SHADOWS
    #define TAP(x, y) texture(shadowMap, shadowPoint.xyz + vec3(x, y, 0.0) * shadowStep)
    float sun = (TAP(-1.1, -0.4) + TAP(0.4, -1.1) + TAP(1.1, 0.4) + TAP(-0.4, 1.1)) * 0.25;
  #else
    float sun = texture(shadowMap, shadowPoint.xyz);
  #endif
    result.rgb += sunlit * max(sun, min(shadowPoint.w, 1.0));
#endif
#if TEXTURED
    result *= texture(image, texel);
#endif
#if CUTOUT
    if (result.a < cutoff) discard;
#endif
#if FOGGED
    result.rgb = mix(result.rgb, fogColor, clamp(fog, 0.0, 1.0));
#endif
#if PREMULTIPLIED
    result.rgb *= result.a;
#endif
#if !BLENDED
    result.a = 1.0;
#endif
})";

/// One triangle that covers the screen, at the far plane.
inline constexpr std::string_view kScreenVertex = R"(
out vec2 point;
void main() {
    point = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(point * 2.0 - 1.0, 1.0, 1.0);
})";

inline constexpr std::string_view kSkyFragment = R"(
uniform vec3 forward, right, up, top, horizon;
in vec2 point;
out vec4 result;
void main() {
    vec2 offset = point * 2.0 - 1.0;
    float height = 1.0 - max(normalize(forward + right * offset.x + up * offset.y).y, 0.0);
    result = vec4(mix(top, horizon, height * height * height), 1.0);
})";

// Keeps what is bright enough to glow. Each tap is judged by its strongest channel and scaled
// whole, which preserves its hue, and the limit of 4 stops one very bright texel from swamping the
// average. With `threshold` 1, a peak of 1 gives nothing, 1.15 gives half and 1.3 gives
// everything.
inline constexpr std::string_view kBrightFragment = R"(
uniform sampler2D image;
uniform vec2 spacing;
uniform float threshold;
in vec2 point;
out vec4 result;
vec3 Bright(float x, float y) {
    vec3 color = min(texture(image, point + vec2(x, y) * spacing).rgb, 4.0);
    float peak = max(color.r, max(color.g, color.b));
    return color * smoothstep(threshold, threshold + 0.3, peak);
}
void main() {
    result = vec4((Bright(-1.0, -1.0) + Bright(1.0, -1.0) + Bright(-1.0, 1.0) + Bright(1.0, 1.0)) * 0.25, 1.0);
})";

/// A nine-texel Gaussian in five filtered reads.
inline constexpr std::string_view kBlurFragment = R"(
uniform sampler2D image;
uniform vec2 spacing;
in vec2 point;
out vec4 result;
vec4 Pair(float offset) { return texture(image, point + spacing * offset) + texture(image, point - spacing * offset); }
void main() {
    result = texture(image, point) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703;
})";

inline constexpr std::string_view kComposeFragment = R"(
uniform sampler2D image, glow;
uniform float intensity;
in vec2 point;
out vec4 result;
void main() {
    vec3 scene = min(texture(image, point).rgb, 1.0);
    result = vec4(scene + (1.0 - scene) * texture(glow, point).rgb * intensity, 1.0);
})";

// Takes positions in pixels with y counted from the bottom of the framebuffer, as `glScissor`
// does, so quads and their clip rectangles share coordinates. On a screen of 800 by 600, (0, 0)
// lands at (-1, -1) and (400, 300) at the centre.
inline constexpr std::string_view kQuadVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

// Grey is taken after the texture, so that tint and picture both count in it. The weights add up
// to 1, so white stays white, while pure red becomes a grey of 0.299; alpha is left alone. An
// untextured variant does not sample `image`, so nothing need be bound for it.
inline constexpr std::string_view kQuadFragment = R"(
uniform sampler2D image;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(image, texel);
#endif
#ifdef GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
})";

}  // namespace vosk::gl
