/*
 * Checks that saves survive restarts, wrong passwords, damage from outside, failed writes and
 * kills. A save goes through a background writer to its file and to a ".last-good" copy beside it;
 * a file that cannot be used is kept under a numbered ".unreadable" name, and the copy is read in
 * its place if it fits. Most tests save, call Restart, change files directly on disk, call Restart
 * again and then compare loads, bytes and log counts. Log counts add up over a whole test, so a
 * later check includes what earlier steps logged.
 */
#include "engine/storage/save_store.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/background_writer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "support/world_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Default settings mean no encryption, unlike the store's defaults that the fixture sets.
const SaveSettings kPlain;

/// Damage from outside that keeps the file's size: one bit of its middle byte turned.
void FlipAByte(const std::string& path) {
    std::string bytes = files::Read(path);
    bytes[bytes.size() / 2] ^= 1;
    files::Write(path, bytes);
}

class SaveStoreTest : public support::WorldTest {
protected:
    // The settings' own password: the folder is not opened again under settings that open none of its saves.
    SaveStoreTest() { SaveStore::SetDefaults({Encryption::Aes, SettingsFile::SavePassword()}); }

    // Tests save, restart and load without a Flush, so reopening has to finish the pending writes
    // and then read from disk. The defaults set in the constructor stay in force.
    void Restart() { GetDataFolder().Reopen(); }
    std::string PathOf(const std::string& file) { return GetDataFolder().SavePath(file); }
    std::string OnDisk(const std::string& file) { return files::Read(PathOf(file)); }

    /// Writes the file as if a while after the other, which the clock of the file system may not tell apart.
    static void WriteLater(const std::string& path, const std::string& content, const std::string& other) {
        files::Write(path, content);
        // The other file is moved back rather than this one forward, so neither gets a time in the
        // future.
        std::filesystem::last_write_time(other, std::filesystem::last_write_time(path) - 1s);
    }

    static bool Eventually(const std::function<bool()>& condition) {
        // Waits up to 2000 * 10 ms = 20 s, and returns as soon as the condition holds.
        for (int tries = 0; tries < 2000 && !condition(); ++tries) std::this_thread::sleep_for(10ms);
        return condition();
    }
};

TEST_F(SaveStoreTest, SavingOneKeyKeepsTheOthersAcrossARestart) {
    SaveStore::Save("coins", 5, "Cell/Stash");
    SaveStore::Save("name", std::string("Andy"), "Cell/Stash");
    SaveStore::Save("day", 3);
    EXPECT_EQ(SaveStore::Load("coins", "Cell/Stash", 0), 5);

    Restart();
    // Nothing has been loaded since the restart, so this save must first read the file or "name"
    // would be lost.
    SaveStore::Save("coins", 6, "Cell/Stash");
    Restart();
    EXPECT_EQ(SaveStore::Load("coins", "Cell/Stash", 0), 6);
    EXPECT_EQ(SaveStore::Load<std::string>("name", "Cell/Stash", ""), "Andy");
    EXPECT_EQ(SaveStore::Load("day", SaveStore::kDefaultFile, 0), 3);
    EXPECT_EQ(SaveStore::Load("day", "Cell/Stash", -1), -1);
    EXPECT_FALSE(SaveStore::KeyExists("coins", "Cell/Absent"));
    EXPECT_THAT(OnDisk("Cell/Stash"), Not(HasSubstr("Andy")));
}

TEST_F(SaveStoreTest, AnEncryptedFileNeedsItsPasswordWhetherKnownOrReadAnew) {
    SaveStore::Save("coins", 5, "Stash");
    // The first pass meets a file already known in memory, the second, after Restart, one that
    // must be read from disk. Both have to refuse in the same way.
    for (int run = 0; run < 2; ++run, Restart()) {
        EXPECT_THAT([] { SaveStore::KeyExists("coins", "Stash", kPlain); },
                    ThrowsMessage<StorageError>(HasSubstr("it is encrypted")));
        EXPECT_THAT(
            [] {
                SaveStore::Load("coins", "Stash", 0, {Encryption::Aes, "guess"});
            },
            ThrowsMessage<StorageError>(HasSubstr("password is wrong")));
        EXPECT_EQ(SaveStore::Load("coins", "Stash", 0), 5);
    }
}

