#pragma once

#include "content/art/ui_kit.h"
#include "foundation/bars/fill_bar_controller.h"

/// Bars and gauges that the game fills.
namespace content::bars {

/// A kit bar.
kit::Widget<game::FillBarController> Bar(kit::Node parent, std::string name, engine::Color color, engine::Vector2 size);

/// Lets the game fill a picture. It starts empty.
kit::Widget<game::FillBarController> Filling(kit::Node owner, engine::Image& picture, engine::Fill direction);

}  // namespace content::bars
