// The witch's spell at the end of each task, and what its end does: the
// task is counted, the yard moves on, the task cannot start again.

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"

using namespace engine;

void Room_Clearing::setMofabang(int value) {
    // Until the witch's spells and their reveals are built, a spell only
    // counts its task and moves the yard on, as its end does.
    _funcIndex = value;
    mofabangEffectDone();
}

void Room_Clearing::setPintuOK() { setMofabang(yard::kFurnitureSpell); }

void Room_Clearing::mofabangEffectDone() {
    ++tasksDone;
    updateQuestJindutiao();
    switch (_funcIndex) {
    case yard::kFurnitureSpell:
        _funcIndex = yard::kDirtTask;
        doneFlags |= yard::kFurnitureDone;
        runAction(Sequence::create({Delay::create(1), CallFunc::create([this] { zangdongxiStartFunc(); })}));
        break;
    case yard::kLampSpell:
        _funcIndex = yard::kIdle;
        doneFlags |= yard::kLampDone;
        break;
    case yard::kLeavesSpell:
        _funcIndex = yard::kIdle;
        doneFlags |= yard::kLeavesDone;
        break;
    case yard::kTrashSpell:
        _funcIndex = yard::kIdle;
        doneFlags |= yard::kTrashDone;
        break;
    case yard::kDirtSpell: _funcIndex = yard::kIdle; break;
    case yard::kMudSpell:
        _funcIndex = yard::kIdle;
        doneFlags |= yard::kMudDone;
        break;
    default: return;
    }
    setClickTargetNode(nullptr);
    onEndCallBackManural();
}
