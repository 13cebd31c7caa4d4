// The SDL2_mixer engine on SDL's dummy audio driver (no sound device needed):
// plays what it can find and decode, logs once for what it cannot, and
// stops effects by the id of their play.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SoundSums.h"
#include "engine/base/Log.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

// Half a second of a quiet 16-bit mono tone.
void writeWav(const std::filesystem::path& path) {
    // Half a second at 22050 Hz is 11025 samples, and at two bytes each that gives 22050 bytes of
    // data.
    const std::uint32_t rate = 22050, samples = rate / 2, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the low `size` bytes of v, lowest byte first, because WAV numbers are little-endian
    // whatever the host's byte order.
    const auto put = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, so here the field holds 22086.
    put(36 + bytes, 4);
    out << "WAVEfmt ";
    // In order: chunk size 16, format 1 (PCM), one channel, sample rate, bytes per second (44100),
    // bytes per frame, bits per sample. The rate and size fields must agree with the 16-bit mono
    // data below.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out << "data";
    put(bytes, 4);
    // A square wave with a period of 50 samples, so 22050 / 50 = 441 Hz. The cast keeps the two's
    // complement bits of the negative half: -2000 becomes 0xF830 and is written as 30 F8.
    for (std::uint32_t i = 0; i < samples; ++i) put(static_cast<std::uint16_t>(i % 50 < 25 ? 2000 : -2000), 2);
}

// Gives each test its own folder of sounds and a freshly opened mixer, and collects the logged
// problems in `lines` so that tests can count them.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before open(), since SDL reads the hint when it picks its audio driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        writeWav(assets.path() / "touch.wav");
        std::ofstream(assets.path() / "broken.wav") << "not a sound at all";
        std::ofstream(assets.path() / "short.mp3") << "nor this"; // too short to be of any kind
        // The problems: warnings and errors (an info line says the root has no list of sounds).
        setLogSink([this](LogPriority p, const std::string&, const std::string& message) {
            if (p >= LogPriority::Warning) lines.push_back(message);
        });
        // Opened after the sink is set, so a warning raised while opening would land in `lines`
        // too.
        audio = SdlMixerAudio::open(assets.path().string());
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        // The mixer goes first, while its folder and the sink still exist. The sink captures
        // `this`, so it must be removed before the fixture is destroyed.
        audio.reset();
        setLogSink(nullptr);
    }

    support::TempFolder assets;
    std::vector<std::string> lines;
    std::unique_ptr<SdlMixerAudio> audio;
};

TEST_F(SdlMixerAudioTest, PlaysEffectsWithNewIdsAndStopsThemById) {
    // The looped play cannot end by itself, so only stopEffect can bring the count from 2 down to
    // 1.
    const EffectId looped = audio->playEffect("touch.wav", true);
    const EffectId once = audio->playEffect("touch.wav");
    EXPECT_NE(looped, 0u);
    EXPECT_NE(once, 0u);
    EXPECT_NE(looped, once);
    // Channel -1 makes Mix_Playing count the playing channels instead of asking about one.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->stopEffect(looped);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SdlMixerAudioTest, AnIdWhosePlayEndedDoesNotStopANewerPlay) {
    const EffectId old = audio->playEffect("touch.wav", true);
    audio->stopEffect(old);
    const EffectId current = audio->playEffect("touch.wav", true); // may take the same channel
    // If an id were just a channel number, this stale one could halt the newer play and the count
    // below would be 0.
    audio->stopEffect(old);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->stopEffect(current);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerAudioTest, MoreEffectsThanChannelsStillPlay) {
    // Looped, so no play ends and frees its channel during the loop. SDL_mixer starts with 8
    // channels, so 40 plays at once need more to be allocated.
    for (int i = 0; i < 40; ++i) EXPECT_NE(audio->playEffect("touch.wav", true), 0u);
    EXPECT_EQ(Mix_Playing(-1), 40);
}

struct BadSound {
    const char* file;
    // A part of the expected message. It includes the quote mark next to the file name, so the
    // name must be logged exactly as it was passed in.
    const char* logged;
};

// Inherits the whole fixture, so every row of the table starts with a new mixer and no logged
// lines.
class SdlMixerAudioBadSounds : public SdlMixerAudioTest, public ::testing::WithParamInterface<BadSound> {};

