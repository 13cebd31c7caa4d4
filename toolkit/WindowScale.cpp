// Window scale factors against the 1024 x 768 design canvas.

#include <algorithm>

#include "engine/core/Stage.h"
#include "toolkit/GameOther.h"

float GameOther::getWindowWidthScale() { return engine::Stage::shared().windowSize().width * (1.0f / 1024.0f); }

float GameOther::getWindowHeightScale() { return engine::Stage::shared().windowSize().height / 768.0f; }

// The smaller factor keeps the whole canvas inside the window: 2048 x 1152 gives 2 and 1.5, so
// 1.5.
float GameOther::getWindowSmallScale() { return std::min(getWindowWidthScale(), getWindowHeightScale()); }

// The bigger factor fills the window and lets the canvas overhang: 2 for that same window.
float GameOther::getWindowBigScale() { return std::max(getWindowWidthScale(), getWindowHeightScale()); }
