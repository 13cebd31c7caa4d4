// The party's piano: a tune with the music paused meanwhile, notes rising
// from the keys, and the guests that wished for music give way to their pets.

#include "assets/arranging/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/particles/ParticleSystem.h"
#include "rooms/arranging/Room_Arranging.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

constexpr double kBusySeconds = 3;
constexpr double kTuneSeconds = 4.68; // the music waits for the tune to end

} // namespace

void Room_Arranging::toolsFuncAudio() {
    if (pianoBusy_) return;
    pianoBusy_ = true;
    auto* sound = GameSoundManager::getInstance();
    sound->playEffect(assets::kPianoEffect);
    sound->pauseSound();
    isPauseMusic = true;
    runAction(Sequence::create({Delay::create(kTuneSeconds), CallFunc::create([] {
                                    isPauseMusic = false;
                                    GameSoundManager::getInstance()->resumeSound();
                                })}));
    Node* piano = _categoryBar ? _categoryBar->childByName(assets::kPartyPianoNode) : nullptr;
    if (piano) {
        if (ParticleSystem* notes = ParticleSystem::create(GameOther::getPlatformPlist(assets::kPartyMusicNotes))) {
            notes->setAutoRemoveOnFinish(true);
            notes->setPosition(piano->position().x, piano->position().y + piano->contentSize().height * 0.5f - 20);
            _categoryBar->addChild(notes);
        }
    }
    runAction(Sequence::create({Delay::create(kBusySeconds), CallFunc::create([this] { pianoBusy_ = false; })}));
    for (party::PartyGuest& g : guests_) {
        if (g.heardMusic()) partyHintsDone_ = true; // the child knows how to meet a wish now
    }
}
