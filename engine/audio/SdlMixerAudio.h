#pragma once
// The real audio engine, on SDL2_mixer: music streams from its file, effects
// are decoded once into memory and cached by file name (preloadEffect or the
// first play fills the cache; a file that failed stays failed, so it logs once).
// Every file is read through (CheckedSounds.h) before the mixer decodes it: a
// damaged one gets one line naming it and is not played.
//
// Effects play on mixer channels; more channels are allocated when all are
// busy. An id stays valid while its play lasts: stopping an id whose play
// ended, or whose channel went to a newer play, does nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/CheckedSounds.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerAudio final : public AudioEngine {
public:
    // Opens the default audio device, or the device of the named SDL audio
    // driver ("dummy": none, sounds are decoded and mixed all the same), and
    // reads sounds from `assetRoot`. Returns null, after one log line saying
    // why, when there is no device.
    static std::unique_ptr<SdlMixerAudio> open(std::string assetRoot, const std::string& driver = {});
    // Stops every sound, frees them and closes the device.
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void playMusic(const std::string& file, bool loop = true) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void preloadEffect(const std::string& file) override;
    EffectId playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    explicit SdlMixerAudio(std::string assetRoot);
    void musicVolumeChanged() override;
    void effectsVolumeChanged() override;
    Mix_Chunk* effect(const std::string& file);
    int startOnFreeChannel(Mix_Chunk* chunk, bool loop);

    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*, std::less<>> effects_; // null: failed to load
    CheckedSounds sounds_; // what is given to the mixer
    std::vector<EffectId> channelPlay_; // the play each channel was last given
    EffectId lastId_ = 0;
};

} // namespace engine
