#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Button;
class Label;
class Template;
}  // namespace engine

namespace game {

/// One button of the developers' list of rewards. It asks the reward of its id to show now, or to go.
class RewardItemPanel : public engine::Component {
public:
    inline static engine::Event<const std::string&> OnPanelButtonClick;

    // Authored.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> description;

    void Init(const std::string& id);
    const std::string& Id() const { return _id; }

private:
    void OnDestroy() override;
    void OnButtonClicked() { OnPanelButtonClick.Raise(_id); }

    std::string _id;
};

/// The developers' list of rewards: a button for every reward that is in play, made at the first level start.
class RewardPanelController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Template> panelTemplate;
    engine::Ref<engine::Transform> parent;

    void LoadPanels();
    void CreatePanels(const std::vector<std::string>& ids);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSceneStart();
};

}  // namespace game
