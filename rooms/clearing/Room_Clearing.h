#pragma once
// The yard: six messes the player clears. Touching a mess starts its task
// and slides its tool in from the left; the tool is dragged onto its
// target; a finished task ends with the witch's spell, which reveals the
// tidy yard and counts on the task bar. The witch opens the room with three
// lines and closes it once the sixth spell is counted, when the yard is
// clean for the party.
//
// One class, its jobs in one file each: creation and the clouds (here),
// the touch dispatch (YardTouch), tools sliding in, the zoom and the hint
// arrows (YardMoves), the cleaning tools (CleaningTools), the garden tools
// (GardenTools), the hands that show what to do next (YardHints), the
// witch's dialogue (WitchDialogue), the task bar and the end of the room
// (TaskBar), the spells (Spells) and what they reveal (Reveals); the jigsaw
// is Room_Pintu.

#include <functional>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Ptr.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/GameDropMediator.h"

class Room_Clearing : public GameDropMediator {
public:
    static Room_Clearing* create();

    // ---- class-level: one yard at a time; the jigsaw reaches it here -------
    // Each names the live yard's part, and none once that yard is gone.
    static engine::Node* _node;            // the layout root, "clearing.csb"
    static Room_Clearing* _clearing;       // the yard itself
    static engine::Armature* babyArmature; // the witch
    static int _funcIndex;                 // the task step (yard::Step); kept after the yard goes
    // The arrows over the chair and the table; the jigsaw hides them while
    // it is open and takes out the arrow of what it solved.
    static std::vector<engine::Ptr<engine::Sprite>> zhuoyiArrowVector;

    // ---- the yard's state --------------------------------------------------
    bool talking = true;        // the witch talks: touches go to her dialogue
    unsigned doneFlags = 0;     // yard::DoneBit of the finished tasks
    int tasksDone = 0;          // spells finished; the room ends at six
    bool chairChosen = false;   // the open jigsaw is the chair's (else the table's)
    bool chairSolved = false;   // set by the jigsaw
    bool tableSolved = false;
    bool trashBoxIn = false;    // the box has slid in (once)
    bool trashArrowsMade = false;
    bool tableArrowsMade = false;
    bool leafSoundPlayed = false;
    std::vector<engine::Ptr<engine::Sprite>> trashArrows; // one per piece, named after it
    std::vector<engine::Ptr<engine::Sprite>> dirtArrows;  // one per spot, named after it
    engine::Vec2 touchBegin;
    engine::Vec2 layoutPos0;
    engine::Vec2 viewPos;         // the layout root's place and scale once its zoom ends
    engine::Vec2 viewScale{1, 1};
    float layoutScaleX0 = 1, layoutScaleY0 = 1;
    float witchScaleX0 = 1;
    float pourTilt = 0; // degrees a carried pouring tool has tipped (fertiliser, can)
    engine::Ptr<engine::Sprite> dialogueBox;
    engine::Ptr<engine::Sprite> skipButton;
    engine::Ptr<engine::ParticleSystem> magicStar;
    engine::Ptr<engine::ParticleSystem> waterEffect;
    int lampLightTag = 0;

    // ---- touches -------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;
    // The chair or the table was touched: its jigsaw opens over the yard.
    void openJigsaw(engine::Node* furniture, bool chair);
    // The finger lifted: hint arrow away, trash arrows back, the drag ends.
    void touchEnd(engine::Touch* touch);
    // The held tool's handler, on every move.
    void decodeGameEffect(engine::Touch* touch);

    // ---- tools in, the zoom, the arrows ---------------------------------------
    // Slides a tool in from the left: a new sprite of `picture` at the tools'
    // resting place (named after the picture), or `node` shown where it is.
    void itemsMoveIn(const std::string& picture, engine::Node* node);
    // Zooms the yard to (1 + a) times its scale while moving by (a b, a c), in 1 s.
    void bgMove(float a, float b, float c);
    // Back to the scale and place of `layoutPos0` (or `to`) in 1 s, then `then`.
    void zoomBack(std::function<void()> then);
    void zoomBack(engine::Vec2 to, std::function<void()> then);
    // The trash box slides in (once), with its zoom.
    void lajixiangMoveIn();
    // Where the layout root's point `p`, or the box of its child `item` (grown
    // `grown` times about its anchor), lies in the window once the yard's
    // zoom has ended (viewPos, viewScale).
    engine::Vec2 inView(engine::Vec2 p) const;
    engine::Rect boxInView(engine::Node* item, float grown) const;
    // Moves a tool down as far as it stands out of the top of that view.
    void keepInView(engine::Node* item);
    // A pulsing arrow whose tip lies on `p` in the layout root; touches pass it by.
    engine::Sprite* createLajiArrow(engine::Vec2 p);
    // Such an arrow pointing at `thing` (a child of the layout root, or of a
    // group that shares its frame), named after it.
    engine::Sprite* arrowOn(engine::Node* thing, const std::vector<engine::Node*>& keepClear = {});
    void setLajiArrowVisiable(bool visible);
    // The hint arrow: 0 the lamp, 1 the leaf pile, 2 the mud.
    void setFuncArrow(int index);
    void clearArrowAndHand();
    // The dirt task, after the spell over the chair and the table.
    void zangdongxiStartFunc();
    // A cloud drifts left across the sky, for ever.
    static void setYunAction(engine::Node* cloud);

