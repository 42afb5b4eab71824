/*
 * Owns the player record in memory and decides when it reaches the file. A setter changes data,
 * raises an event where others must react, and asks SaveData for a write, which the throttle does
 * at once or folds into one at the end of its wait. SaveMultipleData holds writes back during a
 * batch. Pausing, quitting and a stopped game clock flush the queued write, since the wait might
 * otherwise not end in time.
 */
#include "foundation/saving/persist_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "digging/mining/mine_tool.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "engine/world/world.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/settings/game_settings.h"
#include "presentation/scene/quality_handler.h"
#include "shop/skins/skin_controller.h"

namespace game {
namespace {

// Returns true only when the value was added, which lets callers skip the save for a duplicate.
template <class T>
bool AddIfAbsent(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) != list.end()) return false;
    list.push_back(value);
    return true;
}

bool IsOnSecondDig() { return LevelExtensions::IsUnlocked(SceneType::Dig2); }

}  // namespace

void PersistManager::RegisterInstance() {
    Singleton::RegisterInstance();
    // Loading comes before the flag and the event, so listeners of onInitialized find the stored
    // record.
    LoadData();
    GetObject().SurviveLoads();
    _initialized = true;
    onInitialized.Raise();
}

void PersistManager::OnFrame() {
    // The throttle's wait counts game time, which stands still during a full-screen ad: a player who closes the game
    // then must not lose what came before it.
    if (engine::Time::Scale() == 0) _actionThrottleHandler.RunQueuedActions();
}

void PersistManager::OnPause(bool isPaused) {
    // A game in the background may be ended without notice.
    if (isPaused) _actionThrottleHandler.RunQueuedActions();
}

void PersistManager::OnQuit() {
    Singleton::OnQuit();
    _actionThrottleHandler.RunQueuedActions();
}

std::string PersistManager::FilePath() const { return GameSettings::AppendFilePath(DataKey()); }

void PersistManager::LoadData() { data = engine::SaveStore::LoadOwnOrDefault(DataKey(), FilePath(), data); }

void PersistManager::SaveToFile() { engine::SaveStore::Save(DataKey(), data, FilePath()); }

void PersistManager::SaveData() {
    if (_saveDisabled) return;
    if (engine::World::Current().IsQuitting()) return SaveToFile();  // No wait will ever end now.
    // The lambda reads data when it runs, not when it is queued, so the one trailing write holds
    // the changes of all the calls folded into it. The calls share one id: ten in a row give one
    // write at once and one after the wait.
    _actionThrottleHandler.InvokeAction([this] { SaveToFile(); }, Save, *this);
}

void PersistManager::SaveDataMultipleTimes(int count) {
    for (int call = 0; call < count; ++call) SaveData();
}

void PersistManager::SaveMultipleData(const std::function<void()>& action) {
    _saveDisabled = true;
    if (action) engine::Guarded(this, action);  // A fault in it must not leave saving off for good.
    _saveDisabled = false;
    SaveData();
}

void PersistManager::ResetLevelData() {
    SaveMultipleData([this] {
        // This asks for a save itself, which SaveData ignores during the batch.
        ClearQuestData();
        data.destroyedBlocks.clear();
        data.collectedRoomDiamonds.clear();
        data.collectedGoldBlocks.clear();
        data.isGonnaBeNight = data.isGonnaBeDay = false;
        data.prisonLevelData = {};
        data.selectedGangMemberIds.clear();
        // These two are set rather than cleared, so a reset level counts its cutscene and dig
        // onboarding as done.
        data.isIntroCutSceneDone = data.isDigOnBoardingDone = true;
        data.currencySpawnerData.clear();
        // The night starts again at its full length, taken from the configuration in force.
        data.nightTime = RemoteManager::Config().nightDuration;
    });
    OnLevelDataReset.Raise();
}

void PersistManager::StoreOption(bool& member, bool value, SettingOptionType option) {
    member = value;
    // Raised after the change, so listeners read the new value, and raised even when the value is
    // the same as before.
    OnGameSettingChanged.Raise(option);
    SaveData();
}

