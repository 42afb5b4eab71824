#pragma once

// What nearly every source file of the game needs. Headers include only what they use.

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "engine/world/asset.h"
#include "engine/world/scene_object.h"
#include "engine/world/template.h"
