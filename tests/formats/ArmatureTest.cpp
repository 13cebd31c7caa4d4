// Skeletal animations: registration, movements by index and name, the
// order of movement events, bones and their display boxes, and the refusal
// of damaged files.

#include <cctype>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "tests/formats/FormatsFixture.h"

using namespace engine;
using engine::test::FormatsTest;
using engine::test::sourceBytes;

namespace {

// Registers the witch sample, puts an armature of it on the headless stage and advances time to
// check movements, events, bone placement and the refusal of damaged text. Registration must come
// before an armature is created, because creation looks the data up by name. The data manager is
// shared between tests, so the fixture empties it afterwards, and tests that register other text
// empty it first. Events collect in one list that is compared as a whole, while log lines come
// from the base fixture.
constexpr float kEps = 1e-3f;

// Compares each component within kEps, since positions come out of float interpolation and
// rotation and need not be exact.
void expectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kEps);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kEps);
    EXPECT_NEAR(actual.size.width, expected.size.width, kEps);
    EXPECT_NEAR(actual.size.height, expected.size.height, kEps);
}

// Gives each test a registered witch and an empty event list. It is also the object the
// member-function handler is called on, which is why onEvent is public.
class Skeleton : public FormatsTest {
protected:
    void SetUp() override {
        // The base goes first: it installs the log sink, so anything registration logs is already
        // caught in logLines_.
        FormatsTest::SetUp();
        ASSERT_TRUE(ArmatureDataManager::shared().addArmatureText(sourceBytes("witch.ExportJson"), "witch.ExportJson"));
    }
    void TearDown() override {
        // Undoes the registration before the base takes the app down, the reverse of the order in
        // SetUp.
        ArmatureDataManager::shared().clear();
        FormatsTest::TearDown();
    }
    // Creates an armature and hands it to the current scene; tests keep only the plain pointer, so
    // it must not be used once the scene is gone.
    Armature* addWitch() {
        Armature* a = Armature::create("witch");
        scene_->addChild(a);
        return a;
    }

public:
    // What the events handler heard, as "type movement".
    void onEvent(Armature*, MovementEventType type, const std::string& movement) {
        heard_.push_back(std::string(movementEventName(type)) + " " + movement);
    }
    // Grows in call order and is not emptied between movements, so comparing the whole list also
    // catches an event too many.
    std::vector<std::string> heard_;
};

TEST_F(Skeleton, OffersItsMovementsInFileOrderByIndexAndName) {
    Armature* witch = addWitch();
    ASSERT_NE(witch, nullptr);
    ArmatureAnimation& anim = witch->animation();
    EXPECT_EQ(anim.movementCount(), 3);
    EXPECT_EQ(anim.currentMovementID(), "");
    anim.playWithIndex(1);
    EXPECT_EQ(anim.currentMovementID(), "daiji");
    EXPECT_TRUE(anim.isLooping());
    anim.play("shuohua1");
    EXPECT_EQ(anim.currentMovementIndex(), 2);
    EXPECT_FALSE(anim.isLooping());
    EXPECT_FLOAT_EQ(anim.passDuration(), 2.0f); // 20 frames at 10 per second
    // The movement itself runs 1 s once; the arguments make a pass 3 s long and turn looping on.
    anim.play("kaishi_1", 3.0f, 1);             // its own duration and loop overridden
    EXPECT_FLOAT_EQ(anim.passDuration(), 3.0f);
    EXPECT_TRUE(anim.isLooping());
    // An unknown name changes nothing: the movement before it stays current and one line is
    // logged.
    anim.play("nonesuch");
    EXPECT_EQ(anim.currentMovementID(), "kaishi_1");
    // Counted before the failing create below, so a line logged there could not disturb the count.
    EXPECT_EQ(linesOf("armature").size(), 1u);
    EXPECT_EQ(Armature::create("nobody"), nullptr);
}

