/*
 * Runs a queue of tutorial steps, the front one being the step on show. StartTutorial waits, then
 * ExecuteTask notes where the controls belong, queues the steps and applies the first. Finishing a
 * step through GoNext returns its controls, raises its OnComplete and applies the next, or clears
 * the screen when the queue is empty. Controls are lifted by moving them under the folder, so each
 * must go back to its recorded parent.
 */
#include "firstplay/mask/mask_ui_onboarding.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "firstplay/mask/hand_animation_trigger.h"
#include "foundation/utilities/executer.h"
#include "presentation/widgets/basic_tutorial_hand.h"
#include "presentation/widgets/image_faders.h"

namespace game {
namespace {

constexpr float kHandGlideDuration = 0.5f;

void Twitch(engine::Transform& button) {
    // Ends a twitch that is still running, so that the new one starts from the button's full size
    // and quick taps do not add up.
    engine::tween::CompleteOf(button);
    engine::tween::PunchScale(button, engine::Vector3(0.075f), 0.25f, 1, 1);
}

}  // namespace

void MaskUIOnboarding::RegisterInstance() {
    Singleton::RegisterInstance();
    _maskUIGroups.clear();
    basicImageFader->SetStatusInstant(true);
    // The flag is static and outlives the instance, so a new one has to reset it.
    _isShowing = false;
    RemoveHand();
    basicTutorialHand->GetTransform().SetLocalScale(engine::kOne);
}

void MaskUIOnboarding::StartTutorial(MaskUIGroups groups, float handScale, float delay, Action onStarted,
                                     Action onFinished, Action onClick, bool panelState) {
    // Everything is captured by value, since the caller's arguments are gone when the delay is
    // over. onStarted runs after the first step is in place.
    Executer::RunAfter(*this, delay, [=, this] {
        basicTutorialHand->GetTransform().SetLocalScale(engine::Vector3(handScale));
        ExecuteTask(groups, onFinished, onClick, panelState);
        if (onStarted) onStarted();
    });
}

void MaskUIOnboarding::GoNext() {
    if (!_maskUIGroups.empty()) RemoveGroup(_maskUIGroups.front(), true);
}

void MaskUIOnboarding::SetCurrentGroupToDefault() {
    if (!_maskUIGroups.empty()) SetGroupDefaultSetting(*_maskUIGroups.front());
}

void MaskUIOnboarding::RemovePanel() { basicImageFader->SetPanelFaded(true, PanelFadeDuration); }
void MaskUIOnboarding::RemoveHand() { basicTutorialHand->SetActivity(false, false); }

void MaskUIOnboarding::ExecuteTask(const MaskUIGroups& groups, const Action& onFinished, const Action& onClick,
                                   bool panelState) {
    basicImageFader->SetPanelFaded(panelState, PanelFadeDuration);
    _isShowing = true;
    for (const auto& group : groups) {
        for (TransformParentPair& pair : group->pairs) {
            // A control that is still lifted keeps the home that it was lifted from.
            if (pair.target->Parent() != folder) pair.MatchPair(*pair.target);
        }
        _maskUIGroups.push_back(group);
        if (!group->button) continue;
        if (group->autoNext) {
            group->button->onClick.Add(this, &MaskUIOnboarding::OnTutorialButtonClicked);
        } else if (onClick) {
            // Such a click does not finish the step; someone has to call GoNext for that.
            group->button->onClick.Add(this, onClick);
        }
    }
    if (groups.empty()) return;
    // Tied to the last step, so it runs once the whole list has been gone through.
    if (onFinished) groups.back()->OnComplete.Add(onFinished);
    ApplyTutorial(*groups.front(), true);
}

void MaskUIOnboarding::ApplyTutorial(const MaskUIGroup& group, bool instantHandMove) {
    for (const TransformParentPair& pair : group.pairs) pair.target->SetParent(folder);
    // The twitch of the step before is still listening and would move the wrong button.
    handAnimationTrigger->RemoveListeners();
    if (!group.button) return RemoveHand();

    engine::Transform& button = group.button->GetTransform();
    // The offset is added to the button's position: a button at (300, 500) with an offset of (0,
    // -40) puts the hand at (300, 460).
    const engine::Vector2 destination = engine::Vector2(button.Position()) + group.handOffset;
    if (instantHandMove) {
        basicTutorialHand->Move(destination);
    } else {
        basicTutorialHand->MoveWithTween(destination, kHandGlideDuration);
    }
    if (group.hasTween) handAnimationTrigger->onTrigger.Add(&button, [&button] { Twitch(button); });
}

// The pointer is taken by value because GoNext passes the queue's own front element, which the
// erase below destroys. The copy keeps the group alive until its event has been raised. The group
// must be in the queue.
void MaskUIOnboarding::RemoveGroup(std::shared_ptr<MaskUIGroup> group, bool autoNext) {
    SetGroupDefaultSetting(*group);
    _maskUIGroups.erase(std::find(_maskUIGroups.begin(), _maskUIGroups.end(), group));
    // Raised after the step has left the queue, so a listener does not find it at the front any
    // more.
    group->OnComplete.Raise();
    if (group->autoNext && group->button) {
        group->button->onClick.Remove(this, &MaskUIOnboarding::OnTutorialButtonClicked);
        group->OnComplete.Clear();
    }
    if (autoNext) CheckNextTutorial();
}

void MaskUIOnboarding::SetGroupDefaultSetting(const MaskUIGroup& group) {
    for (const TransformParentPair& pair : group.pairs) {
        pair.target->SetParent(pair.parent);
        // The index counts within the current parent, so it can be set only after the control is
        // back there.
        pair.target->SetSiblingIndex(pair.siblingIndex);
    }
}

void MaskUIOnboarding::CheckNextTutorial() {
    // Between steps the hand glides from button to button, while the first step places it at once.
    if (!_maskUIGroups.empty()) return ApplyTutorial(*_maskUIGroups.front(), false);
    RemovePanel();
    RemoveHand();
    _isShowing = false;
}

}  // namespace game
