#pragma once
// The audio engine in a browser, on Web Audio: the browser decodes the
// ".mp3" and ".wav" files of the asset root (each once, into memory, kept
// by file name; preloadEffect or the first play starts it) and mixes them.
// Music and effects each pass through a volume of their own.
//
// Decoding takes the browser a moment: a play asked for meanwhile starts
// once its sound is decoded, unless it was stopped first. A sound that is
// missing, damaged (read through first, CheckedSounds.h) or cannot be
// decoded logs one line naming the file and plays nothing, then or later.
//
// Browsers let a page sound only after the player has touched it: until
// then music and looping effects wait silently and start at the first touch
// or key, and one-off effects are skipped. While the page is hidden all
// sound waits (setPageHidden).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/CheckedSounds.h"

namespace engine {

class WebAudio final : public AudioEngine {
public:
    // Reads sounds from `assetRoot` (in the page's file system). Null, after
    // one log line, when the browser has no Web Audio.
    static std::unique_ptr<WebAudio> open(std::string assetRoot);
    // Stops every sound.
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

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

    // Silences everything while the page is hidden; sound goes on where it
    // was once it is shown again.
    void setPageHidden(bool hidden);

private:
    explicit WebAudio(std::string assetRoot) : checked_(std::move(assetRoot)) {}
    void musicVolumeChanged() override;
    void effectsVolumeChanged() override;
    // The handle of the file's decoded sound (decoding starts on the first
    // ask), or -1 when it is missing or failed, logged once.
    int sound(const std::string& file);
    static void decodeFailed(int handle);

    CheckedSounds checked_; // what is given to the browser to decode
    std::map<std::string, int, std::less<>> sounds_; // -1: missing or failed
    std::vector<std::string> paths_;                 // by handle, for messages
    EffectId lastId_ = 0; // plays of music and effects share the numbering
    EffectId music_ = 0;  // the music's play, 0 when none
};

} // namespace engine
