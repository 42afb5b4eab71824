/*
 * Copies texts into labels by index, only when both lists have the same non-zero length, and
 * passes over unset labels.
 */
#include "firstplay/prompts/prompt_texts.h"

#include "engine/ui/label.h"

namespace game {

void WritePromptTexts(const std::vector<std::string>& texts, const std::vector<engine::Ref<engine::Label>>& labels) {
    if (texts.empty() || texts.size() != labels.size()) return;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (labels[i]) labels[i]->SetText(texts[i]);
    }
}

}  // namespace game
