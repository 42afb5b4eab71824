/*
 * Edits a virtual camera's follow offset from on-screen buttons. The axis buttons go through
 * Nudge, which shifts a private copy of the offset, and Apply writes that copy to the camera and
 * refreshes the labels. The last row changes the step itself, which shows at the next Apply.
 */
#include "foundation/camera/camera_adjuster.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

void ValueAdjustContainer::SetValueText(std::string text) { valueText->SetText(std::move(text)); }
void ValueAdjustContainer::SetValueText(float value) { SetValueText(fmt::to_string(value)); }
void ValueAdjustContainer::SetDescriptionText(std::string text) { description->SetText(std::move(text)); }
void ValueAdjustContainer::SetDescriptionText(float value) { SetDescriptionText(fmt::to_string(value)); }

void CameraAdjuster::OnStart() {
    // With no camera nothing is wired and _initialized stays false, which also keeps OnFrame from
    // touching the camera.
    if (!cam) return;
    // Must come before Apply, which overwrites the camera's offset with this copy.
    _currentOffset = cam->body.followOffset;
    Wire(*containerX, "X", &CameraAdjuster::PlusX, &CameraAdjuster::MinusX);
    Wire(*containerY, "Y", &CameraAdjuster::PlusY, &CameraAdjuster::MinusY);
    Wire(*containerZ, "Z", &CameraAdjuster::PlusZ, &CameraAdjuster::MinusZ);
    Wire(*containerOffset, "OFFSET", &CameraAdjuster::LengthenStep, &CameraAdjuster::ShortenStep);
    _initialized = true;
    Apply();
}

void CameraAdjuster::OnFrame() {
    if (_initialized && loadValuesOnUpdate) Apply();
}

void CameraAdjuster::Wire(ValueAdjustContainer& row, std::string name, Action plus, Action minus) {
    row.add->onClick.Add(this, plus);
    row.remove->onClick.Add(this, minus);
    row.SetDescriptionText(std::move(name));
}

void CameraAdjuster::Nudge(engine::Vector3 direction) {
    // With a step of 0.5, one press of minus on the X row lowers x by 0.5.
    _currentOffset += direction * value;
    Apply();
}

void CameraAdjuster::Apply() {
    // Keeps the step from going negative, which would swap plus and minus: 0.25 less 0.5 becomes
    // 0.
    value = std::max(value, 0.0f);
    cam->body.followOffset = _currentOffset;
    containerX->SetValueText(_currentOffset.x);
    containerY->SetValueText(_currentOffset.y);
    containerZ->SetValueText(_currentOffset.z);
    containerOffset->SetValueText(value);
}

}  // namespace game