TEST_F(SaveStoreTest, APlainFileIsReadAsItIsAndEncryptedByTheNextSave) {
    SaveStore::SaveRawText(R"({"coins":5})", "Stash", kPlain);
    Restart();
    EXPECT_FALSE(SaveStore::IsEncrypted("Stash"));
    EXPECT_EQ(SaveStore::Load("coins", "Stash", 0), 5);

    // Saving one key rewrites the whole file, so the key that was there in plain text is encrypted
    // along with the new one.
    SaveStore::Save("keys", 1, "Stash");
    Restart();
    EXPECT_TRUE(SaveStore::IsEncrypted("Stash"));
    EXPECT_EQ(SaveStore::LoadRawText("Stash"), R"({"coins":5,"keys":1})");
}

TEST_F(SaveStoreTest, UnreadableFilesGiveAClearErrorAndAreKept) {
    SaveStore::Save("coins", 5, "Good");
    SaveStore::Save("coins", 5, "Foreign", {Encryption::Aes, "another"});
    Restart();
    const std::string good = OnDisk("Good");
    const auto flipped = [&](size_t index) {
        std::string bytes = good;
        bytes[index] ^= 4;
        return bytes;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"Truncated", good.substr(0, good.size() - 1)},
        {"HeaderOnly", good.substr(0, 10)},
        {"FlippedMark", flipped(1)},
        {"FlippedSalt", flipped(12)},
        {"FlippedBody", flipped(40)},
        {"Empty", ""},
        {"WrongPassword", OnDisk("Foreign")},
        {"WrongKind", R"({"coins":"five"})"},
    };
    for (const auto& entry : cases) {
        const std::string& file = entry.first;
        SCOPED_TRACE(file);
        // The file is written past the store, so it has no last good copy to fall back on: Load
        // throws and LoadOrDefault gives its fallback.
        files::Write(PathOf(file), entry.second);
        EXPECT_THAT([&] { SaveStore::Load("coins", file, 0); },
                    ThrowsMessage<StorageError>(HasSubstr(file + " cannot be read: ")));
        EXPECT_EQ(SaveStore::LoadOrDefault("coins", file, 7), 7);

        // A save may replace an unreadable file, but only after its bytes have been put aside. The
        // two failed reads and the save together log this once.
        SaveStore::Save("coins", 8, file);
        Restart();
        EXPECT_EQ(SaveStore::Load("coins", file, 0), 8);
        EXPECT_EQ(OnDisk(file + ".unreadable-1"), entry.second);
        EXPECT_EQ(Logged("kept as " + PathOf(file + ".unreadable-1")), 1);
    }

    // The second damage must get the next free number, as reusing the first would destroy the
    // bytes kept there.
    files::Write(PathOf("Empty"), "damaged again");
    Restart();
    // Raw text replaces a whole file without need of its old content, yet the content that cannot
    // be read is still kept.
    SaveStore::SaveRawText("{}", "Foreign");
    SaveStore::Save("coins", 9, "Empty");
    EXPECT_EQ(OnDisk("Empty.unreadable-1"), "");
    EXPECT_EQ(OnDisk("Empty.unreadable-2"), "damaged again");
    EXPECT_TRUE(files::Exists(PathOf("Foreign.unreadable-1")));
    EXPECT_THAT(SaveStore::ListFiles(""), Not(testing::Contains(HasSubstr("unreadable"))));
}

