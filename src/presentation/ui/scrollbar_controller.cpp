/*
 * Switches a scrollbar's images on or off each frame, going by the share of the content that the
 * view reports as visible.
 */
#include "presentation/ui/scrollbar_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/scene_object.h"

namespace game {
namespace {

constexpr float kAllVisible = 0.9999f;
constexpr float kNoneVisible = 0.001f;

}  // namespace

void ScrollbarController::OnStart() {
    _scrollRect = engine::SceneObject::Find("ScrollArea")->GetComponent<engine::ScrollView>();
}

void ScrollbarController::OnFrame() {
    const float visibleShare = _scrollRect->verticalScrollbar->Size();
    // Half visible (0.5) shows the bar; 1, where everything fits, and 0 both hide it.
    const bool scrolls = visibleShare > kNoneVisible && visibleShare < kAllVisible;
    // Just the images are switched, so this component keeps running and can bring the bar back.
    GetTransform().Child(0).GetComponentInChildren<engine::Image>()->SetEnabled(scrolls);
    GetComponent<engine::Image>()->SetEnabled(scrolls);
}

}  // namespace game
