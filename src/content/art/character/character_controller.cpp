#include "content/art/character/character_controller.h"

#include <map>
#include <string>

#include "content/art/character/clips.h"
#include "content/art/character/skeleton.h"

namespace content {
namespace {

using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorState;
using engine::ClipPtr;
using engine::Condition;
using namespace engine::when;

using Conditions = std::vector<Condition>;

constexpr float kQuickFade = 0.06f;
constexpr float kWalking = 0.35f;
constexpr int kDualPicks = 1;

std::vector<engine::AnimationId> Bones(Bone first, Bone last) {
    std::vector<engine::AnimationId> names;
    for (int bone = static_cast<int>(first); bone <= static_cast<int>(last); ++bone) {
        names.emplace_back(JointOf(static_cast<Bone>(bone)).name);
    }
    return names;
}

std::vector<engine::AnimationId> UpperBody() { return Bones(Bone::Chest, Bone::RightHand); }

std::vector<engine::AnimationId> LowerBody() {
    auto names = Bones(Bone::LeftThigh, Bone::RightFoot);
    names.insert(names.end(), {JointOf(Bone::Body).name, JointOf(Bone::Hips).name});
    return names;
}

Condition HasDrill() { return Above("EquipmentType", kDualPicks); }
Condition HasTwoPicks() { return Equals("EquipmentType", kDualPicks); }

void AddParameters(AnimatorController& controller) {
    for (const char* name : {"Magnitude", "Thinking", "ClimbSpeed"}) controller.AddFloat(name);
    for (const char* name :
         {"Pace", "SpeedMultiplier", "AnimSpeed", "WorkSpeed", "MineSpeed", "JumpSpeed", "IdleSpeed", "SlapSpeed"}) {
        controller.AddFloat(name, 1);
    }
    for (const char* name : {"WorkIndex", "EquipmentType", "SickType"}) controller.AddInt(name);
    for (const char* name :
         {"IsCarrying", "IsResting", "IsMoping", "Mopping", "HasDrill", "IsMining", "IsLockPicking", "IsWorking",
          "IsAttacking", "IsCleaningTable", "IsCrawling", "IsFighting", "IsDiceRolling", "IsClimbing", "IsJumping"}) {
        controller.AddBool(name);
    }
    for (const char* name : {"Won", "Lost", "Blast", "ChangeSickness", "GetHit"}) controller.AddTrigger(name);
    for (const LayerKey& key : kLayerKeys) {
        if (key.firesTrigger) controller.AddTrigger(key.key);
    }
}

/// Stands, walks or runs by the magnitude. A pace of a half keeps it to a walk.
AnimatorState& AddGaits(AnimatorLayer& layer, const std::string& name) {
    const std::string prefix = name == "Idle" ? "" : name;
    return layer
        .AddBlend(
            name, "Magnitude",
            {{0, CharacterClip(name)}, {0.5f, CharacterClip(prefix + "Walk")}, {1, CharacterClip(prefix + "Run")}})
        .BlendBy("Pace")
        .SpeedFrom("SpeedMultiplier");
}

constexpr int kSicknesses = 4;

/// The sickness a state shows for a value of "SickType"; the last one also takes every value above it.
Condition SickWith(int sickness) {
    return sickness < kSicknesses ? Equals("SickType", sickness) : Above("SickType", kSicknesses - 1);
}

/// "ChangeSickness" moves a sick person to the state of the sickness now set, and is used up on the way, so that no
/// trigger is left over to fire later.
void AddSicknessChanges(AnimatorState& state, const std::string& prefix) {
    for (int sickness = 1; sickness <= kSicknesses; ++sickness)
        state.To(prefix + std::to_string(sickness), {Is("ChangeSickness"), SickWith(sickness)});
}

/// The states that parameters alone choose. Each gives way to those listed before it.
void AddStances(AnimatorLayer& base) {
    struct Stance {
        AnimatorState& state;
        Conditions conditions;
    };
    AnimatorState& idle = AddGaits(base, "Idle");
    const auto single = [&](const char* name) -> AnimatorState& { return base.Add(CharacterClip(name)); };
    const std::vector<Stance> stances{
        {single("Jump").SpeedFrom("JumpSpeed"), {Is("IsJumping")}},
        {single("LadderSlip"), {Is("IsClimbing"), Below("ClimbSpeed", -0.01f)}},
        {single("Climb").SpeedFrom("ClimbSpeed"), {Is("IsClimbing")}},
        {base.AddBlend("Crawl", "Magnitude", {{0, CharacterClip("CrawlIdle")}, {0.6f, CharacterClip("Crawl")}}),
         {Is("IsCrawling")}},
        {single("LockPick"), {Is("IsLockPicking")}},
        {single("DiceRoll"), {Is("IsDiceRolling")}},
        {single("FightIdle").SpeedFrom("AnimSpeed"), {Is("IsFighting")}},
        {single("MineRock").SpeedFrom("MineSpeed"), {Is("IsAttacking")}},
        {AddGaits(base, "MopMachine"), {Is("IsMoping")}},
        {AddGaits(base, "Mop"), {Is("Mopping")}},
        {AddGaits(base, "Wipe"), {Is("IsCleaningTable")}},
        {AddGaits(base, "HoldDrill"), {Is("IsMining"), HasDrill()}},
        {AddGaits(base, "HoldPicks"), {Is("IsMining"), HasTwoPicks()}},
        {AddGaits(base, "HoldPick"), {Is("IsMining")}},
        {AddGaits(base, "Carry"), {Is("IsCarrying")}},
        {AddGaits(base, "Sick1"), {SickWith(1)}},
        {AddGaits(base, "Sick2"), {SickWith(2)}},
        {AddGaits(base, "Sick3"), {SickWith(3)}},
        {AddGaits(base, "Sick4"), {SickWith(4)}},
    };
    for (auto stance = stances.begin(); stance != stances.end(); ++stance) {
        idle.To(stance->state.Name(), stance->conditions);
        for (auto stronger = stances.begin(); stronger != stance; ++stronger)
            stance->state.To(stronger->state.Name(), stronger->conditions);
        if (stance->state.Name().starts_with("Sick")) AddSicknessChanges(stance->state, "Sick");
        for (const Condition& condition : stance->conditions) stance->state.To("Idle", {condition.Negated()});
    }
    for (std::size_t i = 0; i < kExercises.size(); ++i) {
        idle.To(std::string(kExercises[i]) + "Work", {Is("IsWorking"), Equals("WorkIndex", static_cast<int>(i) + 1)});
    }
}

/// Stays until the person walks off. The wait covers the moment on arrival when the magnitude is still dying down.
AnimatorState& AddHeld(AnimatorLayer& base, const ClipPtr& clip) {
    const float settled = clip->IsLooping() ? 0.5f / clip->Length() : 1;
    return base.Add(clip).After(settled, "Idle", {Above("Magnitude", kWalking)});
}

AnimatorState& AddOneShot(AnimatorLayer& base, const ClipPtr& clip) {
    return base.Add(clip).After(1, "Idle", {}, 0.25f);
}

/// The states of the behaviour clips, by name.
using BehaviourStates = std::map<std::string, AnimatorState*, std::less<>>;

BehaviourStates AddBehaviours(AnimatorLayer& base) {
    BehaviourStates states;
    for (const ClipPtr& clip : BehaviourClips()) {
        const std::string& name = clip->Name();
        if (name == "GuardNight") continue;
        const bool isHeld = clip->IsLooping() || name.starts_with("Caught") || name == "PotionDrinkOnBed";
        AnimatorState& state = (isHeld ? AddHeld(base, clip) : AddOneShot(base, clip)).SpeedFrom("AnimSpeed");
        if (name == "Idle2") state.To("Idle2OnLadder", {Is("IsClimbing")});
        if (name == "Thinking") state.To("ThinkingLeft", {Below("Thinking", 0)});
        // Getting up from a bed ends early for somebody who is sent walking before it is over.
        if (name == "WakeUpVip") state.After(0.75f, "Idle", {Above("Magnitude", kWalking)}, 0.2f);
        states[name] = &state;
    }
    AddHeld(base, CharacterClip("MiningVertical")).SpeedFrom("AnimSpeed");
    return states;
}

/// A patient who sits down to wait shows the sickness of "SickType" in a seated clip, and changes it with the
/// sickness. Being well again brings back the plain seat. These are the seats that patients are given.
void AddSickSeats(const BehaviourStates& states) {
    constexpr std::array kSeats{"SittingNoHand", "SittingLooking", "SittingLookingNoHands", "SitAndLook"};
    for (const char* seat : kSeats) {
        for (int sickness = 1; sickness <= kSicknesses; ++sickness)
            states.at(seat)->To("SickSit" + std::to_string(sickness), {SickWith(sickness)});
    }
    for (int sickness = 1; sickness <= kSicknesses; ++sickness) {
        AnimatorState& state = *states.at("SickSit" + std::to_string(sickness));
        AddSicknessChanges(state, "SickSit");
        for (int other = 1; other <= kSicknesses; ++other) {
            if (other != sickness) state.To("SickSit" + std::to_string(other), {SickWith(other)});
        }
        state.To(kSeats.front(), {Equals("SickType", 0)});
    }
}

/// An exercise plays on its own, or as a pair of states between which "IsWorking" switches.
void AddExercises(AnimatorLayer& base) {
    for (const std::string_view exercise : kExercises) {
        const std::string name(exercise);
        AddHeld(base, CharacterClip(name)).SpeedFrom("AnimSpeed");
        AddHeld(base, CharacterClip(name + "Rest")).To(name + "Work", {Is("IsWorking")});
        base.Add(name + "Work", CharacterClip(name)).SpeedFrom("WorkSpeed").To(name + "Rest", {Not("IsWorking")});
    }
}

void AddBrawls(AnimatorLayer& base) {
    for (const char* name : {"Player_Flying_Kick", "Player_Punch", "GetUp"}) AddOneShot(base, CharacterClip(name));
    for (const char* name : {"Scissor_Kick", "KnockOut", "Lost", "Won"}) AddHeld(base, CharacterClip(name));
    for (const char* name : {"SlapperIdle", "SlappedIdle"}) base.Add(CharacterClip(name)).SpeedFrom("IdleSpeed");
    for (const char* name :
         {"Slap", "SlapQuick", "SlapHeavy", "SlapSpin", "Slapped", "SlappedLight", "SlappedHard", "SlapLose"}) {
        base.Add(CharacterClip(name)).SpeedFrom("SlapSpeed");
    }
    for (const char* name : {"SlapFlex", "FanClap", "FanCheer", "FanPump", "FanJump"})
        base.Add(CharacterClip(name)).SpeedFrom("SpeedMultiplier");
    base.Add(CharacterClip("Blast")).After(1, "GetUp");
    base.FromAny("Blast", {Is("Blast")}, kQuickFade);
}

struct Swing {
    const char* clip;
    Conditions conditions;
};

/// A layer that plays each swing once when its conditions are met. Legs only swing while the person stands.
void AddSwings(AnimatorLayer& layer, const std::vector<Swing>& swings, bool isLegs = false) {
    layer.AddEmpty("Empty");
    for (const Swing& swing : swings) {
        layer.FromAny(swing.clip, swing.conditions, kQuickFade);
        if (layer.Find(swing.clip)) continue;
        AnimatorState& state = layer.Add(CharacterClip(swing.clip)).SpeedFrom("MineSpeed").After(1, "Empty");
        if (isLegs)
            state.Silent().After(kSwingHitTime / (kSwingHitTime + kSwingRecoverTime), "Empty",
                                 {Above("Magnitude", kWalking)}, kQuickFade);
    }
}

std::vector<Swing> StandingSwings() {
    return {{"DrillFront", {Is("Front1"), HasDrill()}},
            {"DrillFront", {Is("Front2"), HasDrill()}},
            {"DrillUp", {Is("Up"), HasDrill()}},
            {"FrontBothHand", {Is("Front1"), HasTwoPicks()}},
            {"Front1", {Is("Front1")}},
            {"Front2", {Is("Front2")}},
            {"Up", {Is("Up")}},
            {"UpBothHand", {Is("UpBothHand")}}};
}

void AddFight(AnimatorLayer& layer) {
    layer.AddEmpty("Empty");
    layer.Add(CharacterClip("FightIdle")).To("Empty", {Is("IsDiceRolling")});
    for (const char* name : {"Won", "Lost"}) {
        layer.Add(CharacterClip(name));
        // A result arrives together with "Fight", which must not be left over to end it.
        layer.FromAny(name, {Is(name), Is("Fight")}).FromAny(name, {Is(name)});
    }
    layer.FromAny("FightIdle", {Is("Fight")}).FromAny("Empty", {Is("Behaviours")});
    for (const char* name : {"PunchLeft", "PunchRight", "GetHit"}) {
        layer.Add(CharacterClip(name)).After(1, "FightIdle");
        layer.FromAny(name, {Is(name)}, kQuickFade);
    }
}

engine::ControllerPtr Build() {
    auto controller = AnimatorController::Create();
    AddParameters(*controller);

    AnimatorLayer& base = controller->Base();
    AddStances(base);
    AddSickSeats(AddBehaviours(base));
    AddExercises(base);
    AddBrawls(base);

    AddSwings(controller->AddLayer("Dig", 0, UpperBody()), StandingSwings());
    AddSwings(controller->AddLayer("DigDown"), {{"DrillDown", {Is("Down"), HasDrill()}}, {"Down", {Is("Down")}}});
    AddFight(controller->AddLayer("Fight"));
    // Seats the whole body, so that a diner sits down as the layer rises and stands up as it falls.
    controller->AddLayer("Eating").Add(CharacterClip("EatAtTable"));
    controller->AddLayer("Torch", 0, Bones(Bone::RightArm, Bone::RightHand)).Add(CharacterClip("GuardNight"));
    AddSwings(controller->AddLayer("Ladder", 0, UpperBody()), {{"DrillLadder", {Is("LeftHand")}},
                                                               {"DrillLadder", {Is("LadderDig"), HasDrill()}},
                                                               {"LadderDig", {Is("LadderDig")}}});
    AddSwings(controller->AddLayer("DigLegs", 0, LowerBody()), StandingSwings(), true);
    return controller;
}

}  // namespace

const engine::ControllerPtr& CharacterController() {
    static const engine::ControllerPtr controller = Build();
    return controller;
}

}  // namespace content
