/*
 * Keeps the one shared engine in a function-local static that starts as a NullAudio and is never
 * set to null, so shared() can dereference it unchecked.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/NullAudio.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<NullAudio>();
    return engine;
}
} // namespace

AudioEngine& AudioEngine::shared() { return *installed(); }

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    installed() = engine ? std::move(engine) : std::make_unique<NullAudio>();
}

void AudioEngine::setMusicVolume(float volume) {
    // Stored before the hook runs, since backends read it through the getter.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    musicVolumeChanged();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    effectsVolumeChanged();
}

} // namespace engine
