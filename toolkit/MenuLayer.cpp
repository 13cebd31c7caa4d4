/*
 * Builds the corner menu's sprites and turns presses into actions. menuButton is the one way in:
 * its first call builds the toggle and the back button, later calls fold, unfold or test the press
 * against the buttons. The sprites sit in class-level pointers, and a non-null homeMenuSprite is
 * what marks the menu as unfolded, so fold and unfold change the five column pointers together.
 * Scene changes go through Navigation and are skipped while none is installed.
 */
#include "toolkit/MenuLayer.h"

#include "assets/sounds/names.h"
#include "assets/toolkit/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Stage.h"
#include "engine/graphics/Pictures.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/Navigation.h"
#include "toolkit/PrintScreen.h"
#include "toolkit/Progress.h"

using namespace engine;

Sprite* MenuLayer::XMenuSprite = nullptr;
Sprite* MenuLayer::_XMenuSprite = nullptr;
Sprite* MenuLayer::backMenuSprite = nullptr;
Sprite* MenuLayer::homeMenuSprite = nullptr;
Sprite* MenuLayer::soundMenuSprite = nullptr;
Sprite* MenuLayer::refreshMenuSprite = nullptr;
Sprite* MenuLayer::photoMenuSprite = nullptr;
Sprite* MenuLayer::starMenuSprite = nullptr;
Sprite* MenuLayer::noSoundMenuSprite = nullptr;
Sprite* MenuLayer::funcMenuSprite = nullptr;

namespace {


void play(const char* file) { GameSoundManager::getInstance()->playEffect(file); }

Navigation* navigation() { return Navigation::installed(); }

// Leaving a room never leaves the game silent: undo the piano's pause.
void resumeMusicPausedByThePiano() {
    // Music silenced for another reason stays as it is; clearing the flag makes a second call do
    // nothing.
    if (!progress::Room_Arranging::isPauseMusic) return;
    progress::Room_Arranging::isPauseMusic = false;
    GameSoundManager::getInstance()->resumeSound();
}

} // namespace

MenuLayer::MenuLayer() : window_(Stage::shared().windowSize()) {
    setClassName("MenuLayer");
    // XMenuSprite must be null here, because menuButton builds the corner buttons only while it
    // is.
    resetReferences();
}

MenuLayer::~MenuLayer() {
    // The references are class-level; never leave them pointing at a dead menu.
    if (backMenuSprite && backMenuSprite->parent() == this) resetReferences();
}

MenuLayer* MenuLayer::create() { return autoreleased(new MenuLayer()); }

void MenuLayer::resetReferences() {
    XMenuSprite = _XMenuSprite = backMenuSprite = homeMenuSprite = soundMenuSprite = nullptr;
    refreshMenuSprite = photoMenuSprite = starMenuSprite = noSoundMenuSprite = funcMenuSprite = nullptr;
}

Sprite* MenuLayer::addButton(const char* picture, Vec2 at) {
    Sprite* s = Sprite::create(picture);
    s->setPosition(at);
    s->setScale(GameOther::getWindowSmallScale());
    addChild(s);
    return s;
}

// The order of the tests matters: a fold request on a folded menu falls through and is treated as
// a press.
bool MenuLayer::menuButton(Touch* touch, bool foldIt, bool hideToggle) {
    if (busy_) return false;
    if (foldIt && isUnfolded()) {
        fold();
        return true;
    }
    const Vec2 at = touch ? touch->location() : Vec2{};
    // A press that hits none of the column falls through, so the toggle can still fold the menu.
    if (XMenuSprite && isUnfolded() && touch && pressUnfolded(at)) return true;
    // The building call is used up by building: a touch passed with it is not tested against the
    // new buttons.
    if (!XMenuSprite) {
        buildCornerButtons(hideToggle);
        return true;
    }
    if (!touch) return false;
    if (GameOther::getIsClickNode(XMenuSprite, at) || GameOther::getIsClickNode(_XMenuSprite, at)) {
        if (isUnfolded()) {
            play(assets::kButtonEffect);
            fold();
        } else {
            unfold();
        }
        return true;
    }
    // Serves the folded menu; while unfolded, pressUnfolded has already tested the back button.
    if (GameOther::getIsClickNode(backMenuSprite, at)) {
        backAction();
        return true;
    }
    return false;
}

