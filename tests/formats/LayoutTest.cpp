// Layout files: the tree the loader builds from a compiled layout, and the
// refusal of damaged files with one log line naming the file.

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/Sprite.h"
#include "tests/formats/FormatsFixture.h"

using namespace engine;
using engine::test::FormatsTest;
using engine::test::sampleBytes;

namespace {

// Loads compiled layouts from bytes in memory and compares the resulting node tree with what the
// sample stores. The damaged cases then change one spot in the sound sample and expect a null
// result with one log line. Their helpers find that spot from the file's own structure: a fixed
// header, the strings, then the node records. Child names are collected in the order the node
// holds its children, which is how the tests see the drawing order.
std::vector<std::string> childNames(const Node* node) {
    std::vector<std::string> names;
    for (const Node* c : node->children()) names.push_back(c->name());
    return names;
}

class Layout : public FormatsTest {};

TEST_F(Layout, BuildsTheStoredTreeWithNamesTagsAndChildOrder) {
    Node* root = loadLayout(sampleBytes("sample.csb"), "sample.csb");
    ASSERT_NE(root, nullptr);
    // The fixture has registered the sample's pictures beforehand, so a sound layout loads without
    // a word.
    EXPECT_TRUE(logLines_.empty());
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->anchorPoint(), (Vec2{0, 0})); // the placement code relies on it
    EXPECT_EQ(root->contentSize(), (Size{1024, 768}));
    // Children in drawing order: z -1 first, then the others in file order.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"two words", "bg_sample", "items"}));
    Node* items = root->childByTag(100);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->name(), "items");
    EXPECT_EQ(items->position(), (Vec2{10, 20}));
    // "first" has z 2, so it is drawn after its siblings of z 0.
    EXPECT_EQ(childNames(items), (std::vector<std::string>{"second", "third", "noclick", "first"}));
}

