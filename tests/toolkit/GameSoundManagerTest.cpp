// The pause switch and the registry of looping effects.

#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"
#include "toolkit/GameSoundManager.h"

using engine::AudioCall;
using Kind = engine::AudioCall::Kind;

namespace {

// The manager is a singleton, so its registry and pause switch outlive a test. They are reset both
// before and after each one.
class SoundManager : public ::testing::Test {
protected:
    void SetUp() override {
        auto audio = std::make_unique<engine::NullAudio>();
        // The raw pointer is taken before ownership moves to the engine, and it is good only until
        // another audio is installed.
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));
        sound_ = GameSoundManager::getInstance();
        sound_->stopAllEffect();
        sound_->setIsPauseSound(false);
        // The reset above may itself reach the audio, so the log is emptied to let each test start
        // from nothing.
        audio_->takeCalls();
    }
    void TearDown() override {
        sound_->stopAllEffect();
        sound_->setIsPauseSound(false);
        // Comes last, so that the reset still has an audio to talk to.
        engine::AudioEngine::install(nullptr);
    }
    // Reading the calls also empties the log: each use sees only what happened since the one
    // before.
    std::vector<Kind> kinds() {
        std::vector<Kind> k;
        for (const AudioCall& c : audio_->takeCalls()) k.push_back(c.kind);
        return k;
    }

    engine::NullAudio* audio_ = nullptr;
    GameSoundManager* sound_ = nullptr;
};

TEST_F(SoundManager, WhilePausedNothingNewPlaysAndTheOldMusicStaysPaused) {
    sound_->playBgSound("start.mp3");
    sound_->pauseSound();
    sound_->playEffect("buttonup.mp3");
    sound_->playBgSound("xuanze.mp3");
    sound_->playLoopEffect("penshui.mp3", true);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::PauseMusic}));
    EXPECT_TRUE(sound_->loopEffects().empty());
    // Requests made during the pause are dropped and not queued. Only start.mp3 resumes, and
    // xuanze.mp3 never reaches the audio.
    sound_->resumeSound();
    sound_->playEffect("buttonup.mp3");
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::ResumeMusic, Kind::PlayEffect}));
}

TEST_F(SoundManager, ALoopingEffectIsStartedAndRegisteredOnce) {
    sound_->playLoopEffect("penshui.mp3", true);
    sound_->playLoopEffect("penshui.mp3", true);
    const auto calls = audio_->takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].loop);
    ASSERT_EQ(sound_->loopEffects().size(), 1u);
    // The stored id is the one the play call returned, which is what ties the entry to the sound
    // that is running.
    EXPECT_EQ(sound_->loopEffects()[0].soundId, calls[0].id);
}

TEST_F(SoundManager, StopLoopEffectStopsThatEntryOnlyAndKeepsTheOrder) {
    sound_->playLoopEffect("a.mp3", true);
    sound_->playLoopEffect("penshui.mp3", true);
    sound_->playLoopEffect("zhucha.mp3", true);
    const std::string name = "penshui.mp3"; // matched by content, not by pointer
    // Drops the three play calls, so the single call counted below is the stop. The unregistered
    // name adds none.
    audio_->takeCalls();
    sound_->stopLoopEffect(name.c_str());
    sound_->stopLoopEffect("not-registered.mp3");
    const auto calls = audio_->takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, Kind::StopEffect);
    ASSERT_EQ(sound_->loopEffects().size(), 2u);
    EXPECT_EQ(sound_->loopEffects()[0].name, "a.mp3");
    EXPECT_EQ(sound_->loopEffects()[1].name, "zhucha.mp3");
}

TEST_F(SoundManager, StopAllAllKeepsTheRegistrySoTheEffectCannotRestartUntilForgotten) {
    sound_->playLoopEffect("penshui.mp3", true);
    // Silences the effects but leaves their entries. An entry counts as already playing, so the
    // next playLoopEffect for that name does nothing until stopAllEffect clears the registry.
    sound_->stopAllAllEffect();
    EXPECT_EQ(sound_->loopEffects().size(), 1u);
    audio_->takeCalls();
    sound_->playLoopEffect("penshui.mp3", true);
    EXPECT_TRUE(audio_->takeCalls().empty());
    sound_->stopAllEffect();
    EXPECT_TRUE(sound_->loopEffects().empty());
    sound_->playLoopEffect("penshui.mp3", true);
    EXPECT_EQ(sound_->loopEffects().size(), 1u);
}

} // namespace
