/*
 * Lays out cells from sizes the data source reports and keeps only those overlapping the view
 * attached to the container. reloadData rebuilds starts_, sizes_ and shown_ together, then sets
 * the offset; that and each later scroll reach showCellsInView through didScroll, which drops and
 * requests cells. Touches go through ScrollView for dragging, while touched_ tracks the cell that
 * may still become a tap.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

TableViewCell* TableViewCell::create() { return autoreleased(new TableViewCell()); }

TableView* TableView::create(TableViewDataSource* source, Size viewSize) {
    auto* table = autoreleased(new TableView());
    table->initWithViewSize(viewSize);
    table->source_ = source;
    return table;
}

void TableView::setTableDelegate(TableViewDelegate* d) {
    tableDelegate_ = d;
    // Both pointers must name the same object: scroll events go through the base's pointer, cell
    // events through tableDelegate_.
    setDelegate(d);
}

// The index must be below the count of the last reload; it is not checked. For heights 40, 60 and
// 50, starts_ is 0, 40, 100, 150; in a container 300 high, cell 1 sits at y = 200 top down and y =
// 40 bottom up.
Vec2 TableView::cellPosition(std::size_t index) const {
    const float start = starts_[index], end = starts_[index + 1];
    if (direction() == Direction::Horizontal) return {start, 0};
    return fillOrder_ == FillOrder::TopDown ? Vec2{0, containerSize().height - end} : Vec2{0, start};
}

void TableView::reloadData() {
    clearTouchedCell();
    for (std::size_t i = 0; i < shown_.size(); ++i) dropCell(i);
    shown_.clear();
    starts_.assign(1, 0);
    sizes_.clear();
    const std::size_t count = source_ ? source_->numberOfCellsInTableView(this) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Size s = source_->tableCellSizeForIndex(this, i);
        sizes_.push_back(s);
        // A negative length counts as 0, so starts_ never decreases.
        const float length = std::max(0.0f, direction() == Direction::Horizontal ? s.width : s.height);
        starts_.push_back(starts_.back() + length);
    }
    // The slots and the container size must be ready before setContentOffset below, because that
    // call already fills the view with cells.
    shown_.resize(count);
    const Size view = viewSize();
    setContainerSize(direction() == Direction::Horizontal ? Size{starts_.back(), view.height}
                                                          : Size{view.width, starts_.back()});
    // The start of the list: the top of a top-down list, else the origin.
    const bool top = direction() == Direction::Vertical && fillOrder_ == FillOrder::TopDown;
    setContentOffset(top ? minContainerOffset() : maxContainerOffset());
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    return index < shown_.size() ? shown_[index].get() : nullptr;
}

std::vector<TableViewCell*> TableView::shownCells() const {
    std::vector<TableViewCell*> cells;
    for (const auto& c : shown_) {
        if (c) cells.push_back(c.get());
    }
    return cells;
}

TableViewCell* TableView::cellAtWorldPoint(Vec2 world) const {
    for (const auto& c : shown_) {
        if (!c) continue;
        const Size s = c->contentSize();
        if (Rect{0, 0, s.width, s.height}.contains(c->convertToNodeSpace(world))) return c.get();
    }
    return nullptr;
}

void TableView::dropCell(std::size_t index) {
    // The slot is emptied first, and the local hold keeps the cell alive through the unhighlight
    // callback and its removal.
    Ptr<TableViewCell> cell = std::move(shown_[index]);
    if (!cell) return;
    if (touched_ == cell) clearTouchedCell();
    // No cleanup: what the cell holds may move on to a later cell, actions and all.
    cell->removeFromParent(false);
    cell->setIndex(-1);
}

void TableView::showCellsInView() {
    if (!source_ || shown_.empty()) return;
    // The view's span along the axis, in the container's space.
    const Vec2 offset = contentOffset();
    float from, to;
    if (direction() == Direction::Horizontal) {
        from = -offset.x;
        to = from + viewSize().width;
    } else {
        const float bottom = -offset.y, top = bottom + viewSize().height;
        const float height = containerSize().height;
        // Turns heights from the bottom into distances from the top, as starts_ counts them. With
        // a container 1000 high, a view 300 high and offset -700, bottom is 700 and top 1000,
        // giving the span 0 to 300.
        from = fillOrder_ == FillOrder::TopDown ? height - top : bottom;
        to = fillOrder_ == FillOrder::TopDown ? height - bottom : top;
    }
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        // Strict comparisons leave out a cell that merely touches the edge of the view.
        const bool inView = starts_[i + 1] > from && starts_[i] < to;
        if (!inView) {
            dropCell(i);
            continue;
        }
        if (shown_[i]) continue;
        TableViewCell* cell = source_->tableCellAtIndex(this, i);
        // A null cell leaves the slot empty, so the source is asked again at the next scroll while
        // the index is in view.
        if (!cell) continue;
        if (cell->parent()) cell->removeFromParent(false);
        cell->setIndex(static_cast<long>(i));
        cell->setPosition(cellPosition(i));
        cell->setContentSize(sizes_[i]);
        container()->addChild(cell);
        shown_[i] = cell;
    }
}

void TableView::clearTouchedCell() {
    // touched_ is emptied before the callback, so touchedCell() is null inside it and a nested
    // call does not unhighlight twice.
    Ptr<TableViewCell> cell = std::move(touched_);
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell.get());
}

bool TableView::onTouchBegan(Touch* touch) {
    // The base refuses points outside the view, so the clipped part of a cell cannot be picked
    // below.
    if (!ScrollView::onTouchBegan(touch)) return false;
    clearTouchedCell();
    touched_ = cellAtWorldPoint(touch->location());
    if (touched_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touched_.get());
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    const Vec2 before = contentOffset();
    ScrollView::onTouchMoved(touch);
    // Comparing offsets keeps the highlight when the finger moves but the content does not, as in
    // a crosswise move or at an edge with bounce off.
    if (!(contentOffset() == before)) clearTouchedCell(); // the strip moved: no tap any more
}

void TableView::onTouchEnded(Touch* touch) {
    if (touched_ && containsWorldPoint(touch->location())) {
        // Keeps the cell alive for the report after touched_ is cleared, even if the unhighlight
        // callback makes the table drop it.
        Ptr<TableViewCell> cell = touched_;
        clearTouchedCell();
        if (tableDelegate_) tableDelegate_->tableCellTouched(this, cell.get());
    } else {
        clearTouchedCell();
    }
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(Touch* touch) {
    clearTouchedCell();
    // Calls the base's onTouchEnded by name; its onTouchCancelled would dispatch virtually to the
    // release handler of this class or a subclass.
    ScrollView::onTouchEnded(touch);
}

} // namespace engine
