/*
 * Holds the GLSL text that colours the world and the sky, as pieces to be joined before compiling.
 * kVertex places vertices in the world, by instance matrix or, for rain, by wrapping streaks round
 * the camera; kFragment then finds the surface's colour, lights it and adds glow, fog and grading.
 * Both stages need the same SURFACE, since vDetailLod and vBroad are declared for some values only
 * and must match between them. The sky needs kScreenTriangle before kSkyVertex and kGrade before
 * kSkyFragment. No piece carries a #version line, which GLSL wants ahead of any other code.
 */
#include "backends/desktop/world_shader.h"

namespace rl::world_shader {

// Each program is built for one surface (SURFACE, defined before the source): a software
// rasteriser runs every branch of a shader for every pixel, so one program for all surfaces
// paid for the terrain's noise on every vehicle and tree.
// Rain streaks: the mesh holds streaks in a unit box; the shader repeats that box round the
// camera and lets them fall, so rain surrounds the viewer wherever the vehicle drives.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec2 iOffset;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uTime;
uniform sampler2D uDetail;
// A pixel's width in metres at a metre from the camera, times the detail tile's texels per
// metre at one fbm cell a metre (the tile holds 4 cells in kSize texels).
uniform float uDetailTexels;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out float vGlow;
#if SURFACE == 1 || SURFACE == 2 || SURFACE == 5
// The detail tile's mipmap level for one fbm cell a metre, by distance: worked out at the
// vertices, which spares the pixels the slopes a texture read would otherwise measure.
out float vDetailLod;
#endif
#if SURFACE == 1
// The terrain's broad patches, read at the vertices: they span many metres.
out float vBroad;
#endif
const vec3 kRainBox = vec3(44.0, 26.0, 44.0);
void main() {
  vec4 world;
  vec3 normal;
#if SURFACE == 4
  {
    vec3 p = aPos * kRainBox;
    p.y -= uTime * 17.0;
    vec3 cell = uCameraPos - kRainBox * 0.5;
    p = cell + mod(p - cell, kRainBox);
    // aNormal.x is the streak's side (-1 or 1), aNormal.y its end (0 top, 1 bottom).
    vec3 toEye = uCameraPos - p;
    vec3 side = normalize(cross(vec3(0.0, 1.0, 0.0), toEye + vec3(0.001, 0.0, 0.0)));
    p += side * aNormal.x * 0.018 * (1.0 + length(toEye) * 0.03);
    p.y -= aNormal.y * 0.9;
    world = vec4(p, 1.0);
    normal = vec3(0.0, 1.0, 0.0);
  }
#else
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  world = model * vec4(aPos, 1.0);
  normal = mat3(model) * aNormal;
#endif
  vNormal = normal;
  vWorld = world.xyz;
  vUv = aUv + iOffset;
  // A vertex alpha of 1 takes the material's colour (paint); below it the part keeps its own
  // (trim: glass, tyres, chrome), and well below it also glows (lamps).
  vColor = aColor.a > 0.95 ? aColor * iColor : vec4(aColor.rgb, iColor.a);
  vGlow = aColor.a < 0.65 ? 1.0 : 0.0;
#if SURFACE == 1 || SURFACE == 2 || SURFACE == 5
  vDetailLod = log2(max(length(uCameraPos - world.xyz), 0.05) * uDetailTexels);
#endif
#if SURFACE == 1
  // 0.018 fbm cells a metre, blurred to about the spacing of the ground's vertices.
  vBroad = textureLod(uDetail, world.xz * (0.018 / 4.0), 3.0).r;
#endif
  gl_Position = uViewProj * world;
}
)";

// The closing newline matters: the next source is appended directly, and a directive must end its
// own line. Only kFragment tests PICTURED; without it the base colour is the vertex colour alone,
// and uTexture and uCutout go unread. With it, the cut-out compares the texture's alpha after
// multiplying by vColor.a, so a see-through material loses more of its picture: a texel of alpha
// 0.9 under a material alpha of 0.5 gives 0.45 and is discarded at a cut-out of 0.5. Terrain and
// track replace base.rgb afterwards, so there a picture affects only the alpha.
const char* const kPicturedDefine = "#define PICTURED\n";

// Warmer and livelier: more saturation, a gentle S-curve, a touch of gold.
// A uniform switch: off, the picture is exactly the ungraded one.
const char* const kGrade = R"(
uniform float uGrade;
vec3 grade(vec3 c) {
  if (uGrade < 0.5) return c;
  float l = dot(c, vec3(0.299, 0.587, 0.114));
  c = clamp(mix(vec3(l), c, 1.35) * vec3(1.07, 1.0, 0.88), 0.0, 1.0);
  return mix(c, c * c * (3.0 - 2.0 * c), 0.45);
}
)";

