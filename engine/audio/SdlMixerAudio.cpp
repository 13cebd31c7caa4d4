/*
 * Plays music and effects through SDL_mixer, whose channels and device are global to the process.
 * Files pass through sounds_ first; effect() then caches decoded chunks by name, and playEffect()
 * starts a chunk on a channel and writes the new id into channelPlay_ at that channel's index. An
 * id finds its channel again through that vector, so its size must follow the mixer's channel
 * count. open() starts SDL audio, the MP3 support and the device in that order, and the destructor
 * closes them in reverse.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* kTag = "audio";
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// Adding 0.5 before the cast rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.7 gives
// 89.6, then 90.1 and so 90, where a bare cast would give 89.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

} // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string assetRoot, const std::string& driver) {
    // The driver is read when audio starts; later opens choose afresh.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        log(LogPriority::Warning, kTag, "no sound: audio could not start (%s)", SDL_GetError());
        return nullptr;
    }
    // Missing MP3 support is no reason to stop: WAVE sounds can still play, so the device is
    // opened all the same.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log(LogPriority::Warning, kTag, "\".mp3\" sounds will not play: %s", Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(LogPriority::Warning, kTag, "no sound: the audio device could not be opened (%s)", Mix_GetError());
        // Undone by hand, because no object exists yet whose destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(std::move(assetRoot)));
}

SdlMixerAudio::SdlMixerAudio(std::string assetRoot) : sounds_(std::move(assetRoot)) {
    // Sized by the count the mixer returns, not the one asked for, so that each index is a real
    // channel. 0 marks a channel without a play.
    channelPlay_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

SdlMixerAudio::~SdlMixerAudio() {
    // Playback halts before the music and chunks it reads from are freed, and they are freed while
    // the device is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::playMusic(const std::string& file, bool loop) {
    // The old track goes first, so a new one that cannot be loaded leaves silence.
    stopMusic();
    const auto path = sounds_.path(file);
    if (!path) return;
    music_ = Mix_LoadMUS(path->c_str());
    if (!music_) {
        log(LogPriority::Warning, kTag, "music \"%s\": cannot be played (%s)", path->c_str(), Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        // The track stays in music_ even when it did not start; the next stopMusic() or the
        // destructor frees it.
        log(LogPriority::Warning, kTag, "music \"%s\": cannot be played (%s)", path->c_str(), Mix_GetError());
    }
}

void SdlMixerAudio::pauseMusic() { Mix_PauseMusic(); }
void SdlMixerAudio::resumeMusic() { Mix_ResumeMusic(); }

void SdlMixerAudio::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

Mix_Chunk* SdlMixerAudio::effect(const std::string& file) {
    if (const auto it = effects_.find(file); it != effects_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (const auto path = sounds_.path(file)) {
        // The file is opened and closed here, not handed to the mixer to own:
        // SDL_mixer 2.6 leaks a source it owns when the file is of no kind it knows.
        if (SDL_RWops* source = SDL_RWFromFile(path->c_str(), "rb")) {
            chunk = Mix_LoadWAV_RW(source, 0);
            SDL_RWclose(source);
        }
        if (!chunk) log(LogPriority::Warning, kTag, "sound \"%s\": cannot be played (%s)", path->c_str(), Mix_GetError());
    }
    effects_.emplace(file, chunk);
    return chunk;
}

void SdlMixerAudio::preloadEffect(const std::string& file) { effect(file); }

int SdlMixerAudio::startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    // Mix_PlayChannel counts repeats after the first play, so 0 plays once, whereas Mix_PlayMusic
    // takes 1 for that.
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    const int count = static_cast<int>(channelPlay_.size());
    // Starting from 16, the channels grow to 32, 64, 128 and at last 256; from then on a failed
    // play is passed to the caller as -1.
    if (channel < 0 && count < kMostChannels) {
        // Every channel is busy: add more and try once again.
        channelPlay_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(count * 2, kMostChannels))), 0);
        // Channel -1 means those allocated at the time of the call, and new ones start at full
        // volume, so the current volume must be set again.
        Mix_Volume(-1, mixerVolume(effectsVolume()));
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

EffectId SdlMixerAudio::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = effect(file);
    if (!chunk) return 0;
    const int channel = startOnFreeChannel(chunk, loop);
    if (channel < 0 || channel >= static_cast<int>(channelPlay_.size())) {
        log(LogPriority::Warning, kTag, "sound \"%s\": no free channel (%s)", file.c_str(), Mix_GetError());
        return 0;
    }
    // The counter is raised before use, so the first id is 1. Overwriting the slot forgets the
    // channel's earlier play, whose id then matches nothing.
    channelPlay_[static_cast<std::size_t>(channel)] = ++lastId_;
    return lastId_;
}

void SdlMixerAudio::stopEffect(EffectId id) {
    // Idle channels hold 0, so a search for it would find one of them.
    if (id == 0) return;
    const auto it = std::find(channelPlay_.begin(), channelPlay_.end(), id);
    if (it == channelPlay_.end()) return;
    // A play that ended by itself still has its id here; halting its idle channel changes nothing.
    Mix_HaltChannel(static_cast<int>(it - channelPlay_.begin()));
    *it = 0;
}

void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelPlay_.begin(), channelPlay_.end(), 0);
}

void SdlMixerAudio::pauseAllEffects() { Mix_Pause(-1); }
void SdlMixerAudio::resumeAllEffects() { Mix_Resume(-1); }

void SdlMixerAudio::musicVolumeChanged() { Mix_VolumeMusic(mixerVolume(musicVolume())); }
void SdlMixerAudio::effectsVolumeChanged() { Mix_Volume(-1, mixerVolume(effectsVolume())); }

} // namespace engine
