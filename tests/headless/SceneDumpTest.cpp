// The scene dump: each node's identity, look, world box and actions, with
// room for node kinds that add their own fields.

#include <gtest/gtest.h>

#include "engine/actions/Interval.h"
#include "engine/headless/JsonWriter.h"
#include "engine/headless/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/StageFixture.h"

namespace engine::test {
namespace {

using SceneDump = StageTest;

// Builds small node trees, dumps them with dumpScene and looks for exact pieces of the one-line
// JSON that comes back. The fixture's scene_ is the root in the tests that need a tree; the last
// two tests use the JsonWriter alone and a null root. Fields are compared as text, so their order
// and spacing count as much as their values.
TEST_F(SceneDump, ListsEachNodeWithItsWorldBoxInDrawingOrder) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    scene_->addChild(parent);
    Node* child = Node::create();
    child->setName("cup \"blue\"");
    child->setTag(111);
    child->setContentSize({10, 5});
    child->setPosition(3, 4);
    child->setOpacity(128);
    child->setVisible(false);
    child->runAction(MoveBy::create(1, {1, 1}));
    parent->addChild(child, 2);
    // Added last but with z -1, so insertion order and drawing order differ.
    parent->addChild(Node::create(), -1);

    const std::string dump = dumpScene(scene_);
    EXPECT_EQ(dump.find('\n'), std::string::npos);
    // The parent's scale and position both count: 100 + 2 * 3 = 106, 50 + 2 * 4 = 58, and the 10
    // by 5 size doubles to 20 by 10. The quotes in the name come out escaped.
    const std::string expectedChild =
        "{\"class\":\"Node\",\"name\":\"cup \\\"blue\\\"\",\"tag\":111,\"visible\":false,\"opacity\":128,\"z\":2,"
        "\"box\":{\"x\":106,\"y\":58,\"width\":20,\"height\":10},\"actions\":1,\"children\":[]}";
    EXPECT_NE(dump.find(expectedChild), std::string::npos) << dump;
    EXPECT_LT(dump.find("\"z\":-1"), dump.find("\"z\":2")); // behind first
}

TEST_F(SceneDump, SpritesNameTheirPicture) {
    scene_->addChild(Sprite::create());
    EXPECT_NE(dumpScene(scene_).find("\"class\":\"Sprite\""), std::string::npos);
    // A sprite without a picture still has the field, with an empty value.
    EXPECT_NE(dumpScene(scene_).find("\"picture\":\"\""), std::string::npos);
}

TEST_F(SceneDump, ExtensionsAddTheirFieldsToTheNodesTheyKnow) {
    // The extension writes into the node's object while it is still open, after the built-in
    // fields and before the children.
    addDumpExtension([](const Node& node, JsonWriter& out) {
        if (node.name() == "witch") out.field("movement", "fly");
    });
    Node* witch = Node::create();
    witch->setName("witch");
    scene_->addChild(witch);
    const std::string dump = dumpScene(scene_);
    EXPECT_NE(dump.find("\"name\":\"witch\",\"tag\":-1"), std::string::npos);
    EXPECT_NE(dump.find("\"movement\":\"fly\",\"children\":[]"), std::string::npos);
    // The first and last hits coincide when there is a single one.
    EXPECT_EQ(dump.find("\"movement\""), dump.rfind("\"movement\"")); // only on the witch
}

TEST(JsonWriter, EscapesControlCharactersAndWritesNonFiniteAsNull) {
    JsonWriter out;
    // The division gives infinity, which JSON has no number for.
    out.beginArray().value("a\tb\x01").value(0.5).value(1.0 / 0.0).value(true).endArray();
    EXPECT_EQ(out.str(), "[\"a\\tb\\u0001\",0.5,null,true]");
}

TEST(SceneDumpOfNothing, IsNull) { EXPECT_EQ(dumpScene(nullptr), "null"); }

} // namespace
} // namespace engine::test
