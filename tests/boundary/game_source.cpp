// A game source, built as game code by the layer boundary tests: it builds as it stands and must not build
// once it includes a header of the desktop backend.
#include "core/basicModule.h"
#include "engine/runtime.h"
#ifdef PR_INCLUDE_BACKEND
#include "engine/sdl/text_raster.h"
#endif

int boundaryGameSource() { return basicModule::tip_Mishen + engine::screenWidth(); }
