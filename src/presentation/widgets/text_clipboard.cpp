/*
 * Fills a list with named values and copies the value of a row when its button is clicked. Three
 * ids are listed at start; the InstanceId row is added only when the request for the messaging
 * token succeeds.
 */
#include "presentation/widgets/text_clipboard.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/window/clipboard.h"
#include "platform/analytics/push_messaging.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"

namespace game {

using OrbiskSDK::Orbisk;

void TextClipboardHandler::OnEnable() { button->onClick.Add(this, &TextClipboardHandler::Copy); }

void TextClipboardHandler::OnDisable() {
    // The button may be destroyed before its row is disabled.
    if (button) button->onClick.Remove(this, &TextClipboardHandler::Copy);
}

void TextClipboardHandler::SetText(std::string description, std::string value) {
    descriptionText->SetText(std::move(description));
    valueText->SetText(std::move(value));
}

void TextClipboardHandler::Copy() { engine::Clipboard::SetText(valueText->Text()); }

void TextClipboardController::CreateClipboardHandler(std::string description, std::string value) {
    engine::SceneObject& row = textClipboardHandlerTemplate->Instantiate(parent);
    row.GetComponent<TextClipboardHandler>()->SetText(std::move(description), std::move(value));
    // Set once the row is under its parent, so that it ends with a local scale of one whatever the
    // instantiation gave it.
    row.GetTransform().SetLocalScale(engine::kOne);
}

void CustomTextClipboardController::OnStart() {
    const auto analytics = Orbisk::AnalyticsAdapter();
    textClipboardController->CreateClipboardHandler("DevicePushToken", Orbisk::DevicePushToken());
    // Without an analytics adapter the row is still made, with an empty value.
    textClipboardController->CreateClipboardHandler("UserId", analytics ? analytics->UserId() : "");
    textClipboardController->CreateClipboardHandler("AdvertisementId", Orbisk::GetAdvertisementId());

    // The answer can come after the list is gone, so the callback holds a reference to the list
    // and checks it before use.
    platform::PushMessaging::Get().GetToken().Then([list = textClipboardController](const auto& request) {
        if (!list || !request.Succeeded()) return;
        const std::string& token = request.Result();
        // Keeps what stands before the first colon: "abc:def" gives "abc". Without a colon, find
        // returns npos and the whole token is kept.
        list->CreateClipboardHandler("InstanceId", token.substr(0, token.find(':')));
    });
}

}  // namespace game
