#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/background_writer.h"
#include "engine/storage/save_store.h"

namespace engine {

/// What the save store and the preferences share: files by full path that each hold one JSON object, kept in memory
/// once read and written in the background. Internal to the engine.
class KeyedFiles {
public:
    KeyedFiles() = default;
    KeyedFiles(const KeyedFiles&) = delete;
    KeyedFiles& operator=(const KeyedFiles&) = delete;
    /// Sends what a batch still holds, which the writer then writes.
    ~KeyedFiles();
    /// Those of the open data folder. Throws StorageError when none is open.
    static KeyedFiles& Current();

    bool Has(const std::string& path, std::string_view key, const SaveSettings& settings);
    /// Leaves the value alone when the key is absent, or when it throws.
    void Read(const std::string& path, std::string_view key, JsonSlot value, const SaveSettings& settings);
    /// Like Read, for the key that the file is for. A file read from the disk that lacks it but holds keys other
    /// than `companions` is another file put in its place: it is set aside like a damaged one.
    void ReadOwn(const std::string& path, std::string_view key, const std::vector<std::string_view>& companions,
                 JsonSlot value, const SaveSettings& settings);
    /// Without JSON the key is removed.
    void Write(const std::string& path, std::string_view key, std::optional<std::string> json,
               const SaveSettings& settings);

    std::string ReadText(const std::string& path, const SaveSettings& settings);
    void WriteText(const std::string& path, std::string text, const SaveSettings& settings);

    bool Exists(const std::string& path) const;
    bool IsEncrypted(const std::string& path) const;
    std::vector<std::string> List(const std::string& folder);
    void Rename(const std::string& from, const std::string& to);
    /// A file, or a folder with everything in it.
    void Remove(const std::string& path);
    void Flush() { _writer.Flush(); }

    /// What SaveStore::Batch does: until as many Releases as Holds, changed files are kept back from the writer.
    void Hold() { ++_holdCount; }
    /// More Releases than Holds are ignored.
    void Release();

private:
    using Values = OrderedMap<std::string, std::string>;

    struct File {
        std::string text;
        std::optional<Values> values = {};  // The text's members as JSON, once asked for.
        std::optional<std::string> password = {};
        bool hasUnreadableValue = false;
        bool isAsRead = false;  // As read from the disk, not yet saved by this run.
        // Read from the last good copy in the file's place for a reader that could not tell whether the copy is
        // the file's own; the file's owner tells at its read.
        bool isCopyToCheck = false;
    };

    /// The key that a file is kept for, and those that may come before it: what ReadOwn knows of the file.
    struct Owner {
        std::string_view key;
        const std::vector<std::string_view>& companions;
    };

    /// Null when there is no such file. A file that is damaged, or not a file, gives way to its last good copy; with
    /// the owner, only to a copy of its own.
    File* Open(const std::string& path, const SaveSettings& settings, const Owner* owner = nullptr);
    /// What the disk holds at the path, or nothing with the problem, which is empty when nothing is there.
    static std::optional<File> ReadFromDisk(const std::string& path, const SaveSettings& settings,
                                            std::string& problem);
    /// Whether the file and its last good copy both hold keys, none the same, and the file was changed after the
    /// copy. The two are written alike, the copy last, and a save only gains or loses keys, so the file is then
    /// another put in its place: a save that reads no key of its own would otherwise start again from nothing. When
    /// the copy is the newer, or the owner finds it another file, it is the one replaced, and the file is kept.
    static bool SharesNoKeyWithItsCopy(const std::string& path, const File& file, const SaveSettings& settings,
                                       const Owner* owner);
    /// Sets aside what stands at the path for the reason, and reads its last good copy, if any, in its place. A copy
    /// that the owner finds another file is set aside too, and the file starts again empty.
    File* ReplaceByLastGoodCopy(const std::string& path, std::string_view reason, const SaveSettings& settings,
                                const std::function<bool(const File&)>& isGood, const Owner* owner = nullptr);
    /// False, with the problem, when the text is no JSON object.
    static bool ParseValues(File& file, std::string& problem);
    static Values& ValuesOf(File& file, const std::string& path);
    /// Keeps what stands at the path under another name, and logs the reason, and then what follows.
    void KeepUnreadable(const std::string& path, std::string_view reason, std::string_view then = "");
    void Submit(const std::string& path, File& file, const SaveSettings& settings);

    /// Sends a held file to the writer, unless it has since been removed.
    void SubmitHeld(const std::string& path);

    std::map<std::string, File> _files;
    int _holdCount = 0;
    std::set<std::string> _held;  // Paths changed while held.
    BackgroundWriter _writer;
};

}  // namespace engine
