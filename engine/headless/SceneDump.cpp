/*
 * Walks a node tree depth first and writes each node as a JSON object, with its children nested in
 * an array. Extensions live in one process-wide list and write into the object while it is still
 * open, so each must leave its own brackets balanced.
 */
#include "engine/headless/SceneDump.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// A function-local static is built on first use, so an extension can be added even during the
// static initialization of another source file.
std::vector<DumpExtension>& extensions() {
    static std::vector<DumpExtension> list;
    return list;
}

void writeNode(JsonWriter& out, const Node& node) {
    out.beginObject();
    out.field("class", node.className()).field("name", node.name()).field("tag", node.tag());
    out.field("visible", node.isVisible()).field("opacity", int{node.opacity()}).field("z", node.localZOrder());
    const Size size = node.contentSize();
    // The content rectangle starts at the node's own origin; the transform carries it to world
    // coordinates.
    writeBox(out, node.nodeToWorldTransform().apply(Rect{0, 0, size.width, size.height}));
    out.field("actions", node.numberOfRunningActions());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) out.field("picture", sprite->pictureName());
    for (const auto& extension : extensions()) extension(node, out);
    out.key("children").beginArray();
    for (const Node* child : node.children()) writeNode(out, *child);
    out.endArray();
    out.endObject();
}

} // namespace

void addDumpExtension(DumpExtension extension) { extensions().push_back(std::move(extension)); }

void writeBox(JsonWriter& out, const Rect& box) {
    out.key("box").beginObject();
    out.field("x", double{box.minX()}).field("y", double{box.minY()});
    out.field("width", double{box.size.width}).field("height", double{box.size.height});
    out.endObject();
}

std::string dumpScene(const Node* root) {
    if (!root) return "null";
    JsonWriter out;
    writeNode(out, *root);
    return out.str();
}

} // namespace engine
