/*
 * Holds the storage for the shared counters, starting at zero, and the arrow reference.
 */
#include "toolkit/GameOther.h"

int GameOther::_dangaoCount = 0;
int GameOther::_bingjilingCount = 0;
int GameOther::_quqiCount = 0;
int GameOther::_guozhCount = 0;
int GameOther::_chayeCount = 0;

engine::Ptr<engine::Sprite> GameOther::arrowSprite;
