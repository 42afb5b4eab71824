#pragma once

#include "idle/buildings/building.h"
#include "presentation/effects/main_fx.h"

namespace game {

class ConverterCanvas;
class ConverterData;
class InputStorage;
class OutputStorage;
class ResourceItem;

/// A machine that takes a full load and turns every item of it into its pair. It works whether it is unlocked or not,
/// so its storages belong among the open objects.
class Converter : public Building {
public:
    /// Carries the converter's position, as `onConverted` does.
    inline static engine::Event<engine::Vector3> OnConverted;
    inline static engine::Event<Converter&> OnItemTaken;

    engine::Event<> onItemAdded, onItemTaken, onFull;
    engine::Event<engine::Vector3> onConverted;

    // Authored.
    engine::Ref<ConverterData> converterData;
    engine::Ref<InputStorage> inputStorage;
    engine::Ref<OutputStorage> outputStorage;
    engine::Ref<ConverterCanvas> converterCanvas;
    /// Optional; with the bools "HasPlayer" and "IsWorking".
    engine::Ref<engine::Animator> animator;
    float duration = 3;
    int inputCapacity = 5;
    int outputCapacity = 5;
    /// On while it works boosted.
    FXHandler fxHandler;

    bool IsWorking() const { return _isWorking; }
    bool IsBoosted() const { return isBoosted; }

    /// Applies from the next load on.
    void SetDurationMultiplier(float multiplier, bool boosted);
    float DurationMultiplier() const { return _durationMultiplier; }
    void SetLockAnim(bool state);
    void LoadParticleState() const { fxHandler.SetState(_isWorking && isBoosted); }
    void LoadCapacity();
    void InvokeItemAdd() const { onItemAdded.Raise(); }
    void InvokeItemConvert() const;

    /// Breaks off the load under way. Its items stay in the input.
    virtual void KillProcess();
    /// These two leave in the input what the output has no room for.
    virtual void ConvertInputStorageItem();
    void ConvertInputStorageItems();
    virtual void ResetFillAndCapacity();
    virtual void SetCapacityText(int value);

protected:
    void OnCreate() override { LoadCapacity(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnItemAdd(ResourceItem& item);
    virtual void OnItemTakenFromOutput(ResourceItem& item);
    /// Runs just before a load starts.
    virtual void OnLoadReady();
    virtual engine::Routine StartConverting();

    /// Starts a full load for which the output has room, unless one is under way.
    void TryStartConverting();
    void StopConverting();
    float LoadDuration() const { return duration * _durationMultiplier; }
    /// Sends the item's pair to the output. The item itself is the caller's to dispose of.
    void EmitRelatedItem(const ResourceItem& item);
    void SetAnimatorBool(int parameter, bool state);

private:
    engine::Ref<ResourceItem> CreateRelatedResourceItem(const ResourceItem& item) const;
    void SetWorking(bool state);

    engine::RoutineHandle _conversion;
    float _durationMultiplier = 1;
    bool isBoosted = false;
    bool _isWorking = false;
};

/// A converter that works through its input one item at a time, and through all of it at once when it fills up. Its
/// animator has the bool "HasCloth".
class WorkerConverter : public Converter {
public:
    // Authored.
    engine::Ref<engine::Transform> actionPoint;

    /// The item being worked on, which is in neither storage.
    engine::Ref<ResourceItem> CurrentItem() const { return _currentItem; }

    void KillProcess() override { StopConverting(); }
    void ConvertInputStorageItem() override;
    void ResetFillAndCapacity() override {}
    void SetCapacityText(int) override {}

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnItemAdd(ResourceItem& item) override;
    void OnLoadReady() override {}
    engine::Routine StartConverting() override;

private:
    void TakeNextItem();

    float _convertDuration = 0;
    engine::Ref<ResourceItem> _currentItem;
};

}  // namespace game
