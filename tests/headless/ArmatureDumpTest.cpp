// Scene dumps tell what a skeletal animation is doing.

#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/ArmatureDump.h"
#include "engine/graphics/Pictures.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/SceneDump.h"

using namespace engine;

// Loads a one-bone armature from JSON text, plays its movement and checks the text that dumpScene
// returns for it. The picture and the armature data go into shared managers first, because
// Armature::create is given nothing but the name "bob". Both managers are emptied at the end so
// that nothing carries over into later tests.
TEST(ArmatureDump, NamesTheAnimationItsMovementAndItsBonesWithWindowBoxes) {
    HeadlessApp app;
    Pictures::shared().add("part.png", Texture::create(20, 10));
    ASSERT_TRUE(ArmatureDataManager::shared().addArmatureText(
        R"({"format": "witchparty-armature", "version": 1, "name": "bob", "frameRate": 24,
            "bones": [{"name": "arm", "x": 5, "y": 0, "displays": [{"picture": "part.png", "anchorX": 0, "anchorY": 0}]}],
            "movements": [{"name": "wave", "duration": 24, "loop": true, "bones": {}}]})",
        "bob.ExportJson"));
    Armature* bob = Armature::create("bob");
    ASSERT_NE(bob, nullptr);
    bob->setPosition(100, 50);
    bob->animation().play("wave");
    addArmatureDumpFields();
    addArmatureDumpFields(); // once is enough: no second copy of the fields
    const std::string json = dumpScene(bob);
    // The armature stands at 100,50 and its bone at 5,0, so the box starts at 105,50; the anchor
    // of 0,0 adds no shift to the 20 by 10 picture.
    EXPECT_NE(json.find(R"("animation":"bob","movement":"wave","bones":[{"name":"arm","display":0,)"
                        R"("box":{"x":105,"y":50,"width":20,"height":10}}])"),
              std::string::npos)
        << json;
    // The second search starts one character past the first hit.
    EXPECT_EQ(json.find("\"animation\"", json.find("\"animation\"") + 1), std::string::npos);
    ArmatureDataManager::shared().clear();
    Pictures::shared().clear();
}
