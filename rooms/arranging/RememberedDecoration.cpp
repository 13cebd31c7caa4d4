// The decoration the player made, remembered for the party: written when
// the decorating room leaves the stage, shown again when the party starts.

#include <algorithm>

#include "rooms/arranging/Room_Arranging.h"
#include "toolkit/Progress.h"

using namespace engine;

namespace {

// The run's list that remembers a group, by the group's name.
std::vector<int>& rememberedList(const DecorationGroup& group) {
    const std::string name = group.name;
    if (name == "shu") return progress::StartScene::shuNodeVector;
    if (name == "guanmu") return progress::StartScene::guanmuNodeVector;
    if (name == "hua") return progress::StartScene::huaNodeVector;
    if (name == "yizi") return progress::StartScene::yiziNodeVector;
    if (name == "zhuobu") return progress::StartScene::zhuobuNodeVector;
    if (name == "daozi") return progress::StartScene::daoziNodeVector;
    if (name == "chazi") return progress::StartScene::chaziNodeVector;
    if (name == "shaozi") return progress::StartScene::shaoziNodeVector;
    if (name == "panzi") return progress::StartScene::panziNodeVector;
    if (name == "cafeibei") return progress::StartScene::cafeibeiNodeVector;
    return progress::StartScene::gaojiaobeiNodeVector;
}

// Drawing order in the party: the trees and bushes at the back, the flowers
// and chairs behind the guests.
int partyZOrder(const DecorationGroup& group) {
    const std::string name = group.name;
    if (name == "shu" || name == "guanmu") return -11;
    if (name == "hua" || name == "yizi") return -5;
    return 0;
}

} // namespace

void Room_Arranging::rememberDecoration() const {
    for (const DecorationGroup& group : decorationGroups()) {
        std::vector<int>& list = rememberedList(group);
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
        if (const int z = partyZOrder(group)) node->setLocalZOrder(z);
        for (Node* child : node->children()) child->setVisible(false);
        for (int base : group.bases) {
            if (Node* d = node->childByTag(base)) d->setVisible(true);
        }
        for (int tag : rememberedList(group)) {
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
