#pragma once

#include <string_view>

namespace game {

/// Makes encryption the run's default and brings the save files of an older install up to date.
class SaveFileHandler {
public:
    static constexpr char GameSaveFolder[] = "Kelvo";
    static constexpr char FilePath[] = "Kelvo/FileMigration";
    static constexpr char DataKey[] = "FileVersion";
    static constexpr char FileEncryptionDoneKey[] = "FileEncryptionDone";

    /// Runs before the first scene loads. No error escapes it.
    static void CheckMigration();

    /// The first number in a file's name, or -1.
    static int ParseVersionNumber(std::string_view input);

private:
    static void LoadData();
    static void FindFileVersion();
    static void StartEncryption();
    static void CheckFileVersions();
    static void StartMigration(int from, int to);
    static void SaveData();

    inline static int _fileVersion = 0;
    inline static bool _shouldMigrateCheck = false;
    inline static bool _shouldEncryptionFiles = false;
};

}  // namespace game
