/*
 * Prints one asset file as text. dumpFile reads the bytes, picks the decoder by the file's name
 * and passes the decoded data to the dump function for that kind, which only formats it. Failures
 * of reading, decoding and kind all end as one line on the error stream with status 1, and nothing
 * goes to the normal output then.
 */
#include "tools/assets-tool/Dump.h"

#include <vector>

#include "engine/armature/ArmatureDecoder.h"
#include "engine/formats/Messages.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/particles/ParticleConfig.h"
#include "tools/assets-tool/AssetFile.h"

namespace assets_tool {

namespace {

using engine::formats::showNumber;

std::string point(engine::Vec2 p) { return "(" + showNumber(p.x) + ", " + showNumber(p.y) + ")"; }

void dumpLayout(const engine::LayoutData& layout, std::ostream& out) {
    out << "layout: " << layout.nodes.size() << " nodes\n";
    // The nodes come as a flat list, parents before their children, with child counts; this stack
    // rebuilds the depth. Take a root with children A and B, where A has one child C. The root
    // prints at depth 0 and pushes 2. A lowers that to 1, prints at depth 1 and pushes 1. C lowers
    // that to 0 and prints at depth 2. For B the 0 is popped, the 1 becomes 0, and B prints at
    // depth 1.
    std::vector<std::uint32_t> open; // children still to come at each level
    for (const engine::LayoutNode& n : layout.nodes) {
        while (!open.empty() && open.back() == 0) open.pop_back();
        if (!open.empty()) --open.back();
        out << std::string(open.size() * 2, ' ') << '"' << n.name << "\"  tag " << n.tag << "  "
            << engine::layoutClassName(n.kind) << "  " << (n.visible ? "visible" : "hidden") << "  "
            << point(n.position);
        if (!n.picture.empty()) out << "  " << n.picture;
        out << '\n';
        if (n.childCount) open.push_back(n.childCount);
    }
}

void dumpArmature(const engine::ArmatureData& a, std::ostream& out) {
    out << "animation \"" << a.name << "\": " << a.bones.size() << " bones, " << a.movements.size()
        << " movements, " << showNumber(a.frameRate) << " frames a second\n";
    out << "bones:\n";
    for (const engine::BoneData& b : a.bones) {
        // A parent is an index into the same bone list; a negative one means no parent and prints
        // as "-".
        out << "  \"" << b.name << "\"  parent "
            << (b.parent < 0 ? std::string("-") : '"' + a.bones[static_cast<std::size_t>(b.parent)].name + '"')
            << "  z " << b.z << "  at " << point(b.rest.position) << "  displays";
        if (b.displays.empty()) out << " none";
        for (std::size_t i = 0; i < b.displays.size(); ++i) {
            // The star marks the picture shown at rest. An index that matches no display, such as
            // -1, stars none.
            out << ' ' << b.displays[i].picture << (static_cast<int>(i) == b.rest.display ? "*" : "");
        }
        out << '\n';
    }
    out << "movements:\n";
    for (std::size_t i = 0; i < a.movements.size(); ++i) {
        const engine::MovementData& m = a.movements[i];
        // The leading number is one that the render command accepts in place of the name.
        // Durations are in frames, so 120 frames at 60 a second print as 2 s.
        out << "  " << i << "  \"" << m.name << "\"  " << m.duration << " frames ("
            << showNumber(m.duration / a.frameRate) << " s)  " << (m.loop ? "loop" : "once") << "  bones";
        if (m.tracks.empty()) out << " none";
        // A track names its bone by index, so the name is looked up in the bone list.
        for (const engine::BoneTrack& t : m.tracks) out << " \"" << a.bones[static_cast<std::size_t>(t.bone)].name << '"';
        out << '\n';
    }
}

// Two negative values have a meaning of their own: a duration below 0 prints as "endless", and an
// end size below 0 as "same", for particles that keep their start size.
void dumpParticles(const engine::ParticleConfig& c, std::ostream& out) {
    out << "particle effect: texture " << c.texture << ", blend " << engine::blendName(c.blend) << '\n'
        << "  up to " << c.maxParticles << " particles, " << showNumber(c.rate()) << " a second, "
        << (c.duration < 0 ? std::string("endless") : "for " + showNumber(c.duration) + " s") << '\n'
        << "  life " << showNumber(c.life) << " s, speed " << showNumber(c.speed) << ", angle " << showNumber(c.angle)
        << " ± " << showNumber(c.angleVariance) << ", gravity " << point(c.gravity) << '\n'
        << "  size " << showNumber(c.startSize) << " → "
        << (c.endSize < 0 ? std::string("same") : showNumber(c.endSize)) << '\n';
}

void dumpAtlasIndex(const engine::AtlasIndex& index, std::ostream& out) {
    std::size_t pictures = 0;
    // Counted ahead, because the total stands in the heading above the pages.
    for (const engine::AtlasPage& page : index.pages) pictures += page.frames.size();
    out << "atlas index: " << index.pages.size() << " pages, " << pictures << " pictures\n";
    for (const engine::AtlasPage& page : index.pages) {
        out << "page \"" << page.file << "\"  " << page.width << "x" << page.height << "  " << page.frames.size()
            << " pictures\n";
        for (const engine::AtlasFrame& f : page.frames) {
            out << "  " << f.picture << "  at (" << f.x << ", " << f.y << ")  " << f.width << "x" << f.height << '\n';
        }
    }
}

} // namespace

int dumpFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::string problem;
    // Read before the kind is looked at, so a file that cannot be opened is reported as that,
    // whatever its name.
    const auto bytes = readFile(path, problem);
    if (!bytes) {
        err << path << ": " << problem << '\n';
        return 1;
    }
    switch (kindOf(path)) {
    case FileKind::Layout:
        // The comma runs the dump and then returns 0. When decoding fails, the break leads to the
        // shared error line below, with `problem` set by the decoder.
        if (auto layout = engine::decodeLayout(*bytes, problem)) return dumpLayout(*layout, out), 0;
        break;
    case FileKind::Animation:
        if (auto armature = engine::decodeArmature(*bytes, problem)) return dumpArmature(*armature, out), 0;
        break;
    case FileKind::Particles:
        if (auto config = engine::decodeParticles(*bytes, problem)) return dumpParticles(*config, out), 0;
        break;
    case FileKind::AtlasIndex:
        if (auto index = engine::decodeAtlasIndex(*bytes, problem)) return dumpAtlasIndex(*index, out), 0;
        break;
    // Pictures and sounds land here too, and get their line from the same place as a decoding
    // fault.
    default: problem = "not a layout (.csb), animation (.ExportJson), particle file (.plist) or atlas index (.atlas)";
    }
    err << path << ": " << problem << '\n';
    return 1;
}

} // namespace assets_tool
