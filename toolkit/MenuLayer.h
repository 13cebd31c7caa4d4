#pragma once
// The room's corner menu: a back button at the top right, and at the top
// left a toggle that unfolds a column of buttons (home, sound, refresh,
// photo) and folds it again. It has no listener of its own: the room offers
// it every touch-down first, and it answers whether it used the touch.

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class MenuLayer : public engine::Layer {
public:
    static MenuLayer* create();

    // With no touch (first call): builds the toggle and back buttons, the
    // toggle hidden when `hideToggle`. With `fold`: folds an unfolded menu.
    // Otherwise a press: acts on the button hit. Returns true when the menu
    // used the call. After the back button the menu ignores every call.
    bool menuButton(engine::Touch* touch, bool fold, bool hideToggle);

    bool isUnfolded() const { return homeMenuSprite != nullptr; }

    // The buttons, children of the live menu; a new menu resets them.
    static engine::Sprite* XMenuSprite;
    static engine::Sprite* _XMenuSprite;
    static engine::Sprite* backMenuSprite;
    static engine::Sprite* homeMenuSprite;
    static engine::Sprite* soundMenuSprite;
    static engine::Sprite* refreshMenuSprite;
    static engine::Sprite* photoMenuSprite;
    static engine::Sprite* starMenuSprite;
    static engine::Sprite* noSoundMenuSprite;
    static engine::Sprite* funcMenuSprite;

    ~MenuLayer() override;

private:
    MenuLayer();
    bool pressUnfolded(engine::Vec2 at);
    void buildCornerButtons(bool hideToggle);
    void backAction();
    void fold();
    void unfold();
    void switchSound();
    engine::Sprite* addButton(const char* picture, engine::Vec2 at);
    static void resetReferences();

    engine::Size window_;
    bool busy_ = false;
};
