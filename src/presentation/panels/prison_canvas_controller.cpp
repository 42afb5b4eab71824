/*
 * Reads the saved dig tutorial flag once, at start; finishing the tutorial later changes nothing
 * here.
 */
#include "presentation/panels/prison_canvas_controller.h"

#include "foundation/saving/persist_manager.h"

namespace game {

void PrisonCanvasController::OnStart() {
    digTutorialDoneObject->SetActive(PersistManager::Instance()->IsDigOnBoardingDone());
}

}  // namespace game
