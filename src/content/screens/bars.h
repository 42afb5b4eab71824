#pragma once

#include "content/art/ui_kit.h"
#include "foundation/bars/health_bar.h"

namespace game {
class CurrencyBar;
}

/// Bars and gauges that the game fills.
namespace content::bars {

/// A kit bar.
kit::Widget<game::FillBarController> Bar(kit::Node parent, std::string name, engine::Color color, engine::Vector2 size);

/// A fighter's, for a world canvas. What he has just lost shows white for a moment.
kit::Widget<game::HealthBar> Health(kit::Node parent, engine::Color color);

/// How much the player has of a currency, on a kit counter.
kit::Widget<game::CurrencyBar> Currency(kit::Node parent, std::string name, std::string_view currency);

/// Lets the game fill a picture. It starts empty.
kit::Widget<game::FillBarController> Filling(kit::Node owner, engine::Image& picture, engine::Fill direction);

}  // namespace content::bars
