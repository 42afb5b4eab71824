#pragma once

namespace game {

/// What happened on a reward wall's popup.
enum class MiningPopupActionState { Show, HideOnly, Buy, NoThanks, Reward };

}  // namespace game
