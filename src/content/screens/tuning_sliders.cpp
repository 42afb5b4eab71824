/*
 * Makes the developers' slider column and defines the template for its rows. AddTuningSliders
 * places no row itself: it gives the controller BuildRow's template and one list, which serves as
 * both content and layout group.
 */
#include "content/screens/tuning_sliders.h"

#include "content/art/ui_kit.h"
#include "engine/world/template.h"
#include "firstplay/devtools/debug_slider.h"
#include "firstplay/devtools/debug_variable_controller.h"

namespace content {
namespace {

void BuildRow(engine::SceneObject& root) {
    using namespace kit;
    const auto card = Widget<engine::UiRect>(Node(root).Rect()).Size(400, 96);
    Card(card, "Card").Stretch();

    auto& row = root.AddComponent<game::DebugSlider>();
    row.titleText =
        PlainText(card, "Title", "", kCaption).Width(368).Align(align::kLeft).At(align::kTopLeft, {kGap, -kSmall});
    // Slider and field share the card's bottom line: 240 + 112 of its 400 leaves 48 for both kGap
    // insets and the space between.
    row.slider = Slider(card, "Slider").Width(240).At(align::kBottomLeft, {kGap, kSmall});
    row.inputField = TextField(card, "Value").Width(112).At(align::kBottomRight, {-kGap, kSmall});
}

}  // namespace

game::DebugVariableController& AddTuningSliders(kit::Node parent) {
    const auto list = kit::Column(parent, "TuningSliders").StretchChildren();
    auto& controller = list.Add<game::DebugVariableController>();
    controller.sliderTemplate = engine::Template::Define("DebugSlider", BuildRow);
    controller.content = list;
    controller.layoutGroup = list;
    return controller;
}

}  // namespace content
