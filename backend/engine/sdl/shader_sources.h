#pragma once
// The GLSL of the renderer's programs, kept apart from the code that feeds them.

#include <string>

namespace engine::sdl::shaders {

// One source for the looks of a scene object, told apart by defines: UNLIT (flames, lamps, screens);
// FLAT_FACES, lit, for a mesh whose every face is flat, where the highlight changes only with the view and
// is taken per vertex like the rest of its light; lit with the highlight per pixel; lit with SPOT where
// the object reaches into the aim light. A software GPU runs both sides of a branch, so what an object
// cannot use is left out of its program rather than skipped at run time.
inline constexpr const char* kUnlit = "#define UNLIT\n";
inline constexpr const char* kFlatFaces = "#define FLAT_FACES\n";
inline constexpr const char* kLit = "";
inline constexpr const char* kLitSpot = "#define SPOT\n";

// The whole vertex or fragment source of a scene object's program, for one of the looks above, with room
// for `pointLights` point lights.
std::string sceneVertex(const char* look, int pointLights);
std::string sceneFragment(const char* look, int pointLights);

// Screen pictures and texts: a textured rectangle placed in pixels.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

}  // namespace engine::sdl::shaders
