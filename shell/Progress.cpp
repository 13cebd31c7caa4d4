// The run's progress: class-level members that outlive every screen. All
// start from their initial values with the process; nothing is stored.

#include "shell/StartScene.h"

bool StartScene::isAllClean = false;
bool StartScene::isInArray = false;
bool StartScene::isFoodEnough = false;
bool StartScene::isNoFoodAlert = false;
bool StartScene::isSound = true;
bool StartScene::_isNoStart = false;

std::vector<int> StartScene::dangaoNodeVector;
std::vector<int> StartScene::bingganNodeVector;
std::vector<int> StartScene::bingjilingNodeVector;
std::vector<int> StartScene::guozhiNodeVector;
std::vector<int> StartScene::shuNodeVector;
std::vector<int> StartScene::guanmuNodeVector;
std::vector<int> StartScene::huaNodeVector;
std::vector<int> StartScene::yiziNodeVector;
std::vector<int> StartScene::zhuobuNodeVector;
std::vector<int> StartScene::daoziNodeVector;
std::vector<int> StartScene::chaziNodeVector;
std::vector<int> StartScene::shaoziNodeVector;
std::vector<int> StartScene::panziNodeVector;
std::vector<int> StartScene::cafeibeiNodeVector;
std::vector<int> StartScene::gaojiaobeiNodeVector;
