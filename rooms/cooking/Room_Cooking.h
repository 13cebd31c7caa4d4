#pragma once
// The kitchen: five party foods made one at a time by dragging ingredients
// and tools in a hinted order, and the table where the finished food is
// counted. The layout is twice the design width and slides as a whole: the
// room opens on its right half (the table, the stove), and the cake, the
// ice cream and the juice are made on its left half.
//
// Every touch goes through one dispatch (CookingTouch.cpp): touch-down hits
// the layout root's children, then the recipe node's tools, then the items
// of its visible page; each move of a dragged item goes to the handler of
// its name (decodeGameEffect). `_step` says where the recipe in progress is;
// every handler tests it. The jobs live in their own files: the pages and
// hints, the frame animations, pouring, the mixer and stove, each recipe,
// and the table with the food counts and the hand-off to the party.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "framework/GameDropMediator.h"

class Room_Cooking : public GameDropMediator {
public:
    static Room_Cooking* create();

    // ---- input ----------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;
    // Leaving the stage writes the hand-off to the party (CookingTable.cpp).
    void onExit() override;

    // ---- the dispatch -----------------------------------------------------------
    // A touched child of the layout root: true when it becomes the click target.
    bool decodeTouchFunc(engine::Node* node);
    // A move of the dragged item, routed to its handler by name.
    void decodeGameEffect(engine::Touch* touch);
    void touchEnd();
    // The kitchen's own ends of a drag (the base's fly-back ends with the base's).
    void onEndCallBack();
    void onEndCallBackManural();

    // ---- shared operations ------------------------------------------------------------
    void setTouch(bool enabled) { _touchEnabled = enabled; }
    // Shows or hides the node's shadow "<name>_shadow" in the recipe node.
    engine::Node* decodeYingZi(engine::Node* node, bool visible);
    static void onEndYingzi(engine::Node* node);
    // Pop in and wobble / stop and hide.
    static void setNodeShow(engine::Node* node);
    static void setNodeHide(engine::Node* node);
    // Which wall ornaments show (choosing a recipe, finishing one).
    void setguashiVisiable(bool right, bool all);
    // Slides to the work half, then the first hint.
    void screenMoveX();
    // Gives a recipe node's child of a declared name (null when missing).
    engine::Node* recipeChild(const char* name) const;
    // The finish of the recipe in progress: the food to the table.
    void screenMoveRightX();

    // ---- pages and hints (CookingPages.cpp) ----------------------------------------------
    void initDangaoData();
    void initBingjilingData();
    void initQuqiData();
    void initGuozhiData();
    void initChayeData();
    // The next item of the visible page wobbles, and a hand shows where it goes.
    void setPageShake();
    // The first or second page, if shown, gives way to the next; false when neither is.
    bool turnPage();
    // The frame animation of a node, by its name (CookingAnimations.cpp).
    static engine::Animate* createAnimation(engine::Node* node);
    // The pictures of a node's frame animation, in order (none for another name).
    static std::vector<std::string> animationFrames(const std::string& name);
    // Decodes every frame of the catalogue now.
    static void preloadAnimations();

    // ---- shared preparation (CookingPouring.cpp, CookingMixerStove.cpp) -------------------
    void toolsJidanFunc(engine::Touch* touch);
    void toolsHuangyouFunc(engine::Touch* touch);
    void toolsDangaoQingdaoFunc(engine::Touch* touch);
    void toolsJiaobanqiStartFunc(engine::Touch* touch);
    void toolsJiaobanqiShakeFunc(engine::Node* target);
    void toolsTurnonZaotaiFunc();
    void toolsTurnoffZaotaiFunc();

