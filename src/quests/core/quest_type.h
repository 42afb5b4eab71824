/*
 * Names the kinds of quest, with None as value 0.
 */
#pragma once

namespace game {

enum class QuestType { None, WashClothes, Food, Mop, IronClothes, StealCurrency, Mine, Infirmary, Gym };

}  // namespace game
