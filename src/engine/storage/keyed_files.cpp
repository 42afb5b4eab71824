/*
 * Serves keyed values from JSON files that stay in _files once read, so that later calls need no
 * disk. Open is the way in for keyed reads and writes: it tries memory, then the disk, then the
 * last good copy. A write changes the members in memory, rebuilds the whole text from them and
 * gives it to Submit, which passes it to the background writer or, during a hold, only notes the
 * path. What cannot be read is put aside by KeepUnreadable before anything replaces it. Listing,
 * renaming and setting aside flush the writer first, since the disk may lag behind memory.
 */
#include "engine/storage/keyed_files.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/encryption.h"

namespace engine {
namespace {

std::string FailureText(const std::string& path, std::string_view reason) {
    return fmt::format("{} cannot be read: {}", path, reason);
}

[[noreturn]] void FailToRead(const std::string& path, std::string_view reason) {
    throw StorageError(FailureText(path, reason));
}

void RequireEncryption(const std::string& path, const SaveSettings& settings) {
    if (settings.encryption == Encryption::None) FailToRead(path, "it is encrypted");
}

std::string LastGoodCopyOf(const std::string& path) { return path + std::string(files::kLastGoodMark); }

std::string AnotherFileProblem(std::string_view key) {
    return fmt::format("it holds no \"{}\", so another file stands in its place", key);
}

// Judges by the keys alone. With the key "a" and the companion "b", a file holding only b has just
// not got its key yet, one holding b and c is of another kind, and an empty one is not.
template <class Values>
bool IsOfAnotherKind(const Values& values, std::string_view key, const std::vector<std::string_view>& companions) {
    if (values.contains(key)) return false;
    for (const auto& [name, value] : values) {
        if (std::ranges::find(companions, name) == companions.end()) return true;
    }
    return false;
}

}  // namespace

KeyedFiles::~KeyedFiles() {
    _holdCount = 0;
    // The writer is a member, so it is still alive while this body runs.
    for (const std::string& path : std::exchange(_held, {})) SubmitHeld(path);
}

void KeyedFiles::Release() {
    // After two Holds the first Release takes the count from 2 to 1 and stops, the second reaches
    // 0 and sends the files. At 0 nothing is subtracted, so the count never goes negative.
    if (_holdCount == 0 || --_holdCount > 0) return;
    for (const std::string& path : std::exchange(_held, {})) SubmitHeld(path);
}

void KeyedFiles::SubmitHeld(const std::string& path) {
    const auto file = _files.find(path);
    // The text is taken now, not when the path was noted, so several changes made during a hold go
    // out as one version.
    if (file != _files.end()) _writer.Submit(path, file->second.text, file->second.password);
}

// Has three ways to fail: nothing with an empty problem means that the path is free, nothing with
// a problem means unusable content, for which Open tries the copy, and a StorageError, as for an
// encrypted file under settings without encryption, passes through Open without trying the copy.
std::optional<KeyedFiles::File> KeyedFiles::ReadFromDisk(const std::string& path, const SaveSettings& settings,
                                                         std::string& problem) {
    problem.clear();
    if (!files::Exists(path)) {
        if (files::IsTaken(path)) problem = "it is not a file";
        return std::nullopt;
    }
    File file{files::Read(path)};
    file.isAsRead = true;
    if (encryption::IsEncrypted(file.text)) {
        RequireEncryption(path, settings);
        // No text comes back for damage and for a wrong password alike, so the problem has to name
        // both.
        std::optional<std::string> text = encryption::Decrypt(file.text, settings.password);
        if (!text) {
            problem = "it is damaged, or the password is wrong";
            return std::nullopt;
        }
        file.text = std::move(*text);
        file.password = settings.password;
    }
    // Parsing here means that a File returned from the disk always has its values, which callers
    // dereference without asking.
    if (!ParseValues(file, problem)) return std::nullopt;
    return file;
}

bool KeyedFiles::ParseValues(File& file, std::string& problem) {
    if (file.text.empty()) {
        problem = "it is empty";
        return false;
    }
    try {
        Values values;
        // Each member is kept as its own JSON text, so one that does not fit its type fails only
        // the read of its key, not the whole file.
        for (const JsonReader& member : JsonReader::Parse(file.text).Members()) values[member.Key()] = member.Dump();
        // Set only after every member was read, so a failure leaves the file without values rather
        // than with half of them.
        file.values.emplace(std::move(values));
        return true;
    } catch (const JsonError& error) {
        problem = error.what();
        return false;
    }
}

// The pointer leads into _files and stays good while other paths are added, as std::map does not
// move its entries. It ends when the path is erased, which ReplaceByLastGoodCopy does.
KeyedFiles::File* KeyedFiles::Open(const std::string& path, const SaveSettings& settings, const Owner* owner) {
    if (const auto known = _files.find(path); known != _files.end()) {
        File& file = known->second;
        // A plain file opens under any settings. One with a password is checked again although its
        // text already lies decrypted in memory, so a wrong password fails the same way before and
        // after the first read.
        if (!file.password) return &file;
        RequireEncryption(path, settings);
        if (*file.password != settings.password) FailToRead(path, "the password is wrong");
        return &file;
    }

    std::string problem;
    std::optional<File> file = ReadFromDisk(path, settings, problem);
    if (file && !SharesNoKeyWithItsCopy(path, *file, settings, owner)) return &(_files[path] = std::move(*file));
    if (file) problem = "it holds none of the keys of its last good copy, so another file stands in its place";
    // The game removes a file together with its copy, so a copy alone means that something else took the file.
    const std::string reason = problem.empty() ? path + " is missing" : FailureText(path, problem);
    if (File* copy = ReplaceByLastGoodCopy(path, reason, settings, {}, owner)) return copy;
    // No problem and no usable copy: the file simply does not exist, which is no error here.
    if (problem.empty()) return nullptr;
    FailToRead(path, problem);
}

bool KeyedFiles::SharesNoKeyWithItsCopy(const std::string& path, const File& file, const SaveSettings& settings,
                                        const Owner* owner) {
    // IsNewer is also false when there is no copy, so the copy is read only when the file changed
    // after it.
    if (file.values->empty() || !files::IsNewer(path, LastGoodCopyOf(path))) return false;
    std::string problem;
    std::optional<File> copy;
    try {
        copy = ReadFromDisk(LastGoodCopyOf(path), settings, problem);
    } catch (const StorageError&) {
        // A copy that cannot be read proves nothing against the file, which is then kept in use.
        return false;
    }
    if (!copy || copy->values->empty()) return false;
    if (owner && IsOfAnotherKind(*copy->values, owner->key, owner->companions)) return false;
    // A file with c beside a copy with a and b shares nothing and counts as another; a file with a
    // and c shares a and is accepted.
    return std::ranges::none_of(*file.values, [&](const auto& entry) { return copy->values->contains(entry.first); });
}

// Returns null only before it has changed anything in memory or on disk, so a caller that gets
// null may go on using the File it had.
KeyedFiles::File* KeyedFiles::ReplaceByLastGoodCopy(const std::string& path, std::string_view reason,
                                                    const SaveSettings& settings,
                                                    const std::function<bool(const File&)>& isGood,
                                                    const Owner* owner) {
    const std::string copyPath = LastGoodCopyOf(path);
    std::string problem;
    if (!files::Exists(copyPath)) return nullptr;
    std::optional<File> copy = ReadFromDisk(copyPath, settings, problem);
    if (!copy) return nullptr;
    if (owner && IsOfAnotherKind(*copy->values, owner->key, owner->companions)) {
        // Another save's data must not be taken for this one's, nor mixed into it by the next save.
        _files.erase(path);
        KeepUnreadable(path, reason);
        KeepUnreadable(copyPath, FailureText(copyPath, AnotherFileProblem(owner->key)),
                       fmt::format(", and {} starts again from its defaults", path));
        File& file = _files[path] = File{"{}", Values()};
        Submit(path, file, settings);  // So that the next start does not find them again.
        return &file;
    }
    // Lets Read refuse a copy whose value for the key is missing or just as unreadable, before the
    // file gives way to it.
    if (isGood && !isGood(*copy)) return nullptr;

    _files.erase(path);
    if (files::IsTaken(path)) {
        KeepUnreadable(path, reason, ", and its last good copy is read in its place");
    } else {
        Log::Warning("{}, and its last good copy is read in its place.", reason);
    }
    File& file = _files[path] = std::move(*copy);
    Submit(path, file, settings);  // So that the file itself is whole again.
    // Submit has cleared isAsRead, which would end ReadOwn's check. Without an owner nobody has
    // judged the copy yet, so this flag keeps the check open.
    file.isCopyToCheck = !owner;
    return &file;
}

KeyedFiles::Values& KeyedFiles::ValuesOf(File& file, const std::string& path) {
    // Text from WriteText arrives unparsed, and need not be JSON at all until someone asks for a
    // key.
    if (file.values) return *file.values;
    std::string problem;
    if (!ParseValues(file, problem)) FailToRead(path, problem);
    return *file.values;
}

bool KeyedFiles::Has(const std::string& path, std::string_view key, const SaveSettings& settings) {
    File* file = Open(path, settings);
    return file && ValuesOf(*file, path).contains(key);
}

void KeyedFiles::Read(const std::string& path, std::string_view key, JsonSlot value, const SaveSettings& settings) {
    File* file = Open(path, settings);
    const std::string* json = file ? ValuesOf(*file, path).Find(key) : nullptr;
    if (!json) return;
    try {
        value.Replace(JsonReader::Parse(*json));
    } catch (const JsonError& error) {
        const std::string problem = fmt::format("in \"{}\", {}", key, error.what());
        const auto isGood = [&](const File& copy) {
            const std::string* copied = copy.values->Find(key);
            try {
                // Checking the copy also loads it: on success the caller's value is already
                // filled, so Read can return at once after the swap.
                return copied && (value.Replace(JsonReader::Parse(*copied)), true);
            } catch (const JsonError&) {
                return false;
            }
        };
        if (ReplaceByLastGoodCopy(path, FailureText(path, problem), settings, isGood)) return;
        // Null came back, so `file` still points to a living entry. The mark makes the next Write
        // keep the file on disk before replacing it.
        file->hasUnreadableValue = true;
        FailToRead(path, problem);
    }
}

void KeyedFiles::ReadOwn(const std::string& path, std::string_view key, const std::vector<std::string_view>& companions,
                         JsonSlot value, const SaveSettings& settings) {
    const Owner owner{key, companions};
    File* file = Open(path, settings, &owner);
    // The flags also guard the dereference: text set by WriteText has neither of them, and may
    // have no values yet.
    if (file && (file->isAsRead || file->isCopyToCheck) && IsOfAnotherKind(*file->values, key, companions)) {
        const std::string reason = FailureText(path, AnotherFileProblem(key));
        // A copy of the file's own kind takes its place. Without any usable copy, the file is kept
        // aside and an empty one stands in, so that the Read below leaves the caller's value
        // alone.
        if (!ReplaceByLastGoodCopy(path, reason, settings, {}, &owner)) {
            KeepUnreadable(path, reason);
            _files[path] = File{"{}", Values()};  // The next save replaces it.
        }
    } else if (file) {
        // The owner has accepted the content, so a copy read in its place needs no further check.
        file->isCopyToCheck = false;
    }
    Read(path, key, value, settings);
}

// A file that cannot be opened does not stop the save. An encrypted file written under settings
// without encryption, for one, is kept aside, and a new plain file starts with just this key.
void KeyedFiles::Write(const std::string& path, std::string_view key, std::optional<std::string> json,
                       const SaveSettings& settings) {
    File* file = nullptr;
    try {
        file = Open(path, settings);
        if (file) ValuesOf(*file, path);
    } catch (const StorageError& error) {
        KeepUnreadable(path, error.what());
        file = nullptr;
    }
    if (!file) file = &(_files[path] = File{"{}", Values()});
    if (file->hasUnreadableValue) KeepUnreadable(path, path + " holds a value that cannot be read");

    if (json) {
        (*file->values)[std::string(key)] = std::move(*json);
    } else {
        file->values->erase(key);
    }

    // The other members go out as the JSON they were read as. With a as 1 and b as 2, writing 3 to
    // b gives an object of a as 1 and b as 3.
    JsonWriter out;
    out.BeginObject();
    for (const auto& [name, value] : *file->values) {
        out.Key(name);
        out.Raw(value);
    }
    out.EndObject();
    file->text = out.Take();
    Submit(path, *file, settings);
}

std::string KeyedFiles::ReadText(const std::string& path, const SaveSettings& settings) {
    const File* file = Open(path, settings);
    if (!file) FailToRead(path, "it does not exist");
    return file->text;
}

void KeyedFiles::WriteText(const std::string& path, std::string text, const SaveSettings& settings) {
    try {
        // Whatever could be read earlier may be replaced, also under other settings.
        if (!_files.contains(path)) Open(path, settings);
    } catch (const StorageError& error) {
        // The new text needs nothing from the old file; opening it only tells whether it must be
        // kept first.
        KeepUnreadable(path, error.what());
    }
    Submit(path, _files[path] = File{std::move(text)}, settings);
}

void KeyedFiles::Submit(const std::string& path, File& file, const SaveSettings& settings) {
    file.hasUnreadableValue = false;
    file.isAsRead = false;
    // The settings of the latest save decide, so a plain file saved under Aes is encrypted from
    // then on.
    file.password = settings.encryption == Encryption::Aes ? std::optional(settings.password) : std::nullopt;
    if (_holdCount > 0) {
        _held.insert(path);
    } else {
        _writer.Submit(path, file.text, file.password);
    }
}

void KeyedFiles::KeepUnreadable(const std::string& path, std::string_view reason, std::string_view then) {
    // A queued version would otherwise land after the look at the disk, and what is kept would not
    // be the latest.
    _writer.Flush();
    if (!files::IsTaken(path)) return;

    const std::string kept = files::FreeNameBeside(path, files::kUnreadableMark);
    try {
        // Copies rather than moves, so the original stays in place until a save replaces it.
        files::Write(kept, files::Read(path));
    } catch (const StorageError&) {
        files::Rename(path, kept);  // This needs neither room on the disk nor the right to read.
    }
    Log::Warning("{}. It is kept as {}{}.", reason, kept, then);
}

// Memory counts too, as a new file may not have reached the disk yet.
bool KeyedFiles::Exists(const std::string& path) const { return _files.contains(path) || files::Exists(path); }

bool KeyedFiles::IsEncrypted(const std::string& path) const {
    if (const auto known = _files.find(path); known != _files.end()) return known->second.password.has_value();
    return files::Exists(path) && encryption::IsEncrypted(files::Read(path));
}

std::vector<std::string> KeyedFiles::List(const std::string& folder) {
    _writer.Flush();
    std::vector<std::string> names = files::List(folder);
    std::erase_if(names, [](const std::string& name) {
        // The unreadable mark is followed by a number, so it is sought anywhere in the name, the
        // other only at the end.
        return name.find(files::kUnreadableMark) != std::string::npos || name.ends_with(files::kLastGoodMark);
    });
    return names;
}

void KeyedFiles::Rename(const std::string& from, const std::string& to) {
    if (Exists(to)) throw StorageError(fmt::format("Could not rename {}: {} exists", from, to));
    if (_held.erase(from)) SubmitHeld(from);  // What is renamed is the file as it stands.
    // If the flush fails, the disk may hold an older version, and renaming that would lose the
    // newer one when the entry is erased below.
    if (!_writer.Flush()) throw StorageError(fmt::format("Could not rename {}: saves are failing", from));
    files::CreateFolder(to.substr(0, to.rfind('/')));
    // A copy left under the new name belongs to some earlier file, and Open could later take it
    // for this one's.
    files::Remove(LastGoodCopyOf(to));
    files::Rename(from, to);
    if (files::Exists(LastGoodCopyOf(from))) files::Rename(LastGoodCopyOf(from), LastGoodCopyOf(to));
    _files.erase(from);
}

void KeyedFiles::Remove(const std::string& path) {
    std::erase_if(_held, [&](const std::string& held) { return IsAtOrUnder(held, path); });
    // Queued versions must go before the files do, or a late write would bring a removed file
    // back.
    _writer.Discard(path);
    std::erase_if(_files, [&](const auto& entry) { return IsAtOrUnder(entry.first, path); });
    files::Remove(LastGoodCopyOf(path));  // First, so that no copy outlives its file.
    files::Remove(path);
}

}  // namespace engine
