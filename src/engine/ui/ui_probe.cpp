#include "engine/ui/ui_probe.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <utility>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine::ui {
namespace {

constexpr float kLeastVisibleAlpha = 0.02f;

const std::vector<Ref<Canvas>>& CanvasesInDrawingOrder() { return World::Get<UiSystem>().CanvasesInDrawingOrder(); }

bool IsTouched(const Canvas& canvas) {
    const Ref<UiRaycaster> raycaster = canvas.GetComponent<UiRaycaster>();
    return raycaster && raycaster->Enabled();
}

/// Calls visit with the canvases that touches reach, the topmost first, until it answers true.
template <class Visit>
void ForEachTouchedCanvas(const Visit& visit) {
    const std::vector<Ref<Canvas>>& canvases = CanvasesInDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (IsTouched(**canvas) && visit(*canvas)) return;
    }
}

bool Handles(const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() && detail::As<PointerHandler>(component.get());
}

bool IsOnScreen(Vector2 point) { return Rect{{0, 0}, {Screen::Width(), Screen::Height()}}.Contains(point); }

using UnfadedVisitor = std::function<void(Canvas&, Graphic&, const UiContext&)>;

/// Shows the visitor a graphic that is in no faded group. A graphic's own alpha is left to the visitor, as a clear
/// image may well serve a visible button.
void VisitIfUnfaded(const UnfadedVisitor& visit, Canvas& canvas, Graphic& graphic, const UiContext& context) {
    if (context.tint.a >= kLeastVisibleAlpha) visit(canvas, graphic, context);
}

/// Visits the graphics that are in no faded group, in drawing order.
void ForEachUnfadedGraphic(const UnfadedVisitor& visit) {
    for (const Ref<Canvas>& canvas : CanvasesInDrawingOrder()) {
        canvas->ForEachGraphic(
            [&](Graphic& graphic, const UiContext& context) { VisitIfUnfaded(visit, *canvas, graphic, context); });
    }
}

/// The graphics that touches may hit, in the order that a touch meets them, as the canvases' own touch walks meet
/// them: the reverse of the drawing order, leaving out what lets touches through. One walk of the interface then
/// serves many points, for as long as nothing in it changes.
class TouchTargets {
public:
    TouchTargets() {
        ForEachTouchedCanvas([&](const Ref<Canvas>& canvas) {
            AddLayer(canvas, nullptr);
            return false;
        });
    }

    /// The same from one walk of every canvas in drawing order, which also shows the visitor what
    /// ForEachUnfadedGraphic would. The visitor must not change the interface.
    explicit TouchTargets(const UnfadedVisitor& visit) {
        for (const Ref<Canvas>& canvas : CanvasesInDrawingOrder()) {
            if (IsTouched(*canvas)) {
                AddLayer(canvas, &visit);
            } else {
                canvas->ForEachGraphic([&](Graphic& graphic, const UiContext& context) {
                    VisitIfUnfaded(visit, *canvas, graphic, context);
                });
            }
        }
        std::ranges::reverse(_layers);
    }

    /// As HitAt.
    Ref<SceneObject> At(Vector2 screenPoint) const {
        for (const Layer& layer : _layers) {
            const std::optional<Vector3> point = layer.canvas->ScreenToWorld(screenPoint);
            if (!point) continue;
            for (const Target& target : layer.targets) {
                if (target.Contains(*point)) return target.graphic->GetObject();
            }
        }
        return {};
    }

private:
    struct Target {
        Graphic* graphic;
        std::optional<Rect> clip;
        Matrix4 worldToCanvas;

        bool Contains(Vector3 point) const {
            if (clip && !clip->Contains(TransformPoint(worldToCanvas, point))) return false;
            return graphic->GetRect().LocalRect().Contains(graphic->GetTransform().InverseTransformPoint(point));
        }
    };
    struct Layer {
        Ref<Canvas> canvas;
        std::vector<Target> targets;
    };

    void AddLayer(const Ref<Canvas>& canvas, const UnfadedVisitor* visit) {
        Layer& layer = _layers.emplace_back(Layer{canvas});
        canvas->ForEachGraphic([&](Graphic& graphic, const UiContext& context) {
            if (visit) VisitIfUnfaded(*visit, *canvas, graphic, context);
            if (context.blocksTouches && graphic.blocksTouches)
                layer.targets.push_back({&graphic, context.clip, context.worldToCanvas});
        });
        std::ranges::reverse(layer.targets);
    }

    std::vector<Layer> _layers;
};