TEST_F(SaveStoreTest, AFileDamagedOrReplacedFromOutsideGivesWayToItsLastGoodCopy) {
    SaveStore::Save("Other", 1, "Neighbour");
    const std::pair<std::string, std::function<void(const std::string&)>> damages[] = {
        {"Flipped", FlipAByte},
        {"Cut", [](const std::string& path) { files::Write(path, files::Read(path).substr(0, 30)); }},
        {"WrongType", [](const std::string& path) { files::Write(path, R"({"Ledger":"many"})"); }},
        {"Replaced", [&](const std::string& path) { files::Write(path, OnDisk("Neighbour")); }},
        {"Folder",
         [](const std::string& path) {
             files::Remove(path);
             // Something inside makes the folder impossible to remove as an empty one.
             files::CreateFolder(path + "/inside");
         }},
    };
    for (const auto& [file, spoil] : damages) SaveStore::Save("Ledger", std::vector<int>{7, 8}, file);
    // The pending writes must be on disk before the damage, or they would overwrite it. The
    // Restart after the damage makes the store read the files again.
    Restart();
    for (const auto& [file, spoil] : damages) spoil(PathOf(file));
    Restart();

    for (const auto& [file, spoil] : damages) {
        SCOPED_TRACE(file);
        // The replaced file is a sound save with the right password. Only the absence of "Ledger",
        // the key its owner asks for, gives it away.
        EXPECT_THAT(SaveStore::LoadOwnOrDefault("Ledger", file, std::vector<int>()), ElementsAre(7, 8));
        EXPECT_EQ(Logged(PathOf(file) + " cannot be read"), 1);
        EXPECT_EQ(Logged(PathOf(file + ".unreadable-1") + ", and its last good copy is read in its place"), 1);
    }
    Restart();  // Each file itself is whole again.
    for (const auto& [file, spoil] : damages) {
        // Without the copies, a load succeeds only if the file itself has been restored.
        files::Remove(PathOf(file + ".last-good"));
        EXPECT_THAT(SaveStore::Load("Ledger", file, std::vector<int>()), ElementsAre(7, 8)) << file;
    }
    EXPECT_THAT(SaveStore::ListFiles(""),
                ElementsAre("Cut", "Flipped", "Folder", "Neighbour", "Replaced", "WrongType"));

    // A file removed from outside comes back; one that the game deletes does not.
    SaveStore::Save("Ledger", std::vector<int>{9}, "Cut");
    SaveStore::Save("Ledger", std::vector<int>{9}, "Flipped");
    Restart();
    files::Remove(PathOf("Cut"));
    // Deleting through the store must take the copy along, or the next start would bring the file
    // back as it does for "Cut".
    SaveStore::DeleteFile("Flipped");
    Restart();
    EXPECT_THAT(SaveStore::Load("Ledger", "Cut", std::vector<int>()), ElementsAre(9));
    EXPECT_EQ(Logged(PathOf("Cut") + " is missing, and its last good copy is read in its place"), 1);
    EXPECT_FALSE(SaveStore::KeyExists("Ledger", "Flipped"));
}

TEST_F(SaveStoreTest, AnotherSaveInAFilesPlaceGivesWayToItsLastGoodCopyForAnyKey) {
    SaveStore::Save("Other", 1, "Neighbour");
    SaveStore::Save("Upgrades", 4, "Shared");
    SaveStore::Save("Lesson", 2, "Shared");
    Restart();
    // The foreign save is newer than the copy and shares no key with it. No owner's key is given
    // to the loads below, so comparing the keys of file and copy is all there is to go by.
    WriteLater(PathOf("Shared"), OnDisk("Neighbour"), PathOf("Shared.last-good"));
    Restart();
    EXPECT_EQ(SaveStore::LoadOrDefault("Lesson", "Shared", 0), 2);
    EXPECT_EQ(SaveStore::LoadOrDefault("Upgrades", "Shared", 0), 4);
    EXPECT_EQ(Logged(PathOf("Shared") + " cannot be read: it holds none of the keys of its last good copy"), 1);
    EXPECT_EQ(OnDisk("Shared.unreadable-1"), OnDisk("Neighbour"));

    // A file that shares a key with its copy is its own, whatever else it gained or lost; and when another save
    // takes the place of the copy instead, the file is kept.
    Restart();
    // "Lesson" is in both, so the file counts as its own although "Upgrades" is gone and "Seen" is
    // new.
    WriteLater(PathOf("Shared"), R"({"Lesson": 3, "Seen": true})", PathOf("Shared.last-good"));
    Restart();
    EXPECT_EQ(SaveStore::LoadOrDefault("Lesson", "Shared", 0), 3);
    Restart();
    // Now the copy is the newer of the two, so the copy and not the file is taken for the
    // intruder.
    WriteLater(PathOf("Shared.last-good"), OnDisk("Neighbour"), PathOf("Shared"));
    Restart();
    EXPECT_EQ(SaveStore::LoadOrDefault("Lesson", "Shared", 0), 3);
    // The single entry is the one checked above; the two later reads have added none.
    EXPECT_EQ(Logged("cannot be read"), 1);
}

