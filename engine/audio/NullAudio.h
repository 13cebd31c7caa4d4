#pragma once
// An audio engine that records every call, in order, and plays nothing
// itself. Headless runs and tests use it to see what the game asked for.
// Given a player (the real mixer on a dummy device), it passes every call on
// to it as well, so every sound file is decoded while the calls are recorded.
//
// Effect plays get ids 1, 2, 3, ... as the real engine would hand them out;
// with a player they get the player's ids (0 when it could not play the
// file). A recorded stop by id carries the file name of that play.

#include <map>
#include <memory>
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
    explicit NullAudio(std::unique_ptr<AudioEngine> player = nullptr) : player_(std::move(player)) {}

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

    std::unique_ptr<AudioEngine> player_;
    std::vector<AudioCall> calls_;
    std::map<EffectId, std::string> played_;
    std::string music_;
    EffectId lastId_ = 0;
};

} // namespace engine
