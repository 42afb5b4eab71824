/*
 * Supplies two helpers for the lists: one throws std::logic_error for an operation a list does not
 * offer, the other writes a label's text.
 */
#include "services_sdk/samples/game_server/scroll_data_source.h"

#include "engine/ui/label.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {

void NotImplemented() { throw std::logic_error("This operation is not implemented for this list."); }

void Write(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
