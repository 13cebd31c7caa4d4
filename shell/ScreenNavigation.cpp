/*
 * Turns each navigation request into either a scene change or a picture preload. The calls that
 * change the screen build the new scene first and then hand it to the stage; those that prepare
 * one only pass file names to the texture cache. Neither kind checks whether the other was called.
 */
#include "shell/ScreenNavigation.h"

#include "assets/pictures/names.h"
#include "engine/core/Stage.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/TextureCache.h"
#include "rooms/RoomFactory.h"
#include "shell/GameScene.h"
#include "shell/SelectScene.h"
#include "shell/StartScene.h"

using engine::Stage;

void ScreenNavigation::toTitle() { Stage::shared().replaceScene(StartScene::createScene(true)); }

void ScreenNavigation::toStreet() { Stage::shared().replaceScene(SelectScene::createScene()); }

void ScreenNavigation::toRoom(HouseIndex index) { Stage::shared().replaceScene(GameScene::createScene(index)); }

void ScreenNavigation::prepareTitle() { engine::TextureCache::shared().preload(StartScene::pages()); }

void ScreenNavigation::prepareRoom(HouseIndex index) {
    const RoomPictures pictures = roomPictures(index);
    std::vector<std::string> files(pictures.files.begin(), pictures.files.end());
    files.emplace_back(assets::kLoadingPicture); // shown on the way in
    // The cache is given files, so an atlas name is first replaced by its pages.
    for (const char* atlas : pictures.atlases) {
        for (std::string& page : engine::Pictures::shared().pagesOfAtlas(atlas)) files.push_back(std::move(page));
    }
    engine::TextureCache::shared().preload(files);
}
