#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_probe.h"
#include "engine/world/scene_object.h"

namespace engine {
namespace {

/// The pointer that a shortcut's key acts as.
int PointerOf(Key key) { return input::kMouse - 1 - static_cast<int>(key); }

void TurnWheel(Vector2 position, float notches) {
    const Ref<SceneObject> hit = ui::HitAt(position);
    if (const Ref<ScrollView> view = hit ? hit->GetComponentInParent<ScrollView>() : nullptr) view->TurnWheel(notches);
}

}  // namespace

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Input) {
        for (const InputEvent& event : input::BeginFrame()) Handle(event);
        for (const Ref<Joystick>& joystick : joysticks) joystick->SteerByKeys(KeyAxes());
    } else if (phase == Phase::Layout) {
        for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
        SettleLayouts(layouts, false);
    }
}

const std::vector<Ref<Canvas>>& UiSystem::CanvasesInDrawingOrder() {
    const auto placeOf = [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->Space() == CanvasSpace::Overlay, canvas->sortingOrder);
    };
    // A stable sort's answer hangs on nothing but the list and each canvas's place, which may change at any time.
    bool isSorted = _unsortedCanvases.size() == canvases.size();
    for (size_t i = 0; isSorted && i < canvases.size(); ++i) {
        isSorted = _unsortedCanvases[i] == canvases[i] && _canvasPlaces[i] == placeOf(canvases[i]);
    }
    if (isSorted) return _sortedCanvases;

    _unsortedCanvases = canvases;
    _canvasPlaces.clear();
    for (const Ref<Canvas>& canvas : canvases) _canvasPlaces.push_back(placeOf(canvas));
    _sortedCanvases = canvases;
    std::ranges::stable_sort(_sortedCanvases, {}, placeOf);
    return _sortedCanvases;
}

void UiSystem::OnFocus(bool hasFocus) {
    if (!hasFocus) input::ReleaseAll();
}

void UiSystem::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::PointerDown: return Press(event.pointer, event.position);
        case Type::PointerMove: return Move(event.pointer, event.position);
        case Type::PointerUp: Move(event.pointer, event.position); return Release(event.pointer, true);
        case Type::PointerCancel: return Release(event.pointer, false);
        case Type::Wheel: return TurnWheel(event.position, event.wheel);
        case Type::KeyDown: return PressKey(event.key);
        case Type::KeyUp: return Release(PointerOf(event.key), true);
        case Type::Text:
            if (editedField) editedField->Type(event.text);
            return;
    }
}

void UiSystem::Press(int pointer, Vector2 position) {
    Release(pointer, false);
    if (editedField && ui::HandlerAt(position) != &editedField->GetObject()) editedField->EndEdit();
    _presses.try_emplace(pointer, pointer, position);
}

void UiSystem::Move(int pointer, Vector2 position) {
    const auto press = _presses.find(pointer);
    if (press == _presses.end()) return;
    press->second.Move(position, settings ? settings->dragThreshold : InputEventSystem::kDefaultDragThreshold);
}

void UiSystem::Release(int pointer, bool mayClick) {
    if (auto press = _presses.extract(pointer)) press.mapped().Release(mayClick);
}

void UiSystem::PressKey(Key key) {
    if (editedField) return editedField->PressKey(key);
    if (_presses.contains(PointerOf(key))) return;
    for (const Ref<KeyShortcut>& shortcut : shortcuts) {
        if (shortcut->key != key) continue;
        if (const auto point = ui::TouchPointOf(shortcut->GetObject())) return Press(PointerOf(key), *point);
    }
}

Vector2 UiSystem::KeyAxes() const {
    if (editedField) return Vector2(0);
    const auto held = [](Key letter, Key arrow) { return input::IsKeyHeld(letter) || input::IsKeyHeld(arrow) ? 1 : 0; };
    return Normalized(
        Vector2(held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

}  // namespace engine
