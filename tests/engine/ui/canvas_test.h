#pragma once

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace engine {

inline auto IsPoint(float x, float y, float tolerance = 0.01f) {
    return testing::AllOf(testing::Field(&Vector2::x, testing::FloatNear(x, tolerance)),
                          testing::Field(&Vector2::y, testing::FloatNear(y, tolerance)));
}

/// An overlay of 540 x 960, on which a canvas unit is a pixel.
class CanvasTest : public support::UiTest {
protected:
    static constexpr Vector2 kMiddle{270, 480};

    static Canvas& MakeCanvas() {
        SceneObject& object = SceneObject::Create("Canvas");
        object.AddComponent<UiScaler>();
        object.AddComponent<UiRaycaster>();
        return object.AddComponent<Canvas>();
    }

    /// A child with one component, placed from its parent's middle.
    template <class T = Image>
    static T& Add(const Component& parent, Vector2 size = {100, 100}, Vector2 position = {0, 0}) {
        T& component = parent.GetObject().AddChild("Child").AddComponent<T>();
        component.GetRect().SetSize(size);
        component.GetRect().SetAnchoredPosition(position);
        return component;
    }

    /// The same with an image to be hit on.
    template <class T>
    static T& AddControl(const Component& parent, Vector2 size = {100, 100}, Vector2 position = {0, 0}) {
        return Add(parent, size, position).GetObject().AddComponent<T>();
    }

    static Vector2 PointOf(const Component& component) { return ui::ScreenPointOf(component.GetObject()); }

    void Type(Key key) {
        input::PressKey(key);
        input::ReleaseKey(key);
        Step(2);
    }

    Canvas& canvas = MakeCanvas();
};

}  // namespace engine
