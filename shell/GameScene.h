#pragma once
// The room host: one layer that builds the room layer of a house index.
// Rooms are never scenes of their own; every visit builds them anew.

#include "engine/scene/Layer.h"
#include "shell/HouseIndex.h"

class GameDropMediator;

class GameScene : public engine::Layer {
public:
    // Stores the index and returns a new scene holding one room host.
    static engine::Scene* createScene(int houseIndex);
    static GameScene* create();

    void onEnter() override;

    // The index of the room the host builds; kept for the menu's refresh.
    static HouseIndex _houseIndex;
    // The room layer built last (owned by its room host).
    static GameDropMediator* gameMediator;

    ~GameScene() override;

private:
    GameScene() = default;
    bool init() override;
    void initRoomContent();
};
