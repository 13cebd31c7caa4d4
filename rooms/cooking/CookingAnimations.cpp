// The kitchen's frame animations, by the name of the node that plays them:
// 0.2 s a frame, played once, back to the node's own picture at the end.
// Callers that need other timings build theirs from animationFrames(). The
// room decodes every frame when it is built, so none costs a hitch later.

#include <string>
#include <vector>

#include "assets/cooking/names.h"
#include "engine/graphics/Pictures.h"
#include "rooms/cooking/Room_Cooking.h"

using namespace engine;

namespace {

// A sequence's frames in the order they play, numbered from 1.
std::vector<std::string> played(const assets::Frames& frames, std::vector<int> order) {
    std::vector<std::string> pictures;
    for (int frame : order) pictures.push_back(Animate::numberedPictures(frames.pattern, frame, frame)[0]);
    return pictures;
}

std::vector<std::string> all(const assets::Frames& frames) {
    return Animate::numberedPictures(frames.pattern, 1, frames.count);
}

// Pour streams: the two frames, four times over.
std::vector<std::string> pouring(const assets::Frames& frames) { return played(frames, {1, 2, 1, 2, 1, 2, 1, 2}); }

struct Row {
    std::vector<const char*> nodes;
    std::vector<std::string> pictures;
};

const std::vector<Row>& catalogue() {
    static const std::vector<Row> rows = {
        {{assets::kEgg2, assets::kEgg1}, all(assets::kEggCrackFrames)},
        {{assets::kFlour}, pouring(assets::kFlourPourFrames)},
        {{assets::kSugar}, pouring(assets::kSugarPourFrames)},
        {{assets::kWater, assets::kTeaWater}, pouring(assets::kWaterPourFrames)},
        {{assets::kCakeBatter}, all(assets::kBatterFrames)},
        {{assets::kMocha}, pouring(assets::kMochaPourFrames)},
        {{assets::kCreamPack}, pouring(assets::kCreamPourFrames)},
        {{assets::kCondensed}, pouring(assets::kCondensedPourFrames)},
        {{assets::kMilk}, pouring(assets::kMilkPourFrames)},
        {{assets::kIceCreamBatter}, all(assets::kIceCreamBatterFrames)},
        {{assets::kScoop}, all(assets::kScoopFrames)},
        {{assets::kWheatFlour}, pouring(assets::kWheatFlourPourFrames)},
        {{assets::kKitchenBowl}, pouring(assets::kBowlPourFrames)},
        {{assets::kFlame}, {assets::kFlameFrames.begin(), assets::kFlameFrames.end()}},
        {{assets::kCakeTinBatter}, all(assets::kCakeTinBatterFrames)},
        {{assets::kMochaCream}, all(assets::kMochaCreamFrames)},
        {{assets::kMixerWhisks}, played(assets::kMixerFrames, {2, 3})},
        {{assets::kJuicerJuice}, all(assets::kJugJuiceFrames)},
        {{assets::kJuicerCup}, pouring(assets::kGlassStreamFrames)},
        {{assets::kPot, assets::kTeapot}, played(assets::kTeaStreamFrames, {1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 6, 7, 8})},
        {{assets::kPotTilted}, all(assets::kPotTeaFrames)},
    };
    return rows;
}

} // namespace

std::vector<std::string> Room_Cooking::animationFrames(const std::string& name) {
    for (const Row& row : catalogue()) {
        for (const char* n : row.nodes) {
            if (name == n) return row.pictures;
        }
    }
    return {};
}

void Room_Cooking::preloadAnimations() {
    std::vector<std::string> pictures;
    for (const Row& row : catalogue()) pictures.insert(pictures.end(), row.pictures.begin(), row.pictures.end());
    Pictures::shared().preload(pictures);
}

Animate* Room_Cooking::createAnimation(Node* node) {
    return Animate::create(node ? animationFrames(node->name()) : std::vector<std::string>{}, 0.2, 1, true);
}
