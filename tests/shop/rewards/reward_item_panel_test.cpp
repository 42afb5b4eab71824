/*
 * Checks that the reward list makes one button for each id from a template, words its label from
 * the id and reports a click with that same id. The controller is built once in the fixture, and
 * clicks are gathered from a static event.
 */
#include "shop/rewards/ui/reward_item_panel.h"

#include "content/art/ui_kit.h"
#include "engine/world/template.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class RewardPanelTest : public support::WorldTest {
protected:
    RewardPanelTest() {
        RewardItemPanel::OnPanelButtonClick.Add([this](const std::string& id) { clicked.push_back(id); });
        Build("List", [this](engine::SceneObject& root) {
            auto& made = root.AddComponent<RewardPanelController>();
            made.parent = root.GetTransform();
            // The template's name becomes part of each panel's name: the id money_bag gives
            // RewardButton[money_bag], which Panel() looks up.
            made.panelTemplate = engine::Template::Define("RewardButton", [](engine::SceneObject& button) {
                auto& panel = button.AddComponent<RewardItemPanel>();
                // Made with empty text, so the words that the test reads can only have come later,
                // from the controller.
                panel.button = content::kit::TextButton(button, "Button", "");
                panel.description = panel.button->GetComponentInChildren<engine::Label>();
            });
            controller = made;
        });
        Step();
    }

    RewardItemPanel& Panel(const std::string& name) const {
        return *controller->GetTransform().Find(name)->GetComponent<RewardItemPanel>();
    }

    engine::Ref<RewardPanelController> controller;
    std::vector<std::string> clicked;
};

TEST_F(RewardPanelTest, EachIdGetsANamedButtonWithItsWordsCapitalised) {
    controller->CreatePanels({"money_bag", "potion_crate"});

    EXPECT_EQ(Panel("RewardButton[money_bag]").description->Text(), "Money Bag");
    EXPECT_EQ(Panel("RewardButton[potion_crate]").description->Text(), "Potion Crate");
    // Only one of the two buttons is pressed, so a mixed-up id would show.
    Panel("RewardButton[potion_crate]").button->onClick.Raise();
    EXPECT_THAT(clicked, ElementsAre("potion_crate"));
}

}  // namespace
}  // namespace game