TEST_F(Skeleton, BonesAreNamedChildrenOfTheArmature) {
    Armature* witch = addWitch();
    Node* layer1 = witch->childByName("Layer1");
    ASSERT_NE(layer1, nullptr);
    EXPECT_EQ(layer1, witch->bone("Layer1"));
    EXPECT_EQ(dynamic_cast<Sprite*>(layer1), nullptr); // a bone, not a sprite
    EXPECT_EQ(witch->bone("Layer1")->parentBone(), witch->bone("body"));
    // A bone without a display is legal: it has no current display and reports a box of zero size.
    EXPECT_EQ(witch->bone("hidden")->currentDisplay(), nullptr);
    EXPECT_EQ(witch->bone("hidden")->displayBoundingBox().size, (Size{}));
}

TEST_F(Skeleton, NonLoopingMovementReportsStartThenComplete) {
    Armature* witch = addWitch();
    witch->animation().setMovementEventCallFunc(this, &Skeleton::onEvent);
    witch->animation().play("kaishi_1");
    // Twice the movement's 1 s, so a second pass or a repeated complete event would show up in the
    // list.
    app_->advance(2.0);
    EXPECT_EQ(heard_, (std::vector<std::string>{"start kaishi_1", "complete kaishi_1"}));
    EXPECT_TRUE(witch->animation().isComplete());
}

TEST_F(Skeleton, LoopingMovementReportsEachPassAndNeverCompletes) {
    Armature* witch = addWitch();
    witch->animation().setMovementEventCallFunc(this, &Skeleton::onEvent);
    witch->animation().play("daiji"); // 0.5 s a pass
    // Passes end at 0.5 s and 1.0 s; the third would end at 1.5 s, so exactly two loopComplete
    // events are due.
    app_->advance(1.1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"start daiji", "loopComplete daiji", "loopComplete daiji"}));
}

TEST_F(Skeleton, AHandlerThatStartsAnotherMovementHearsItsStart) {
    Armature* witch = addWitch();
    // Starts the next movement from inside the complete event of the first. The event is recorded
    // before the new play call, so "complete kaishi_1" stays ahead of "start daiji" even if the
    // start is reported at once.
    witch->animation().setMovementEventHandler([&](Armature* a, MovementEventType type, const std::string& name) {
        onEvent(a, type, name);
        if (type == MovementEventType::Complete && name == "kaishi_1") a->animation().playWithIndex(1);
    });
    witch->animation().playWithIndex(0);
    // 1.0 s finishes the first movement; the other 0.55 s covers one 0.5 s pass of the looping
    // one, hence a single loopComplete.
    app_->advance(1.0 + 0.55);
    EXPECT_EQ(heard_, (std::vector<std::string>{"start kaishi_1", "complete kaishi_1", "start daiji",
                                                "loopComplete daiji"}));
    EXPECT_EQ(witch->animation().currentMovementID(), "daiji");
}

TEST_F(Skeleton, ADisplayBoxFollowsTheKeyFrames) {
    Armature* witch = addWitch();
    Bone* head = witch->bone("Layer1");
    // At rest: body at (100, 50), the head 40 above, its picture 20 x 10 from its corner.
    expectRect(head->displayBoundingBox(), {100, 90, 20, 10});
    witch->animation().play("kaishi_1");
    app_->advance(0.5); // half way from x 0 to x 20
    expectRect(head->displayBoundingBox(), {110, 90, 20, 10});
    // 1.1 s in all, past the 1 s end, where the last key holds. The head is at x 100 + 20 = 120
    // and y 90; an 8 x 8 picture centred there has its corner at (116, 86).
    app_->advance(0.6); // the end shows display 1, the 8 x 8 star, centred
    EXPECT_EQ(head->displayIndex(), 1);
    expectRect(head->displayBoundingBox(), {116, 86, 8, 8});
}

