/*
 * Records each call with its arguments after passing it to the player, if there is one. The player
 * goes first because an effect's id comes from its return value and belongs in the record. Two
 * pieces of memory fill in file names that later calls do not carry: music_ for the current track
 * and played_ for effect ids.
 */
#include "engine/audio/NullAudio.h"

#include <utility>

namespace engine {

const char* audioCallName(AudioCall::Kind kind) {
    using K = AudioCall::Kind;
    switch (kind) {
    case K::PlayMusic: return "playMusic";
    case K::PauseMusic: return "pauseMusic";
    case K::ResumeMusic: return "resumeMusic";
    case K::StopMusic: return "stopMusic";
    case K::PreloadEffect: return "preloadEffect";
    case K::PlayEffect: return "playEffect";
    case K::StopEffect: return "stopEffect";
    case K::StopAllEffects: return "stopAllEffects";
    case K::PauseAllEffects: return "pauseAllEffects";
    case K::ResumeAllEffects: return "resumeAllEffects";
    case K::MusicVolume: return "musicVolume";
    case K::EffectsVolume: return "effectsVolume";
    }
    // Reached only by a value outside the enumerators; without a default label, a compiler can
    // warn when a new kind has no case.
    return "?";
}

void NullAudio::playMusic(const std::string& file, bool loop) {
    if (player_) player_->playMusic(file, loop);
    // Kept even if the player could not play the file, so later pauses name the track that was
    // asked for.
    music_ = file;
    record({.kind = AudioCall::Kind::PlayMusic, .file = file, .loop = loop});
}

void NullAudio::pauseMusic() {
    if (player_) player_->pauseMusic();
    record({.kind = AudioCall::Kind::PauseMusic, .file = music_});
}

void NullAudio::resumeMusic() {
    if (player_) player_->resumeMusic();
    record({.kind = AudioCall::Kind::ResumeMusic, .file = music_});
}

void NullAudio::stopMusic() {
    if (player_) player_->stopMusic();
    // The exchange records the stopped track and clears music_ in one step, so a pause after a
    // stop has an empty file.
    record({.kind = AudioCall::Kind::StopMusic, .file = std::exchange(music_, {})});
}

void NullAudio::preloadEffect(const std::string& file) {
    if (player_) player_->preloadEffect(file);
    record({.kind = AudioCall::Kind::PreloadEffect, .file = file});
}

EffectId NullAudio::playEffect(const std::string& file, bool loop) {
    // lastId_ counts only when there is no player; incrementing first makes the first id 1 and
    // leaves 0 for "nothing played".
    const EffectId id = player_ ? player_->playEffect(file, loop) : ++lastId_;
    if (id != 0) played_[id] = file;
    record({.kind = AudioCall::Kind::PlayEffect, .file = file, .id = id, .loop = loop});
    return id;
}

void NullAudio::stopEffect(EffectId id) {
    if (player_) player_->stopEffect(id);
    // Entries stay in played_ after a stop, so stopping id 1 twice records its file name both
    // times. An id that was never handed out is recorded with an empty name.
    const auto it = played_.find(id);
    record({.kind = AudioCall::Kind::StopEffect, .file = it != played_.end() ? it->second : std::string(), .id = id});
}

void NullAudio::stopAllEffects() {
    if (player_) player_->stopAllEffects();
    record({.kind = AudioCall::Kind::StopAllEffects});
}

void NullAudio::pauseAllEffects() {
    if (player_) player_->pauseAllEffects();
    record({.kind = AudioCall::Kind::PauseAllEffects});
}

void NullAudio::resumeAllEffects() {
    if (player_) player_->resumeAllEffects();
    record({.kind = AudioCall::Kind::ResumeAllEffects});
}

void NullAudio::musicVolumeChanged() {
    // Goes through the player's public setter, so the player stores the volume itself and runs its
    // own hook.
    if (player_) player_->setMusicVolume(musicVolume());
    record({.kind = AudioCall::Kind::MusicVolume, .volume = musicVolume()});
}

void NullAudio::effectsVolumeChanged() {
    if (player_) player_->setEffectsVolume(effectsVolume());
    record({.kind = AudioCall::Kind::EffectsVolume, .volume = effectsVolume()});
}

// Only the record is emptied: effect ids and the current track's name carry on.
std::vector<AudioCall> NullAudio::takeCalls() { return std::exchange(calls_, {}); }

} // namespace engine
