/*
 * Makes the two pieces of interface that a reward has, its popup and the board that stands over it
 * in the world. The popup's widgets are gathered into two holders, one for the texts inside one
 * for the panel and buttons, and the outer one is returned. The pieces meet only where a board
 * shows a value: AddRewardSign() then hands its text to the popup's text holder, so refs.uiRefs
 * must be set before that call.
 */
#include "content/shop/reward_popup.h"

#include "content/screens/bars.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/templates/carrying.h"
#include "shop/rewards/reward_refs.h"

namespace content {

namespace align = kit::align;

game::RewardUIReferenceHolder& AddRewardPopup(kit::Node parent, const std::string& name, const std::string& icon,
                                              engine::Color color, const std::string& title,
                                              const std::string& description, engine::Image** picture) {
    const auto popup = panels::Popup(parent, name + "Popup", title, {440, 440}, color);
    panels::ShowSound(*popup);
    auto& texts = popup.Add<game::RewardPanelReferenceHolder>();
    texts.popupTitle = popup.title;
    const auto shown = kit::Icon(popup.body, icon, 120).At(align::kTop, {0, 0});
    if (picture) *picture = &*shown;
    texts.popupDescription = kit::Paragraph(popup.body, "Description", description, 360).At(align::kTop, {0, -130});
    auto& ui = popup.Add<game::RewardUIReferenceHolder>();
    ui.panel = *popup;
    ui.panelReferenceHolder = texts;
    ui.rewardAdButton = buttons::RewardAd(popup.body, name + "Ad", "Free").Size(170, 68).At(align::kBottomLeft, {6, 4});
    ui.multipleCurrencyButton = buttons::Cost(popup.body, name + "Buy").Size(170, 68).At(align::kBottomRight, {-6, 4});
    return ui;
}

engine::SceneObject& AddRewardSign(engine::SceneObject& shown, game::RewardBaseRefs& refs, const char* icon,
                                   engine::Color color, float height, float width, const char* title) {
    engine::SceneObject& sign = AddBillboard(shown, "Sign", {0, height, 0});
    const auto board = kit::Pill(kit::WorldCanvas(sign, "Canvas", {0, 0}, 70), "Board").Size(width, 100);
    kit::Icon(board, icon, 52).At(align::kLeft, {12, 10});
    // The narrower width and the shift to the right leave room for the icon: on a board 210 wide
    // the text gets 130.
    const auto text = kit::Text(board, title ? "Title" : "Value", title ? title : "", kit::kLarge)
                          .Width(width - 80)
                          .At(align::kTop, {26, -6});
    refs.fillBarController = *bars::Bar(board, "TimeLeft", color, {width - 40, 20}).At(align::kBottom, {0, 10});
    // With neither a title nor a popup in place, this is skipped without an error and the board's
    // text stays blank.
    if (!title && refs.uiRefs && refs.uiRefs->panelReferenceHolder)
        refs.uiRefs->panelReferenceHolder->outsideDescription = *text;
    return sign;
}

}  // namespace content
