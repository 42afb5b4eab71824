/*
 * Lists the avatars that the backend offers and marks the one picked. FetchAvatars turns the
 * addresses into shared models, Load stores them, and ReloadData redraws the cells. A press
 * travels from the cell to the scroller, which remembers the model in _selected, tells the
 * callback and reloads so that the old mark goes.
 */
#include "services_sdk/samples/game_server/avatar_scroller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/net/image_loader.h"
#include "services_sdk/core/orbisk.h"

namespace OrbiskSDK::Samples::Scripts::GameServer::Avatar {

void AvatarCell::OnCreate() {
    if (!_frameDefaultColor) _frameDefaultColor = frame->GetColor();
    tick->GetObject().SetActive(Item && Item->IsSelected);
    selectButton->onClick.Add(this, &AvatarCell::OnCellClick);
}

void AvatarCell::OnDestroy() {
    if (selectButton) selectButton->onClick.Remove(this, &AvatarCell::OnCellClick);
}

void AvatarCell::Configure(const AvatarPtr& item, int index) {
    CellItem::Configure(item, index);
    // Configure can run before OnCreate, so both take the authored colour, and only once: a later
    // reading could find the tick's colour on a selected frame.
    if (!_frameDefaultColor) _frameDefaultColor = frame->GetColor();
    frame->SetColor(item->IsSelected ? tick->GetColor() : *_frameDefaultColor);
    tick->GetObject().SetActive(item->IsSelected);

    WhenDoneForItem(platform::ImageLoader::Load(item->Url), [this](const auto& picture) {
        LogFailureOf([&] {
            avatar->SetSprite(picture.Result());
            avatar->keepAspect = true;
        });
    });
}

void AvatarCell::OnCellClick() {
    // Must be set before the delegate runs, as ReloadData marks no model unless _selected is
    // itself marked.
    Item->IsSelected = true;
    if (Delegate) Delegate->OnCellClick(*this);
}

void AvatarScroller::FetchAvatars(std::optional<std::string> currentAvatarUrl, Selected onSelected) {
    _onSelected = std::move(onSelected);
    const platform::Task<std::vector<AvatarPtr>> models;
    // Load comes first, so the indicator shows while the backend works; completing or failing
    // models then drives the list's state.
    ReportFailure(this, Load(models));
    WhenDone(this, Orbisk::GetAvatars(), [this, models, currentAvatarUrl](const auto& answer) {
        if (!answer.Succeeded()) return models.Fail(answer.Error());
        models.Complete(MakeModels(answer.Result().avatars, currentAvatarUrl));
    });
}

std::vector<AvatarPtr> AvatarScroller::MakeModels(const std::vector<std::string>& urls,
                                                  const std::optional<std::string>& currentUrl) {
    std::vector<AvatarPtr> models;
    for (const std::string& url : urls) {
        const AvatarViewModel model{static_cast<int>(models.size()), url, url == currentUrl};
        models.push_back(std::make_shared<AvatarViewModel>(model));
        // With the addresses a, b, b and b as the current one, both b models are marked and
        // _selected ends at index 2; ReloadData then clears index 1.
        if (model.IsSelected) _selected = models.back();
    }
    return models;
}

void AvatarScroller::ReloadData() {
    for (const AvatarPtr& model : data) {
        // Matching by index moves the pick from a model of an earlier load to its new counterpart.
        model->IsSelected = _selected && _selected->IsSelected && model->Index == _selected->Index;
        if (model->IsSelected) _selected = model;
    }
    ScrollDataSource::ReloadData();
}

void AvatarScroller::SetCell(engine::ListCell& cell, int index) {
    auto* avatar = dynamic_cast<AvatarCell*>(&cell);
    if (!avatar) return;
    avatar->Delegate = this;
    avatar->Configure(data.at(index), index);
}

void AvatarScroller::OnCellClick(CellItem<AvatarPtr>& cell) {
    if (cell.Item == _selected) return;
    _selected = cell.Item;
    if (_onSelected) _onSelected(*_selected);
    ReloadData();
}

}  // namespace OrbiskSDK::Samples::Scripts::GameServer::Avatar
