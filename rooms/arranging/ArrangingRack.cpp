// The side rack: it slides in from the left with a group's item list and
// slides out again when its cross is touched.

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "framework/ListMediator.h"
#include "assets/arranging/names.h"
#include "rooms/arranging/Room_Arranging.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

constexpr double kSlideSeconds = 1;

} // namespace

void Room_Arranging::jiaziMoveIn() {
    if (!_rack || _rack->actionByTag(kRackActionTag)) return;
    const float half = _rack->contentSize().width * 0.5f;
    GameOther::removeHandFunc(this);
    // Plays the new list's slide once it is in view.
    auto attract = [this] {
        if (!_attractPending) return;
        _attractPending = false;
        if (ListMediator* list = rackList()) list->runEndSlideStart();
    };
    Action* slide = nullptr;
    if (_rackIn) {
        slide = CallFunc::create([this, attract] {
            if (!_attractPending) return;
            _dragDisabled = true; // the entries move under the finger for a moment
            runAction(Sequence::create({Delay::create(0.5), CallFunc::create([this] { _dragDisabled = false; })}));
            attract();
        });
    } else {
        _rack->setVisible(true);
        _rackIn = true;
        std::vector<Action*> steps = {MoveBy::create(kSlideSeconds, {half, 0}), CallFunc::create(attract)};
        if (_guideActive) {
            steps.push_back(Delay::create(1));
            steps.push_back(CallFunc::create([this] {
                if (_guideActive) GameOther::handFunc(this, _roomArea, guideCup());
            }));
        }
        slide = Sequence::create(steps);
    }
    slide->setTag(kRackActionTag);
    _rack->runAction(slide);
}

void Room_Arranging::jiaziMoveOut() {
    // Only a rack that is in (or coming in) goes out: a second touch on the
    // cross while it slides out would carry it off for good.
    if (!_rack || !_rackIn) return;
    GameOther::removeHandFunc(this);
    _rackIn = false;
    const float half = _rack->contentSize().width * 0.5f;
    Action* slide = Sequence::create({MoveBy::create(kSlideSeconds, {-half, 0}), CallFunc::create([this] {
                                          if (Node* area = listArea(_rack)) {
                                              if (Node* list = area->childByTag(kListTag)) list->removeFromParent();
                                          }
                                          _rack->setVisible(false);
                                          touchEnd();
                                          _rackClosed = true;
                                      })});
    slide->setTag(kRackActionTag);
    _rack->runAction(slide);
}
