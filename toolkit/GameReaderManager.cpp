/*
 * Loads a layout and fits it to the window in two steps, scale first and then position, because
 * the placement arithmetic reads the scale just set. The lookups below find children in the tree
 * that results and hand null through.
 */
#include "toolkit/GameReaderManager.h"

#include <cstring>

#include "engine/core/Stage.h"
#include "engine/layout/LayoutBuilder.h"
#include "toolkit/GameOther.h"

using namespace engine;

Node* GameReaderManager::getNodeReaderFile(const char* file, const char* position, int mode) {
    // A null file name gives a null root, and a null root skips the fitting, which uses it
    // unchecked.
    Node* root = file ? loadLayoutFile(file) : nullptr;
    if (root) fitToWindow(root, position, mode);
    return root;
}

void GameReaderManager::fitToWindow(Node* root, const char* position, int mode) {
    switch (mode) {
    case 0: root->setScale(GameOther::getWindowSmallScale()); break;
    case 1: root->setScale(GameOther::getWindowBigScale()); break;
    case 2: root->setScale(GameOther::getWindowWidthScale()); break;
    case 3: root->setScale(GameOther::getWindowHeightScale()); break;
    case 4: root->setScale(GameOther::getWindowWidthScale(), GameOther::getWindowHeightScale()); break;
    default: break;
    }
    const Size w = Stage::shared().windowSize();
    // Read back from the root, so an unlisted mode places the layout with the file's own scale.
    const float sx = root->scaleX(), sy = root->scaleY();
    auto is = [position](const char* keyword) { return position && std::strcmp(position, keyword) == 0; };
    if (is("center")) {
        root->setAnchorPoint({0.5f, 0.5f});
        root->setPosition(w.width * 0.5f, w.height * 0.5f);
    } else if (is("bottom")) {
        root->setAnchorPoint({0.5f, 0.5f});
        // Half of the 768 canvas height, scaled, puts the canvas's lower edge at 0.
        root->setPosition(w.width * 0.5f, sy * 384);
    } else if (is("bottom_left")) {
        root->setPosition(0, 0);
    } else if (is("right_center")) {
        // In a 1280 x 720 window mode 3 scales by 0.9375, so x is 1280 - 960 = 320 and y is 0.
        root->setPosition(w.width - sx * 1024, (w.height - sy * 768) * 0.5f);
    } else if (is("left_center")) {
        root->setPosition(0, (w.height - sy * 768) * 0.5f);
    }
}

Node* GameReaderManager::getNodeFromParent(Node* parent, const char* name) {
    return parent && name ? parent->childByName(name) : nullptr;
}

Sprite* GameReaderManager::getSpriteFromParent(Node* parent, const char* name) {
    // The cast turns a missing child, like one of another type, into null.
    return dynamic_cast<Sprite*>(getNodeFromParent(parent, name));
}
