#pragma once
// The room host: one layer that builds the room layer of a house index.
// Rooms are never scenes of their own; every visit builds them anew. Its
// `_houseIndex` and `gameMediator` are kept in toolkit/Progress.h.

#include "engine/scene/Layer.h"
#include "toolkit/HouseIndex.h"
#include "toolkit/Progress.h"

class GameScene : public engine::Layer, public progress::GameScene {
public:
    // Stores the index and returns a new scene holding one room host.
    static engine::Scene* createScene(int houseIndex);
    static GameScene* create();

    void onEnter() override;

    ~GameScene() override;

private:
    GameScene() = default;
    bool init() override;
    void initRoomContent();
};