// Needs the unfolded menu, where all five column pointers are set. The first hit wins where
// buttons still overlap on their way out.
bool MenuLayer::pressUnfolded(Vec2 at) {
    if (GameOther::getIsClickNode(homeMenuSprite, at)) {
        play(assets::kButtonEffect);
        if (navigation()) navigation()->toTitle();
        GameSoundManager::getInstance()->stopAllEffect();
    } else if (GameOther::getIsClickNode(soundMenuSprite, at)) {
        play(assets::kButtonEffect);
        switchSound();
    } else if (GameOther::getIsClickNode(refreshMenuSprite, at)) {
        GameSoundManager::getInstance()->stopAllAllEffect();
        play(assets::kButtonEffect);
        resumeMusicPausedByThePiano();
        // Refreshing means going to the index already showing: the scene is replaced by a newly
        // built room, not reset in place.
        if (navigation()) navigation()->toRoom(progress::GameScene::_houseIndex);
        GameSoundManager::getInstance()->stopAllEffect();
    } else if (GameOther::getIsClickNode(photoMenuSprite, at)) {
        play(assets::kPhotoEffect);
        PrintScreen::openIn(this);
    } else if (GameOther::getIsClickNode(starMenuSprite, at)) {
        play(assets::kButtonEffect);
    } else if (GameOther::getIsClickNode(backMenuSprite, at)) {
        backAction();
    } else {
        return false;
    }
    return true;
}

void MenuLayer::switchSound() {
    AudioEngine& audio = AudioEngine::shared();
    const char* picture = nullptr;
    // isSound still holds the state before the press, so true means mute now; it flips only after
    // the volumes and picture are chosen.
    if (progress::StartScene::isSound) {
        audio.setMusicVolume(0);
        audio.setEffectsVolume(0);
        picture = assets::kMenuSoundOff;
    } else {
        audio.setMusicVolume(1);
        audio.setEffectsVolume(1);
        picture = assets::kMenuSoundOn;
    }
    progress::StartScene::isSound = !progress::StartScene::isSound;
    // Read before the removal, which may destroy the old sprite.
    const Vec2 at = soundMenuSprite->position();
    soundMenuSprite->removeFromParent();
    soundMenuSprite = addButton(picture, at);
}

void MenuLayer::buildCornerButtons(bool hideToggle) {
    const float small = GameOther::getWindowSmallScale();
    Sprite* toggle = Sprite::create(assets::kMenuToggle);
    const float xw = toggle->contentSize().width, xh = toggle->contentSize().height;
    // The margin above is 20 scaled units, the one at the side 10 unscaled. With a window height
    // of 768, a picture 100 high and a scale of 0.5, y is 768 - 70 * 0.5 = 733, so the top edge is
    // at 758.
    const float y = window_.height - (xh * 0.5f + 20) * small;
    toggle->setPosition(xw * 0.5f * small + 10, y);
    toggle->setScale(small);
    toggle->setVisible(!hideToggle);
    addChild(toggle);
    XMenuSprite = toggle;
    // The menu bar, the guiding hands and the photo frame (one atlas page)
    // show in every room, and the street between two rooms shows none of
    // them: they stay for the run, so entering a room never reads them again.
    if (toggle->texture()) Pictures::shared().keep({assets::kMenuToggle});
    Sprite* open = Sprite::create(assets::kMenuToggleOpen);
    // Uses its own width, so its left edge lies at 10 like the toggle's even if the pictures
    // differ in width.
    open->setPosition(open->contentSize().width * 0.5f * small + 10, y);
    open->setScale(small);
    open->setVisible(false);
    addChild(open);
    _XMenuSprite = open;
    backMenuSprite = addButton(assets::kMenuBack, {window_.width - xw * 0.5f * small - 10, y});
}

