// The decoration the player made, remembered for the party: written when
// the decorating room leaves the stage, shown again when the party starts.

#include "rooms/arranging/Room_Arranging.h"

using namespace engine;

// A group's list is emptied even when its node is missing, so nothing from an earlier room
// lingers. The tags kept are those of visible children, bases included.
void Room_Arranging::rememberDecoration() const {
    for (const DecorationGroup& group : decorationGroups()) {
        std::vector<int>& list = *group.remembered;
        list.clear();
        if (Node* node = groupNode(group)) {
            for (Node* child : node->children()) {
                if (child->isVisible()) list.push_back(child->tag());
            }
        }
    }
}

void Room_Arranging::initNodeVisiable() {
    for (const DecorationGroup& group : decorationGroups()) {
        Node* node = groupNode(group);
        if (!node) continue;
        if (group.partyZOrder != 0) node->setLocalZOrder(group.partyZOrder);
        for (Node* child : node->children()) child->setVisible(false);
        for (int base : group.bases) {
            if (Node* d = node->childByTag(base)) d->setVisible(true);
        }
        // A remembered base is shown, and a spot is passed over. Another piece takes the place of
        // the base at exactly its position: that base is hidden, the piece shown. Without such a
        // base the piece stays hidden, so pieces and bases in a layout must share the same
        // coordinates.
        for (int tag : *group.remembered) {
            Node* shown = node->childByTag(tag);
            if (!shown) continue;
            if (group.isBase(tag)) {
                shown->setVisible(true);
                continue;
            }
            if (group.isSpot(tag)) continue;
            for (int base : group.bases) {
                Node* standing = node->childByTag(base);
                if (standing && standing->position() == shown->position()) {
                    standing->setVisible(false);
                    shown->setVisible(true);
                    break;
                }
            }
        }
    }
}
