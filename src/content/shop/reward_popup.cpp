#include "content/shop/reward_popup.h"

#include "content/screens/bars.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/templates/carrying.h"
#include "shop/rewards/reward_refs.h"

namespace content {

namespace align = kit::align;

game::RewardUIReferenceHolder& AddRewardPopup(kit::Node parent, const std::string& name, const char* icon,
                                              engine::Color color) {
    const auto popup = panels::Popup(parent, name + "Popup", "", {440, 440}, color);
    panels::ShowSound(*popup);
    auto& texts = popup.Add<game::RewardPanelReferenceHolder>();
    texts.popupTitle = popup.title;
    kit::Icon(popup.body, icon, 120).At(align::kTop, {0, 0});
    texts.popupDescription = kit::Paragraph(popup.body, "Description", "", 360).At(align::kTop, {0, -130});
    auto& ui = popup.Add<game::RewardUIReferenceHolder>();
    ui.panel = *popup;
    ui.panelReferenceHolder = texts;
    ui.rewardAdButton = buttons::RewardAd(popup.body, name + "Ad", "Free").Size(170, 68).At(align::kBottomLeft, {6, 4});
    ui.multipleCurrencyButton = buttons::Cost(popup.body, name + "Buy").Size(170, 68).At(align::kBottomRight, {-6, 4});
    return ui;
}

void AddRewardSign(engine::SceneObject& shown, game::RewardBaseRefs& refs, const char* icon, engine::Color color,
                   float height) {
    engine::SceneObject& sign = AddBillboard(shown, "Sign", {0, height, 0});
    const auto board = kit::Pill(kit::WorldCanvas(sign, "Canvas", {0, 0}, 70), "Board").Size(210, 100);
    kit::Icon(board, icon, 52).At(align::kLeft, {12, 10});
    const auto value = kit::Text(board, "Value", "", kit::kLarge).Width(130).At(align::kTop, {26, -6});
    refs.fillBarController = *bars::Bar(board, "TimeLeft", color, {170, 20}).At(align::kBottom, {0, 10});
    if (refs.uiRefs && refs.uiRefs->panelReferenceHolder)
        refs.uiRefs->panelReferenceHolder->outsideDescription = *value;
}

}  // namespace content
