/*
 * Sets static members of the game's classes by hand because they outlive any single game; GameRun
 * calls this in launch and again in TearDown, both times once the old app is destroyed, so no
 * running screen sees its state change.
 */
#include "GameRun.h"

#include "rooms/arranging/Room_Arranging.h"
#include "shell/GameScene.h"
#include "framework/Room_Alert.h"
#include "shell/SelectScene.h"
#include "shell/StartScene.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"

namespace support {

void resetProgress() {
    StartScene::isAllClean = StartScene::isInArray = StartScene::isFoodEnough = StartScene::isNoFoodAlert = false;
    // Sound is the one flag here that starts switched on.
    StartScene::isSound = true;
    StartScene::_isNoStart = false;
    // The braces hold addresses, so the loop empties the static lists themselves and not copies.
    for (auto* list : {&StartScene::dangaoNodeVector, &StartScene::bingganNodeVector, &StartScene::bingjilingNodeVector,
                       &StartScene::guozhiNodeVector, &StartScene::shuNodeVector, &StartScene::guanmuNodeVector,
                       &StartScene::huaNodeVector, &StartScene::yiziNodeVector, &StartScene::zhuobuNodeVector,
                       &StartScene::daoziNodeVector, &StartScene::chaziNodeVector, &StartScene::shaoziNodeVector,
                       &StartScene::panziNodeVector, &StartScene::cafeibeiNodeVector, &StartScene::gaojiaobeiNodeVector}) {
        list->clear();
    }
    GameOther::_dangaoCount = GameOther::_bingjilingCount = GameOther::_quqiCount = GameOther::_guozhCount =
        GameOther::_chayeCount = 0;
    GameOther::arrowRemoveFunc();
    GameScene::_houseIndex = HOUSE_COOKING;
    // A pointer left over from the last game would otherwise still be non-null when the next one
    // starts.
    GameScene::gameMediator = nullptr;
    Room_Arranging::_isParty = false;
    Room_Arranging::isPauseMusic = false;
    Room_Arranging::layerColor = nullptr;
    SelectScene::layerColor = nullptr;
    Room_Alert::alertIndex = 0;
    ADManager::_isRewardCacheDone = false;
    ADManager::rewardCount = 0;
}

} // namespace support
