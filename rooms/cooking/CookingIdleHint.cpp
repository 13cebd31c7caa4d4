// The kitchen's idle hint: a child who stops is shown, after a while
// without a touch, what can be used next.

#include "assets/cooking/names.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

void Room_Cooking::waitToHintAgain() {
    GameOther::hintAfterIdle(this, GameOther::kIdleHintWait, [this] { showWhatIsNext(); });
}

void Room_Cooking::showWhatIsNext() {
    if (getClickTargetNode() || getDropTargetNode() || childByTag(GameOther::kTapHandUpTag) ||
        childByTag(GameOther::kSlidingHandTag)) {
        return;
    }
    Node* next = nullptr;
    if (_step == 31) {
        // The first food not made yet, in the order of the recipes: its
        // waiting food where one is drawn, else its empty cup or glass.
        const std::pair<int, const char*> foods[] = {{GameOther::_dangaoCount, assets::kCakeWaiting},
                                                     {GameOther::_bingjilingCount, assets::kIceCreamPlace},
                                                     {GameOther::_quqiCount, assets::kCookiesWaiting},
                                                     {GameOther::_guozhCount, assets::kJuicePlace},
                                                     {GameOther::_chayeCount, assets::kTableTeapot}};
        for (const auto& [count, place] : foods) {
            if (count > 0 || !isShown(rootChild(place))) continue;
            next = rootChild(place);
            break;
        }
        if (!next && everyFoodMade()) next = MenuLayer::backMenuSprite;
    } else if (isShown(_cookieNode)) {
        // The tins came in and none is chosen yet.
        bool chosen = false;
        for (const char* tin : assets::kCookieTins) chosen = chosen || isShown(recipeChild(tin));
        Node* middle = recipeChild(assets::kCookieTinChoices[1]);
        if (!chosen && isShown(middle)) next = middle;
    }
    // The fingertip, at the top of the hand, on the thing.
    if (next) GameOther::clickHandFunc(this, next, 0, _layoutScaleY, true);
}
