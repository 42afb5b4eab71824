/*
 * Looks up a hint's remote record by id, treating a disabled record like a missing one, and lists
 * the fields that make up the records.
 */
#include "firstplay/tutorials/remote_onboarding_data.h"

#include "engine/data/json.h"

namespace game {

const RemoteOnboardingData* RemoteOnboardingCollection::TryGetOnboardingData(std::string_view id) const {
    const RemoteOnboardingData* onboarding = _onboardings.Find(id);
    return onboarding && onboarding->Enabled() ? onboarding : nullptr;
}

void RemoteOnboardingData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    // The state data goes under the key activity_data rather than the member's name.
    f("remoteStateData", remoteStateData, {.key = "activity_data"});
}

void RemoteOnboardingCollection::Fields(engine::FieldList& f) { f("onboardings", _onboardings); }

}  // namespace game
