#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_data.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class AudioSourcePlayer;
class GameStateInvoker;
class MultipleCameraShaker;
class SlapFighterContainer;

/// The root of the arena: it passes the turn between the fighters, takes the player's slaps from the controls and
/// makes the opponent slap back. A fight starts when the arena starts, which is the frame after it was built.
class SlapFightHandler : public engine::Component {
public:
    /// The player may slap: the controls bring the power bar back.
    inline static engine::Event<> OnPlayerTurnCalled;
    /// A fight has started.
    inline static engine::Event<> OnInitialized;

    // Authored.
    /// Seconds after an attack before the turn passes.
    float slapEffectDelay = 1;
    /// The opponent's thinking time before he slaps.
    float taskExecuteDelay = 1.5f;
    std::shared_ptr<engine::AudioClip> backgroundMusic;
    engine::Ref<engine::ParticleSystem> beforeHitParticle;
    engine::Ref<AudioSourcePlayer> audioSourcePlayer;
    engine::Ref<MultipleCameraShaker> cameraShaker;
    /// The fighter-fallen flag.
    engine::Ref<GameStateInvoker> fighterDestroyedInvoker;
    /// In turn order; the player's comes first.
    std::vector<engine::Ref<SlapFighterContainer>> slapFighterData;

    /// The remote slap record.
    static const RemoteSlapData& Data();
    // What the last slap was.
    static const SlapPowerData& CurrentPowerData() { return _slapPowerData; }
    static const SlapDamageModifier& CurrentDamageModifier() { return _slapDamageModifier; }
    static int SlapDamage() { return _slapDamage; }

    /// Starts the slap of the fighter whose turn it is. False once a fighter has fallen. A modifier that cannot be
    /// played (unknown, without slaps, or none at all) is logged and played as the weakest one, so the fight goes on.
    bool DealDamage(const std::string& modifierId);
    /// The player's slap, from the controls. Ignored unless it is the player's turn and no slap is under way.
    void OnDamageCalled(const std::string& modifierId);
    void TriggerNextFightState();
    /// Tells every fighter whether it is his turn.
    void LoadActivity();
    /// The first action for the fighter whose turn it is, the second for every other one, in turn order.
    void ExecuteTaskForeach(const std::function<void(SlapFighterContainer&)>& slapperAction,
                            const std::function<void(SlapFighterContainer&)>& targetAction);
    /// Starts the turn routine after a delay, as an attack does.
    void TriggerNextAction(float delay);
    /// Passes the turn without telling the fighters.
    void IncreaseIndex();
    /// Takes the fighters and the arena away, and lowers the fighter-fallen flag.
    void DestroyReferences();

    int Index() const { return _index; }
    /// The fighter whose turn it is, or an empty Ref.
    engine::Ref<SlapFighterContainer> CurrentFighter() const;
    /// A slap has been started and its turn has not passed yet.
    bool IsSlapping() const { return _isSlapping; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnSlapFighterDestroyed(SlapFighterContainer& container);
    void OnNpcSlapped();
    void OnWorried(engine::Vector3 position);
    /// The id to play for a requested one.
    std::optional<std::string> PlayableModifier(const std::string& modifierId) const;
    engine::Routine TurnRoutine(float delay);

    int _index = -1;
    bool _isSlapping = false;

    inline static float _animationSpeedMultiplier = 1;
    inline static SlapPowerData _slapPowerData;
    inline static SlapDamageModifier _slapDamageModifier;
    inline static int _slapDamage = 0;
};

}  // namespace game
