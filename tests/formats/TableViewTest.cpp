// The table view: layout of cells along either axis, offsets and their
// bounds, cells handed out for the indices in view, animated offsets,
// dragging with deceleration and bounce, tapping a cell, and the touch
// hook a subclass uses to take a touch over.

#include <string>
#include <vector>

#include "engine/ui/TableView.h"
#include "tests/engine/StageFixture.h"

using namespace engine;

namespace {

// Ten cells of 100 points along the axis; records what the table asks and tells.
class Source : public TableViewDataSource, public TableViewDelegate {
public:
    std::size_t numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, std::size_t) override { return {100, 100}; }
    TableViewCell* tableCellAtIndex(TableView*, std::size_t index) override {
        // Requests are kept in order, so a test can tell which cells were asked for and that those
        // already shown were not.
        asked.push_back(index);
        return TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* c) override { told.push_back("touched " + std::to_string(c->index())); }
    void tableCellHighlight(TableView*, TableViewCell* c) override { told.push_back("highlight " + std::to_string(c->index())); }
    void tableCellUnhighlight(TableView*, TableViewCell* c) override {
        told.push_back("unhighlight " + std::to_string(c->index()));
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }

    // Ten cells of 100 make 1000 points; a view of 300 can therefore scroll by 700, which is where
    // the -700 in the tests comes from.
    std::size_t count = 10;
    std::vector<std::size_t> asked;
    std::vector<std::string> told;
    int scrolled = 0;
};

// Keeps the order of shownCells, so the comparisons also check that the cells come by rising
// index.
std::vector<long> shownIndices(const TableView* t) {
    std::vector<long> out;
    for (const TableViewCell* c : t->shownCells()) out.push_back(c->index());
    return out;
}

class Table : public test::StageTest {
protected:
    // Direction and delegate are set before reloadData, so the first layout already runs along the
    // wanted axis. With the corner at (50, 50), the default view covers x 50 to 150 and y 50 to
    // 350 in the window; the touch points below are chosen from that.
    TableView* make(ScrollView::Direction direction, Size view = {100, 300}) {
        TableView* t = TableView::create(&source_, view);
        t->setDirection(direction);
        t->setTableDelegate(&source_);
        t->setPosition(50, 50);
        scene_->addChild(t);
        t->reloadData();
        return t;
    }
    // The test framework builds a new fixture for each test, so the count is back at ten and the
    // records are empty every time.
    Source source_;
};

TEST_F(Table, AVerticalListStartsWithIndexZeroAtTheTop) {
    TableView* t = make(ScrollView::Direction::Vertical);
    // 300 - 1000 = -700 pulls the container down until its top, where index 0 lies, meets the top
    // of the view. At 0 the last entries are in view.
    EXPECT_EQ(t->minContainerOffset(), (Vec2{0, -700}));
    EXPECT_EQ(t->maxContainerOffset(), (Vec2{0, 0}));
    EXPECT_EQ(t->contentOffset(), t->minContainerOffset());
    EXPECT_EQ(shownIndices(t), (std::vector<long>{0, 1, 2}));
    // Cell 0's top edge is the view's top edge (window y 50 + 300).
    TableViewCell* first = t->cellAtIndex(0);
    EXPECT_EQ(first->convertToWorldSpace({0, 100}), (Vec2{50, 350}));
    EXPECT_EQ(first->contentSize(), (Size{100, 100}));
    EXPECT_EQ(t->cellAtWorldPoint({60, 340}), first);
}

TEST_F(Table, AHorizontalListRunsFromTheLeftAndItsMinimumShowsTheEnd) {
    TableView* t = make(ScrollView::Direction::Horizontal, {300, 100});
    EXPECT_EQ(t->contentOffset(), (Vec2{0, 0})); // the maximum shows the first entries
    EXPECT_EQ(t->minContainerOffset(), (Vec2{-700, 0}));
    EXPECT_EQ(shownIndices(t), (std::vector<long>{0, 1, 2}));
    source_.asked.clear();
    t->setContentOffset(t->minContainerOffset());
    EXPECT_EQ(shownIndices(t), (std::vector<long>{7, 8, 9}));
    EXPECT_EQ(source_.asked, (std::vector<std::size_t>{7, 8, 9}));
    // Cells still shown are not asked for again.
    source_.asked.clear();
    // At -650 the view spans 650 to 950 along the strip, which cuts cells 6 and 9 in half. Cell 6
    // comes back into view and is the one new request.
    t->setContentOffset({-650, 0});
    EXPECT_EQ(shownIndices(t), (std::vector<long>{6, 7, 8, 9}));
    EXPECT_EQ(source_.asked, (std::vector<std::size_t>{6}));
}

TEST_F(Table, ReloadAsksAgainAndAShortListStillFillsFromTheTop) {
    TableView* t = make(ScrollView::Direction::Vertical);
    source_.count = 2;
    // Loading the first ten cells has already filled the record, so it is cleared to leave just
    // what the reload asks.
    source_.asked.clear();
    t->reloadData();
    EXPECT_EQ(source_.asked, (std::vector<std::size_t>{0, 1}));
    // Two cells take 200 of the 300 points, which leaves a single offset: the one that holds cell
    // 0 against the top edge.
    EXPECT_EQ(t->minContainerOffset(), t->maxContainerOffset()); // nothing to scroll
    EXPECT_EQ(t->cellAtIndex(0)->convertToWorldSpace({0, 100}), (Vec2{50, 350}));
}

