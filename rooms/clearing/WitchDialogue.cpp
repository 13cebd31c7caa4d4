// The witch's dialogue: three opening lines that tell what to do, one
// closing line once the yard is clean, a skip button on both, and her
// talking while she talks.

#include <string_view>

#include "assets/clearing/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

constexpr double kFade = 0.5;
constexpr double kHold = 2.5;
// The witch's movements by index.
constexpr int kIdle = 5;

// A line of the dialogue at the middle of its box.
Sprite* addLine(Node* box, const char* picture, std::uint8_t opacity) {
    Sprite* line = Sprite::create(picture);
    line->setPosition(box->contentSize().width * 0.5f, box->contentSize().height * 0.5f);
    line->setOpacity(opacity);
    box->addChild(line);
    return line;
}

} // namespace

Sprite* Room_Clearing::dialogueBoxAtWitch() {
    const float witchY = babyArmature ? babyArmature->position().y : yard::kWitchTalkY;
    const float witchHeight = babyArmature ? babyArmature->contentSize().height : 0;
    Sprite* box = Sprite::create(assets::kYardDialogueBox);
    box->setPosition(_node->position().x / _node->scaleX(), witchY - witchHeight * 0.5f + 100);
    box->setOpacity(0);
    _node->addChild(box);
    dialogueBox = box;

    Sprite* skip = Sprite::create(assets::kYardSkipButton);
    const Size b = box->contentSize(), s = skip->contentSize();
    skip->setPosition(b.width - s.width * 0.5f + 20, s.height * 0.5f);
    skip->setOpacity(0);
    box->addChild(skip);
    skip->runAction(FadeIn::create(kFade));
    skipButton = skip;
    return box;
}

void Room_Clearing::openingDialogue() {
    Sprite* box = dialogueBoxAtWitch();
    box->runAction(Sequence::create(
        {FadeIn::create(kFade), CallFunc::create([this](Node* shown) { openingLine(shown, 0); })}));
}

void Room_Clearing::openingLine(Node* box, std::size_t index) {
    // The first line shows at once, the others fade in; each holds and gives
    // way to the next, and the last one ends the dialogue.
    const bool first = index == 0;
    const bool last = index + 1 == assets::kYardOpeningLines.size();
    Sprite* line = addLine(box, assets::kYardOpeningLines[index], first ? 255 : 0);
    std::vector<Action*> steps;
    if (!first) steps.push_back(FadeIn::create(kFade));
    steps.push_back(Delay::create(kHold));
    if (last) {
        steps.push_back(CallFunc::create([this] { endDialogue(false, true); }));
    } else {
        steps.push_back(FadeOut::create(kFade));
        steps.push_back(CallFunc::create([this, box, index] { openingLine(box, index + 1); }));
    }
    line->runAction(Sequence::create(steps));
}

void Room_Clearing::closingDialogue() {
    witchComesIn();
    Sprite* box = dialogueBoxAtWitch();
    box->runAction(Sequence::create({FadeIn::create(kFade), CallFunc::create([this](Node* shown) {
        addLine(shown, assets::kYardClosingLine, 255)
            ->runAction(Sequence::create(
                {Delay::create(kHold), CallFunc::create([this] { endDialogue(false, false); })}));
    })}));
}

void Room_Clearing::endDialogue(bool skipped, bool starAfter) {
    if (Armature* witch = babyArmature) {
        witch->stopAllActions();
        witch->animation().resume(); // in case she was still fading in
        witch->runAction(FadeOut::create(kFade));
    }
    Sprite* box = dialogueBox.get();
    if (!box) return;
    for (Node* part : box->children()) {
        if (skipped) part->stopAllActions(); // no later line shows
        part->runAction(FadeOut::create(kFade));
    }
    box->stopAllActions();
    box->runAction(Sequence::create({FadeOut::create(kFade), CallFunc::create([this, skipped, starAfter](Node* done) {
                                         if (skipped) {
                                             done->removeFromParent();
                                             dialogueBox = nullptr;
                                             skipButton = nullptr;
                                         }
                                         talking = false;
                                         if (starAfter) setQuestJindutiaoEffect();
                                         waitToHintNextMess();
                                     })}));
}

bool Room_Clearing::duihuaTouchBegan(Touch* touch) {
    if (skipButton && GameOther::getIsClickNode(skipButton.get(), touch->location())) endDialogue(true, true);
    return true;
}

void Room_Clearing::onBabyAnimationEvent(Armature* witch, MovementEventType type, const std::string& movementName) {
    if (type != MovementEventType::Complete || !witch) return;
    if (!talking) {
        witch->animation().playWithIndex(kIdle);
        return;
    }
    // She talks in a loop: a gesture, talking, talking with her hand, a gesture...
    const std::string_view name = movementName;
    if (name.find("dongzuo1") != std::string_view::npos) {
        witch->animation().playWithIndex(2);
    } else if (name.find("shuohua1") != std::string_view::npos) {
        witch->animation().playWithIndex(4);
    } else if (name.find("shuohua2") != std::string_view::npos) {
        witch->animation().playWithIndex(1);
    }
}