TEST_F(Layout, KeepsVisibilityOpacityAndTransformAsStored) {
    Node* root = loadLayout(sampleBytes("sample.csb"), "sample.csb");
    ASSERT_NE(root, nullptr);
    Node* items = root->childByName("items");
    auto* first = dynamic_cast<Sprite*>(items->childByTag(1));
    auto* second = dynamic_cast<Sprite*>(items->childByTag(2));
    auto* third = dynamic_cast<Sprite*>(items->childByTag(3));
    // A cast gives null when the node is missing or of another class; stopping here keeps the
    // lines below from using it.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->pictureName(), "item.png");
    EXPECT_EQ(first->contentSize(), (Size{40, 30})); // a sprite takes its picture's size
    EXPECT_EQ(first->anchorPoint(), (Vec2{0.5f, 0.5f}));
    // Scale is kept apart from size: contentSize above is still the full 40 x 30 although the
    // sprite is drawn at half width.
    EXPECT_FLOAT_EQ(first->scaleX(), 0.5f);
    EXPECT_EQ(first->localZOrder(), 2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->opacity(), 0);
    EXPECT_EQ(third->opacity(), 128);
    EXPECT_TRUE(third->flippedX());
    EXPECT_FALSE(third->flippedY());
    EXPECT_FLOAT_EQ(third->rotation(), 30);
    EXPECT_EQ(third->color(), (Color3{255, 128, 0}));
    Node* shade = items->childByName("noclick");
    EXPECT_EQ(dynamic_cast<Sprite*>(shade), nullptr); // a plain node
    EXPECT_EQ(shade->anchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(shade->scaleX(), 2);
    EXPECT_FLOAT_EQ(shade->scaleY(), 0.5f);
}

TEST_F(Layout, AMissingPictureLeavesOnlyItsNodesEmptyAndIsLoggedOnce) {
    // Two of its nodes, "gone" and "again", end up without a picture, which is what makes the
    // single log line below worth checking.
    Node* root = loadLayout(sampleBytes("missing_picture.csb"), "missing_picture.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"ok", "gone", "again"}));
    auto* gone = dynamic_cast<Sprite*>(root->childByName("gone"));
    ASSERT_NE(gone, nullptr) << "still a sprite, in its place";
    EXPECT_EQ(gone->contentSize(), (Size{0, 0}));
    EXPECT_EQ(gone->texture(), nullptr);
    EXPECT_EQ(gone->position(), (Vec2{30, 40}));
    EXPECT_EQ(gone->tag(), 7);
    // The missing picture does not spread: a child of the empty sprite still gets its own.
    EXPECT_EQ(gone->childByName("inside")->contentSize(), (Size{40, 30})); // what it holds shows
    EXPECT_EQ(root->childByName("ok")->contentSize(), (Size{1024, 768}));
    EXPECT_EQ(root->childByName("again")->contentSize(), (Size{0, 0}));
    ASSERT_EQ(logLines_.size(), 1u) << "one line for the picture, however many nodes show it";
    EXPECT_NE(logLines_[0].find("\"not_there.png\""), std::string::npos) << logLines_[0];
}

// ---- damaged files ------------------------------------------------------------

constexpr std::size_t kHeader = 16;

// Offset of the first node record in the compiled sample.
std::size_t firstRecord(const std::string& bytes) {
    // The string count is a 32-bit value at offset 8. It is copied out because a cast pointer into
    // a char buffer might not be aligned.
    std::uint32_t strings;
    std::memcpy(&strings, bytes.data() + 8, 4);
    std::size_t at = kHeader;
    // Each string is a 2-byte length, low byte first, followed by that many bytes. Strings of 4
    // and 3 bytes would put the first record at 16 + 6 + 5 = 27.
    for (std::uint32_t i = 0; i < strings; ++i) at += 2 + (static_cast<unsigned char>(bytes[at]) | (bytes[at + 1] << 8));
    return at;
}

// Overwrites four bytes in place in the machine's byte order and leaves the length alone; at + 4
// must not exceed the size of the string.
void putU32(std::string& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }
void putF32(std::string& b, std::size_t at, float v) { std::memcpy(b.data() + at, &v, 4); }

// The damage function gets the whole file by reference, so it can change values as well as cut or
// lengthen it.
struct DamageCase {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* problem; // part of the log line
};

// Each run damages a fresh copy of the sample, so cases do not affect one another.
class DamagedLayout : public Layout, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedLayout, LoadsAsNoneWithOneMessage) {
    std::string bytes = sampleBytes("sample.csb");
    // An unreadable sample comes back as an empty string, and the damage functions would then
    // write outside it.
    ASSERT_FALSE(bytes.empty());
    GetParam().damage(bytes);
    EXPECT_EQ(loadLayout(bytes, "damaged.csb"), nullptr);
    expectOneRefusal("layout", "damaged.csb", GetParam().problem);
}

// The first rows work on the header: magic at 0, version at 4, string count at 8 and node count at
// 12. Cutting to kHeader + 3 leaves the first string's length and one byte more. The later rows
// count from the root's record: class at 0, flags at 1, name index at 8, scale at 48 and child
// count at 60. They call firstRecord before changing anything, while the string lengths it walks
// are still intact. The last two falsify the root's 3 children: 40 asks for more records than
// follow, 1 leaves records belonging to no parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLayout,
    ::testing::Values(
        DamageCase{"empty", [](std::string& b) { b.clear(); }, "too short"},
        DamageCase{"bad magic", [](std::string& b) { b[0] = 'X'; }, "bad magic"},
        DamageCase{"future version", [](std::string& b) { b[4] = 2; }, "unsupported version 2"},
        DamageCase{"huge string count", [](std::string& b) { putU32(b, 8, 0xFFFFFFFF); }, "string count"},
        DamageCase{"huge node count", [](std::string& b) { putU32(b, 12, 1000000); }, "node count"},
        DamageCase{"cut in the records", [](std::string& b) { b.resize(b.size() - 10); }, "cut short"},
        DamageCase{"cut in the strings", [](std::string& b) { b.resize(kHeader + 3); }, "cut short"},
        DamageCase{"trailing bytes", [](std::string& b) { b += "xx"; }, "after the last node"},
        DamageCase{"unknown class", [](std::string& b) { b[firstRecord(b)] = 7; }, "unknown class 7"},
        DamageCase{"unknown flag", [](std::string& b) { b[firstRecord(b) + 1] = 0x41; }, "unknown flags"},
        DamageCase{"name out of range", [](std::string& b) { putU32(b, firstRecord(b) + 8, 999); }, "string index"},
        DamageCase{"not a number", [](std::string& b) { putF32(b, firstRecord(b) + 24, std::nanf("")); }, "out of range"},
        DamageCase{"enormous scale", [](std::string& b) { putF32(b, firstRecord(b) + 48, 1e9f); }, "scale out of range"},
        DamageCase{"root claims too many children",
                   [](std::string& b) { putU32(b, firstRecord(b) + 60, 40); }, "more children than records"},
        DamageCase{"root claims too few children",
                   [](std::string& b) { putU32(b, firstRecord(b) + 60, 1); }, "outside the tree"}),
    engine::test::CaseName());

} // namespace
