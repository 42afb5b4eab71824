/*
 * Checks what the migration at game start does to save files left by an older install: files in
 * the folder get encrypted and old version prefixes are renamed. Each plain file stores its own
 * first name, so a test can tell after a start whether the content survived and where it came
 * from.
 */
#include "foundation/saving/save_file_handler.h"

#include "engine/storage/save_store.h"
#include "support/world_test.h"

namespace game {
namespace {

using engine::SaveStore;
using testing::ElementsAre;

class SaveFileHandlerTest : public support::WorldTest {
protected:
    /// An older install's file, which holds its own first name.
    void WritePlain(const std::string& file) { SaveStore::Save("name", file, file, engine::SaveSettings()); }

    // Reopening the folder on both sides makes every call a separate start that works from the
    // files left there.
    void StartGame() {
        GetDataFolder().Reopen();
        SaveFileHandler::CheckMigration();
        GetDataFolder().Reopen();
    }

    // Gives an empty string when the name cannot be loaded, so lost content shows up as a
    // mismatch.
    static std::string NameIn(const std::string& file) { return SaveStore::Load<std::string>("name", file, ""); }
    std::string OnDisk(const std::string& file) { return engine::files::Read(GetDataFolder().SavePath(file)); }

    static void ExpectMigrated() {
        for (const std::string& name : SaveStore::ListFiles("Kelvo")) {
            EXPECT_TRUE(SaveStore::IsEncrypted("Kelvo/" + name)) << name;
        }
        // The fallbacks here and below differ from the expected values, so a missing key fails
        // too.
        EXPECT_EQ(SaveStore::Load("FileVersion", "Kelvo/FileMigration", -5), 1);
        EXPECT_TRUE(SaveStore::Load("FileEncryptionDone", "Kelvo/FileMigration", false));
    }
};

TEST_F(SaveFileHandlerTest, AFirstStartRecordsTheVersionAndASecondWritesNothing) {
    StartGame();
    SaveStore::Save("coins", 3, "Kelvo/V1_Inventory");
    ExpectMigrated();

    // Every write has a fresh salt, so equal bytes mean that there was none.
    const std::string before = OnDisk("Kelvo/FileMigration") + OnDisk("Kelvo/V1_Inventory");
    StartGame();
    EXPECT_EQ(OnDisk("Kelvo/FileMigration") + OnDisk("Kelvo/V1_Inventory"), before);
}

TEST_F(SaveFileHandlerTest, AnOlderInstallIsEncryptedAndItsVersionedFilesRenamed) {
    for (const char* file : {"Kelvo/V0_Inventory", "Kelvo/V0_Others", "Kelvo/PersistData"}) WritePlain(file);
    StartGame();
    ExpectMigrated();
    // The full list also proves that no V0 file is left beside its renamed copy.
    EXPECT_THAT(SaveStore::ListFiles("Kelvo"),
                ElementsAre("FileMigration", "PersistData", "V1_Inventory", "V1_Others"));
    EXPECT_EQ(NameIn("Kelvo/V1_Others"), "Kelvo/V0_Others");
    EXPECT_EQ(NameIn("Kelvo/PersistData"), "Kelvo/PersistData");
}

TEST_F(SaveFileHandlerTest, CurrentAndUnnumberedNamesStay) {
    for (const char* file : {"Kelvo/V1_Inventory", "Kelvo/Inventory"}) {
        // Also removes the previous round's migration record, so each name meets a first start.
        SaveStore::DeleteDirectory("");
        WritePlain(file);
        StartGame();
        ExpectMigrated();
        EXPECT_EQ(NameIn(file), file);
    }
}

TEST_F(SaveFileHandlerTest, LosingTheMigrationFileDoesNotEncryptTwice) {
    WritePlain("Kelvo/PersistData");
    StartGame();
    SaveStore::DeleteFile("Kelvo/FileMigration");
    // With the record gone the check runs over files that are already encrypted and must leave
    // them readable.
    StartGame();
    ExpectMigrated();
    EXPECT_EQ(NameIn("Kelvo/PersistData"), "Kelvo/PersistData");
}

TEST_F(SaveFileHandlerTest, APlainFileOutsideTheFolderStaysReadableUntilASaveEncryptsIt) {
    WritePlain("session_recording");
    StartGame();
    EXPECT_EQ(NameIn("session_recording"), "session_recording");
    // Saving one key encrypts the whole file.
    SaveStore::Save("count", 1, "session_recording");
    EXPECT_TRUE(SaveStore::IsEncrypted("session_recording"));
}

}  // namespace
}  // namespace game
