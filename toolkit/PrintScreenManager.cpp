/*
 * Draws the room into an off-screen picture, then hands it to the host in two steps: the file
 * first, the request for what to do with it after a delay. printScreen comes first, because it
 * makes the picture and clears saved_ for the new photo. The three button methods differ only in
 * the mode_ they set, which savePrintScreening turns into a host method name.
 */
#include "toolkit/PrintScreenManager.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/bridge/HostBridge.h"
#include "engine/core/Stage.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/Progress.h"

using namespace engine;

PrintScreenManager* PrintScreenManager::getInstance() {
    static PrintScreenManager* instance = new PrintScreenManager(); // lives for the whole run
    return instance;
}

RenderTexture* PrintScreenManager::printScreen() {
    saved_ = false;
    const Size w = Stage::shared().windowSize();
    // Whole pixels, so that the size can be compared exactly with the texture's: a width of 1024.5
    // counts as 1024.
    const int width = static_cast<int>(w.width), height = static_cast<int>(w.height);
    // Made once and reused; made anew only if the window changed size.
    if (!picture_ || picture_->texture()->width() != width || picture_->texture()->height() != height) {
        picture_ = RenderTexture::create(width, height);
    }
    if (!picture_) return nullptr;
    Layer* room = progress::GameScene::gameMediator;
    picture_->begin();
    if (room) {
        // The photo frame is a child of the menu bar, so neither is on the photo.
        MenuLayer* menu = nullptr;
        for (Node* child : room->children()) {
            if (auto* m = dynamic_cast<MenuLayer*>(child)) menu = m;
        }
        const bool menuShown = menu && menu->isVisible();
        if (menu) menu->setVisible(false);
        picture_->drawTree(room);
        // Puts back what was found, so a menu that was already hidden stays hidden.
        if (menu) menu->setVisible(menuShown);
    }
    picture_->end();
    return picture_.get();
}

void PrintScreenManager::savePrintScreen() {
    mode_ = kSave;
    beginSavePrintScreen();
}

void PrintScreenManager::sharePrintScreen() {
    mode_ = kShare;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    mode_ = kEmail;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    HostBridge& bridge = HostBridge::shared();
    // Another press on the same photo skips the write and only schedules the host call.
    if (!saved_ && picture_ && bridge.hasStaticMethod(kHostHelperClass, "getSDPictures", kStringSignature)) {
        if (auto path = bridge.callStaticString(kHostHelperClass, "getSDPictures")) picture_->writePngAtNextFrame(*path);
    }
    if (Scene* scene = Stage::shared().runningScene()) {
        // The delay gives the write, due at the next frame, time to run before the host is told.
        // Capturing `this` is fine because the instance is never deleted.
        scene->runAction(Sequence::create({Delay::create(0.2), CallFunc::create([this] { savePrintScreening(); })}));
    }
    saved_ = true;
}

void PrintScreenManager::savePrintScreening() {
    const char* method = mode_ == kSave ? "savePrintScreen" : mode_ == kShare ? "sharePrintScreen"
                                                        : mode_ == kEmail ? "sendEmailPrintScreen" : nullptr;
    // mode_ is 0 until the first press, which gives no method and no call.
    if (method) HostBridge::shared().callStaticVoid(kHostHelperClass, method);
}
