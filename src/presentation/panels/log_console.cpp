#include "presentation/panels/log_console.h"

#include <deque>
#include <mutex>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {
namespace {

struct Kept {
    std::mutex lock;
    std::deque<std::string> lines;
    size_t version = 0;
};

Kept& Buffer() {
    static Kept kept;
    return kept;
}

std::string Escaped(std::string_view text) {
    // The console shows the lines as they were written, not as markup.
    std::string plain;
    for (const char letter : text) plain += letter == '<' ? '(' : letter == '>' ? ')' : letter;
    return plain;
}

}  // namespace

void LogConsole::Record(engine::LogLevel level, std::string_view text) {
    Kept& kept = Buffer();
    const std::lock_guard guard(kept.lock);
    const char* mark = level == engine::LogLevel::Info ? "" : level == engine::LogLevel::Warning ? "[!] " : "[x] ";
    kept.lines.push_back(mark + Escaped(text.substr(0, 200)));
    while (kept.lines.size() > kKeptLines) kept.lines.pop_front();
    ++kept.version;
}

float LogConsole::FontSize() const { return lines->style.size; }
void LogConsole::SetFontSize(float size) { lines->style.size = size; }
bool LogConsole::IsPopupButtonVisible() const { return popupButton->GetObject().ActiveSelf(); }
void LogConsole::SetPopupButtonVisible(bool visible) { popupButton->GetObject().SetActive(visible); }

void LogConsole::OnStart() {
    popupButton->onClick.Add(this, &LogConsole::Open);
    closeButton->onClick.Add(this, &LogConsole::Close);
}

void LogConsole::Open() {
    _shownVersion = 0;
    window->SetActive(true);
}

void LogConsole::Close() { window->SetActive(false); }

void LogConsole::OnFrame() {
    if (!window->ActiveSelf()) return;
    Kept& kept = Buffer();
    const std::lock_guard guard(kept.lock);
    if (kept.version == _shownVersion) return;
    _shownVersion = kept.version;
    std::string text;
    for (const auto& line : kept.lines) text += line + "\n";
    lines->SetText(std::move(text));
}

}  // namespace game
