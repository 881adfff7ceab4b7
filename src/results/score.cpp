#include "results/score.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(score);
