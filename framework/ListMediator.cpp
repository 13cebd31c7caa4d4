/*
 * Shows a set of entries as a scrolling strip, serving as the table's data source, its tap
 * delegate and its drag-out delegate at once. The table asks for sizes and cells by index, and
 * taps and pulls come back with a cell whose index leads to the entry again. setListView has to
 * run first: without a table the slide methods return at once.
 */
#include "framework/ListMediator.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;

} // namespace

ListMediator* ListMediator::create() { return initialised(new ListMediator()); }

void ListMediator::setListView(const std::vector<ListIconMediator*>& entries, bool vertical, Size size, bool dragOut) {
    // Entries, direction and content size are all set before reloadData at the end, because the
    // table's questions about count and cell size are answered from them.
    entries_.assign(entries.begin(), entries.end());
    vertical_ = vertical;
    setContentSize(size);
    table_ = DragOutTableView::create(this, size);
    table_->setDirection(vertical ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal);
    table_->setPosition(0, 0);
    table_->setTableDelegate(this);
    table_->setFillOrder(TableView::FillOrder::TopDown);
    addChild(table_);
    table_->setDragOutDelegate(this);
    table_->setDragOut(dragOut);
    table_->reloadData();
}

Size ListMediator::getIconSize(std::size_t index) const {
    // A null entry or an index past the end counts as size zero and so gets a cell of the minimum
    // length.
    const Size entry = index < entries_.size() && entries_[index] ? entries_[index]->contentSize() : Size{};
    const auto atLeast = [](float length) { return std::max(static_cast<float>(kMinCellLength), length); };
    // Only the length along the strip comes from the entry; the other side fills the list. An
    // entry of 180 by 150 in a horizontal list 120 tall gets a cell 120 tall, and 180 wide unless
    // the minimum is larger.
    return vertical_ ? Size{contentSize().width, atLeast(entry.height)} : Size{atLeast(entry.width), contentSize().height};
}

std::size_t ListMediator::numberOfCellsInTableView(TableView*) { return entries_.size(); }

Size ListMediator::tableCellSizeForIndex(TableView*, std::size_t index) { return getIconSize(index); }

TableViewCell* ListMediator::tableCellAtIndex(TableView* table, std::size_t index) {
    // A cell already on show is handed back, since building a second one would take the entry out
    // of it: a node has only one parent.
    if (TableViewCell* shown = table->cellAtIndex(index)) return shown;
    TableViewCell* cell = TableViewCell::create();
    const Size size = getIconSize(index);
    cell->setContentSize(size);
    if (index < entries_.size() && entries_[index]) {
        ListIconMediator* entry = entries_[index].get();
        // After a reload the entry may still sit in its former cell and must leave it before it
        // can be added to the new one.
        if (entry->parent()) entry->removeFromParent(false); // keeps what it runs
        entry->setPosition(size.width * 0.5f, size.height * 0.5f);
        cell->addChild(entry);
    }
    return cell;
}

ListIconMediator* ListMediator::entryOf(TableViewCell* cell) const {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    if (!cell || cell->index() < 0) return nullptr;
    const auto i = static_cast<std::size_t>(cell->index());
    return i < entries_.size() ? entries_[i].get() : nullptr;
}

void ListMediator::tableCellTouched(TableView*, TableViewCell* cell) {
    if (ListIconMediator* entry = entryOf(cell)) entry->onClick();
}

void ListMediator::scrollOnTouchBegin(TableView*, TableViewCell* cell, Touch* touch) {
    if (ListIconMediator* entry = entryOf(cell)) entry->onBeginTouch(touch);
}

void ListMediator::scrollOnTouchMoved(TableView*, TableViewCell* cell, Touch* touch) {
    if (ListIconMediator* entry = entryOf(cell)) entry->onMoveTouch(touch);
}

void ListMediator::scrollOnTouchEnd(TableView*, TableViewCell* cell, Touch* touch) {
    if (ListIconMediator* entry = entryOf(cell)) entry->onEndTouch(touch);
}

Vec2 ListMediator::getListMinContentOffset() const { return table_ ? table_->minContainerOffset() : Vec2{}; }
Vec2 ListMediator::getListMaxContentOffset() const { return table_ ? table_->maxContainerOffset() : Vec2{}; }

void ListMediator::reloadAt(Vec2 offset) {
    // The offset is set after the reload so that it holds whatever position the reload leaves.
    // Callers check table_ first.
    table_->reloadData();
    table_->setContentOffset(offset);
}

void ListMediator::runStartSlideEnd() {
    if (!table_) return;
    reloadAt(getListMinContentOffset());
    // The end offsets are read after the reload, so they fit the strip as it has just been laid
    // out.
    table_->setContentOffsetInDuration(getListMaxContentOffset(), kSlideSeconds);
}

void ListMediator::runEndSlideStart() {
    if (!table_) return;
    reloadAt(getListMaxContentOffset());
    table_->setContentOffsetInDuration(getListMinContentOffset(), kSlideSeconds);
}

// Starts from the caller's offset rather than from one end, and slides to the maximum whatever the
// direction.
void ListMediator::runSlideStart(Vec2 offset) {
    if (!table_) return;
    reloadAt(offset);
    table_->setContentOffsetInDuration(getListMaxContentOffset(), kSlideSeconds);
}

void ListMediator::runSlideEnd(Vec2 offset) {
    if (!table_) return;
    reloadAt(offset);
    // Set at once, without the timed slide: a vertical list comes to rest at its maximum offset, a
    // horizontal one at its minimum.
    table_->setContentOffset(vertical_ ? getListMaxContentOffset() : getListMinContentOffset());
}

void ListMediator::onExit() {
    // Once off the stage the list reports no cells and entryOf finds nothing, so setListView must
    // fill it again before it can show entries.
    entries_.clear();
    Layer::onExit();
}