    // ---- the cake (CookingCake.cpp) -----------------------------------------------------
    void dangaomojuShow();
    void toolsDangaoMianhuqingdaoFunc(engine::Touch* touch);
    void toolsPutInKaoxiangFunc(engine::Touch* touch);
    void toolsPutOutKaoxiangFunc(engine::Touch* touch, engine::Node* tray);
    void toolsDangaoDaoFunc(engine::Touch* touch);
    void toolsFuncMianmo(engine::Touch* touch);
    void toolsDangaoPage3Func(engine::Touch* touch);
    // The finger holding the knife is lifted.
    void endFrosting();

    // ---- the ice cream (CookingIceCream.cpp) -----------------------------------------------
    void toolsPutInBingxiangFunc(engine::Touch* touch);
    void toolsPutOutBingxiangFunc(engine::Touch* touch);
    void toolsShaoziFunc(engine::Touch* touch);
    void toolsShaoziToCupFunc(engine::Touch* touch);
    void toolsJianguoToCupFunc(engine::Touch* touch);
    // A tap on the fridge: its door opens for the bowl.
    void openFridge();

    // ---- the cookies (CookingCookies.cpp) ---------------------------------------------------
    void toolsSelectQuqiMojuFunc(engine::Node* choice, const std::array<const char*, 3>& names);
    void toolsPutInBingganMojuFunc(engine::Touch* touch);
    void toolsPutOutBingganMojuFunc(engine::Touch* touch);
    void toolsQuqiGuojiangFunc(engine::Touch* touch);

    // ---- the juice (CookingJuice.cpp) ---------------------------------------------------------
    void toolsShuiguoTouchBegan(engine::Touch* touch);
    void toolsShuiguoTouchEnd();
    void toolsShuiguoFunc(engine::Touch* touch);
    void toolsZhazhijiFunc(engine::Touch* touch);
    void toolsDaoguozhiStartFunc(engine::Touch* touch);
    void toolsDaoguozhiFunc(engine::Touch* touch);
    void toolsDaoguozhiEndFunc();

    // ---- the tea (CookingTea.cpp) -------------------------------------------------------------
    void toolsPutInChayeFunc(engine::Touch* touch);
    void toolsChayeDaoshuiFunc(engine::Touch* touch);
    void toolsChayeLouFunc(engine::Touch* touch);
    void toolsChahuDaoChaFunc(engine::Touch* touch);
    void toolsChahuDaoChabeiFunc(engine::Touch* touch);

    // ---- the table (CookingTable.cpp) -------------------------------------------------------
    void initItemCount();
    void calcItemCount();

    // ---- what tests and tools look at ---------------------------------------------------------
    int step() const { return _step; }
    bool touchEnabled() const { return _touchEnabled; }
    int hintIndex() const { return _hintIndex; }
    float pourTilt() const { return _pourTilt; }
    engine::Node* layoutRoot() const { return _layoutRoot; }
    float homeX() const { return _homeX; }
    float tableX() const { return _tableX; }
    engine::Vec2 cakePlateHome() const { return _cakePlateHome; }
    const std::string& mouldName() const { return _mouldName; }
    int mouldIndex() const { return _mouldIndex; }
    float cookieOffsetX() const { return _cookieOffsetX; }

protected:
    DragRule dragRule(const engine::Node& item) const override;
    void dressDropIcon(engine::Sprite& copy, const engine::Node& item) override;
    void onMakeBegin(engine::Touch* touch) override;

private:
    Room_Cooking() = default;
    bool init() override;

    // Touch-down, by pass (CookingTouch.cpp).
    bool layoutRootPass(engine::Touch* touch);
    bool recipePass(engine::Touch* touch, bool& claimed);
    bool pagePass(engine::Touch* touch);
    // Choosing a recipe from its table item (CookingTable.cpp).
    bool chooseRecipe(const std::string& name);

    // The layout root's child of a declared name (null when missing).
    engine::Node* rootChild(const char* name) const;
    // A copy of the floating copy, added to the room where the floating copy
    // is, that plays a used item's way to its place; null without a copy.
    engine::Sprite* makeMovingCopy();
    // The size argument of the drop tests: the dragged item's width.
    int dragSize() const;
    // Whether the touch is on `target` (the inner box with `inner`) with the
    // dragged item's width, and the target shown.
    bool dropOn(engine::Node* target, engine::Touch* touch, bool inner, bool ignoreState = false) const;
    static bool isShown(engine::Node* recipe) { return recipe && recipe->isVisible(); }