TEST_F(SaveStoreTest, AFolderInTheLastGoodCopysPlaceIsSetAsideAtTheNextSave) {
    SaveStore::Save("Ledger", std::vector<int>{7}, "Book");
    Restart();
    files::Remove(PathOf("Book.last-good"));
    files::CreateFolder(PathOf("Book.last-good/inside"));
    Restart();
    // A file cannot be moved over a folder, so the folder must be put aside first. Otherwise the
    // write of the copy would fail and be tried again.
    SaveStore::Save("Ledger", std::vector<int>{7, 8}, "Book");
    Restart();

    EXPECT_EQ(OnDisk("Book.last-good"), OnDisk("Book"));
    EXPECT_TRUE(files::FolderExists(PathOf("Book.last-good.unreadable-1/inside")));
    EXPECT_EQ(Logged(PathOf("Book.last-good") + " is not a file"), 1);
    EXPECT_EQ(Logged("will be tried again"), 0);
}

TEST_F(SaveStoreTest, AnotherSaveInAFilesPlaceIsSetAsideWhenNoGoodCopyIsLeft) {
    SaveStore::Save("Other", 1, "Neighbour");
    SaveStore::Save("Paid", 3, "Purse");
    Restart();
    // A file that holds only what may come before its own key is its own.
    EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", "Purse", 0, {"Paid"}), 0);
    // "Paid" is named as a key that may come before "Coins", so a purse without "Coins" was
    // accepted and not set aside.
    EXPECT_EQ(SaveStore::Load("Paid", "Purse", 0), 3);
    EXPECT_EQ(Logged("cannot be read"), 0);

    files::Write(PathOf("Purse"), OnDisk("Neighbour"));
    files::Write(PathOf("Purse.last-good"), OnDisk("Neighbour"));
    Restart();
    // Neither file nor copy holds "Coins" or "Paid", so both are rejected and the fallback is
    // given.
    EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", "Purse", 5, {"Paid"}), 5);
    EXPECT_EQ(Logged(PathOf("Purse") + " cannot be read: it holds no \"Coins\""), 1);
    EXPECT_EQ(OnDisk("Purse.unreadable-1"), OnDisk("Neighbour"));
    SaveStore::Save("Coins", 6, "Purse");
    Restart();
    EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", "Purse", 0, {"Paid"}), 6);
    // The new save must start from nothing; had it been added to the rejected content, "Other"
    // would be in it.
    EXPECT_FALSE(SaveStore::KeyExists("Other", "Purse"));
}

