#pragma once

#include "idle/buildings/building.h"

namespace game {

class FoodProducer;

/// A kitchen station that the player buys. Its levels give the station's storage room for more portions.
class FoodStation : public Building {
public:
    /// It is open: unlocked at the start, or bought just now.
    engine::Event<> onOpened;

    // Authored.
    /// On a part that appears when the station is bought.
    engine::Ref<FoodProducer> producer;

    void OnBuildingLevelUpgrade(engine::Ref<engine::Object> building) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    /// The record's capacity, for a station that has started cooking too.
    void ApplyCapacity();
};

}  // namespace game