TEST_P(SdlMixerAudioBadSounds, LogOneLineOnceAndPlayNothing) {
    EXPECT_EQ(audio->playEffect(GetParam().file), 0u);
    audio->preloadEffect(GetParam().file);
    EXPECT_EQ(audio->playEffect(GetParam().file), 0u);
    // Three attempts, one of them a preload, may leave only one line: a failure is remembered per
    // file, not reported per call.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// One row per way to fail: no such file, wrong content for each of the two formats, and a name
// that would lead out of the asset folder.
INSTANTIATE_TEST_SUITE_P(Table, SdlMixerAudioBadSounds,
                         ::testing::Values(BadSound{"missing.mp3", "missing.mp3\": cannot open"},
                                           BadSound{"broken.wav", "broken.wav\": damaged, not played: not a WAVE file"},
                                           BadSound{"short.mp3", "short.mp3\": damaged, not played: not an MP3 file"},
                                           BadSound{"../touch.wav", "\"../touch.wav\": not a plain file name"}));

TEST_F(SdlMixerAudioTest, MissingMusicLogsAndStopsWhatPlayed) {
    audio->playMusic("touch.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio->playMusic("nothing.mp3");
    // A failed start must not leave the previous track running; silence is the expected result.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nothing.mp3"), std::string::npos);
}

TEST_F(SdlMixerAudioTest, MusicPausesResumesAndStops) {
    audio->playMusic("touch.wav");
    audio->pauseMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio->resumeMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio->stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlMixerAudioTest, VolumesReachTheMixer) {
    audio->setMusicVolume(0.5f);
    audio->setEffectsVolume(0);
    // A volume of -1 only queries and changes nothing. MIX_MAX_VOLUME is 128, so 0.5 has to arrive
    // as 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
}

// Every sound of the game, damaged: the one line names it, the decoder says
// nothing of its own (standard error stays empty), and the game goes on.
class GameSoundsDamaged : public SdlMixerAudioTest {
protected:
    // Standard error, caught in a file while `run` runs.
    std::string standardErrorOf(const std::function<void()>& run) {
        const auto caught = assets.path() / "stderr.txt";
        // Flushed before the switch so that earlier output does not end up in the caught file.
        std::fflush(stderr);
        // Keeps a second descriptor for the real standard error, from which it is restored below.
        // Working on descriptor 2 also catches libraries that write there without going through
        // the engine's log.
        const int saved = dup(2);
        const int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 2);
        run();
        // Must come before descriptor 2 is restored, or text still buffered would miss the file.
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        close(file);
        std::ifstream in(caught);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(GameSoundsDamaged, EachCutToHalfOrGarbledIsNamedInOneLine) {
    struct Damaged {
        std::string name, bytes;
        // True for the undamaged control copy, which must load without any logged line.
        bool whole;
    };
    std::vector<Damaged> files;
    // The pipeline's list, with each damaged copy under the sums of the file it was made from.
    std::string sums = "witchparty-sums 1\n";
    for (const auto& entry : std::filesystem::directory_iterator(WP_BUILT_ASSETS)) {
        const auto ext = entry.path().extension();
        if (ext != ".mp3" && ext != ".wav") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::string garbled = bytes;
        // Overwrites up to 1024 bytes from the middle on, with a fixed pattern (13, 252, ...) so
        // that runs repeat exactly. The second condition stops at the end of small files: with 600
        // bytes, only the last 300 change. The size stays the same.
        for (std::size_t i = 0; i < 1024 && garbled.size() / 2 + i < garbled.size(); ++i)
            garbled[garbled.size() / 2 + i] = static_cast<char>((i * 7919 + 13) & 0xFF);
        const std::string name = entry.path().filename().string();
        // The prefix goes in front of the name, so each copy keeps its extension.
        for (const auto& [how, damaged] : {std::pair<std::string, std::string>{"whole", bytes},
                                           {"cut", bytes.substr(0, bytes.size() / 2)}, {"garbled", garbled}}) {
            files.push_back({how + "-" + name, damaged, how == "whole"});
            char line[64];
            // Sum and size come from the original bytes, not from the copy. A cut copy therefore
            // differs in size, a garbled one only in its sum, and the whole one matches.
            std::snprintf(line, sizeof line, "%08x %zu ", crc32(bytes), bytes.size());
            sums += line + files.back().name + "\n";
        }
    }
    // Guards against an empty or wrong folder, where the loop below would pass without testing
    // anything. With three copies per sound, it takes at least 21 sounds.
    ASSERT_GT(files.size(), 60u);
    char end[32];
    // The closing sum covers the header and all entries but not the "end" line itself, so it can
    // only be computed once the list is complete.
    std::snprintf(end, sizeof end, "end %08x\n", crc32(sums));
    // The mixer was already opened in SetUp, so this relies on the list being read later, when a
    // sound is first needed.
    std::ofstream(assets.path() / kSoundSumsFile) << sums << end;
    for (const auto& file : files) {
        std::ofstream(assets.path() / file.name, std::ios::binary) << file.bytes;
        lines.clear();
        const std::string said = standardErrorOf([&] {
            // Loaded as an effect and then as music, yet a damaged file may log only one line, so
            // both ways must share the record of what was reported.
            audio->preloadEffect(file.name);
            audio->playMusic(file.name);
            audio->stopMusic();
        });
        EXPECT_EQ(said, "") << file.name;
        if (file.whole) {
            // The streamed part runs only when the check fails, so front() is not called on an
            // empty vector.
            EXPECT_TRUE(lines.empty()) << file.name << ": " << lines.front();
        } else {
            ASSERT_EQ(lines.size(), 1u) << file.name;
            EXPECT_NE(lines[0].find(file.name + "\": damaged, not played: "), std::string::npos) << lines[0];
        }
    }
}

TEST_F(GameSoundsDamaged, WithoutTheListTheFormatStillShowsACutOrAGarbledMp3) {
    std::ifstream in(std::filesystem::path(WP_BUILT_ASSETS) / "start.mp3", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::string garbled = bytes;
    for (std::size_t i = 0; i < 1024; ++i) garbled[garbled.size() / 2 + i] = static_cast<char>(i * 31);
    std::ofstream(assets.path() / "cut.mp3", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(assets.path() / "garbled.mp3", std::ios::binary) << garbled;
    std::ofstream(assets.path() / kSoundSumsFile) << "witchparty-sums 1\nend 00000000\n"; // damaged: refused whole
    audio->preloadEffect("cut.mp3");
    audio->preloadEffect("garbled.mp3");
    // One line for the refused list, although two sounds were loaded after it, then one for each
    // sound. With no usable list, the damage has to be found in the MP3 data itself.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("sounds.sums\": its \"end\" line does not match"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("cut.mp3\": damaged, not played: cut short"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("garbled.mp3\": damaged, not played: garbled"), std::string::npos) << lines[2];
}

// The recorder in front of the mixer (headless runs with --audio dummy):
// the mixer plays, the recorder keeps the calls with the mixer's ids.
TEST_F(SdlMixerAudioTest, ARecorderPassesEveryCallOnAndRecordsThePlayersIds) {
    // Taken before the move, which leaves `audio` null and makes the recorder the owner. The
    // pointer is valid only as long as `recorder` lives.
    SdlMixerAudio* mixer = audio.get();
    NullAudio recorder(std::move(audio));
    const EffectId played = recorder.playEffect("touch.wav", true);
    EXPECT_NE(played, 0u);
    EXPECT_EQ(recorder.playEffect("broken.wav"), 0u) << "the mixer could not play it";
    recorder.playMusic("touch.wav");
    recorder.setEffectsVolume(0.5f);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Read from the mixer itself, which proves that the recorder passed the call on.
    EXPECT_FLOAT_EQ(mixer->effectsVolume(), 0.5f);
    recorder.stopEffect(played);
    EXPECT_EQ(Mix_Playing(-1), 0);
    using K = AudioCall::Kind;
    // Calls are kept in order, including the one that failed, with id 0. The stop names
    // "touch.wav" although only an id was passed, so the recorder must remember which file each id
    // played. Music is recorded as looping without being asked to.
    EXPECT_EQ(recorder.takeCalls(), (std::vector<AudioCall>{{.kind = K::PlayEffect, .file = "touch.wav", .id = played, .loop = true},
                                                            {.kind = K::PlayEffect, .file = "broken.wav", .id = 0},
                                                            {.kind = K::PlayMusic, .file = "touch.wav", .loop = true},
                                                            {.kind = K::EffectsVolume, .volume = 0.5f},
                                                            {.kind = K::StopEffect, .file = "touch.wav", .id = played}}));
}

} // namespace
} // namespace engine::test
