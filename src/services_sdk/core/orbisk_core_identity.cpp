/*
 * Finds the ids once and keeps them in memory for later calls. The user and client ids are also
 * kept in the id file, which is read at most once in a run; the others come from the platform or
 * the plugin.
 */
#include "platform/device/device.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/utilities/storage.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {

// These strings name the stored fields. Renaming one would leave ids already on disk unread, and
// ClientId would then make a new one.
void IdDatabase::Fields(engine::FieldList& f) {
    f("orbiskId", orbiskId);
    f("clientId", clientId);
}

const std::string& OrbiskCore::OrbiskId() {
    if (!_orbiskId.empty()) return _orbiskId;
    LoadIdDatabaseIfNeeded();
    _orbiskId = _idDatabase.orbiskId;
    // Before the SDK is ready the backend may still supply an id, so the result stays empty and
    // the next call tries again.
    if (_orbiskId.empty() && _isReady) UseClientIdForOrbiskId();
    return _orbiskId;
}

const std::string& OrbiskCore::ClientId() {
    if (!_clientId.empty()) return _clientId;
    LoadIdDatabaseIfNeeded();
    _clientId = _idDatabase.clientId;
    if (_clientId.empty()) {
        // A missing or unreadable file leaves the id empty too, and so also counts as a first
        // open.
        isFirstOpen = true;
        UpdateClientId(Utils::GenerateUlid(), true);
    }
    return _clientId;
}

const std::string& OrbiskCore::VendorId() {
    if (_vendorId.empty()) _vendorId = platform::Device::UniqueIdentifier();
    return _vendorId;
}

const std::string& OrbiskCore::BundleId() {
    if (_bundleId.empty()) _bundleId = platform::Application::Identifier();
    return _bundleId;
}

const std::string& OrbiskCore::AdvertisementId() {
    if (_advertisementId.empty()) _advertisementId = Plugin().GetAdvertisementId();
    return _advertisementId;
}

void OrbiskCore::LoadIdDatabaseIfNeeded() {
    // The flag is set before the read, so a failed read is not repeated and a later load cannot
    // overwrite ids updated meanwhile.
    if (std::exchange(_isIdDatabaseLoaded, true)) return;
    try {
        _idDatabase = FileUtils::ReadFromFile<IdDatabase>(FileType::OrbiskId).value_or(IdDatabase());
        OrbiskLogger::Log("Loaded id database\n" + _idDatabase.ToString());
    } catch (const std::exception& exception) {
        OrbiskLogger::LogWarning(exception.what());
    }
}

void OrbiskCore::SaveIdDatabase() const {
    LogFailureOf([this] { FileUtils::SaveToFile(FileType::OrbiskId, _idDatabase); });
}

void OrbiskCore::UseClientIdForOrbiskId() {
    if (std::exchange(_useClientIdForBackend, true)) return;
    UpdateOrbiskId(ClientId(), true);
    OrbiskLogger::LogAlways("`ClientId` is being used for `OrbiskId`", OrbiskLogType::Warning);
}

void OrbiskCore::UpdateOrbiskId(const std::string& newId, bool updateFile) {
    // Loading first keeps the client id in the record; otherwise the save could write it out
    // empty.
    LoadIdDatabaseIfNeeded();
    _orbiskId = _idDatabase.orbiskId = newId;
    KeychainUtils::SaveValue(KeyOrbiskId, newId);
    if (updateFile) SaveIdDatabase();
}

void OrbiskCore::UpdateClientId(const std::string& newId, bool updateFile) {
    LoadIdDatabaseIfNeeded();
    _clientId = _idDatabase.clientId = newId;
    if (updateFile) SaveIdDatabase();
}

}  // namespace OrbiskSDK
