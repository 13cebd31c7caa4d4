/*
 * Turns file names into integer handles and play requests into numbered plays, and leaves decoding
 * and mixing to the script functions declared below. Music, effects and preloads all go through
 * sound(), which checks a file, asks for its decoding and remembers the answer, failures included.
 * Decoding can still fail afterwards; the script then calls decodeFailed, which reaches the engine
 * through `opened` and marks the file as unplayable.
 */
#include "engine/platform/web/WebAudio.h"

#include "engine/base/Log.h"

// The browser's half: web_audio.js.
extern "C" {
int wp_audio_open(void (*decodeFailed)(int handle));
void wp_audio_close();
int wp_audio_decode(int handle, const char* path);
void wp_audio_play(unsigned id, int handle, int loop, int music);
void wp_audio_stop(unsigned id);
void wp_audio_pause(unsigned id);
void wp_audio_resume(unsigned id);
void wp_audio_effects(int what); // 0 stop, 1 pause, 2 resume every effect
void wp_audio_volume(int music, float volume);
void wp_audio_hidden(int hidden);
}

namespace engine {

namespace {
constexpr const char* kTag = "audio";
WebAudio* opened = nullptr; // the one open engine, for the browser's reports
} // namespace

std::unique_ptr<WebAudio> WebAudio::open(std::string assetRoot) {
    if (!wp_audio_open(decodeFailed)) {
        log(LogPriority::Warning, kTag, "no sound: this browser offers no Web Audio");
        return nullptr;
    }
    std::unique_ptr<WebAudio> audio(new WebAudio(std::move(assetRoot)));
    opened = audio.get();
    return audio;
}

WebAudio::~WebAudio() {
    wp_audio_close();
    opened = nullptr;
}

int WebAudio::sound(const std::string& file) {
    if (const auto it = sounds_.find(file); it != sounds_.end()) return it->second;
    int handle = -1;
    if (const auto path = checked_.path(file)) {
        // The handle is the index the path is about to take in paths_. With two paths stored the
        // next handle is 2; if the browser refuses the file nothing is added, and the next file
        // tried gets 2 instead.
        const int next = static_cast<int>(paths_.size());
        if (wp_audio_decode(next, path->c_str())) {
            handle = next;
            paths_.push_back(*path);
        } else {
            log(LogPriority::Warning, kTag, "sound \"%s\": cannot be played (no such file)", path->c_str());
        }
    }
    // A failure is stored too, as -1, so a later ask returns from the lookup above without another
    // check or log line.
    sounds_.emplace(file, handle);
    return handle;
}

void WebAudio::decodeFailed(int handle) {
    // The report comes from outside with nothing but a number, so it is dropped when no engine is
    // open or the number is no index into paths_.
    if (!opened || handle < 0 || handle >= static_cast<int>(opened->paths_.size())) return;
    const std::string& path = opened->paths_[static_cast<std::size_t>(handle)];
    log(LogPriority::Warning, kTag, "sound \"%s\": cannot be played (the browser cannot decode it)", path.c_str());
    // The map is keyed by name, so the handle has to be searched for. Its path stays in paths_:
    // taking it out would shift the handles after it.
    for (auto& [file, known] : opened->sounds_) {
        if (known == handle) known = -1;
    }
}

void WebAudio::playMusic(const std::string& file, bool loop) {
    // The old music stops even if the new file turns out to be unplayable; music_ is then left at
    // 0.
    stopMusic();
    const int handle = sound(file);
    if (handle < 0) return;
    music_ = ++lastId_;
    wp_audio_play(music_, handle, loop, 1);
}

void WebAudio::pauseMusic() { wp_audio_pause(music_); }
void WebAudio::resumeMusic() { wp_audio_resume(music_); }

void WebAudio::stopMusic() {
    wp_audio_stop(music_);
    music_ = 0;
}

void WebAudio::preloadEffect(const std::string& file) { sound(file); }

EffectId WebAudio::playEffect(const std::string& file, bool loop) {
    const int handle = sound(file);
    if (handle < 0) return 0;
    // lastId_ is raised before use, so the first play is 1 and a returned 0 can mean that nothing
    // was played.
    wp_audio_play(++lastId_, handle, loop, 0);
    return lastId_;
}

void WebAudio::stopEffect(EffectId id) {
    // Music and effects share one numbering, so the music's number is turned away here: while the
    // music is play 5, stopEffect(5) leaves it running.
    if (id != music_) wp_audio_stop(id);
}

void WebAudio::stopAllEffects() { wp_audio_effects(0); }
void WebAudio::pauseAllEffects() { wp_audio_effects(1); }
void WebAudio::resumeAllEffects() { wp_audio_effects(2); }

void WebAudio::setPageHidden(bool hidden) { wp_audio_hidden(hidden); }

void WebAudio::musicVolumeChanged() { wp_audio_volume(1, musicVolume()); }
void WebAudio::effectsVolumeChanged() { wp_audio_volume(0, effectsVolume()); }

} // namespace engine
