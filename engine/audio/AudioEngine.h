#pragma once
// The audio engine the game talks to: one background music track and any
// number of sound effects, each effect play returning an id.
//
// Sounds are ".mp3" or ".wav" files found by plain name in the asset root.
// A missing or undecodable sound logs one line (once per file) and plays
// nothing; the call is otherwise harmless. Main thread only.
//
// Backends: SdlMixerAudio (the real one) and NullAudio (plays nothing and
// records every call). Until a host installs a backend, `shared()` is a
// NullAudio owned by the engine.

#include <memory>
#include <string>

namespace engine {

// Names one playing effect. 0 is never handed out: it means "nothing played".
using EffectId = unsigned;

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The engine the game uses. Valid until the next install().
    static AudioEngine& shared();
    // Makes `engine` the shared one and takes ownership; the previous one is
    // destroyed (its sounds stop). Null restores a fresh NullAudio.
    static void install(std::unique_ptr<AudioEngine> engine);

    // ---- music: one track at a time -------------------------------------
    // Replaces what plays by `file`, looping forever unless `loop` is false.
    virtual void playMusic(const std::string& file, bool loop = true) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;

    // ---- effects ------------------------------------------------------------
    // Loads an effect ahead of its first play.
    virtual void preloadEffect(const std::string& file) = 0;
    // Plays once, or until stopped when `loop` is true. Returns the id of the
    // play, or 0 when nothing could be played.
    virtual EffectId playEffect(const std::string& file, bool loop = false) = 0;
    // Stops one play; an unknown or finished id does nothing.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    // ---- volume, 0 (silent) to 1 (full, the default); clamped ------------
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

protected:
    AudioEngine() = default;
    // Called after the stored volume changed.
    virtual void musicVolumeChanged() = 0;
    virtual void effectsVolumeChanged() = 0;

private:
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine
