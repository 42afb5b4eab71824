#pragma once

#include <string_view>

#include "content/art/ui_widget.h"
#include "engine/world/template.h"
#include "presentation/currency/currency_floater.h"

// Icons and numbers that float over the game.
namespace content {

/// The flying icons of a currency, also for a flight that is only for show.
game::CurrencyFloaterGroup FloaterGroup(std::string_view currency);
/// A floater for all that has a bar.
game::CurrencyFloater& AddCurrencyFloater(kit::Node canvas);

/// Pooled MoneyLoseFeedback texts. Money rises on a world canvas and faces the camera; health drops from its bar on a
/// screen.
engine::Template& MoneyText();
engine::Template& HealthText();

}  // namespace content
