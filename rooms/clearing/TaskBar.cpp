// The task bar beside the back button, counting finished tasks to six with
// a twinkling star until the first task starts; and the end of the yard:
// fireworks, the clean flag, the witch's goodbye.

#include <algorithm>

#include "assets/clearing/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Stage.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/Progress.h"

using namespace engine;

// Must run before the star or the count is used, since both look the bar up by its tag. With a
// layout 1000 wide at scale 1, a bar 200 wide and a back button 80 wide, x is 1000 - 100 - 20 - 80
// = 800.
void Room_Clearing::questJindutiao() {
    Sprite* bar = Sprite::create(assets::kYardTaskBar);
    addChild(bar, 0, yard::kTaskBarTag);
    bar->setScale(_node->scaleX(), _node->scaleY());
    // Without a back button its width counts as 0, and the bar hangs one unscaled bar height below
    // the window's top.
    const Sprite* back = MenuLayer::backMenuSprite;
    const float backWidth = back ? back->contentSize().width * back->scale() : 0;
    const float x = _node->contentSize().width * _node->scaleX() -
                    bar->contentSize().width * _node->scaleX() * 0.5f - 20 - backWidth;
    const float y = back ? back->position().y : Stage::shared().windowSize().height - bar->contentSize().height;
    bar->setPosition(x, y);
    Sprite* count = Sprite::create(assets::kYardTaskCounts[0]);
    // The count shares the bar's tag without a clash, because each is searched for under its own
    // parent: the bar in the room, the count in the bar.
    bar->addChild(count, 0, yard::kTaskBarTag);
    count->setPosition(45, 27);
}

void Room_Clearing::setQuestJindutiaoEffect() {
    Node* bar = childByTag(yard::kTaskBarTag);
    ParticleSystem* star = ParticleSystem::create(GameOther::getPlatformPlist(assets::kTaskBarStar));
    if (!bar || !star) return;
    star->setScale(_node->scaleX(), _node->scaleY());
    addChild(star, 0, yard::kTaskBarStarTag);
    star->setPosition(bar->position());
    // Silent at first, then restarted 0.6 s into each 1.6 s round: at 0.6 s, 2.2 s, 3.8 s and so
    // on.
    star->stopSystem();
    star->runAction(RepeatForever::create(Sequence::create(
        {Delay::create(0.6), CallFunc::create([](Node* s) { static_cast<ParticleSystem*>(s)->resetSystem(); }),
         Delay::create(1)})));
}

void Room_Clearing::delQuestJindutiaoEffect() {
    if (Node* star = childByTag(yard::kTaskBarStarTag)) star->removeFromParent();
}

// Callers must raise tasksDone first: the end of the yard is decided at once, while the picture
// changes a second later from the value tasksDone has by then.
void Room_Clearing::updateQuestJindutiao() {
    runAction(Sequence::create({Delay::create(1), CallFunc::create([this] {
                                    Node* bar = childByTag(yard::kTaskBarTag);
                                    auto* count = bar ? dynamic_cast<Sprite*>(bar->childByTag(yard::kTaskBarTag)) : nullptr;
                                    if (!count) return;
                                    // The clamp keeps the index within 0 to 6, so the table needs
                                    // seven pictures.
                                    const auto shown = static_cast<std::size_t>(std::clamp(tasksDone, 0, yard::kTaskCount));
                                    count->setPicture(assets::kYardTaskCounts[shown]);
                                    yanhuaParticleEffect(count, {0, 0});
                                })}));
    if (tasksDone < yard::kTaskCount) return;
    progress::StartScene::isAllClean = true;
    quanpingYanhua();
    // Set before the one-second delay, so touches go to the dialogue from now on; endDialogue
    // clears it.
    talking = true; // the yard takes no more task touches
    runAction(Sequence::create({Delay::create(1), CallFunc::create([this] { closingDialogue(); })}));
}

// Six bursts, 0.5 s apart, the last at 3 s, so the goodbye begins while they still go off.
void Room_Clearing::quanpingYanhua() {
    // Bursts over the whole window, given as fractions of its size.
    constexpr Vec2 kBursts[] = {{1 / 2.f, 1 / 2.f}, {1 / 4.f, 1 / 4.f}, {4 / 5.f, 4 / 5.f},
                                {1 / 8.f, 2 / 3.f}, {1 / 3.f, 1 / 8.f}, {1 / 2.f, 1 / 2.f}};
    std::vector<Action*> steps;
    for (Vec2 f : kBursts) {
        steps.push_back(Delay::create(0.5));
        steps.push_back(CallFunc::create([f] {
            Node* root = Room_Clearing::_node;
            if (!root) return;
            const Size w = Stage::shared().windowSize();
            // Converted as each burst fires, since the root may still be zooming back: in a 1000
            // by 600 window, {1/4, 1/4} is the window point (250, 150) wherever the root stands.
            yanhuaParticleEffect(root, root->convertToNodeSpace({w.width * f.x, w.height * f.y}));
        }));
    }
    runAction(Sequence::create(steps));
}
