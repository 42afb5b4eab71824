/*
 * Looks up how a panel appears by its id, and falls back to default values when the section is off
 * or empty or does not list the id.
 */
#include "presentation/panels/delayed_panel_data.h"

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {

PanelShowData DelayedPanelData::GetData(std::string_view id) const {
    const PanelShowData* show = Enabled() ? data.Find(id) : nullptr;
    return show ? *show : PanelShowData();
}

void PanelShowData::Fields(engine::FieldList& f) {
    f("animated", animated);
    // Static because the field list is given its address.
    static const RemoteCheck<float> kDelay(
        [](const float& seconds) { return OutOfRange(seconds, -kNoLimit, MaxDelay); });
    f("delay", delay, {.converter = &kDelay});
}

void DelayedPanelData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("data", data);
}

}  // namespace game
