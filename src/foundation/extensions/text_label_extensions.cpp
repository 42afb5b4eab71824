/*
 * Reveals a string on a label by setting a prefix that grows by one UTF-8 character per step.
 */
#include "foundation/extensions/text_label_extensions.h"

#include "engine/ui/label.h"
#include "foundation/extensions/string_extensions.h"

namespace game::TextLabelExtensions {

engine::Routine TypeWriter(engine::Ref<engine::Label> label, std::string fullText, float typingSpeed) {
    label->SetText({});
    std::string typed;
    // The count is in characters but the end test is in bytes; they meet when Truncate returns the
    // whole text.
    for (int count = 1; typed.size() < fullText.size(); ++count) {
        typed = KelvoStudio::StringExtensions::Truncate(fullText, count);
        label->SetText(typed);
        co_await engine::Seconds(typingSpeed);
    }
}

}  // namespace game::TextLabelExtensions
