#pragma once

#include <memory>
#include <optional>

#include "engine/math/color.h"
#include "services_sdk/samples/game_server/scroll_data_source.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace OrbiskSDK::Samples::Scripts::GameServer::Avatar {

struct AvatarViewModel {
    /// Its place in the backend's list.
    int Index = 0;
    std::string Url;
    bool IsSelected = false;
};

/// The list and the cell that shows a model share it.
using AvatarPtr = std::shared_ptr<AvatarViewModel>;

class AvatarCell : public CellItem<AvatarPtr> {
public:
    // Authored.
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> tick;

    void Configure(const AvatarPtr& item, int index) override;
    void OnCellClick();
    void OnSubmitScoreClick() override { NotImplemented(); }
    void OnShowRanksClick() override { NotImplemented(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Unknown until the cell is created, which a cell made in a hidden tab is not.
    std::optional<engine::Color> _frameDefaultColor;
};

/// Lets the player pick one of the pictures that the SDK's backend offers.
class AvatarScroller : public ScrollDataSource<std::vector<AvatarPtr>>, public ICellDelegate<CellItem<AvatarPtr>> {
public:
    using Selected = std::function<void(const AvatarViewModel&)>;

    void FetchAvatars(std::optional<std::string> currentAvatarUrl, Selected onSelected);
    void ReloadData() override;

    int GetItemCount() override { return static_cast<int>(data.size()); }
    void SetCell(engine::ListCell& cell, int index) override;
    void OnCellClick(CellItem<AvatarPtr>& cell) override;

private:
    std::vector<AvatarPtr> MakeModels(const std::vector<std::string>& urls,
                                      const std::optional<std::string>& currentUrl);

    AvatarPtr _selected;
    Selected _onSelected;
};

}  // namespace OrbiskSDK::Samples::Scripts::GameServer::Avatar
