#pragma once
// The navigation the shell installs at start-up: each way to a screen is
// that screen's own factory, and the new scene replaces the running one.

#include "toolkit/Navigation.h"

class ScreenNavigation : public Navigation {
public:
    void toTitle() override;                // StartScene::createScene(true)
    void toStreet() override;               // SelectScene::createScene()
    void toRoom(HouseIndex index) override; // GameScene::createScene(index)
    void prepareRoom(HouseIndex index) override; // preloads what roomPictures(index) names
    void prepareTitle() override;                // preloads StartScene::pages()
};
