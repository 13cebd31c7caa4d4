#pragma once
// All music and most effects of the game go through this one object. On top
// of the audio engine it adds a pause switch (silencing new music and new
// effects while a room plays its own tune) and a registry of looping
// effects by file name, so a room can start one once and stop it later.
// Created on first use, never destroyed. Main thread only.

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

// One looping effect started through the manager and not yet stopped.
struct LOOP_EFFECT {
    std::string name; // the effect's file name: the registry key
    engine::EffectId soundId = 0;
};

class GameSoundManager {
public:
    static GameSoundManager* getInstance();

    virtual bool getIsPauseSound() const { return paused_; }
    virtual void setIsPauseSound(bool paused) { paused_ = paused; }
    virtual ~GameSoundManager() = default;

    // Pause flag on, and the music paused.
    void pauseSound();
    // Pause flag off, and the music resumed.
    void resumeSound();
    // Unless paused: the effect once.
    void playEffect(const char* file);
    // Unless paused: the file as looping background music, replacing what plays.
    void playBgSound(const char* file);
    // Unless paused or already registered: the effect, looping as asked, registered by name.
    void playLoopEffect(const char* file, bool loop);
    // Stops and forgets the first registered effect of that name, if any.
    void stopLoopEffect(const char* file);
    // Stops every registered looping effect and empties the registry.
    void stopAllEffect();
    // Stops every effect that plays; the registry keeps its entries.
    void stopAllAllEffect();

    const std::vector<LOOP_EFFECT>& loopEffects() const { return loops_; }

private:
    GameSoundManager() = default;
    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }

    std::vector<LOOP_EFFECT> loops_;
    bool paused_ = false;
};
