/*
 * Drives the particles and the skin from one number: the start shows the look of a value of 1,
 * then stamina ratio events feed the same method until the object is destroyed.
 */
#include "minigames/daily_training/sweating_handler.h"

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"

namespace game {

void RendererIndexPair::SetFloat(std::string_view name, float value) {
    // A pair without a renderer, or whose slot the renderer lacks, is skipped and the others still
    // change.
    if (!renderer || renderer->MaterialCount() <= index) return;
    renderer->OwnMaterial(index)->SetFloat(name, value);
}

void SweatingHandler::Init() {
    if (sweatingParticle) sweatingParticle->Play();
}

void SweatingHandler::HandleSweating(float value) {
    // Recomputed from the value alone: a curve result of 0.5 at the default rate of 100 gives 50.
    if (sweatingParticle) sweatingParticle->rateOverTime = particleCurve.Evaluate(value) * rateOverTime;
    for (RendererIndexPair& pair : rendererPairs)
        pair.SetFloat(ShaderId, pair.multiplier * materialCurve.Evaluate(value));
}

void DailyQuestSweatingHandler::OnStart() {
    Init();
    HandleSweating(1);
    DailyQuestStaminaController::OnStaminaRatioChanged.Add(this, &DailyQuestSweatingHandler::HandleSweating);
}

void DailyQuestSweatingHandler::OnDestroy() { DailyQuestStaminaController::OnStaminaRatioChanged.RemoveAll(this); }

}  // namespace game
