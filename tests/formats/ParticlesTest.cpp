// Particle effects: the settings read from a property list, emission and
// movement, stop and restart, self-removal, texture change, and the
// refusal of damaged files.

#include <filesystem>
#include <fstream>

#include "engine/graphics/AssetFiles.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/formats/FormatsFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using engine::test::FormatsTest;
using engine::test::sourceBytes;

namespace {

// Adds the sample effect to the fixture's running scene, so stepping the app also moves the
// particles.
class Particles : public FormatsTest {
protected:
    // Returns null, with nothing added to the scene, when the text is refused. The scene keeps the
    // effect alive; the pointer handed back does not.
    ParticleSystem* addBurst() {
        ParticleSystem* p = ParticleSystem::createWithText(sourceBytes("burst.plist"), "burst.plist");
        if (p) scene_->addChild(p);
        return p;
    }
};

// The zero end size and end alpha are stored in the sample, while the values marked as defaults
// are absent from it. The texture width of 8 shows that the name was looked up among the fixture's
// pictures, where "star.png" is 8 x 8.
TEST_F(Particles, ReadsTheStoredSettingsAndDefaultsTheRest) {
    ParticleSystem* p = addBurst();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(logLines_.empty());
    const ParticleConfig& c = p->config();
    EXPECT_EQ(c.texture, "star.png");
    EXPECT_EQ(c.maxParticles, 10);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.endSize, 0);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_FLOAT_EQ(c.endColor.r, 1); // default
    EXPECT_FLOAT_EQ(c.gravity.y, 0);  // default
    EXPECT_EQ(p->blend(), BlendMode::Additive);
    EXPECT_EQ(p->texture()->width(), 8);
}

// At 60 a second with a life of half a second, about 30 particles would be alive at once without a
// limit. After 18 frames 18 would have been born and none have died, so the limit of 10 is really
// put to the test.
TEST_F(Particles, EmitsAtItsRateUpToItsLimitAndMovesParticlesAlong) {
    ParticleSystem* p = addBurst();
    app_->step(6); // 60 per second: one a frame
    EXPECT_EQ(p->particleCount(), 6u);
    // The first particle has flown straight up at 100 points per second,
    // shrinking from 10 towards 0 over its half-second life.
    const Particle* oldest = &p->particles().front();
    // Looks for the greatest age instead of trusting the order of the list.
    for (const Particle& q : p->particles()) oldest = q.age > oldest->age ? &q : oldest;
    EXPECT_NEAR(oldest->position.x, 0, 1e-3);
    EXPECT_NEAR(oldest->position.y, 100 * oldest->age, 1e-2);
    // At an age of 0.1 s, for example, the size is 10 * (1 - 0.2) = 8.
    EXPECT_NEAR(oldest->size, 10 * (1 - oldest->age / 0.5f), 1e-3);
    EXPECT_LT(oldest->color.a, 1);
    app_->step(12);
    EXPECT_LE(p->particleCount(), 10u); // never more than maxParticles
}

// Two equal bursts, of which only one is asked to remove itself; the other shows that an effect
// stays in the scene by default, even when empty.
TEST_F(Particles, AFinishedBurstRemovesItselfWhenAsked) {
    ParticleSystem* kept = addBurst();
    // The Ptr keeps this effect alive after the scene lets go of it, so its parent can still be
    // read at the end.
    Ptr<ParticleSystem> gone = addBurst();
    gone->setAutoRemoveOnFinish(true);
    // The sample emits for 0.5 s. At 0.45 s it is still active, at 0.55 s it has stopped, and at
    // 1.15 s even a particle born at the last moment has outlived its half second.
    app_->advance(0.45);
    EXPECT_TRUE(gone->isActive());
    app_->advance(0.1); // duration over: no more particles are born
    EXPECT_FALSE(gone->isActive());
    EXPECT_GT(gone->particleCount(), 0u);
    EXPECT_EQ(gone->parent(), scene_); // the last ones still fly
    app_->advance(0.6);
    EXPECT_EQ(gone->parent(), nullptr);
    EXPECT_EQ(kept->parent(), scene_);
    EXPECT_EQ(kept->particleCount(), 0u);
}

// Stopping ends the births but leaves the living particles their time; 0.6 s is longer than a
// whole life, so none remain. After the reset three frames give three particles, as in a new
// effect.
TEST_F(Particles, StopLetsParticlesDieAndResetStartsAgain) {
    ParticleSystem* p = addBurst();
    app_->step(5);
    p->stopSystem();
    const std::size_t alive = p->particleCount();
    app_->step(1);
    EXPECT_LE(p->particleCount(), alive);
    app_->advance(0.6);
    EXPECT_EQ(p->particleCount(), 0u);
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    app_->step(3);
    EXPECT_EQ(p->particleCount(), 3u);
}

