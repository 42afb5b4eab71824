/*
 * Lines logged from any thread are shortened, marked by level and put in one shared buffer under
 * its lock. While the window is open, the frame step joins the buffer into the label's text. A
 * version number that grows with each recorded line tells it whether there is anything new to
 * show. Recording touches no interface object, so it does not depend on the console being in the
 * scene.
 */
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

// Built on first use, so a line logged during static initialisation finds it ready. The language
// lets only one thread build it.
Kept& Buffer() {
    static Kept kept;
    return kept;
}

/// At most this many bytes, cut where a character begins.
std::string_view Shortened(std::string_view text, size_t most = 200) {
    // A cut inside a UTF-8 character would leave a broken one, so the loop steps back over
    // continuation bytes (10xxxxxx). With a two-byte character at bytes 199 and 200, the cut moves
    // from 200 to 199.
    if (text.size() <= most) return text;
    while (most > 0 && (static_cast<unsigned char>(text[most]) & 0xC0) == 0x80) --most;
    return text.substr(0, most);
}

}  // namespace

void LogConsole::Record(engine::LogLevel level, std::string_view text) {
    Kept& kept = Buffer();
    const std::lock_guard guard(kept.lock);
    const char* mark = level == engine::LogLevel::Info ? "" : level == engine::LogLevel::Warning ? "[!] " : "[x] ";
    // The mark goes on after the cut, so a kept line can reach 204 bytes.
    kept.lines.push_back(mark + std::string(Shortened(text)));
    while (kept.lines.size() > kKeptLines) kept.lines.pop_front();
    // Counts lines recorded, not lines kept: once the buffer is full its size stays the same, but
    // this still changes.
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
    // Any recorded line makes the version at least 1, so zero forces the next frame to fill the
    // label.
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