TEST_F(Skeleton, ChildBonesFollowTheirParentAndTheArmaturePlacement) {
    Armature* witch = addWitch();
    witch->setPosition(200, 100);
    witch->setScale(2);
    witch->animation().play("daiji");
    app_->advance(0.4); // the step easing holds rotation 0 until the pass ends
    Bone* head = witch->bone("Layer1");
    EXPECT_NEAR(head->positionInArmature().x, 100, kEps);
    EXPECT_NEAR(head->positionInArmature().y, 90, kEps);
    // The armature's scale applies before its position: 200 + 2 * 100 = 400 and 100 + 2 * 90 =
    // 280.
    const Vec2 world = witch->convertToWorldSpace(head->positionInArmature());
    EXPECT_NEAR(world.x, 400, kEps);
    EXPECT_NEAR(world.y, 280, kEps);
    // The bone's own node transform has to agree with the route through positionInArmature, or
    // children attached to a bone would be drawn elsewhere than it reports.
    EXPECT_NEAR(head->nodeToWorldTransform().apply(Vec2{}).x, 400, kEps);

    // A parent moved or turned after the child was placed carries the child along.
    Bone* body = witch->bone("body");
    // A position set on a bone is added to its place in the pose and does not replace it: the body
    // goes from x 100 to 110 and the head follows. No step is run in between, so the new place
    // must show at once.
    body->setPosition(10, 0);
    EXPECT_NEAR(head->positionInArmature().x, 110, kEps);
    body->setRotation(90); // clockwise: the head, 40 above the body, goes 40 to its right
    EXPECT_NEAR(head->positionInArmature().x, 150, kEps);
    EXPECT_NEAR(head->positionInArmature().y, 50, kEps);
    // The head's offset from the body grows from 40 to 45. With the body turned by 90 degrees that
    // length lies along x, so x is 110 + 45 = 155.
    head->setPosition(0, 5); // its own adjustment, turned with the body
    EXPECT_NEAR(head->positionInArmature().x, 155, kEps);
}

TEST_F(Skeleton, ABoneScaledToZeroShrinksUnderAnyMovementAndComesBack) {
    Armature* witch = addWitch();
    Bone* head = witch->bone("Layer1");
    witch->animation().play("kaishi_1");
    // Set while a movement is running: the bone's own scale multiplies the animated pose, so the
    // key frames applied during the advance must not overwrite it.
    head->setScale(0);
    app_->advance(0.5);
    EXPECT_EQ(head->displayBoundingBox().size, (Size{}));
    // The box is right again without another step, and x 110 shows that the movement went on while
    // the bone had no size.
    head->setScale(1);
    expectRect(head->displayBoundingBox(), {110, 90, 20, 10});
}

TEST_F(Skeleton, PauseHoldsThePoseAndResumeGoesOn) {
    Armature* witch = addWitch();
    witch->animation().play("kaishi_1");
    app_->advance(0.25);
    witch->animation().pause();
    // Read after the pause, so the comparison below is with the held time itself.
    const float at = witch->animation().currentTime();
    app_->advance(1.0);
    EXPECT_FLOAT_EQ(witch->animation().currentTime(), at);
    witch->animation().resume();
    app_->advance(0.25);
    EXPECT_NEAR(witch->animation().currentTime(), at + 0.25f, 0.02f);
}

TEST_F(Skeleton, AMissingPictureLeavesOnlyItsDisplayEmpty) {
    // SetUp has already registered the intact witch; it is dropped so that the name can only lead
    // to the changed text.
    ArmatureDataManager::shared().clear();
    // Only the two middle members matter here: damaged() swaps the first "body.png" for a picture
    // the fixture does not have. The first and last serve the tables of cases.
    const std::string text = engine::test::damaged(sourceBytes("witch.ExportJson"), {"", "body.png", "nothing.png", ""});
    ASSERT_TRUE(ArmatureDataManager::shared().addArmatureText(text, "witch.ExportJson"));
    EXPECT_TRUE(logLines_.empty()) << "registering reads no picture";
    Armature* witch = addWitch();
    ASSERT_NE(witch, nullptr);
    Bone* body = witch->bone("body");
    ASSERT_NE(body, nullptr);
    // The display object still exists, with size zero, which differs from the null display of a
    // bone that has none.
    ASSERT_NE(body->currentDisplay(), nullptr);
    EXPECT_EQ(body->currentDisplay()->contentSize(), (Size{0, 0}));
    EXPECT_EQ(witch->bone("Layer1")->currentDisplay()->contentSize(), (Size{20, 10}));
    witch->animation().playWithIndex(1);
    app_->advance(0.5); // and it moves as ever
    EXPECT_GT(witch->animation().currentTime(), 0);
    // One line over the whole test, so playing the movement does not report the missing picture
    // again.
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("\"nothing.png\""), std::string::npos) << logLines_[0];
}

