#include "framework/host/data/ExcelChangeTracking.h"

#include <algorithm>
#include <utility>

#include "framework/foundation/StringExtensionMethods.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace LumHost::data {

namespace {

constexpr std::string_view kKeyPrefix = "ExcelDataLoader_";

Platform::Preferences& preferences() { return Platform::Engine::current().device().preferences(); }

}  // namespace

ExcelChangeTracking::ExcelChangeTracking(std::string dataPrefix, std::string excelPath)
    : dataPrefix_(std::move(dataPrefix)), folderPrefix_(std::move(excelPath) + dataPrefix_ + "/") {}

bool ExcelChangeTracking::isChanged(const std::vector<std::string>& filePaths) const {
    const Platform::Preferences& stored = preferences();
    if (!stored.hasKey(listKey())) {
        Platform::Debug::log("No File List Record for: " + dataPrefix_);
        return true;
    }
    if (stored.getString(listKey()) != joinedNames(filePaths)) {
        Platform::Debug::log("File List Changed: " + dataPrefix_);
        return true;
    }
    return std::ranges::any_of(filePaths, [this](const std::string& path) { return fileIsChanged(path); });
}

void ExcelChangeTracking::markChanges(const std::vector<std::string>& filePaths) const {
    preferences().setString(listKey(), joinedNames(filePaths));
    for (const std::string& path : filePaths) markFile(path);
    preferences().save();
}

void ExcelChangeTracking::markFile(const std::string& filePath) const {
    preferences().setString(fileKey(filePath), FileDigest::toBase64(GetFileHash(filePath)));
}

bool ExcelChangeTracking::fileIsChanged(const std::string& filePath) const {
    const Platform::Preferences& stored = preferences();
    const std::string key = fileKey(filePath);
    if (!stored.hasKey(key)) {
        Platform::Debug::log("No File Hash Record for: " + relativeName(filePath));
        return true;
    }
    // A record that is not Base64 cannot match any digest.
    if (FileDigest::fromBase64(stored.getString(key)) == GetFileHash(filePath)) return false;
    Platform::Debug::log("File Changed: " + relativeName(filePath));
    return true;
}

FileDigest::Digest ExcelChangeTracking::GetFileHash(const std::string& filePath) const {
    return FileDigest::ofFile(filePath);
}

std::string ExcelChangeTracking::relativeName(std::string_view filePath) const {
    if (filePath.starts_with(folderPrefix_)) filePath.remove_prefix(folderPrefix_.size());
    return std::string(filePath);
}

std::string ExcelChangeTracking::listKey() const { return std::string(kKeyPrefix) + dataPrefix_ + "_Files"; }

std::string ExcelChangeTracking::fileKey(std::string_view filePath) const {
    return std::string(kKeyPrefix) + dataPrefix_ + "_" + relativeName(filePath);
}

std::string ExcelChangeTracking::joinedNames(const std::vector<std::string>& filePaths) const {
    return LumEngine::StringExtensionMethods::joinString(
        filePaths, [this](const std::string& path) { return relativeName(path); }, ";");
}

}  // namespace LumHost::data