template <class HitTest>
std::optional<Vector2> TouchPointOf(const SceneObject& object, const HitTest& hitAt) {
    static constexpr Vector2 kTried[] = {{0.5f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.5f},
                                         {0.1f, 0.1f}, {0.9f, 0.1f},  {0.1f, 0.9f},  {0.9f, 0.9f}};
    const Transform& transform = object.GetTransform();
    const Ref<Canvas> canvas = Canvas::Of(transform);
    const UiRect* rect = UiRect::Of(&transform);
    if (!canvas || !rect || !object.ActiveInHierarchy()) return std::nullopt;

    const Ref<SceneObject> handler = HandlerOf(rect->GetObject());
    const Rect area = rect->LocalRect();
    for (const Vector2& share : kTried) {
        const Vector2 point = canvas->WorldToScreen(transform.TransformPoint({glm::mix(area.min, area.max, share), 0}));
        const Ref<SceneObject> hit = IsOnScreen(point) ? hitAt(point) : nullptr;
        if (!hit) continue;
        if (handler ? HandlerOf(hit) == handler : hit->GetTransform().IsChildOf(transform)) return point;
    }
    return std::nullopt;
}

}  // namespace

Vector2 ScreenPointOf(const SceneObject& object) {
    const UiRect* rect = UiRect::Of(&object.GetTransform());
    const Vector3 point = rect ? rect->WorldCenter() : object.GetTransform().Position();
    const Ref<Canvas> canvas = Canvas::Of(object.GetTransform());
    return canvas ? canvas->WorldToScreen(point) : Vector2(point);
}

Ref<SceneObject> HitAt(Vector2 point) {
    Ref<SceneObject> hit;
    ForEachTouchedCanvas([&](const Ref<Canvas>& canvas) {
        if (const Ref<Graphic> graphic = canvas->HitAt(point)) hit = graphic->GetObject();
        return hit != nullptr;
    });
    return hit;
}

Ref<SceneObject> HandlerOf(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->Components(), Handles)) object = object->Parent();
    return object;
}

Ref<SceneObject> HandlerAt(Vector2 point) { return HandlerOf(HitAt(point)); }

std::optional<Vector2> TouchPointOf(const SceneObject& object) {
    // An object that can be reached mostly is at the first point, which a walk of each canvas finds soonest. One that
    // is covered misses them all, and one walk of the interface then serves the rest.
    bool isFirst = true;
    std::optional<TouchTargets> targets;
    return TouchPointOf(object, [&](Vector2 point) {
        if (std::exchange(isFirst, false)) return HitAt(point);
        if (!targets) targets.emplace();
        return targets->At(point);
    });
}

std::vector<Ref<Button>> TappableButtons() {
    std::vector<Ref<Button>> buttons;
    // The graphics of a control share its handler: each object on the way up is asked once.
    std::unordered_map<const SceneObject*, SceneObject*> handlers;
    const std::function<SceneObject*(SceneObject*)> handlerOf = [&](SceneObject* object) -> SceneObject* {
        if (!object) return nullptr;
        if (const auto known = handlers.find(object); known != handlers.end()) return known->second;
        SceneObject* handler =
            std::ranges::any_of(object->Components(), Handles) ? object : handlerOf(object->Parent());
        handlers.emplace(object, handler);
        return handler;
    };
    // The walk that finds the buttons also finds what touches hit, as the visitor changes nothing.
    const TouchTargets targets([&](Canvas&, Graphic& graphic, const UiContext&) {
        const Ref<SceneObject> handler = graphic.blocksTouches ? handlerOf(&graphic.GetObject()) : nullptr;
        const Ref<Button> button = handler ? handler->GetComponent<Button>() : nullptr;
        if (button && std::ranges::find(buttons, button) == buttons.end()) buttons.push_back(button);
    });
    const auto hitAt = [&](Vector2 point) { return targets.At(point); };
    std::erase_if(buttons,
                  [&](Ref<Button> button) { return !button->IsUsable() || !TouchPointOf(button->GetObject(), hitAt); });
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    ForEachUnfadedGraphic([&](Canvas& canvas, Graphic& graphic, const UiContext& context) {
        const Label* label = detail::As<Label>(&graphic);
        if (!label || label->Alpha() < kLeastVisibleAlpha) return;
        const Vector3 middle = label->GetRect().WorldCenter();
        if (context.clip && !context.clip->Contains(TransformPoint(context.worldToCanvas, middle))) return;
        std::string text = label->PlainText();
        if (!text.empty() && IsOnScreen(canvas.WorldToScreen(middle))) texts.push_back(std::move(text));
    });
    return texts;
}

bool JoystickFinger::Hold(Joystick& joystick, Vector2 axes) {
    if (_joystick != &joystick || !joystick.IsActiveAndEnabled()) Release();
    if (!joystick.IsActiveAndEnabled()) return false;
    // A press that was cancelled, or that something else caught at the last moment, is made again.
    if (Time::Frame() > _pressFrame && !joystick.IsHeld()) Release();
    if (!_joystick) {
        const std::optional<Vector2> point = TouchPointOf(joystick.GetObject());
        if (!point) return false;
        _joystick = joystick;
        _origin = *point;
        _pressFrame = Time::Frame();
        input::PressPointer(_pointer, _origin);
    }
    _position = _origin + axes * joystick.radius * joystick.GetTransform().WorldScale().x;
    input::MovePointer(_pointer, _position);
    return true;
}

void JoystickFinger::Release() {
    if (!std::exchange(_joystick, {}).GetHandle().IsEmpty()) input::ReleasePointer(_pointer, _position);
}

}  // namespace engine::ui
