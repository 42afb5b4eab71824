/*
 * Makes two info bubbles, one on the screen and one in the world. Each starts without text and
 * shrunk to nothing, and an InfoPanel on its owner holds the picture, the text and which of the
 * two kinds it is.
 */
#include "content/screens/info_bubbles.h"

#include "content/screens/regions.h"
#include "foundation/camera/target_looker.h"
#include "presentation/panels/info_panel.h"

namespace content {
namespace {

void AddBubble(kit::Node owner, kit::Node area, bool isWorld) {
    const auto bubble = kit::Picture(area, "Bubble", shapes::Panel(palette::kCream)).Stretch();
    // Unseen through its scale, not switched off: to show, it has to be scaled up.
    bubble->GetTransform().SetLocalScale(engine::kZero);

    auto& panel = owner.Add<game::InfoPanel>();
    panel.content = bubble;
    panel.infoText = kit::Paragraph(bubble, "Text", "", 0).Stretch({kit::kGap, kit::kGap, kit::kSmall, kit::kGap});
    panel.isWorld = isWorld;
}

}  // namespace

void AddInfoBubbles(kit::Node canvas, engine::SceneObject& worldRoot) {
    const auto hint = regions::Add(canvas, "ScreenInfo", regions::kHint);
    AddBubble(hint, hint, false);

    worldRoot.AddComponent<game::TargetLooker>();
    AddBubble(worldRoot, kit::WorldCanvas(worldRoot, "Sign", {210, 130}, 110), true);
}

}  // namespace content