void MenuLayer::backAction() {
    // Set first and not cleared again, so a second tap while the scene changes cannot ask for the
    // street twice.
    busy_ = true;
    GameSoundManager::getInstance()->stopAllAllEffect();
    GameSoundManager::getInstance()->stopAllEffect();
    GameOther::arrowRemoveFunc();
    // Played after the stops above, which would otherwise cut the click.
    play(assets::kButtonEffect);
    resumeMusicPausedByThePiano();
    if (navigation()) navigation()->toStreet();
}

// Call only while unfolded: the star is used without a null test.
void MenuLayer::fold() {
    XMenuSprite->setVisible(true);
    _XMenuSprite->setVisible(false);
    const Vec2 home = XMenuSprite->position();
    for (Sprite* b : {homeMenuSprite, soundMenuSprite, refreshMenuSprite, photoMenuSprite}) {
        if (b) b->runAction(MoveTo::create(0.2, home));
    }
    // The five buttons go together once the star (last) has flown home.
    std::vector<Ptr<Sprite>> buttons{homeMenuSprite, soundMenuSprite, refreshMenuSprite, photoMenuSprite, starMenuSprite};
    // The callback owns a copy of the list, so the sprites stay alive until it removes them
    // although the class pointers are cleared below.
    starMenuSprite->runAction(Sequence::create({MoveTo::create(0.2, home), CallFunc::create([buttons] {
                                                    for (const auto& b : buttons) {
                                                        if (b) b->removeFromParent();
                                                    }
                                                })}));
    // Cleared at once, not after the flight: the menu counts as folded immediately, and a quick
    // unfold creates a fresh set that the pending callback does not touch.
    homeMenuSprite = soundMenuSprite = refreshMenuSprite = photoMenuSprite = starMenuSprite = nullptr;
}

void MenuLayer::unfold() {
    play(assets::kButtonEffect);
    if (navigation()) navigation()->prepareTitle(); // the home button flies out
    const float small = GameOther::getWindowSmallScale();
    XMenuSprite->setVisible(false);
    _XMenuSprite->setVisible(true);
    // The chain ends at the scale the toggle was built with, ready for fold to show it again.
    XMenuSprite->runAction(
        Sequence::create({ScaleBy::create(0.2, 0.1f), ScaleTo::create(0.2, -0.1f), ScaleTo::create(0.2, small)}));
    const Vec2 at = XMenuSprite->position();
    const float xw = XMenuSprite->contentSize().width, xh = XMenuSprite->contentSize().height;
    // One button height plus a gap of 10: a picture 100 high at scale 0.5 gives 60, so the column
    // sits 60, 120, 180 and 240 below the toggle.
    const float step = xh * small + 10;
    auto flyOut = [&](const char* picture, Vec2 by) {
        Sprite* b = addButton(picture, at);
        b->runAction(EaseElasticOut::create(MoveBy::create(1, by), 0.2f));
        return b;
    };
    homeMenuSprite = flyOut(assets::kMenuHome, {xw * small + 10, 0});
    soundMenuSprite = flyOut(progress::StartScene::isSound ? assets::kMenuSoundOn : assets::kMenuSoundOff, {0, -step});
    refreshMenuSprite = flyOut(assets::kMenuRefresh, {0, -2 * step});
    photoMenuSprite = flyOut(assets::kMenuPhoto, {0, -3 * step});
    starMenuSprite = flyOut(assets::kMenuStar, {0, -4 * step});
    // Hidden but still needed: its flight in fold triggers the removal of the whole column.
    starMenuSprite->setVisible(false);
}
