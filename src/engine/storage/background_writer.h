#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace engine {

/// Encrypts and writes files on a thread of its own. Of several versions of a file that wait, only the newest is
/// written, and then once more beside it as its last good copy. A write that fails is logged and tried again.
class BackgroundWriter {
public:
    BackgroundWriter();
    /// Writes what is pending.
    ~BackgroundWriter();

    /// Without a password the file is plain.
    void Submit(const std::string& path, std::string text, std::optional<std::string> password);

    /// Waits until everything submitted so far has been tried, and tells whether all of it is on disk.
    bool Flush();

    /// Drops the pending writes of a file, or of everything in a folder.
    void Discard(const std::string& path);

    /// For tests of what a crash can leave on the disk. While set, every version is written as it is submitted, as
    /// though the gathering time ran out between any two saves, and then reported with its path. Main thread only.
    static void WriteEachVersion(std::function<void(const std::string& path)> onWritten);

private:
    struct Content {
        std::string text;
        std::optional<std::string> password;
    };
    using Batch = std::map<std::string, Content>;

    void Run();
    bool TryWrite(const std::string& path, const Content& content);

    std::mutex _mutex;
    std::condition_variable _changed;
    Batch _pending;
    bool _isWriting = false;
    bool _isFlushWanted = false;
    bool _isStopping = false;
    std::set<std::string> _failing;  // The thread's own: files whose failure has been logged.
    std::thread _thread;
};

/// Whether the path is `place` itself or lies in it.
bool IsAtOrUnder(const std::string& path, const std::string& place);

}  // namespace engine
