#include "framework/GameData.h"

GameData* GameData::getInstance() {
    static GameData* instance = new GameData(); // never destroyed: it outlives every screen
    return instance;
}
