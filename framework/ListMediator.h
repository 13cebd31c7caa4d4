#pragma once
// A scrolling strip of icon entries (ListIconMediator) on a drag-out table
// view: the list is the table's data source and delegate. A tap on a cell
// is the entry's onClick; a pull out of the strip hands the entry the
// touches (onBeginTouch, onMoveTouch, onEndTouch).
//
// Each cell is as long as its entry, at least 100 points, and as wide as
// the strip. Cells are never reused: whenever the table asks for an index
// it does not hold, the entry moves into a fresh cell.

#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "framework/DragOutTableView.h"
#include "framework/ListIconMediator.h"

class ListMediator : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public DragOutDelegate {
public:
    static constexpr int kMinCellLength = 100;

    static ListMediator* create();

    // Holds the entries (released when the list leaves the stage) and makes
    // the strip: `size` is the layer's and the view's size; a vertical
    // strip shows entry 0 at the top, a horizontal one at the left.
    void setListView(const std::vector<ListIconMediator*>& entries, bool vertical, engine::Size size, bool dragOut);
    engine::Size getIconSize(std::size_t index) const;

    // Container offsets: for a horizontal strip the maximum shows its first
    // entries, the minimum its last.
    engine::Vec2 getListMinContentOffset() const;
    engine::Vec2 getListMaxContentOffset() const;
    // Slides over 0.5 s after a reload: from the minimum offset to the
    // maximum (runStartSlideEnd), the other way (runEndSlideStart), or from
    // `offset` to the maximum (runSlideStart). runSlideEnd jumps from
    // `offset` at once to the minimum (horizontal) or maximum (vertical).
    void runStartSlideEnd();
    void runEndSlideStart();
    void runSlideStart(engine::Vec2 offset);
    void runSlideEnd(engine::Vec2 offset);

    DragOutTableView* tableView() const { return table_; }
    const std::vector<engine::Ptr<ListIconMediator>>& entries() const { return entries_; }

    // ---- the table's data source and delegate ----------------------------------
    std::size_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, std::size_t index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollOnTouchBegin(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollOnTouchMoved(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollOnTouchEnd(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;

    void onExit() override;

private:
    ListMediator() { setClassName("ListMediator"); }
    // The entry a cell shows, or null (a dropped cell has index -1).
    ListIconMediator* entryOf(engine::TableViewCell* cell) const;
    void reloadAt(engine::Vec2 offset);

    std::vector<engine::Ptr<ListIconMediator>> entries_;
    DragOutTableView* table_ = nullptr; // child of this layer
    bool vertical_ = false;
};