// Rain returns early, before lighting and fog. For the others, uLightDirection points away from
// the light and must have unit length, as the dot products use it unscaled. Ambient light is all
// sky at n.y = 1, all ground at -1 and half of each on a wall. Fog comes after glow, so distant
// lamps still fade: at density 0.01 and 100 m it covers 1 - exp(-1), about 63%. fineDetail()
// shifts the mipmap level with its scale: 0.5 cells a metre adds log2(0.5) - 1.5 = -2.5. Slab
// joints lie at multiples of 4 m, starting 8 cm to either side.
const char* const kFragment = R"(
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in float vGlow;
uniform sampler2D uTexture;
uniform vec3 uCameraPos;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uUnlit;
uniform float uCutout;
uniform float uGlowAlpha;
uniform float uTime;
out vec4 fragColor;

// Arithmetic only: a sine per sample is slow where pixels are shaded in software.
float hash(vec2 p) {
  vec3 p3 = fract(vec3(p.xyx) * 0.1031);
  p3 += dot(p3, p3.yzx + 33.33);
  return fract((p3.x + p3.y) * p3.z);
}

// The ground's detail, baked into one repeating tile (GroundDetail): red broad fbm, green fine
// fbm, blue grain. Each surface reads it at its own scale: a tile holds 4 cells of the fbm's
// base octave and 32 of the grain.
uniform sampler2D uDetail;
#if SURFACE == 1 || SURFACE == 2 || SURFACE == 5
in float vDetailLod;
// Fine fbm and grain at `fbmCells` fbm cells a metre (the grain eight times as fine), read a
// level and a half sharper than the distance alone asks: grass, ruts and gravel keep the grain
// they had when every pixel worked out its own noise.
vec2 fineDetail(vec2 p, float fbmCells) {
  return textureLod(uDetail, p * (fbmCells / 4.0), vDetailLod + log2(fbmCells) - 1.5).gb;
}
#endif

#if SURFACE == 1
in float vBroad;
// Grass on the flat, dirt on gentle slopes and in patches, rock on steep slopes and high up.
vec3 terrainColor(vec3 n) {
  float slope = 1.0 - clamp(n.y, 0.0, 1.0);
  float large = vBroad;
  vec2 detail = fineDetail(vWorld.xz, 0.35);
  float fine = detail.x;
  float grain = detail.y;
  vec3 grass = mix(vec3(0.24, 0.42, 0.13), vec3(0.43, 0.55, 0.2), large) * (0.82 + 0.3 * fine);
  grass = mix(grass, vec3(0.55, 0.55, 0.25), smoothstep(0.62, 0.8, fine) * 0.5);
  vec3 dirt = mix(vec3(0.42, 0.31, 0.19), vec3(0.58, 0.45, 0.29), fine) * (0.9 + 0.2 * grain);
  // Bands of rock up the slopes: a smoothed triangle wave, as a sine would draw them.
  float band = abs(fract((vWorld.y * 2.3 + fine * 4.0) * 0.15915) * 2.0 - 1.0);
  float strata = band * band * (3.0 - 2.0 * band);
  vec3 rock = mix(vec3(0.38, 0.36, 0.34), vec3(0.58, 0.55, 0.5), strata * 0.6 + grain * 0.4);
  float dirtWeight = max(smoothstep(0.1, 0.24, slope + (large - 0.5) * 0.12), smoothstep(0.68, 0.8, large) * 0.8);
  float rockWeight = max(smoothstep(0.3, 0.45, slope + (fine - 0.5) * 0.15),
                         smoothstep(24.0, 34.0, vWorld.y + fine * 6.0) * 0.85);
  vec3 c = mix(grass, dirt, dirtWeight);
  return mix(c, rock, rockWeight);
}
#endif

#if SURFACE == 2
// Packed dirt: wheel ruts along the track, loose gravel, grassy verges at its sides.
vec3 trackColor() {
  vec2 detail = fineDetail(vWorld.xz, 0.5);
  float fine = detail.x;
  float grain = detail.y;
  vec3 dirt = mix(vec3(0.47, 0.35, 0.22), vec3(0.62, 0.49, 0.33), fine) * (0.88 + 0.22 * grain);
  float across = abs(vUv.x - 0.5) * 2.0;
  float ruts = smoothstep(0.18, 0.0, abs(across - 0.45));
  dirt = mix(dirt, dirt * 0.72, ruts * (0.6 + 0.4 * fine));
  float verge = smoothstep(0.78, 1.0, across + (fine - 0.5) * 0.35);
  vec3 grass = mix(vec3(0.28, 0.43, 0.15), vec3(0.4, 0.5, 0.2), fine);
  return mix(dirt, grass, verge);
}
#endif

#if SURFACE == 5
// Cast concrete in the material's colour: mottled, with a joint every four metres.
vec3 slabColor(vec3 base, vec3 n) {
  vec2 p = abs(n.y) > 0.5 ? vWorld.xz : (abs(n.x) > 0.5 ? vWorld.zy : vWorld.xy);
  vec2 detail = fineDetail(p, 0.6);
  float fine = detail.x;
  float grain = detail.y;
  vec2 cell = abs(fract(p / 4.0) - 0.5);
  float joint = smoothstep(0.48, 0.5, max(cell.x, cell.y));
  return base * (0.86 + 0.2 * fine + 0.06 * grain) * (1.0 - 0.35 * joint);
}
#endif