// A name that is not found returns false and leaves the texture as it was, so the effect goes on
// with its last good picture.
TEST_F(Particles, TakesAnotherPictureAtRunTime) {
    ParticleSystem* p = addBurst();
    EXPECT_TRUE(p->setPicture("item.png"));
    EXPECT_EQ(p->texture()->width(), 40);
    EXPECT_EQ(p->config().texture, "item.png");
    EXPECT_FALSE(p->setPicture("nothing.png"));
    EXPECT_EQ(p->texture()->width(), 40);
}

// A missing picture is no reason to refuse the file, unlike the faults further down: the effect is
// created, emits and logs a single line. The helper for damaged text only swaps the name here, so
// the case name and the expected problem stay empty.
TEST_F(Particles, AMissingPictureEmitsUnseenUntilGivenOne) {
    const std::string text = engine::test::damaged(sourceBytes("burst.plist"), {"", "star.png", "nothing.png", ""});
    ParticleSystem* p = ParticleSystem::createWithText(text, "burst.plist");
    ASSERT_NE(p, nullptr);
    scene_->addChild(p);
    EXPECT_EQ(p->texture(), nullptr);
    app_->step(3);
    EXPECT_GT(p->particleCount(), 0u);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("\"nothing.png\""), std::string::npos) << logLines_[0];
    EXPECT_TRUE(p->setPicture("star.png"));
    EXPECT_EQ(p->texture()->width(), 8);
}

// The asset root and the preloaded settings are shared by the whole program, so the test clears
// the settings and puts the earlier root back at the end.
TEST_F(Particles, APreloadedFileIsReadOnceUntilForgottenAndAFaultyOneIsRefused) {
    support::TempFolder folder;
    std::ofstream(folder.path() / "burst.plist") << sourceBytes("burst.plist");
    std::ofstream(folder.path() / "noise.plist") << "not a property list";
    const std::string previous = assetRoot();
    setAssetRoot(folder.path().string());
    EXPECT_TRUE(ParticleSystem::preload("burst.plist"));
    // With the file gone, the create below can only succeed from the settings kept in memory.
    std::filesystem::remove(folder.path() / "burst.plist");
    ParticleSystem* p = ParticleSystem::create("burst.plist");
    ASSERT_NE(p, nullptr) << "made from the settings read at the preload";
    EXPECT_EQ(p->config().maxParticles, 10);
    EXPECT_TRUE(logLines_.empty());
    EXPECT_FALSE(ParticleSystem::preload("noise.plist"));
    // This expects exactly one line under the tag in the whole test so far, so it has to come
    // before the create that fails at the end.
    expectOneRefusal("particles", "noise.plist", "line 1");
    ParticleSystem::clearPreloaded();
    EXPECT_EQ(ParticleSystem::create("burst.plist"), nullptr) << "forgotten, it is read again, and is gone";
    setAssetRoot(previous);
}

// ---- damaged files ------------------------------------------------------------

using BadParticles = engine::test::TextDamage;

// Joins the particle fixture with a table of cases, so the same test body runs once per row.
class DamagedParticles : public Particles, public ::testing::WithParamInterface<BadParticles> {};

// The text is parsed under the name "bad.plist", which the log line must carry along with the
// row's problem. The result must be null, not an effect with some settings missing.
TEST_P(DamagedParticles, CreateNothingAndSayWhy) {
    const std::string text = engine::test::damaged(sourceBytes("burst.plist"), GetParam());
    EXPECT_EQ(ParticleSystem::createWithText(text, "bad.plist"), nullptr);
    expectOneRefusal("particles", "bad.plist", GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedParticles,
    ::testing::Values(
        BadParticles{"truncated", "</dict>\n</plist>", "", "line"},
        BadParticles{"no plist", "<plist version=\"1.0\">", "<list>", "expected <plist>"},
        BadParticles{"unknown key", "<key>life</key>", "<key>lifetime</key>", "unknown key \"lifetime\""},
        BadParticles{"wrong kind", "<real>100</real>", "<string>fast</string>", "speed: expected a real"},
        BadParticles{"fraction for a count", "<integer>10</integer>", "<integer>1.5</integer>", "fraction"},
        BadParticles{"too many particles", "<integer>10</integer>", "<integer>999999</integer>", "maxParticles"},
        BadParticles{"negative life", "<real>0.5</real>\n  <key>speed", "<real>-1</real>\n  <key>speed", "life -1"},
        BadParticles{"not a number", "<real>100</real>", "<real>nan</real>", "does not hold a number"},
        BadParticles{"nested dict", "<real>100</real>", "<dict></dict>", "nested values"},
        BadParticles{"duplicate key", "<key>speed</key>", "<key>angle</key>", "given twice"},
        BadParticles{"unknown blend", "additive", "glow", "unknown blend \"glow\""},
        BadParticles{"other format", "witchparty-particles", "fireworks-kit", "format must be"},
        BadParticles{"bad entity", "star.png", "star&bogus;.png", "unknown entity"}),
    engine::test::CaseName());

} // namespace
