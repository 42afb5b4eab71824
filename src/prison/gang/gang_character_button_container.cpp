/*
 * Fills a card from its member's data and turns a click on any of its buttons into one OnSelected
 * event that carries the card. Init needs gangCharacterData to be set.
 */
#include "prison/gang/gang_character_button_container.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prison/gang/gang_character_data.h"

namespace game {

void GangCharacterButtonContainer::Init() {
    for (const auto& icon : iconsEnabled) icon->SetSprite(gangCharacterData->spriteEnabled);
    iconDisabled->SetSprite(gangCharacterData->spriteDisabled);
    for (const auto& button : buttons) {
        // A second set-up must not make each click count twice.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, &GangCharacterButtonContainer::OnButtonClick);
    }
    for (const auto& label : buttonDescriptions) label->SetText(gangCharacterData->buttonDescription);
}

void GangCharacterButtonContainer::OnButtonClick() {
    // A locked card swallows the click, so listeners hear only from members who can be chosen.
    if (!IsLocked()) OnSelected.Raise(*this);
}

}  // namespace game
