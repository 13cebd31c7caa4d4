/*
 * Sorts each touch into a scroll of the strip or a pull on one cell. The touch-down remembers the
 * cell and the point, and moves are measured against that point until one qualifies as a pull.
 * From then on moves go to the delegate instead of the base class, and a lift or a cancel closes
 * the pull through the same endPull.
 */
#include "framework/DragOutTableView.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

DragOutTableView* DragOutTableView::create(TableViewDataSource* source, Size viewSize) {
    auto* table = autoreleased(new DragOutTableView());
    table->initWithViewSize(viewSize);
    table->setDataSource(source);
    return table;
}

bool DragOutTableView::onTouchBegan(Touch* touch) {
    // Cleared before the base class can refuse the touch, so a refused touch leaves no cell or
    // pull from the one before.
    candidate_ = nullptr;
    pulling_ = false;
    if (!TableView::onTouchBegan(touch)) return false;
    candidate_ = cellAtWorldPoint(touch->location());
    down_ = touch->location();
    return true;
}

void DragOutTableView::onTouchMoved(Touch* touch) {
    if (pulling_) {
        if (dragOutDelegate_) dragOutDelegate_->scrollOnTouchMoved(this, candidate_.get(), touch);
        return;
    }
    if (dragOut_ && dragOutDelegate_ && candidate_) {
        // Truncation drops the fraction: 10.9 points across count as 10 and do not start a pull,
        // 11 do; 49.9 along count as 49 and still allow one.
        const int dx = std::abs(static_cast<int>(std::trunc(down_.x - touch->location().x)));
        const int dy = std::abs(static_cast<int>(std::trunc(down_.y - touch->location().y)));
        const bool horizontal = direction() == Direction::Horizontal;
        const int along = horizontal ? dx : dy, across = horizontal ? dy : dx;
        if (along < kAlongLimit && across > kAcrossStart) {
            pulling_ = true;
            dragOutDelegate_->scrollOnTouchBegin(this, candidate_.get(), touch);
            return;
        }
    }
    TableView::onTouchMoved(touch);
}

void DragOutTableView::endPull(Touch* touch) {
    // The delegate is told while candidate_ still holds the cell; only then is the state cleared.
    if (pulling_ && candidate_ && dragOutDelegate_) dragOutDelegate_->scrollOnTouchEnd(this, candidate_.get(), touch);
    pulling_ = false;
    candidate_ = nullptr;
}

void DragOutTableView::onTouchEnded(Touch* touch) {
    // Kept for the end handling: lifting over the strip also taps the entry.
    Ptr<DragOutTableView> self(this);
    endPull(touch);
    TableView::onTouchEnded(touch);
}

void DragOutTableView::onTouchCancelled(Touch* touch) {
    Ptr<DragOutTableView> self(this);
    endPull(touch); // a pulled-out entry must not be left hanging
    TableView::onTouchCancelled(touch);
}
