#pragma once
// The party room on the headless game with its built assets: opening it in
// either mode, and a finger that pulls entries out of its lists, taps its
// decorations and drops variants on them.

#include <string>

#include "../../support/GameRun.h"
#include "engine/ui/TableView.h"
#include "framework/GameData.h"
#include "framework/GameListIconMediator.h"
#include "framework/ListMediator.h"
#include "rooms/arranging/Room_Arranging.h"
#include "shell/GameScene.h"

namespace support {

class ArrangingRoom : public GameRun {
protected:
    void TearDown() override {
        auto* data = GameData::getInstance();
        data->listBadges.clear();
        data->listIcons.clear();
        data->tableclothUnlocked.assign(GameData::kUnlockSlots, false);
        data->chairUnlocked.assign(GameData::kUnlockSlots, false);
        data->treeUnlocked.assign(GameData::kUnlockSlots, false);
        GameRun::TearDown();
    }

    // Opens the room as the room host builds it, and lets its lists settle.
    // The room before it leaves first, as it does on the way through the street.
    Room_Arranging* open(HouseIndex house) {
        engine::Stage::shared().replaceScene(engine::Scene::create());
        app_->step();
        engine::Stage::shared().replaceScene(GameScene::createScene(house));
        app_->step(frames(1.2));
        room_ = dynamic_cast<Room_Arranging*>(GameScene::gameMediator);
        return room_;
    }

    // A point high on a node's picture: a chair's back stands clear of the
    // cups (on the heart, below the notch between its lobes).
    static engine::Vec2 topOf(engine::Node* n) {
        return n->convertToWorldSpace({n->contentSize().width * 0.5f, n->contentSize().height * 0.75f});
    }

    engine::Node* group(const char* name) {
        for (const DecorationGroup& g : decorationGroups()) {
            if (std::string(g.name) == name) return room_->groupNode(g);
        }
        return nullptr;
    }
    engine::Node* decoration(const char* groupName, int tag) {
        engine::Node* g = group(groupName);
        return g ? g->childByTag(tag) : nullptr;
    }

    // The entry of a list showing `picture`, scrolled into view; null if none.
    GameListIconMediator* entry(ListMediator* list, const std::string& picture) {
        if (!list) return nullptr;
        const auto& entries = list->entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::Sprite* p = entries[i]->picture();
            if (!p || p->name() != picture) continue;
            showCell(list, i);
            return dynamic_cast<GameListIconMediator*>(entries[i].get());
        }
        return nullptr;
    }
    void showCell(ListMediator* list, std::size_t index) {
        engine::TableView* table = list->tableView();
        const engine::Vec2 cell = table->cellPosition(index);
        const engine::Vec2 lo = table->minContainerOffset();
        engine::Vec2 offset = table->direction() == engine::ScrollView::Direction::Horizontal
                                  ? engine::Vec2{std::max(lo.x, std::min(0.0f, -cell.x)), 0}
                                  : engine::Vec2{0, std::max(lo.y, std::min(0.0f, -cell.y))};
        table->setContentOffset(offset);
        app_->step();
    }

    // Pulls the entry out of its strip (across the strip's direction) and
    // lets it go at `to`.
    void dragOut(GameListIconMediator* icon, engine::Vec2 to, bool vertical) {
        ASSERT_NE(icon, nullptr);
        const engine::Vec2 from = icon->picture()->worldPosition();
        app_->touchDown(from);
        app_->step();
        app_->touchMove(from + (vertical ? engine::Vec2{20, 0} : engine::Vec2{0, 20}));
        app_->step();
        app_->touchMove(to);
        app_->step();
        app_->touchUp(to);
        app_->step();
    }
    void placeCategory(const DecorationGroup& g, int spot) {
        dragOut(entry(room_->stripList(), g.stripPicture), middleOf(room_->groupNode(g)->childByTag(spot)), false);
        app_->step(frames(0.3));
    }
    // Places every category on its first spot, and waits for the room to settle.
    void placeAll() {
        for (const DecorationGroup& g : decorationGroups()) placeCategory(g, g.spots.front());
        app_->step(frames(1.2));
    }
    // Drags variant n (from 1) of the rack's list onto `target`.
    void dropVariant(int n, engine::Node* target) { dropVariantAt(n, middleOf(target)); }
    void dropVariantAt(int n, engine::Vec2 at) {
        ASSERT_NE(room_->rackList(), nullptr);
        ASSERT_GE(room_->rackList()->entries().size(), static_cast<std::size_t>(n));
        engine::Sprite* picture = room_->rackList()->entries()[static_cast<std::size_t>(n - 1)]->picture();
        dragOut(entry(room_->rackList(), picture->name()), at, true);
        app_->step(frames(0.4));
    }
    // The guided step: the coffee cup's rack, and a variant on that cup.
    void finishGuide() {
        tap(middleOf(decoration("cafeibei", 665)));
        app_->step(frames(2.2));
        dropVariant(2, decoration("cafeibei", 665));
        app_->step(frames(0.6));
    }

    Room_Arranging* room_ = nullptr;
};

} // namespace support
