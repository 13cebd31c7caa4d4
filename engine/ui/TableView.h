#pragma once
// A scrolling list of cells along one axis. The data source says how many
// cells there are, how large each is and makes the cell for an index; the
// table shows only the cells that lie in its view, asking for them as they
// come in and dropping them (releasing its hold) as they leave. A cell it
// holds is never asked for again until it has been dropped or the table is
// reloaded.
//
// Fill order: top down (index 0 at the top of a vertical list, the usual
// order) or bottom up. A horizontal list runs from left to right.
//
// A shown cell is placed at its slot with the content size the data source
// gave for its index.
//
// Touch: a touch that lands on a cell highlights it (the delegate is told);
// once the strip moves the highlight goes; on release over the table a
// still highlighted cell is un-highlighted and reported as touched.
// Subclasses may override the touch handlers of ScrollView to take a touch
// over (the drag-out gesture of a list does); `cellAtWorldPoint` and
// `touchedCell` tell them what the finger is on.

#include <cstddef>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

// One entry of a table: a plain node with the index it shows.
class TableViewCell : public Node {
public:
    static TableViewCell* create();
    // The index, or -1 once the table has dropped the cell.
    long index() const { return index_; }
    void setIndex(long i) { index_ = i; }

protected:
    TableViewCell() { setClassName("TableViewCell"); }

private:
    long index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t index) = 0;
    // A cell for the index (autoreleased; the table retains it while shown).
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::size_t index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
};

class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    // A table of `viewSize` asking `source` for its cells; `source` is not
    // owned and must outlive the table. Call reloadData() once set up.
    static TableView* create(TableViewDataSource* source, Size viewSize);

    TableViewDataSource* dataSource() const { return source_; }
    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDelegate* tableDelegate() const { return tableDelegate_; }
    // Also the scroll delegate. Not owned.
    void setTableDelegate(TableViewDelegate* d);
    FillOrder fillOrder() const { return fillOrder_; }
    void setFillOrder(FillOrder order) { fillOrder_ = order; }

    // Asks the data source anew: drops every cell, lays the cells out, puts
    // the offset at the list's start (top, or left end) and shows the cells
    // in view.
    void reloadData();
    // The cell shown for an index, or null.
    TableViewCell* cellAtIndex(std::size_t index) const;
    // The cells shown now, in index order.
    std::vector<TableViewCell*> shownCells() const;
    // The shown cell under a window point, or null.
    TableViewCell* cellAtWorldPoint(Vec2 world) const;
    // The cell highlighted by the current touch, or null.
    TableViewCell* touchedCell() const { return touched_.get(); }
    // Position of a cell's bottom-left corner in the container.
    Vec2 cellPosition(std::size_t index) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    TableView() { setClassName("TableView"); }
    void didScroll() override { showCellsInView(); }

private:
    void showCellsInView();
    void dropCell(std::size_t index);
    void clearTouchedCell();

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    std::vector<Size> sizes_;             // as the data source gave them
    std::vector<float> starts_;           // cell i spans [starts_[i], starts_[i + 1]) along the axis
    std::vector<Ptr<TableViewCell>> shown_; // by index; null where none is shown
    Ptr<TableViewCell> touched_;
};

} // namespace engine
