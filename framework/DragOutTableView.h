#pragma once
// A table view from which a finger can pull an entry out sideways instead
// of scrolling the strip. Once a move from the touch-down point (in whole
// points) stays within 49 points along the strip and goes more than 10
// across it, the cell under the touch-down is pulled out: the delegate hears
// of that and of every later move and of the lift, and the strip stays still
// until the finger lifts. Anything else scrolls as usual.

#include "engine/base/Ptr.h"
#include "engine/ui/TableView.h"

class DragOutTableView;

class DragOutDelegate {
public:
    virtual void scrollOnTouchBegin(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) = 0;
    virtual void scrollOnTouchMoved(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) = 0;
    virtual void scrollOnTouchEnd(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) = 0;

protected:
    ~DragOutDelegate() = default;
};

class DragOutTableView : public engine::TableView {
public:
    static constexpr int kAlongLimit = 50;  // a pull stays strictly within this along the strip
    static constexpr int kAcrossStart = 10; // and goes strictly beyond this across it

    static DragOutTableView* create(engine::TableViewDataSource* source, engine::Size viewSize);

    // Not owned. Null, or the switch off, makes it an ordinary table view.
    void setDragOutDelegate(DragOutDelegate* d) { dragOutDelegate_ = d; }
    bool dragOut() const { return dragOut_; }
    void setDragOut(bool on) { dragOut_ = on; }
    // Whether an entry is pulled out now.
    bool isPullingOut() const { return pulling_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    DragOutTableView() { setClassName("DragOutTableView"); }
    // Tells the delegate the pull is over.
    void endPull(engine::Touch* touch);

    DragOutDelegate* dragOutDelegate_ = nullptr;
    bool dragOut_ = false;
    bool pulling_ = false;
    engine::Ptr<engine::TableViewCell> candidate_;
    engine::Vec2 down_;
};
