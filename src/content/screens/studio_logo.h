#pragma once

#include "content/art/ui_widget.h"

namespace content {

/// The studio's badge, which slides in at the top of the splash and pulls a face.
void AddStudioLogo(kit::Node screen);

}  // namespace content
