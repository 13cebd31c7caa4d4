/*
 * Shows the photo frame over a room: a picture from the print-screen manager with buttons that
 * close the frame, save the picture or mail it. openIn raises the holder above its siblings and
 * adds the frame to it; entering builds the contents and hides the banner, and leaving brings the
 * banner back. Closing has to go through close(), which restores the holder's order.
 */
#include "toolkit/PrintScreen.h"

#include <algorithm>

#include "assets/toolkit/names.h"
#include "engine/core/Stage.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/PrintScreenManager.h"

using namespace engine;

PrintScreen* PrintScreen::create() {
    auto* frame = autoreleased(new PrintScreen());
    frame->setClassName("PrintScreen");
    return frame;
}

PrintScreen* PrintScreen::openIn(Node* holder) {
    PrintScreen* frame = create();
    // Without a holder the frame is returned unattached, and nothing has been raised.
    if (!holder) return frame;
    frame->holderZ_ = holder->localZOrder();
    if (Node* room = holder->parent()) {
        // With the holder at 5 and siblings at 3 and 9, the holder moves to 9, and close() puts it
        // back to 5.
        int front = frame->holderZ_;
        for (const Node* sibling : room->children()) front = std::max(front, sibling->localZOrder());
        holder->setLocalZOrder(front); // last among the front-most: drawn over all of them
    }
    holder->addChild(frame);
    return frame;
}

void PrintScreen::close() {
    // The parent must be asked before the removal, which cuts the link to it.
    if (Node* holder = parent()) holder->setLocalZOrder(holderZ_);
    removeFromParent();
}

void PrintScreen::onEnter() {
    ADManager::hideBanner();
    buildFrame();
    GameMediator::onEnter();
}

void PrintScreen::onExit() {
    ADManager::showBanner();
    ADManager::showCBInterstial();
    GameMediator::onExit();
}

void PrintScreen::buildFrame() {
    // The close button doubles as the mark that the frame is built, so entering again adds nothing
    // twice.
    if (close_) return; // built once, on the first entry
    const Size w = Stage::shared().windowSize();
    auto add = [this](const char* picture, Vec2 anchor, Vec2 at) {
        Sprite* s = Sprite::create(picture);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        addChild(s);
        return s;
    };
    Sprite* bg = add(assets::kPhotoBackground, {0.5f, 0.5f}, {w.width * 0.5f, w.height * 0.5f});
    const Size bgSize = bg->contentSize();
    // The background's stretch also scales the margins: a 1280 window over a picture 1024 wide
    // gives 1.25, so a margin of 60 becomes 75. A picture without width falls back to 1 instead of
    // dividing by zero.
    const float sx = bgSize.width > 0 ? w.width / bgSize.width : 1;
    const float sy = bgSize.height > 0 ? w.height / bgSize.height : 1;
    bg->setScale(sx, sy);
    Sprite* panel = add(assets::kPhotoPanel, {0.5f, 0.5f}, {w.width * 0.5f, w.height * 0.5f});
    panel->setScale(w.width - 60 * sx, w.height - 60 * sy);
    // With no picture to show, the frame still opens with its buttons.
    if (RenderTexture* photo = PrintScreenManager::getInstance()->printScreen()) {
        photo->setScale(0.85f);
        photo->setPosition(w.width * 0.5f, w.height * 0.5f + 25 * sy);
        photo->removeFromParent(); // the picture is reused from one photo frame to the next
        addChild(photo);
    }
    close_ = add(assets::kPhotoClose, {0.5f, 0.5f}, {w.width - 30 * sx, w.height - 30 * sy});
    email_ = add(assets::kPhotoEmail, {0, 0}, {60 * sx, 45 * sy});
    share_ = add(assets::kPhotoShare, {0.5f, 0}, {w.width * 0.5f, 45 * sy});
    share_->setVisible(false);
    photos_ = add(assets::kPhotoSave, {1, 0}, {w.width - 60 * sx, 45 * sy});
}

bool PrintScreen::onTouchBegan(Touch* touch) {
    const Vec2 at = touch->location();
    if (GameOther::getIsClickNode(close_, at)) {
        // Closing may destroy the frame, so nothing after this reads a member.
        close();
    } else if (GameOther::getIsClickNode(share_, at)) {
        PrintScreenManager::getInstance()->sharePrintScreen();
    } else if (GameOther::getIsClickNode(photos_, at)) {
        PrintScreenManager::getInstance()->savePrintScreen();
    } else if (GameOther::getIsClickNode(email_, at)) {
        PrintScreenManager::getInstance()->sendEmailPrintScreen();
    }
    // True even when no button was hit.
    return true;
}
