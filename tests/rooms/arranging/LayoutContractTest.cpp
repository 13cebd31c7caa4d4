// The party room's layouts hold what its code reads: every group with its
// spots, defaults and variants, each variant where its default stands.

#include "ArrangingRoom.h"

using namespace engine;

namespace {

// Opens the arranging room once and checks its node tree against the table from
// decorationGroups(), group by group. A variant is looked up by name in the first block, then by
// tag in the others.
class ArrangingLayouts : public support::ArrangingRoom {};

TEST_F(ArrangingLayouts, EveryGroupHoldsItsBlocksWithTheSpotListedFirst) {
    ASSERT_NE(open(HOUSE_ARRANGING), nullptr);
    for (const DecorationGroup& g : decorationGroups()) {
        SCOPED_TRACE(g.name);
        Node* node = room_->groupNode(g);
        ASSERT_NE(node, nullptr);
        ASSERT_FALSE(node->children().empty());
        EXPECT_TRUE(g.isSpot(node->children().front()->tag()));
        // Fatal, because the loop below indexes variants with n - 1 up to entries().
        ASSERT_EQ(g.variants.size(), static_cast<std::size_t>(g.entries()));
        for (int n = 1; n <= g.entries(); ++n) {
            Node* first = node->childByName(g.variants[static_cast<std::size_t>(n - 1)]);
            ASSERT_NE(first, nullptr) << n;
            // The distance found in the first block holds for all of them: a first variant tagged
            // base + 2 needs a + 2 child at every other base too.
            const int offset = first->tag() - g.bases.front();
            for (std::size_t b = 0; b < g.bases.size(); ++b) {
                Node* standing = node->childByTag(g.bases[b]);
                Node* variant = node->childByTag(g.bases[b] + offset);
                ASSERT_NE(standing, nullptr);
                ASSERT_NE(variant, nullptr);
                EXPECT_EQ(variant->position(), standing->position());
                ASSERT_NE(node->childByTag(g.spots[b]), nullptr);
            }
        }
    }
}

} // namespace