    // ---- hands that show what to do next (YardHints) ----------------------------
    // Shows a mess that is left with a tapping hand after a while without
    // a touch, again and again while the yard waits; a touch starts the wait anew.
    void waitToHintNextMess();
    // The mess the tapping hand shows next, or null once all are done.
    engine::Node* nextMess() const;
    // Once a tool (or the trash box) has come in, a hand slides from it (from
    // a piece of trash) to where it goes, unless the child already holds something.
    void hintToolWay(engine::Node* tool);
    void hintTrashWay();

    // ---- cleaning tools (on every move while held) ---------------------------------
    void toolsFuncLaji(engine::Touch* touch);  // a trash piece into the box
    void toolsFuncPenwu(engine::Touch* touch); // the sprayer over the dirt
    void toolsFuncMabu(engine::Touch* touch);  // the cloth over the dirt
    void toolsFuncPazi(engine::Touch* touch);  // the rake over the leaves

    // ---- garden tools ---------------------------------------------------------------
    void toolsFuncChanzi(engine::Touch* touch);      // the shovel digs the bed
    void toolsFuncHuafei(engine::Touch* touch);      // the fertiliser is poured
    void toolsFuncShuihu(engine::Touch* touch);      // the can waters the bed
    void toolsFuncChanziNisha(engine::Touch* touch); // the river shovel digs the mud
    // Soil thrown up by a dig (at the river: the other way, by the mud).
    void songtuShow(bool river);
    // The fertiliser's pouring frames.
    static engine::Action* createAnimation();

    // ---- spells -----------------------------------------------------------------------
    void setMofabang(int value);
    // Both jigsaws are solved.
    void setPintuOK();
    void mofabangEffectDone();
    // What each spell reveals: the chair and table uncovered, the tree's
    // cherries and the lamp's lights, animals out of the smoke (the fox
    // and rabbit from the leaves, or butterflies and bees where the trash
    // was), the clean river with its ripples.
    void zhuoyiZangwuRemove();
    void shuzhiShow();
    void shuyeBaiyanShow(bool leaves);
    void leavesShow() { shuyeBaiyanShow(true); }
    void trashShow() { shuyeBaiyanShow(false); }
    void heliuShow();

    // ---- the witch's dialogue, the task bar and the end --------------------------------
    void questJindutiao();
    void setQuestJindutiaoEffect();
    void delQuestJindutiaoEffect();
    void updateQuestJindutiao();
    void quanpingYanhua();
    bool duihuaTouchBegan(engine::Touch* touch);
    void onBabyAnimationEvent(engine::Armature* witch, engine::MovementEventType type,
                              const std::string& movementName);

    // The layout root's child of that name (the first), or null.
    static engine::Node* yardChild(const char* name);

protected:
    Room_Clearing() = default;
    ~Room_Clearing() override;
    bool init() override;

private:
    void createWitch();
    void openingDialogue();
    void openingLine(engine::Node* box, std::size_t index);
    void closingDialogue();
    // The box and its skip button, shown at the witch; returns the box.
    engine::Sprite* dialogueBoxAtWitch();
    void witchComesIn();
    // The dialogue ends: the witch and the box fade out. A skip also stops
    // the lines to come and removes the box; `starAfter` brings the task
    // bar's star back.
    void endDialogue(bool skipped, bool starAfter);
    void releaseTool();
    void hintNextMess();
    void hintWay(engine::Node* from, engine::Node* to);
    // Tips a carried pouring tool by 2 degrees while `pourTilt` is `limit` or more.
    void tiltPouringTool(float limit);
    // Three digs of a shovel, each throwing soil.
    engine::Action* digThreeTimes(bool river);
    void pourFertiliser();
    void muddyWaterClears();
};
