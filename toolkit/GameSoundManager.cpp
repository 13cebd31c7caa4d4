/*
 * Passes sound requests to the audio engine, dropping new ones while the pause flag is on, and
 * remembers registered effects by name with the id needed to stop them.
 */
#include "toolkit/GameSoundManager.h"

#include <algorithm>

GameSoundManager* GameSoundManager::getInstance() {
    static GameSoundManager* instance = new GameSoundManager(); // lives for the whole run
    return instance;
}

// Effects already playing are left alone.
void GameSoundManager::pauseSound() {
    paused_ = true;
    audio().pauseMusic();
}

void GameSoundManager::resumeSound() {
    paused_ = false;
    audio().resumeMusic();
}

void GameSoundManager::playEffect(const char* file) {
    if (paused_ || !file) return;
    audio().playEffect(file, false);
}

void GameSoundManager::playBgSound(const char* file) {
    // A request made while paused is dropped, not queued: resuming brings back only the music that
    // was paused.
    if (paused_ || !file) return;
    audio().playMusic(file, true);
}

void GameSoundManager::playLoopEffect(const char* file, bool loop) {
    if (paused_ || !file) return;
    // Compares the text of the names, not the pointers.
    const auto found = std::find_if(loops_.begin(), loops_.end(), [file](const LOOP_EFFECT& e) { return e.name == file; });
    if (found != loops_.end()) return;
    loops_.push_back({file, audio().playEffect(file, loop)});
}

void GameSoundManager::stopLoopEffect(const char* file) {
    if (!file) return;
    const auto found = std::find_if(loops_.begin(), loops_.end(), [file](const LOOP_EFFECT& e) { return e.name == file; });
    if (found == loops_.end()) return;
    audio().stopEffect(found->soundId);
    // Erased last, since the id is read through this iterator.
    loops_.erase(found);
}

// One-shot effects from playEffect are not registered and play on.
void GameSoundManager::stopAllEffect() {
    for (const LOOP_EFFECT& e : loops_) audio().stopEffect(e.soundId);
    loops_.clear();
}

void GameSoundManager::stopAllAllEffect() { audio().stopAllEffects(); }
