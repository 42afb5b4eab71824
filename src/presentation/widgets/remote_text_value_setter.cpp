/*
 * Swaps label texts for remotely configured ones, either when a setter starts or earlier, through
 * a container that lists it.
 */
#include "presentation/widgets/remote_text_value_setter.h"

#include "engine/ui/label.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"

namespace game {

void RemoteTextValueSetter::LoadRemoteData() {
    if (_initialized) return;

    const std::string* value = RemoteManager::Config().textDataCollection.GetData(id);
    if (value && text) text->SetText(*value);
    // Set even when nothing was found, so the setter's own OnStart won't look again after the
    // container has called.
    _initialized = true;
}

void RemoteTextValueContainer::OnCreate() {
    for (const auto& setter : remoteTextValueSetters) setter->LoadRemoteData();
}

}  // namespace game