TEST_F(Table, AnAnimatedOffsetArrivesAfterItsDuration) {
    TableView* t = make(ScrollView::Direction::Horizontal, {300, 100});
    t->setContentOffsetInDuration(t->minContainerOffset(), 0.5f);
    // Half of the duration: the offset must be strictly between the two ends, neither still
    // waiting nor already there.
    app_->step(frames(0.25));
    EXPECT_LT(t->contentOffset().x, 0);
    EXPECT_GT(t->contentOffset().x, -700);
    app_->step(frames(0.25));
    EXPECT_EQ(t->contentOffset(), (Vec2{-700, 0}));
    EXPECT_FALSE(t->isMoving());
    // More than two calls means the delegate hears of steps on the way, not just of the start and
    // the arrival.
    EXPECT_GT(source_.scrolled, 2);
}

TEST_F(Table, ATapReportsTheTouchedCell) {
    make(ScrollView::Direction::Vertical);
    app_->tap({100, 320}); // on cell 0
    app_->step();
    EXPECT_EQ(source_.told, (std::vector<std::string>{"highlight 0", "unhighlight 0", "touched 0"}));
}

TEST_F(Table, ADragScrollsForgetsTheTapAndGlidesToAStopWithinBounds) {
    TableView* t = make(ScrollView::Direction::Vertical);
    // Window y 200 is 150 below the top edge at 350, so the finger lands on cell 1, which is the
    // one highlighted below.
    app_->touchDown({100, 200});
    app_->step();
    // Five moves of 20 points, each in a frame of its own, give the drag a speed that the glide
    // can go on with after the lift.
    for (int i = 1; i <= 5; ++i) {
        app_->touchMove({100, 200.0f + 20 * i});
        app_->step();
    }
    // The finger went up by 100 and the offset follows it point for point, with nothing held back
    // for a starting distance.
    EXPECT_EQ(t->contentOffset().y, -700 + 100);
    app_->touchUp({100, 300});
    app_->step();
    EXPECT_EQ(source_.told, (std::vector<std::string>{"highlight 1", "unhighlight 1"})); // no tap
    const float released = t->contentOffset().y;
    app_->step(frames(3));
    EXPECT_GT(t->contentOffset().y, released); // glided on
    EXPECT_LE(t->contentOffset().y, 0);
    EXPECT_FALSE(t->isMoving());
}

TEST_F(Table, ADragPastTheEndSpringsBackWithBounceAndStopsWithout) {
    for (bool bounce : {true, false}) {
        TableView* t = make(ScrollView::Direction::Horizontal, {300, 100});
        t->setBounceable(bounce);
        app_->touchDown({100, 100});
        app_->step();
        app_->touchMove({200, 100}); // right: before the first entry
        app_->step();
        // The offset already stands at its maximum of 0, so the whole 100 points pull past the
        // end. With bounce half of that shows, 50; without it the strip does not move.
        EXPECT_EQ(t->contentOffset().x, bounce ? 50 : 0) << bounce;
        app_->step(frames(0.5)); // the finger rests, then lifts
        app_->touchUp({200, 100});
        app_->step(frames(0.5));
        EXPECT_EQ(t->contentOffset(), (Vec2{0, 0})) << bounce;
        // The table must leave the scene before the next round, or two of them would lie under the
        // same touch points.
        t->removeFromParent();
    }
}

TEST_F(Table, TouchesOutsideTheViewAreLeftToOthers) {
    make(ScrollView::Direction::Vertical);
    app_->tap({10, 10});
    app_->step();
    EXPECT_TRUE(source_.told.empty());
}

// A subclass that keeps every move to itself once the finger moves sideways,
// as a list's drag-out gesture does.
class Holding : public TableView {
public:
    // Sets just the view size and the data source. The caller still has to set the delegate, add
    // the table to the scene and call reloadData.
    static Holding* create(TableViewDataSource* s, Size view) {
        auto* h = autoreleased(new Holding());
        h->initWithViewSize(view);
        h->setDataSource(s);
        return h;
    }
    // Not calling the base handler is what keeps the strip still. The distance is measured from
    // where the touch started, so a finger that returns to within 10 points gives its moves back
    // to the base class.
    void onTouchMoved(Touch* touch) override {
        if (std::abs(touch->location().x - touch->startLocation().x) > 10) {
            heldOn = touchedCell() ? touchedCell()->index() : -1;
            return;
        }
        TableView::onTouchMoved(touch);
    }
    // Starts at -2 to tell "no move was held" from -1, a move held while no cell was touched.
    long heldOn = -2;
};

TEST_F(Table, ASubclassCanTakeOverAMoveSoTheStripStaysStill) {
    Holding* t = Holding::create(&source_, {100, 300});
    t->setTableDelegate(&source_);
    t->setPosition(50, 50);
    scene_->addChild(t);
    t->reloadData();
    const Vec2 start = t->contentOffset();
    app_->touchDown({100, 320});
    app_->step();
    // 40 points sideways is beyond the limit of 10, so the 10 points upwards, which would scroll a
    // vertical list, never reach the base class.
    app_->touchMove({140, 330});
    app_->step();
    EXPECT_EQ(t->contentOffset(), start);
    EXPECT_EQ(t->heldOn, 0);
    app_->touchUp({140, 330}); // still over the strip: reported as a tap too
    app_->step();
    EXPECT_EQ(source_.told.back(), "touched 0");
}

} // namespace
