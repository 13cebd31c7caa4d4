/*
 * Keeps decoded armatures in two maps, from file to armature name and from armature name to shared
 * data. Text is decoded before either map is touched, so a failure leaves earlier registrations as
 * they were.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/ArmatureDecoder.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

constexpr const char* kTag = "armature";

} // namespace

ArmatureDataManager& ArmatureDataManager::shared() {
    static ArmatureDataManager instance;
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    // Rooms register their files each time they open; read each once.
    if (findByFile(file)) return true;
    auto text = readAssetText(file, kTag);
    return text && addArmatureText(*text, file);
}

bool ArmatureDataManager::addArmatureText(std::string_view text, const std::string& file) {
    std::string problem;
    auto data = decodeArmature(text, problem);
    if (!data) {
        log(LogPriority::Error, kTag, "%s: %s", file.c_str(), problem.c_str());
        return false;
    }
    // Copied first, because the move below may leave data->name empty.
    const std::string name = data->name;
    nameOfFile_[file] = name;
    byName_[name] = std::make_shared<const ArmatureData>(std::move(*data));
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// The file leads to a name, not to the data itself: if a second file registers the same armature
// name, looking up the first file gives the second file's data.
std::shared_ptr<const ArmatureData> ArmatureDataManager::findByFile(std::string_view file) const {
    auto it = nameOfFile_.find(file);
    return it == nameOfFile_.end() ? nullptr : find(it->second);
}

void ArmatureDataManager::clear() {
    byName_.clear();
    nameOfFile_.clear();
}

} // namespace engine
