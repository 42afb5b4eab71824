/*
 * Checks the opening of a data folder: the settings file with its generated password, the refusal
 * of settings that are broken or do not fit the saves, and the lock against a second process.
 * Reopen plays the part of a new start of the game on the same folder. A refused opening has to
 * throw a StorageError that names the problem and leave the settings file as it was.
 */
#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/storage/save_store.h"
#include "engine/storage/settings_file.h"
#include "support/temporary_data_folder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Defining the setting is enough for an opening to write it with its default, as the test of
// missing settings expects.
const Setting<int> kRetries("retries", 3);

class DataFolderTest : public testing::Test {
protected:
    // Declared before settingsPath, whose initializer asks it for the root.
    support::TemporaryDataFolder folder;
    const std::string settingsPath = folder.Root() + "/settings.json";
};

TEST_F(DataFolderTest, ANewInstallGetsAPrivatePasswordThatStays) {
    const std::string password = SettingsFile::SavePassword();
    EXPECT_THAT(password, testing::MatchesRegex("[A-Za-z0-9]{32}"));
    struct stat status;
    stat(settingsPath.c_str(), &status);
    // Only the owner may read or write the file, since it holds the password in plain text.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The password belongs to the settings, so deleting all the saves must not change it.
    SaveStore::DeleteDirectory("");
    folder.Reopen();
    EXPECT_EQ(SettingsFile::SavePassword(), password);

    // From here on SettingsFile answers for this second folder, as its functions are static and
    // follow the folder opened last.
    const support::TemporaryDataFolder otherInstall;
    EXPECT_NE(SettingsFile::SavePassword(), password);
}

TEST_F(DataFolderTest, MissingSettingsAreFilledInAndOthersKept) {
    files::Write(settingsPath, R"({"save_password": "mine", "hobby": [1]})");
    folder.Reopen();
    EXPECT_THAT(files::Read(settingsPath), AllOf(HasSubstr("\"retries\": 3"), HasSubstr("hobby"), HasSubstr("mine")));

    // Asking for a setting that is absent also stores the fallback, so after the reopening "first"
    // wins over the new fallback "second".
    EXPECT_EQ(SettingsFile::Get("host", "first"), "first");
    kRetries.Set(5);
    folder.Reopen();
    EXPECT_EQ(SettingsFile::Get("host", "second"), "first");
    EXPECT_EQ(kRetries.Get(), 5);
}

TEST_F(DataFolderTest, BadSettingsStopTheStartAndAreLeftUntouched) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"save_password": "hunter2)", "not JSON"},
        {"", "not JSON"},
        {"[]", "expected an object"},
        {R"({"retries": "many"})", "retries: expected a whole number"},
        {R"({"save_password": 5})", "save_password: expected a text"},
    };
    for (const auto& [text, problem] : cases) {
        files::Write(settingsPath, text);
        // The first case is cut off in the middle of a password, and the message must not repeat
        // that text.
        const auto isClear = AllOf(HasSubstr("settings.json"), HasSubstr(problem), Not(HasSubstr("hunter2")));
        EXPECT_THAT([&] { folder.Reopen(); }, ThrowsMessage<StorageError>(isClear));
        EXPECT_EQ(files::Read(settingsPath), text);
    }
}

TEST_F(DataFolderTest, SettingsWithoutThePasswordOfTheSavesAreRefusedUntilTheOldOnesAreBack) {
    SaveStore::SetDefaults({Encryption::Aes, SettingsFile::SavePassword()});
    // One save encrypted with the password of the settings is what makes the openings below refuse
    // other settings.
    SaveStore::Save("day", 9, "Kelvo/PersistData");
    folder.Reopen();
    const std::string settings = files::Read(settingsPath);

    // The last is another install's.
    const std::optional<std::string> cases[] = {"{}", R"({"save_password": "", "retries": 3})", R"({"name": "x"})",
                                                std::nullopt,
                                                R"({"save_password": "Kq3xV9bLm2Rt7YwZ4nPc8HdJ5sFg1Ae6"})"};
    for (const std::optional<std::string>& text : cases) {
        SCOPED_TRACE(text.value_or("no file"));
        // Removed first, so that the case without a value leaves no file at all.
        files::Remove(settingsPath);
        if (text) files::Write(settingsPath, *text);
        const auto isClear = AllOf(HasSubstr(settingsPath), HasSubstr("saves in " + folder.Root() + "/data"),
                                   HasSubstr("Put back the settings file"));
        EXPECT_THAT([&] { folder.Reopen(); }, ThrowsMessage<StorageError>(isClear));
        // A refused opening must not create the file either: a new password in it could not open
        // the existing saves.
        EXPECT_EQ(files::Exists(settingsPath), text.has_value());
        EXPECT_EQ(text ? files::Read(settingsPath) : "", text.value_or(""));
    }

    files::Write(settingsPath, settings);
    folder.Reopen();
    EXPECT_EQ(SaveStore::Load("day", "Kelvo/PersistData", 0), 9);

    // Without saves to keep, a new password is made as for a new install.
    SaveStore::DeleteDirectory("");
    // The same "{}" was refused above while there was a save that needed the old password.
    files::Write(settingsPath, "{}");
    folder.Reopen();
    EXPECT_THAT(SettingsFile::SavePassword(), testing::MatchesRegex("[A-Za-z0-9]{32}"));
}

TEST_F(DataFolderTest, ASecondProcessIsRefusedUntilTheFirstHasGone) {
    // Closed before the fork, so that the child can be the one that holds the folder.
    DataFolder::Close();
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    const pid_t first = fork();
    if (first == 0) {
        folder.Reopen();
        // The byte tells the parent that the folder is open; the sleep then keeps it open. _exit
        // leaves without running the parent's test clean-up in the child.
        if (write(opened[1], "", 1) == 1) sleep(60);
        _exit(0);
    }
    // With its own write end closed, the parent's read returns 0 instead of blocking forever if
    // the child ends before it has written.
    close(opened[1]);
    char signal;
    ASSERT_EQ(read(opened[0], &signal, 1), 1);
    EXPECT_THAT([&] { folder.Reopen(); }, ThrowsMessage<StorageError>(HasSubstr("Another copy of the game")));

    // SIGKILL gives the child no chance to clean up, so the folder must come free by the end of
    // the process alone. waitpid makes sure that this end has come.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_NO_THROW(folder.Reopen());
}

}  // namespace
}  // namespace engine
