#include "engine/storage/background_writer.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/encryption.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// How long changes gather before they are written: the most that a crash can lose, and the pace of retries.
constexpr std::chrono::milliseconds kGatherTime(100);

std::function<void(const std::string&)>& OnEachVersionWritten() {
    static std::function<void(const std::string&)> onWritten;
    return onWritten;
}

/// A folder, say, that took a file's place would fail every write of it, and the save would go without its copy.
void SetAsideWhatIsNoFile(const std::string& path) {
    if (files::Exists(path) || !files::IsTaken(path)) return;
    const std::string kept = files::FreeNameBeside(path, files::kUnreadableMark);
    files::Rename(path, kept);
    Log::Warning("{} is not a file. It is kept as {}.", path, kept);
}

}  // namespace

bool IsAtOrUnder(const std::string& path, const std::string& place) {
    return path.starts_with(place) && (path.size() == place.size() || path[place.size()] == '/');
}

BackgroundWriter::BackgroundWriter() : _thread(&BackgroundWriter::Run, this) {}

BackgroundWriter::~BackgroundWriter() {
    Flush();
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void BackgroundWriter::WriteEachVersion(std::function<void(const std::string& path)> onWritten) {
    OnEachVersionWritten() = std::move(onWritten);
}

void BackgroundWriter::Submit(const std::string& path, std::string text, std::optional<std::string> password) {
    std::unique_lock lock(_mutex);
    if (const auto onWritten = OnEachVersionWritten()) {
        _changed.wait(lock, [this] { return !_isWriting; });  // The thread keeps off the files while this writes.
        _pending.erase(path);
        Content content{std::move(text), std::move(password)};
        if (TryWrite(path, content)) {
            lock.unlock();
            onWritten(path);
            return;
        }
        _pending[path] = std::move(content);
        lock.unlock();
        _changed.notify_all();
        return;
    }
    const bool wasIdle = _pending.empty();
    _pending[path] = {std::move(text), std::move(password)};
    lock.unlock();
    if (wasIdle) _changed.notify_all();
}

bool BackgroundWriter::Flush() {
    std::unique_lock lock(_mutex);
    if (_pending.empty() && !_isWriting) return true;
    _isFlushWanted = true;
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_isFlushWanted && !_isWriting; });
    return _pending.empty();
}

void BackgroundWriter::Discard(const std::string& path) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isWriting; });
    std::erase_if(_pending, [&](const auto& entry) { return IsAtOrUnder(entry.first, path); });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_pending.empty() || _isFlushWanted || _isStopping; });
        _changed.wait_for(lock, kGatherTime, [this] { return _isFlushWanted || _isStopping; });
        if (_isStopping) return;

        Batch batch = std::exchange(_pending, {});
        _isFlushWanted = false;
        _isWriting = true;
        lock.unlock();
        std::erase_if(batch, [this](const auto& entry) { return TryWrite(entry.first, entry.second); });
        lock.lock();
        _pending.merge(batch);  // What failed goes back, unless a newer version came meanwhile.
        _isWriting = false;
        _changed.notify_all();
    }
}

bool BackgroundWriter::TryWrite(const std::string& path, const Content& content) {
    try {
        files::CreateFolder(path.substr(0, path.rfind('/')));
        const std::string bytes =
            content.password ? encryption::Encrypt(content.text, *content.password) : content.text;
        // The copy is what a load falls back on when something damages or replaces the file itself.
        const std::string copy = path + std::string(files::kLastGoodMark);
        for (const std::string& target : {path, copy}) SetAsideWhatIsNoFile(target);
        files::Write(path, bytes);
        files::Write(copy, bytes);
    } catch (const StorageError& error) {
        if (_failing.insert(path).second) Log::Error("{}. The save will be tried again.", error.what());
        return false;
    }
    if (_failing.erase(path)) Log::Info("{} has now been saved.", path);
    return true;
}

}  // namespace engine
