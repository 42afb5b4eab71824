#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/world/component.h"
#include "foundation/extensions/abbreviation_data.h"
#include "foundation/ids/id_toggle_controller.h"

namespace game {

class IAPProductItem;

/// A character model's switch between its looks, of which it shows one at a time.
class SkinActivityHandler : public engine::Component {
public:
    // Authored: a look's objects for each skin id.
    IdToggleController idToggleController;

    /// Every other look off, and this one on. An id without a look leaves them all off.
    void SetActiveItem(std::string_view id) { idToggleController.SetActiveItem(id); }
};

/// The plain look of somebody whose themed skin is not owned.
inline constexpr char kDefaultSkin[] = "default";

/// Dresses a character model in the skin that the player wears, and follows it whenever it changes.
class SkinController : public engine::Component {
public:
    /// The worn skin changed.
    inline static engine::Event<> OnSkinIdChanged;
    /// A controller has shown a skin; the text describes it.
    inline static engine::Event<const std::string&> OnSkinDescriptionChanged;
    /// The skin that the skin shop is showing, which need not be the worn one.
    inline static std::string SelectedSkinId;

    // Authored.
    engine::Ref<SkinActivityHandler> skinActivityHandler;
    /// Turns a skin id into the words that describe it.
    AbbreviationData data;

    /// Shows the worn skin.
    virtual void LoadSkin();
    virtual void LoadSkin(const std::string& id);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowWornSkin() { LoadSkin(); }
};

/// The player's own model.
class PlayerSkinController : public SkinController {};

/// The themed skin of somebody other than the player. The look stays plain ("default") until the product that brings
/// it is owned, and changes the moment it is bought.
class IAPSkinController : public SkinController {
public:
    // Authored.
    engine::Ref<IAPProductItem> item;

    std::string TargetId;

    /// Chooses the themed skin and shows the look that fits. Only the first call counts.
    void Init(std::string id);

    using SkinController::LoadSkin;
    void LoadSkin() override;

private:
    // It neither follows the worn skin nor loads when enabled.
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override;
    void OnPurchaseSuccess() { LoadSkin(); }

    bool _initialized = false;
};

}  // namespace game
