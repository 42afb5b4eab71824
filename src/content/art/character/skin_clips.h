#pragma once

#include "content/art/character/clips.h"

namespace content {

/// A short show of each costume, named "Show_" and the skin id: a wave, the flower from the sleeve, the hat
/// raised, the glasses lowered. Their events work the props of the costume.
const ClipList& SkinShowClips();

}  // namespace content