TEST_F(SaveStoreTest, ALastGoodCopyThatIsAnotherSaveIsSetAsideAndNeverReadForItsFile) {
    SaveStore::Save("Other", 1, "Neighbour");
    const auto neighbour = [&] { return OnDisk("Neighbour"); };
    // Each spoils a file whose copy is then the neighbour's save.
    const std::pair<std::string, std::function<void(const std::string&)>> damages[] = {
        {"Flipped", FlipAByte},
        {"Folder",
         [](const std::string& path) {
             files::Remove(path);
             files::CreateFolder(path + "/inside");
         }},
        {"Missing", [](const std::string& path) { files::Remove(path); }},
        {"Replaced", [&](const std::string& path) { files::Write(path, neighbour()); }},
    };
    const auto spoilAll = [&] {
        for (const auto& [file, spoil] : damages) {
            SaveStore::Save("Paid", 2, file);
            SaveStore::Save("Coins", 5, file);
        }
        // Writes still pending would undo the damage done next, so they are finished first.
        Restart();
        for (const auto& [file, spoil] : damages) {
            spoil(PathOf(file));
            files::Write(PathOf(file + ".last-good"), neighbour());
        }
        Restart();
    };
    spoilAll();
    for (const auto& [file, spoil] : damages) {
        SCOPED_TRACE(file);
        // Neither half of the pair can be used, and 0 rather than the saved 5 shows that nothing
        // was taken from it.
        EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", file, 0, {"Paid"}), 0);
        EXPECT_FALSE(SaveStore::KeyExists("Other", file));
        EXPECT_EQ(Logged(PathOf(file + ".last-good") + " cannot be read: it holds no \"Coins\""), 1);
        EXPECT_EQ(OnDisk(file + ".last-good.unreadable-1"), neighbour());
        // With its file gone, this case has nothing but the copy to set aside.
        if (file != "Missing") {
            EXPECT_EQ(Logged("kept as " + PathOf(file + ".unreadable-1")), 1);
        }
    }
    EXPECT_EQ(Logged("read in its place"), 0);
    EXPECT_TRUE(files::FolderExists(PathOf("Folder.unreadable-1/inside")));

    // Each is a whole pair of its own again, at once and after the next save.
    Restart();
    // Reading does not store its fallback: had the 0 given above been saved, this would return 0.
    for (const auto& [file, spoil] : damages) EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", file, 5, {"Paid"}), 5);
    for (const auto& [file, spoil] : damages) SaveStore::Save("Coins", 6, file);
    Restart();
    for (const auto& [file, spoil] : damages) {
        EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", file, 0, {"Paid"}), 6) << file;
        EXPECT_FALSE(SaveStore::KeyExists("Other", file)) << file;
        EXPECT_EQ(OnDisk(file + ".last-good"), OnDisk(file)) << file;
    }
    // One entry for each of the four copies, and one for each file except the one that was
    // missing.
    EXPECT_EQ(Logged("cannot be read"), 4 + 3);

    // Also when another reader of the file comes before its owner, who then sets aside what was read for it.
    Restart();
    spoilAll();
    for (const auto& [file, spoil] : damages) {
        SCOPED_TRACE(file);
        // This reader names no owner's key and may take in the neighbour's save, so its result is
        // not checked. What counts is that the owner then still rejects that content, and that the
        // next save does not carry it on.
        SaveStore::LoadOrDefault("Paid", file, 0);
        EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", file, 0, {"Paid"}), 0);
        SaveStore::Save("Coins", 7, file);
    }
    Restart();
    for (const auto& [file, spoil] : damages) {
        EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", file, 0, {"Paid"}), 7) << file;
        EXPECT_FALSE(SaveStore::KeyExists("Other", file)) << file;
    }

    // A sound file is kept whatever the time of another save in its copy's place.
    SaveStore::Save("Coins", 8, "Sound");
    Restart();
    files::Write(PathOf("Sound.last-good"), neighbour());
    // A file newer than its copy and without a common key is what was set aside for "Shared" in an
    // earlier test. Here the owner asks for "Coins" and the file holds it, which settles the
    // matter in the file's favour.
    std::filesystem::last_write_time(PathOf("Sound.last-good"), std::filesystem::last_write_time(PathOf("Sound")) - 1s);
    Restart();
    EXPECT_EQ(SaveStore::LoadOwnOrDefault("Coins", "Sound", 0, {"Paid"}), 8);
    EXPECT_EQ(Logged(PathOf("Sound") + " cannot be read"), 0);
}

