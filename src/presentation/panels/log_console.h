#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "foundation/core/singleton.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// The developers' view of the log's last lines, behind a small button that they switch on from their panel.
class LogConsole : public KelvoStudio::Singleton<LogConsole> {
public:
    static constexpr int kKeptLines = 40;

    // Authored.
    engine::Ref<engine::Button> popupButton;
    engine::Ref<engine::SceneObject> window;
    engine::Ref<engine::Label> lines;
    engine::Ref<engine::Button> closeButton;

    /// Keeps the line for the console. Safe on any thread.
    static void Record(engine::LogLevel level, std::string_view text);

    float FontSize() const;
    void SetFontSize(float size);
    bool IsPopupButtonVisible() const;
    void SetPopupButtonVisible(bool visible);
    void Open();
    void Close();

private:
    void OnStart() override;
    void OnFrame() override;

    size_t _shownVersion = 0;
};

}  // namespace game