// ---- damaged files ------------------------------------------------------------

using BadArmature = engine::test::TextDamage;

// Takes the registered sample from Skeleton and one text replacement from the table for each run.
class DamagedArmature : public Skeleton, public ::testing::WithParamInterface<BadArmature> {};

TEST_P(DamagedArmature, RegistersNothingAndSaysWhy) {
    const std::string text = engine::test::damaged(sourceBytes("witch.ExportJson"), GetParam());
    // Without this the witch registered in SetUp would still be found, and the check that nothing
    // was registered would fail for the wrong reason.
    ArmatureDataManager::shared().clear();
    EXPECT_FALSE(ArmatureDataManager::shared().addArmatureText(text, "bad.ExportJson"));
    EXPECT_EQ(ArmatureDataManager::shared().find("witch"), nullptr);
    // Demands exactly one line under "armature", so registering the intact sample in SetUp must
    // have logged nothing there.
    expectOneRefusal("armature", "bad.ExportJson", GetParam().problem);
}

// Each row replaces the first occurrence of its second text by the third and expects the fourth
// within the log line. The second text must occur in the sample, or damaged() fails the test, so a
// change to the sample can call for a change here. The frame rows sit on the limits: the movement
// has 10 frames, so a key at 10 is accepted and one at 11 is out of range, while a second key at 0
// does not come after the first. Names must stay distinct once CaseName has turned spaces into
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArmature,
    ::testing::Values(
        BadArmature{"truncated", "\"movements\"", "", "line"},
        BadArmature{"not json", "{", "<", "unexpected character"},
        BadArmature{"wrong format", "witchparty-armature", "other", "format must be"},
        BadArmature{"future version", "\"version\": 1", "\"version\": 2", "unsupported version 2"},
        BadArmature{"unknown field", "\"frameRate\": 10", "\"frameRate\": 10, \"speed\": 2", "unknown field \"speed\""},
        BadArmature{"missing parent", "\"parent\": \"body\"", "\"parent\": \"tail\"", "parent \"tail\""},
        BadArmature{"duplicate bone", "\"name\": \"hidden\"", "\"name\": \"body\"", "a second bone"},
        BadArmature{"display out of range", "\"display\": 1", "\"display\": 7", "display 7 is out of range"},
        BadArmature{"frames out of order", "\"frame\": 10, \"x\": 20", "\"frame\": 0, \"x\": 20", "does not come after"},
        BadArmature{"frame after the end", "\"frame\": 10, \"x\": 20", "\"frame\": 11, \"x\": 20", "out of range"},
        BadArmature{"track of no bone", "\"Layer1\": [", "\"tail\": [", "not a bone"},
        BadArmature{"huge scale", "\"rotation\": 90", "\"scaleX\": 1e30", "scaleX"},
        BadArmature{"duplicate key", "\"z\": 0,", "\"z\": 0, \"z\": 1,", "given twice"},
        BadArmature{"unknown easing", "\"step\"", "\"bouncy\"", "unknown easing \"bouncy\""},
        BadArmature{"deep nesting", "\"bones\": [", "\"bones\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "nested deeper"}),
    engine::test::CaseName());

} // namespace