void PersistManager::SetSoundsEnabled(bool value) { StoreOption(data.isSoundEnabled, value, SettingOptionType::Audio); }
void PersistManager::SetMusicEnabled(bool value) { StoreOption(data.isMusicEnabled, value, SettingOptionType::Music); }

void PersistManager::SetHapticsEnabled(bool value) {
    StoreOption(data.isHapticsEnabled, value, SettingOptionType::Vibration);
}

void PersistManager::SetQualitySetting(int value) {
    data.qualitySetting = value;
    QualityHandler::OnSettingsChanged.Raise();
    SaveData();
}

bool PersistManager::IsAllOnBoardingsDone() const {
    return IsDigOnBoardingDone() && data.isLaundryOnBoardingDone && data.isFoodOnBoardingDone;
}

int PersistManager::DayCount() const { return IsOnSecondDig() ? data.dayCountB : data.dayCount; }
// The choice of member must match the one in DayCount, or the day would be read from one count and
// written to the other.
void PersistManager::SetDayCount(int value) { Store(IsOnSecondDig() ? data.dayCountB : data.dayCount, value); }

void PersistManager::SetCurrentEquippedToolId(const std::string& value) {
    if (value == data.currentEquippedToolId) return;
    data.currentEquippedToolId = value;
    MineTool::OnMineToolIdChanged.Raise();
    SaveData();
}

std::string PersistManager::CurrentSkinId() const {
    return data.currentSkinId.empty() ? PersistData::kDefaultSkinId : data.currentSkinId;
}

void PersistManager::SetCurrentSkinId(const std::string& value) {
    // The comparison goes through CurrentSkinId, so an empty stored id counts as the default:
    // setting "andy" then returns here and leaves the member empty.
    if (value == CurrentSkinId()) return;
    data.currentSkinId = value;
    SkinController::OnSkinIdChanged.Raise();
    SaveData();
}

// Tells whether the gem was new but asks for no save; the id reaches the file with the next write.
bool PersistManager::AddDiscoveredGem(const std::string& id) { return AddIfAbsent(data.discoveredGems, id); }

void PersistManager::CollectDiamond(int roomId) {
    if (AddIfAbsent(data.collectedRoomDiamonds, roomId)) SaveData();
}

bool PersistManager::IsBlockGoldCollected(int blockId) const {
    return std::ranges::find(data.collectedGoldBlocks, blockId) != data.collectedGoldBlocks.end();
}

void PersistManager::TryAddCollectedGolds(int blockId) {
    if (AddIfAbsent(data.collectedGoldBlocks, blockId)) SaveData();
}

void PersistManager::TryAddDestroyedBlockId(int blockId) {
    if (AddIfAbsent(data.destroyedBlocks, blockId)) SaveData();
}

void PersistManager::TryRemoveDestroyedBlockId(int blockId) {
    const auto block = std::ranges::find(data.destroyedBlocks, blockId);
    if (block == data.destroyedBlocks.end()) return;
    data.destroyedBlocks.erase(block);
    SaveData();
}

void PersistManager::AddQuestData(const std::string& key, const QuestData& questData) {
    // A key already in use throws before any save is requested; UpdateQuestData is the way to
    // change an existing quest.
    if (!data.questData.TryAdd(key, questData)) throw std::invalid_argument("The day already has the quest " + key);
    SaveData();
}

void PersistManager::UpdateQuestData(const std::string& key, const QuestData& questData) {
    // An unknown key stores nothing and raises no event, though a save is still requested.
    if (QuestData* stored = data.questData.Find(key)) {
        *stored = questData;
        OnQuestPersistDataUpdated.Raise(questData.progresion, questData);
    }
    SaveData();
}

void PersistManager::ClearQuestData() {
    data.questData.clear();
    SaveData();
}

std::string PersistManager::LogString() const {
    return fmt::format("{}\nDestroyed blocks: {}", data.prisonLevelData.Log(), fmt::join(data.destroyedBlocks, ", "));
}

}  // namespace game
