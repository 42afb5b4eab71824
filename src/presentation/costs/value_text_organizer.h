#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

/// Writes a number, and lets a derived class make room for it.
class ValueTextOrganizer : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> valueText;

    void SetValueText(int value);
    virtual void Rearrange(int /*value*/) {}
};

struct ValueTextContainer {
    int min = 0;
};

/// Where the parts of a cost label lie, across, for values from `min` up.
struct CurrencyValueTextContainer : ValueTextContainer {
    int descriptionPosition = 0;
    int iconPosition = 0;
    int textPosition = 0;
};

class CurrencyButtonValueTextOrganizer : public ValueTextOrganizer {
public:
    // Authored.
    engine::Ref<engine::UiRect> description;
    engine::Ref<engine::UiRect> icon;
    /// The last that the value reaches holds, or else the first.
    std::vector<CurrencyValueTextContainer> containers;

    void Rearrange(int value) override;
};

}  // namespace game