void main() {
#ifdef PICTURED
  vec4 base = texture(uTexture, vUv) * vColor;
  if (base.a < uCutout) discard;
#else
  vec4 base = vColor;
#endif
  vec3 n = normalize(vNormal);
  // Measured per pixel: large faces (the ground) would carry their corners' distance across.
  float distanceToEye = length(uCameraPos - vWorld);
#if SURFACE == 1
  base.rgb = terrainColor(n);
#elif SURFACE == 2
  base.rgb = trackColor();
#elif SURFACE == 5
  base.rgb = slabColor(base.rgb, n);
#elif SURFACE == 4
  // A streak fades towards its tail and into the distance.
  float a = base.a * (1.0 - vUv.y * 0.8) * clamp(1.0 - distanceToEye / 30.0, 0.0, 1.0);
  fragColor = vec4(grade(mix(base.rgb, uFogColor, 0.3)), a);
  return;
#endif
  vec3 toEye = normalize(uCameraPos - vWorld);
  vec3 toLight = -uLightDirection;
  float diffuse = max(dot(n, toLight), 0.0);
  vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  vec3 lit = base.rgb * (ambient + uLightColor * diffuse);
#if SURFACE != 1 && SURFACE != 2 && SURFACE != 5
  // The highlight's power 40 by multiplication (x^32 x^8), cheaper than pow() in software.
  float h = max(dot(n, normalize(toLight + toEye)), 0.0);
  float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8;
  lit += uLightColor * 0.22 * (h16 * h16) * h8;
#endif
#if SURFACE == 3
  {
    // Facets catch the light in turn: a glint that wanders over the stone.
    float facet = hash(floor(n.xz * 4.0 + 7.0));
    float glint = pow(max(sin(uTime * 3.0 + facet * 6.283), 0.0), 12.0);
    lit = base.rgb * (0.55 + 0.6 * diffuse) + vec3(1.0) * (glint * 0.9 +
          0.6 * pow(max(dot(reflect(-toEye, n), toLight), 0.0), 16.0));
  }
#endif
  // Lamps glow in the opaque pass: they keep their own colour, whatever the light.
  float glow = max(uUnlit, uGlowAlpha * vGlow);
  vec3 color = mix(lit, base.rgb, glow);
  float fog = 1.0 - exp(-pow(distanceToEye * uFogDensity, 2.0));
  fragColor = vec4(grade(mix(color, uFogColor, fog)), base.a);
}
)";

// The sky: a triangle over the whole screen at the far plane, coloured by the height of
// each pixel's view direction, with a glow round the sun. The direction is linear across
// the screen, so the corners' directions are worked out once and interpolated.
const char* const kScreenTriangle = R"(
vec2 screenCorner() { return vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0; }
)";

// Drawn with three vertices: screenCorner() gives (-1, -1), (3, -1) and (-1, 3), a triangle that
// contains the whole -1 to 1 square. Each corner is taken back to the near and the far plane, and
// their difference is the view direction, free of the camera's position. It is left unnormalised,
// because unit vectors would not interpolate linearly; the fragment stage normalises it.
// uInverseViewProj must belong to the camera that draws the world, or the horizon will not line
// up. With z equal to w the depth is exactly 1, so GL_LESS against a buffer cleared to 1 would
// reject the sky.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
  vec2 p = screenCorner();
  vec4 a = uInverseViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInverseViewProj * vec4(p, 1.0, 1.0);
  vDirection = b.xyz / b.w - a.xyz / a.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// uSunDirection points from the sun into the scene and must have unit length: a dot product of
// only 1.01 raised to 600 is already near 390. The squarings run in order, each name reaching its
// final power before the next uses it: s64 goes through 32, s512 through 128 and 256, and 512 + 64
// + 16 + 8 makes 600. The disc falls to half strength about 2.7 degrees from the sun's centre, the
// glow at about 19. For the gradient, up = 0.25 gives root 0.5 and a blend of 0.4725. The haze is
// complete at dir.y = -0.25.
const char* const kSkyFragment = R"(
precision highp float;
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
// Powers by multiplication: a software rasteriser takes a pow() as a logarithm and an
// exponential, and the sky covers a third of the screen.
void main() {
  vec3 dir = normalize(vDirection);
  float up = clamp(dir.y, 0.0, 1.0);
  // up^0.55, within a hundredth.
  float root = sqrt(up);
  vec3 c = mix(uHorizon, uZenith, root * (0.89 + 0.11 * root));
  // Below the horizon the haze thickens to the horizon colour.
  c = mix(c, uHorizon * 0.96, clamp(-dir.y * 4.0, 0.0, 1.0));
  float sun = max(dot(dir, -uSunDirection), 0.0);
  float s4 = sun * sun;
  s4 *= s4;
  float s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16;
  s64 *= s64;
  float s512 = s64 * s64;
  s512 *= s512;
  s512 *= s512;
  // sun^600 (the disc) and sun^12 (its glow).
  c += uSunColor * (s512 * s64 * s16 * s8 * 1.2 + s8 * s4 * 0.18);
  fragColor = vec4(grade(c), 1.0);
}
)";

}  // namespace rl::world_shader
