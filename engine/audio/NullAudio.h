#pragma once
// An audio engine that plays nothing and records every call, in order.
// Headless runs and tests use it to see what the game asked for.
//
// Effect plays get ids 1, 2, 3, ... as the real engine would hand them out;
// a recorded stop by id carries the file name of that play.

#include <map>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

struct AudioCall {
    enum class Kind {
        PlayMusic, PauseMusic, ResumeMusic, StopMusic,
        PreloadEffect, PlayEffect, StopEffect, StopAllEffects, PauseAllEffects, ResumeAllEffects,
        MusicVolume, EffectsVolume,
    };
    Kind kind = Kind::PlayMusic;
    std::string file = {}; // music or effect file, when the call names one
    EffectId id = 0;  // PlayEffect, StopEffect
    bool loop = false; // PlayMusic, PlayEffect
    float volume = 0; // MusicVolume, EffectsVolume

    bool operator==(const AudioCall&) const = default;
};

// The call's name as scripts and messages show it ("playMusic", "stopEffect", ...).
const char* audioCallName(AudioCall::Kind kind);

class NullAudio final : public AudioEngine {
public:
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

    // Every call since construction or the last takeCalls().
    const std::vector<AudioCall>& calls() const { return calls_; }
    // Returns the recorded calls and starts a new record.
    std::vector<AudioCall> takeCalls();

private:
    void musicVolumeChanged() override;
    void effectsVolumeChanged() override;
    void record(AudioCall call) { calls_.push_back(std::move(call)); }

    std::vector<AudioCall> calls_;
    std::map<EffectId, std::string> played_;
    std::string music_;
    EffectId lastId_ = 0;
};

} // namespace engine
