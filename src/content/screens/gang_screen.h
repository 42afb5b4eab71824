#pragma once

#include "content/art/ui_widget.h"

namespace content {

/// Makes the object the gang's manager, and puts its popup on a canvas that lasts as long.
void AddGangManager(engine::SceneObject& root, kit::Node popups);
/// Opens the popup. For a level's feature column.
void AddGangButton(kit::Node column);

}  // namespace content