TEST_F(SaveStoreTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndIsTriedAgain) {
    SaveStore::Save("note", std::string("short"), "Diary");
    DataFolder::Flush();
    const std::string old = OnDisk("Diary");

    rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit is lowered; with the hard one left alone the process may raise it again.
    const rlimit tight{1000, unlimited.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string note(5000, 'x');
    SaveStore::Save("note", note, "Diary");
    DataFolder::Flush();
    // A second flush while there is still no room must not log the failure again.
    DataFolder::Flush();
    // Read before the limit is lifted, because from then on the writer may succeed at any moment.
    const std::string afterFailure = OnDisk("Diary");
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_EQ(afterFailure, old);
    EXPECT_EQ(Logged("will be tried again"), 1);
    // No save or flush is made after the failure, so the writer itself must try again.
    EXPECT_TRUE(Eventually([&] { return OnDisk("Diary") != old; }));
    Restart();
    EXPECT_EQ(SaveStore::Load<std::string>("note", "Diary", ""), note);
}

TEST_F(SaveStoreTest, FocusLossAndQuitPutPendingSavesOnDisk) {
    SaveStore::Save("coins", 1, "First");
    // No Flush or Restart comes before the check, so the loss of focus must itself have finished
    // the write.
    GetWorld().SetFocus(false);
    EXPECT_TRUE(files::Exists(PathOf("First")));

    SaveStore::Save("coins", 1, "Second");
    GetWorld().Quit();
    EXPECT_TRUE(files::Exists(PathOf("Second")));
}

TEST_F(SaveStoreTest, ListingRenamingAndDeletingSeePendingSaves) {
    // "Cellar" begins with "Cell", so listing and deleting must compare whole folder names and not
    // mere beginnings.
    for (const char* file : {"Cell/B", "Cell/A", "Cellar/C"}) SaveStore::Save("file", std::string(file), file);
    SaveStore::RenameFile("Cell/B", "Cell/D");
    EXPECT_THAT(SaveStore::ListFiles("Cell"), ElementsAre("A", "D"));
    EXPECT_FALSE(SaveStore::FileExists("Cell/B"));
    // The value is the name under which the file was saved, which shows that the content moved
    // along.
    EXPECT_EQ(SaveStore::Load<std::string>("file", "Cell/D", ""), "Cell/B");
    EXPECT_THROW(SaveStore::RenameFile("Cell/A", "Cell/D"), StorageError);

    // This write is still pending when its folder is deleted, and must not bring the file back
    // afterwards.
    SaveStore::Save("late", 1, "Cell/A");
    SaveStore::Save("late", 1, "Cellar/C");
    SaveStore::DeleteDirectory("Cell");
    EXPECT_FALSE(SaveStore::KeyExists("file", "Cell/A"));
    Restart();
    EXPECT_FALSE(SaveStore::DirectoryExists("Cell"));
    EXPECT_TRUE(SaveStore::KeyExists("late", "Cellar/C"));
    // ".." would lead out of the folder of the saves.
    EXPECT_THROW(SaveStore::DeleteDirectory(".."), StorageError);
}

// Each version of a file is what a crash may leave, so the writer here writes every one of them.
TEST_F(SaveStoreTest, TheSavesOfABatchReachEachFileAsOneVersion) {
    // Unencrypted, so that each version can be compared as text.
    SaveStore::SetDefaults(kPlain);
    const size_t folder = PathOf("").size();
    std::vector<std::string> written;
    // Called with the path of each version written. The list is compared right after the batch
    // without a Flush, so in this mode writes must be finished when a save or the outer batch
    // ends.
    BackgroundWriter::WriteEachVersion(
        [&](const std::string& path) { written.push_back(path.substr(folder) + " " + files::Read(path)); });
    // The callback refers to locals of this test. Being declared after them, this object is
    // destroyed first, and it takes the callback away even if the test is left early.
    struct Restore {
        ~Restore() { BackgroundWriter::WriteEachVersion({}); }
    } restore;

    SaveStore::Save("coins", 1, "Stash");
    SaveStore::Save("note", 1, "Stash");
    {
        const SaveStore::Batch batch;
        SaveStore::Save("coins", 2, "Stash");
        {
            // The end of an inner batch writes nothing; its saves wait for the outer one.
            const SaveStore::Batch inner;
            SaveStore::Save("note", 2, "Stash");
            SaveStore::Save("coins", 5, "Gone");
            SaveStore::Save("coins", 5, "Cell/Other");
        }
        EXPECT_EQ(SaveStore::Load("note", "Stash", 0), 2);
        // Saved and deleted within one batch, this file must never appear on disk.
        SaveStore::DeleteFile("Gone");
        // Even a flush must not break up an open batch, so the count stays at the two versions
        // from before it.
        DataFolder::Flush();
        EXPECT_EQ(written.size(), 2u);
    }
    // "Stash" goes straight from 1 and 1 to 2 and 2. A version with coins 2 and note 1 would show
    // that the batch had been split.
    EXPECT_THAT(written, ElementsAre(R"(Stash {"coins":1})", R"(Stash {"coins":1,"note":1})",
                                     R"(Cell/Other {"coins":5})", R"(Stash {"coins":2,"note":2})"));

    Restart();
    EXPECT_FALSE(SaveStore::FileExists("Gone"));
    EXPECT_EQ(SaveStore::Load("note", "Stash", 0), 2);
}

TEST_F(SaveStoreTest, PreferencesPersistAndOutliveADamagedFile) {
    Preferences::SetInt("runs", 2);
    Preferences::SetString("id", "a");
    Preferences::SetString("gone", "b");
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("runs"), 2);
    // "id" holds a text, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("id", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    const std::string path = DataFolder::Root() + "/preferences.json";
    files::Write(path, "{\"runs\":");
    Restart();
    EXPECT_EQ(Preferences::GetInt("runs"), 2);  // From the last good copy.
    EXPECT_EQ(files::Read(path + ".unreadable-1"), "{\"runs\":");

    Restart();
    files::Write(path, "{\"runs\":");
    // With file and copy both cut short, only the default of 0 is left, and a new value can still
    // be set.
    files::Write(path + ".last-good", "{\"runs\":");
    Restart();
    EXPECT_EQ(Preferences::GetInt("runs"), 0);
    Preferences::SetInt("runs", 1);
    EXPECT_EQ(Preferences::GetInt("runs"), 1);
    EXPECT_EQ(files::Read(path + ".unreadable-2"), "{\"runs\":");
}

