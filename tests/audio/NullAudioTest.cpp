// The recording audio engine: what the sound code asked for, in order.

#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"

namespace engine::test {
namespace {

using K = AudioCall::Kind;

// Each call must leave one record, whether it concerns music, one effect or all effects. Pausing,
// resuming and stopping music takes no name, yet the record carries the current track's file.
TEST(NullAudio, RecordsMusicAndEffectCallsInOrderWithTheirFiles) {
    NullAudio audio;
    audio.playMusic("start.mp3");
    audio.preloadEffect("play.mp3");
    const EffectId first = audio.playEffect("play.mp3");
    const EffectId looped = audio.playEffect("penshui.mp3", true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopEffect(looped);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.stopMusic();

    // Zero is the id of a play that did not start, so a real play must have another.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, looped);
    // Fields left out keep the defaults of AudioCall. StopEffect was given only an id, so its file
    // shows that the recorder remembers which file each id played.
    const std::vector<AudioCall> expected = {
        {.kind = K::PlayMusic, .file = "start.mp3", .loop = true},
        {.kind = K::PreloadEffect, .file = "play.mp3"},
        {.kind = K::PlayEffect, .file = "play.mp3", .id = first},
        {.kind = K::PlayEffect, .file = "penshui.mp3", .id = looped, .loop = true},
        {.kind = K::PauseMusic, .file = "start.mp3"},
        {.kind = K::ResumeMusic, .file = "start.mp3"},
        {.kind = K::StopEffect, .file = "penshui.mp3", .id = looped},
        {.kind = K::PauseAllEffects},
        {.kind = K::ResumeAllEffects},
        {.kind = K::StopAllEffects},
        {.kind = K::StopMusic, .file = "start.mp3"},
    };
    EXPECT_EQ(audio.calls(), expected);
}

TEST(NullAudio, NewMusicReplacesTheTrackThatPauseAndStopName) {
    NullAudio audio;
    audio.playMusic("start.mp3");
    audio.playMusic("xuanze.mp3", false);
    // The stop comes before the pause on purpose: the stop still names the second track and then
    // forgets it, so the pause has no file to name.
    audio.stopMusic();
    audio.pauseMusic();
    const auto calls = audio.takeCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FALSE(calls[1].loop);
    EXPECT_EQ(calls[2].file, "xuanze.mp3");
    EXPECT_EQ(calls[3].file, ""); // nothing plays after the stop
}

// Volumes are held to 0..1 and the record keeps the clamped value, not the requested one: 1.5 is
// recorded as 1 and -2 as 0.
TEST(NullAudio, VolumesAreClampedStoredAndRecorded) {
    NullAudio audio;
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    audio.setMusicVolume(0);
    audio.setEffectsVolume(1.5f);
    audio.setEffectsVolume(-2);
    EXPECT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_EQ(audio.effectsVolume(), 0.0f);
    const std::vector<AudioCall> expected = {
        {.kind = K::MusicVolume, .volume = 0},
        {.kind = K::EffectsVolume, .volume = 1},
        {.kind = K::EffectsVolume, .volume = 0},
    };
    EXPECT_EQ(audio.calls(), expected);
}

// Taking the calls empties the record but leaves the id counter alone: "a.wav" had id 1, so
// "b.wav" gets 2. An id kept from before therefore cannot name a later play.
TEST(NullAudio, TakeCallsStartsANewRecord) {
    NullAudio audio;
    audio.playEffect("a.wav");
    EXPECT_EQ(audio.takeCalls().size(), 1u);
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(audio.playEffect("b.wav"), 2u); // ids keep counting
}

TEST(AudioEngineShared, IsANullEngineUntilOneIsInstalledAndAgainAfterReset) {
    auto recorder = std::make_unique<NullAudio>();
    // Installing hands over ownership, so the plain pointer is taken first. It is not used after
    // the next install, which replaces the recorder.
    NullAudio* installed = recorder.get();
    AudioEngine::install(std::move(recorder));
    AudioEngine::shared().playEffect("dajidan.mp3");
    EXPECT_EQ(installed->calls().size(), 1u);
    // Null puts a silent engine back, which also keeps later tests from playing into this
    // recorder.
    AudioEngine::install(nullptr);
    EXPECT_NE(dynamic_cast<NullAudio*>(&AudioEngine::shared()), nullptr);
}

} // namespace
} // namespace engine::test
