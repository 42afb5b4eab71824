#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class UiRect;
}

namespace game {

class GameStateListener;
class IAPShopProduct;

/// Brings a list of things on a panel up to date, when the panel asks or, with `reloadOnUpdate`, every frame.
class ListReload : public engine::Component {
public:
    // Authored.
    bool reloadOnUpdate = false;

    virtual void Reload() = 0;

private:
    void OnFrame() override {
        if (reloadOnUpdate) Reload();
    }
};

/// Reloads other lists, in order.
class ListReloadHandler : public ListReload {
public:
    // Authored.
    std::vector<engine::Ref<ListReload>> listReloads;

    void Reload() override;
};

/// Shows each listener's object while its conditions hold, and itself while any does.
class GameStateReload : public ListReload {
public:
    // Authored.
    std::vector<engine::Ref<GameStateListener>> listeners;

    void Reload() override;
};

/// Shows each card while it may be bought, and itself while any may.
class ProductListReload : public ListReload {
public:
    // Authored.
    std::vector<engine::Ref<IAPShopProduct>> items;

    void Reload() override;
};

/// Lays out its rectangles at once.
class RectTransformReload : public ListReload {
public:
    // Authored.
    std::vector<engine::Ref<engine::UiRect>> items;

    void Reload() override;
};

}  // namespace game
