/*
 * Reads a text asset and passes it to the engine's matching decoder; a failed read skips the
 * decoder and comes back as null or false.
 */
#include "toolkit/GameAssets.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/graphics/AssetFiles.h"

engine::ParticleSystem* loadParticles(const std::string& file) {
    const auto text = engine::readAssetText(file, "particles");
    return text ? engine::ParticleSystem::createWithText(*text, file) : nullptr;
}

bool registerArmature(const std::string& name) {
    const std::string file = name + ".ExportJson";
    const auto text = engine::readAssetText(file, "armature");
    return text && engine::ArmatureDataManager::shared().addArmatureText(*text, file);
}