    // The pour of a pack at the bowl, after its copy reached the marker.
    void pourIntoBowl(const std::string& item);
    void endOfPour(const std::string& item, engine::Node* picture, engine::Vec2 pictureHome, engine::Node* marker,
                   engine::Vec2 markerHome);
    void afterMixing();
    // What the stove does 2 s after it is lit: the cookies bake, the tea boils.
    void cookOnStove();
    // The three cookie tins slide in from the left, one after the other.
    void slideInMould(std::size_t index);
    void openOven(bool open);
    // A tilt step of a carried pouring item, while it has not passed `limit`.
    void tiltCarried(float limit);
    // The tea's three pours: the carried copy goes to the tilted picture,
    // which shows with `sound` while `stream` plays `frames` (`started` as it
    // begins); then the drag ends and `poured` runs.
    void pourTea(engine::Sprite* moving, engine::Node* tilted, engine::Node* stream, const char* sound,
                 const std::vector<std::string>& frames, std::function<void()> started, std::function<void()> poured);
    // The cake plate's paint-reveal picture, and the knife's blade tip.
    engine::Sprite* paintPicture() const;
    engine::Vec2 bladePoint(engine::Touch* touch) const;
    // Counts one more food of a kind, up to 9.
    static void countFood(int& counter);
    // Whether each of the five foods has been made at least once.
    static bool everyFoodMade();
    // After `after` s at the table with no recipe chosen, a hand taps the
    // first food not made yet (showWhatIsNext).
    void hintNextFood(double after);
    // ---- the idle hint (CookingIdleHint.cpp) ---------------------------------------------
    // After a while without a touch, again and again, the hand shows what
    // can be used next; a touch starts the wait anew.
    void waitToHintAgain();
    // At the table: a hand taps the first food not made yet (the back
    // button, the way out, once all five are); while the cookie tins wait
    // to be chosen, the middle tin. Not while a hand shows or a thing is held.
    void showWhatIsNext();
    // The food of that counter reaches the table, if it is on its way.
    void arrive(const int* counter);
    // Every food still on its way reaches the table now, its flight stopped.
    void landFoodsOnTheirWay();
    void handOff();

    float _homeX = 0;
    float _tableX = 0;
    bool _touchEnabled = true;
    int _step = 31;
    float _pourTilt = 0;
    float _layoutScaleX = 1, _layoutScaleY = 1;
    bool _fridgeOpen = false;
    float _cookieOffsetX = 0;
    int _hintIndex = 0;
    // The chosen cookie tin; the first value matches no node's name, not even an unnamed one.
    std::string _mouldName = std::string(1, static_cast<char>(255));
    int _mouldIndex = 0;
    engine::Node* _cakeNode = nullptr;
    engine::Node* _iceCreamNode = nullptr;
    engine::Node* _cookieNode = nullptr;
    engine::Node* _juiceNode = nullptr;
    engine::Node* _teaNode = nullptr;
    engine::Vec2 _touchBegin;
    engine::Vec2 _spoonHome;
    std::array<engine::Vec2, 3> _mouldSelectHome{};
    engine::Vec2 _lidHome;
    engine::Vec2 _cakePlateHome;
    int _jamIndex = 0;
    engine::Node* _layoutRoot = nullptr; // child of the room; the nodes above are in it
    engine::Node* _recipeNode = nullptr;
    // Finished foods flying to the table, by their counter: the flying item
    // (a child of its recipe node) and its arrival.
    struct OnItsWay {
        engine::Node* item;
        std::function<void()> arrival;
    };
    std::map<const int*, OnItsWay> _arriving;
};
