/*
 * Creates a temporary folder and opens it as the engine's data folder, then closes it before
 * removal, so nothing is deleted while open.
 */
#include "support/temporary_data_folder.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace support {

TemporaryDataFolder::TemporaryDataFolder() : _root(engine::DataFolder::CreateTemporary()) { Reopen(); }

TemporaryDataFolder::~TemporaryDataFolder() {
    engine::DataFolder::Close();
    engine::files::Remove(_root);
}

void TemporaryDataFolder::Reopen() { engine::DataFolder::Open(_root); }

}  // namespace support
