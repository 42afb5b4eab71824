#pragma once

#include "engine/core/ref.h"
#include "engine/world/component.h"

namespace game {

class Currency;

/// An object that can be carried and stacked.
class ResourceItem : public engine::Component {
public:
    // Authored.
    engine::Ref<Currency> currency;
};

}  // namespace game
