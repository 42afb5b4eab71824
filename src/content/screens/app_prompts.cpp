/*
 * Builds three prompts that don't use each other's objects: a session counter, a pair of version
 * panels and a rating panel. Each has its own lasting root in the scene, which carries the
 * components that drive it, while the windows stand among the HUD's popups and are tied to those
 * components by references. PromptPopup gives the windows their common form and appends their
 * labels to a list that the driving component receives. Nothing here opens a window; that is left
 * to the components.
 */
#include "content/screens/app_prompts.h"

#include "content/flags.h"
#include "content/scenes/scenes.h"
#include "content/screens/panels.h"
#include "firstplay/prompts/app_rater.h"
#include "firstplay/prompts/app_version_panel_handler.h"
#include "firstplay/prompts/app_version_visual_controller.h"
#include "firstplay/prompts/session_count_handler.h"
#include "foundation/events/id_invoke_listener.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"

namespace content::app_prompts {
namespace {

namespace align = kit::align;
using namespace palette;

constexpr engine::Vector2 kPanelSize{460, 500};
constexpr engine::Vector2 kWideButton{300, 76};
// Leaves (460 - 380) / 2 = 40 on either side of a centred paragraph in the panel.
constexpr float kTextWidth = 380;

void AddSessionCount(engine::Scene& scene) {
    engine::SceneObject& object = AddLastingRoot(scene, "SessionCount");
    object.AddComponent<game::SessionCountHandler>().sessionCountInvoker = flags::AddInvoker(object, "session_count");
}

/// A prompt's window: a big icon (or a row of stars without one), a headline and a paragraph, whose labels the remote
/// texts may replace in that order.
template <class T = game::Popup>
kit::Widget<T, kit::PopupParts> PromptPopup(kit::Node popups, std::string name, std::string title,
                                            std::string_view icon, std::string headline, std::string message,
                                            engine::Color color, std::vector<engine::Ref<engine::Label>>& labels) {
    const auto popup = panels::Popup<T>(popups, std::move(name), std::move(title), kPanelSize, color);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    // Five stars ask for a rating better than one big icon.
    if (icon.empty()) {
        // The stars reach from 36 to 96 below the top, clear of the headline at 148, whose place
        // is the same with stars or an icon.
        const auto stars = kit::Row(popup.body, "Stars", kit::kSmall).At(align::kTop, {0, -36});
        for (int i = 0; i < 5; ++i) kit::Icon(stars, "star", 60);
    } else {
        kit::Icon(popup.body, icon, 120).At(align::kTop, {0, -kit::kSmall});
    }
    // Labels are appended and the list is not cleared first, so each window needs a list of its
    // own. With a shared one, the second window's headline would land at index 2 instead of 0.
    labels.push_back(
        kit::PlainText(popup.body, "Headline", std::move(headline), kit::kLarge).At(align::kTop, {0, -148}));
    labels.push_back(kit::Paragraph(popup.body, "Message", std::move(message), kTextWidth).At(align::kTop, {0, -196}));
    return popup;
}

void AddVersionPanels(engine::Scene& scene, const Hud& hud) {
    engine::SceneObject& root = AddLastingRoot(scene, "AppVersion");
    auto& handler = root.AddComponent<game::AppVersionPanelHandler>();

    const auto available =
        PromptPopup(hud.popups, "UpdatePanel", "New version", "arrow_up", "A new version is out!",
                    "Update now for new cells, fixes and a smoother escape.", kGreen, handler.updateAvailableTexts);
    handler.updateAvailablePanel = *available;
    // Its close button hides it; a hard update takes the button away.
    handler.exitButton = available.close;
    // Unlike the play button below, this one gets no click action here; the handler receives the
    // button itself.
    const auto update = kit::TextButton(available.body, "UpdateButton", "Update now", kGreen)
                            .Size(kWideButton.x, kWideButton.y)
                            .At(align::kBottom, {0, kit::kSmall});
    handler.updateButton = *update;

    const auto updated =
        PromptPopup(hud.popups, "UpdatedPanel", "Updated", "sparkles", "Thanks for updating!",
                    "You have the newest version of the prison. Enjoy the escape!", kBlue, handler.updatedTexts);
    handler.updatedPanel = *updated;
    const auto play = kit::TextButton(updated.body, "PlayOnButton", "Play", kGreen)
                          .Size(kWideButton.x, kWideButton.y)
                          .At(align::kBottom, {0, kit::kSmall});
    // The action outlives this function, so it holds its own Ref to the panel and not the local
    // widget.
    play->onClick.AddAuthored(&*updated, [panel = engine::Ref<game::Popup>(*updated)] { panel->Hide(); });

    root.AddComponent<game::AppVersionVisualController>().panelHandler = handler;
}

void AddRatingPanel(engine::Scene& scene, const Hud& hud) {
    engine::SceneObject& root = AddLastingRoot(scene, "AppRater");
    auto& timer = root.AddComponent<game::TimerElement>();
    // Switched off so that it doesn't start counting by itself. The rater gets it as callTimer,
    // and nothing else here turns it on.
    timer.SetEnabled(false);
    auto& actions = root.AddComponent<game::IdInvokeListener>();
    auto& activity = root.AddComponent<game::RemoteGameStateListener>();

    // A local list, because the rater is added only after the window is built. The copy made at
    // the end refers to the same labels.
    std::vector<engine::Ref<engine::Label>> labels;
    const auto popup = PromptPopup(hud.popups, "RatePanel", "Rate us", "", "Enjoying Tarnwick?",
                                   "A few stars in the store help other inmates find their way out.", kYellow, labels);
    // The rater answers for the close button too, so that it unwires its buttons.
    popup->closeButton = {};

    const auto answers = kit::Row(popup.body, "Answers", kit::kGap).At(align::kBottom, {0, kit::kSmall});
    const auto later = kit::TextButton(answers, "NotNowButton", "Not now", kGrey).Size(170, 76);
    const auto rate = kit::TextButton(answers, "RateButton", "Rate", kGreen).Size(170, 76);

    auto& rater = root.AddComponent<game::AppRater>();
    rater.panel = *popup;
    rater.callTimer = timer;
    rater.actionListener = actions;
    rater.activityListener = activity;
    rater.successButton = *rate;
    // popup.close still names the close button although the popup's own closeButton was emptied
    // above, so closing the window and "Not now" reach the rater as the same answer.
    rater.failButtons = {*later, popup.close};
    rater.texts = labels;
}

}  // namespace

void AddAppPrompts(engine::Scene& scene, const Hud& hud) {
    AddSessionCount(scene);
    AddVersionPanels(scene, hud);
    AddRatingPanel(scene, hud);
}

}  // namespace content::app_prompts