constexpr const char* kVersionedFiles[] = {"Cell/A", "Cell/B", "C"};

/// Saves ever newer versions, and reports each one that has been flushed.
[[noreturn]] void SaveUntilKilled(const std::string& root, int firstVersion, int report) {
    DataFolder::Open(root);
    for (int version = firstVersion;; ++version) {
        // Each list is one number 2000 times over, so a wrong size or two differing ends betray a
        // file put together from parts.
        for (const char* file : kVersionedFiles) SaveStore::Save("pages", std::vector<int>(2000, version), file);
        // The version is reported only after the flush, so the parent may count on finding at
        // least this one on disk.
        DataFolder::Flush();
        if (write(report, &version, sizeof version) < 0) _exit(1);
    }
}

TEST_F(SaveStoreTest, AKillAtAnyMomentLeavesEveryFileAWholeVersion) {
    // A fixed seed gives the same series of delays in each run, though the moment a kill hits
    // still varies.
    std::mt19937 random(7);
    int flushed = 0;
    for (int round = 0; round < 40; ++round) {
        // An open folder refuses a second process, so the parent lets go of it before the child
        // opens it.
        DataFolder::Close();
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t saver = fork();
        // The round before may have left version flushed + 1 in some files. With flushed at 9,
        // some may hold 10, so the child starts at 11 and its versions cannot be mistaken for old
        // ones.
        if (saver == 0) SaveUntilKilled(GetDataFolder().Root(), flushed + 2, report[1]);
        // Only the child may hold the write end, or the loop that drains the pipe after the kill
        // would wait forever.
        close(report[1]);

        // Waits for the first flushed version, so that all the files exist before the kill.
        ASSERT_GT(read(report[0], &flushed, sizeof flushed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(saver, SIGKILL);
        // The child must be gone before the pipe is drained and the folder reopened. The reads
        // that follow leave in flushed the last version reported, as a read at the end of the pipe
        // does not change it.
        waitpid(saver, nullptr, 0);
        while (read(report[0], &flushed, sizeof flushed) > 0) continue;
        close(report[0]);

        Restart();
        // Nothing half written may show up in the listing.
        EXPECT_THAT(SaveStore::ListFiles("Cell"), ElementsAre("A", "B"));
        for (const char* file : kVersionedFiles) {
            const auto pages = SaveStore::Load<std::vector<int>>("pages", file, {});
            ASSERT_EQ(pages.size(), 2000u);
            EXPECT_EQ(pages.front(), pages.back());
            // Each file holds the last version reported or the one in progress, and the files may
            // differ in this. If 9 was reported, 9 and 10 are right, while 8 would be a lost
            // flush.
            EXPECT_THAT(pages.front(), testing::AnyOf(flushed, flushed + 1));
        }
    }
    EXPECT_EQ(Logged("cannot be read"), 0);  // Never a save broken, whose copy stood in for it.
}

}  // namespace
}  // namespace engine
