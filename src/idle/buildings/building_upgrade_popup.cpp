/*
 * Shows the next level of one building upgrade, with its cost and effect, and passes the purchase
 * on to the building. UpdateUI redraws everything from the building's saved levels, so no level is
 * stored here. Separately, the popup's onWillShow event starts the animation that brings in the
 * stars.
 */
#include "idle/buildings/building_upgrade_popup.h"

#include "engine/data/enum_names.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "idle/buildings/building.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"
#include "presentation/ui/animated_button.h"
#include "presentation/ui/popup.h"

namespace game {
namespace {

engine::Transform& HighlightOf(engine::SceneObject& star) { return star.GetTransform().Child(1); }

}  // namespace

void BuildingUpgradePopup::UpdateUI() {
    IdleLevelUpgrade* levels = UpgradeData();
    if (!levels) return;
    const IdleUpgradeSlot* next = levels->NextUpgradeSlot();
    // At the last level there is no next slot, so the current one keeps the texts filled while the
    // button is disabled.
    const IdleUpgradeSlot* slot = next ? next : levels->CurrentUpgradeSlot();
    if (!slot) return;

    // Names the level on sale, not the one owned: at level 2 it reads "LEVEL 3", and two stars are
    // lit. At the maximum it names the level owned.
    levelText->SetText(fmt::format("LEVEL {}", levels->IsMaxLevel() ? levels->level : levels->level + 1));
    upgradeButton->SetText(fmt::format("${}", slot->cost.amount));
    upgradeButton->SetIsEnabled(next && IdleInventory::CanBuy(slot->cost.amount));
    descriptionText->SetText(fmt::format("{} +{}", engine::EnumName(upgradeType), slot->value));
    for (int i = 0; i < std::ssize(stars); ++i) ToggleStar(*stars[i], i < levels->level);
}

void BuildingUpgradePopup::UpgradeButtonClick() {
    building->UpgradeLevel(upgradeType, [this] {
        UpdateUI();
        // After the last level there is nothing left to sell.
        if (UpgradeData()->IsMaxLevel()) popup->Hide();
    });
}

void BuildingUpgradePopup::OpenAnimations() {
    constexpr float kSwell = 1.25f;
    const engine::Sequence sequence = engine::tween::NewSequence(this);
    for (const engine::Ref<engine::SceneObject>& star : stars) {
        star->SetActive(true);
        // The swells run one after another, but each settling tween starts outside the sequence,
        // so a star bounces back while the next one swells. At 0.35 seconds each, the third star
        // starts after 0.7 seconds.
        sequence.Append(engine::tween::Scale(star->GetTransform(), _starScale * kSwell, itemOpenDuration)
                            .Ease(engine::Ease::InOutSine)
                            .OnComplete(this, [this, star] {
                                engine::tween::Scale(star->GetTransform(), _starScale, itemOpenDuration)
                                    .Ease(engine::Ease::OutBounce);
                            }));
    }
}

void BuildingUpgradePopup::ToggleStar(engine::SceneObject& star, bool isHighlighted) {
    HighlightOf(star).GetObject().SetActive(isHighlighted);
}

void BuildingUpgradePopup::OnStart() {
    if (!building) building = GetComponentInParent<Building>();
    // The first star's highlight gives the target scale for all the stars in OpenAnimations.
    if (!stars.empty()) _starScale = HighlightOf(*stars.front()).LocalScale();
    for (const engine::Ref<engine::SceneObject>& star : stars) star->SetActive(false);
}

void BuildingUpgradePopup::OnEnable() { popup->onWillShow.Add(this, &BuildingUpgradePopup::OnPopupWillShow); }

void BuildingUpgradePopup::OnDisable() {
    if (popup) popup->onWillShow.RemoveAll(this);
}

void BuildingUpgradePopup::OnPopupWillShow() {
    constexpr float kOpenDelay = 0.25f;
    engine::tween::DelayedCall(this, kOpenDelay, [this] { OpenAnimations(); });
}

// Null until the building has its record. It reads through building, so OnStart must have found
// that first.
IdleLevelUpgrade* BuildingUpgradePopup::UpgradeData() const {
    return building->persistData ? building->persistData->GetUpgradeBy(upgradeType) : nullptr;
}

}  // namespace game
