// The shader sources of the 3D pass: the lit program, built once per surface
// (SURFACE defined before the source), which picks how a mesh is coloured:
// the material as given, the terrain by height and slope, dirt tracks,
// concrete slabs, sparkling diamonds or falling rain streaks; and the sky's
// gradient behind everything.
#pragma once

namespace rl::world_shader {

// Must match the SURFACE values of the shaders.
enum Surface : int { kPlain = 0, kTerrain = 1, kTrack = 2, kDiamond = 3, kRain = 4, kSlab = 5 };
constexpr int kSurfaceCount = 6;

extern const char* const kVertex;
// kFragment preceded by kPicturedDefine builds the program for pictured materials;
// both sources are preceded by "#define SURFACE n".
extern const char* const kPicturedDefine;
extern const char* const kFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// screenCorner(): the corner of a triangle that covers the screen, by
// gl_VertexID (three vertices, no buffer), for the passes over the whole picture.
extern const char* const kScreenTriangle;
// The colour-grading look, grade(c) under the uniform uGrade (0 off, 1 on):
// put before kFragment and kSkyFragment, so the world and the sky share it.
extern const char* const kGrade;

}  // namespace rl::world_shader
