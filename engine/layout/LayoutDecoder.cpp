/*
 * Decodes a layout file strictly front to back: header, string table, then fixed-size node records
 * that refer to the strings by index. Sizes and counts are checked before the reads that depend on
 * them, because the byte reader itself trusts its caller. Each record is first judged alone by
 * readNode; only when all have passed does checkTree judge how their child counts fit together.
 * The first fault fills the problem text and ends the decoding, so no partly read layout gets out.
 */
#include "engine/layout/LayoutDecoder.h"

#include <cstring>
#include <vector>

#include "engine/formats/LoadLimits.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'W', 'P', 'L', 'Y'};
constexpr std::uint16_t kVersion = 1;
// Magic 4, version 2, reserved 2, string count 4 and node count 4 make 16.
constexpr std::size_t kHeaderBytes = 16;
// Eight single bytes, four 32-bit integers (16), nine floats (36) and the child count (4) make 64.
// This must match what readNode consumes, since decodeLayout sizes the whole record block with it.
constexpr std::size_t kRecordBytes = 64;
// Bits 0 to 2 are visible, flipped in x and flipped in y; readNode refuses a record with a higher
// bit set.
constexpr std::uint8_t kKnownFlags = 0x7;

// Little-endian reads from a byte range; every read is bounds-checked and a
// short read leaves the reader failed.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - at_; }
    // Compares with what is left instead of adding n to the position, so a huge n cannot wrap
    // round.
    bool has(std::size_t n) const { return n <= remaining(); }

    // Precondition for this and the wider reads built on it: the caller has made sure, through
    // has() or remaining(), that the bytes are there.
    std::uint8_t u8() { return static_cast<std::uint8_t>(bytes_[at_++]); }
    std::uint16_t u16() {
        // The low byte gets its own statement because the operands of | have no fixed order of
        // evaluation. Bytes 34 12 (hex) give 0x1234.
        const std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    std::uint32_t u32() {
        const std::uint32_t lo = u16();
        return lo | (static_cast<std::uint32_t>(u16()) << 16);
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() {
        const std::uint32_t bits = u32();
        float f;
        // Copying the bits keeps the float exactly as stored and avoids a pointer cast that would
        // break the aliasing rules.
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    std::string_view take(std::size_t n) {
        std::string_view s = bytes_.substr(at_, n);
        at_ += n;
        return s;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Each entry is a 16-bit length followed by that many bytes, with no terminator. The caller has
// already bounded the count, so the reserve stays small.
bool readStrings(ByteReader& in, std::uint32_t count, std::vector<std::string>& strings, std::string& problem) {
    strings.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The comma form used throughout stores the message first and then returns the value after
        // the comma.
        if (!in.has(2)) return problem = "string table is cut short", false;
        const std::uint16_t length = in.u16();
        if (!in.has(length)) return problem = "string " + std::to_string(i) + " is cut short", false;
        std::string_view s = in.take(length);
        if (s.find('\0') != std::string_view::npos)
            return problem = "string " + std::to_string(i) + " contains a zero byte", false;
        strings.emplace_back(s);
    }
    // Index 0 is thus the way for a record to say "no picture", which readNode demands of plain
    // nodes.
    if (strings.empty() || !strings[0].empty()) return problem = "string 0 must be the empty string", false;
    return true;
}

std::string nodeLabel(std::uint32_t index) { return "node " + std::to_string(index); }

bool readNode(ByteReader& in, std::uint32_t index, const std::vector<std::string>& strings, LayoutNode& node,
              std::string& problem) {
    const std::uint8_t kind = in.u8();
    const std::uint8_t flags = in.u8();
    node.opacity = in.u8();
    const std::uint8_t reserved1 = in.u8();
    // Braced initialisers are evaluated left to right, so the bytes land in r, g, b order;
    // function arguments would not promise that.
    node.color = {in.u8(), in.u8(), in.u8()};
    const std::uint8_t reserved2 = in.u8();
    const std::uint32_t name = in.u32();
    const std::uint32_t picture = in.u32();
    node.tag = in.i32();
    node.z = in.i32();
    // Slots: 0-1 position, 2-3 anchor, 4-5 size, 6-7 scale, 8 rotation.
    float f[9];
    for (float& v : f) v = in.f32();
    node.childCount = in.u32();

    const std::string label = nodeLabel(index);
    // Must come before the cast, so that no value outside the enum reaches the builder.
    if (kind >= kLayoutClassCount) return problem = label + ": unknown class " + std::to_string(kind), false;
    node.kind = static_cast<LayoutClass>(kind);
    if (flags & ~kKnownFlags) return problem = label + ": unknown flags " + std::to_string(flags), false;
    if (reserved1 || reserved2) return problem = label + ": reserved bytes are not 0", false;
    // Both indices are checked before either is used to look up a string.
    if (name >= strings.size() || picture >= strings.size())
        return problem = label + ": string index out of range", false;
    node.name = strings[name];
    node.picture = strings[picture];
    const std::string named = label + " " + formats::quoted(node.name);
    if (node.kind == LayoutClass::Sprite && node.picture.empty())
        return problem = named + ": a sprite without a picture", false;
    if (node.kind == LayoutClass::Node && !node.picture.empty())
        return problem = named + ": a plain node with a picture", false;
    for (int i = 0; i < 6; ++i) {
        if (!formats::isCoordinate(f[i])) return problem = named + ": position, anchor or size out of range", false;
    }
    if (f[4] < 0 || f[5] < 0) return problem = named + ": negative content size", false;
    if (node.kind == LayoutClass::Sprite && (f[4] != 0 || f[5] != 0))
        return problem = named + ": a sprite with a stored size", false;
    if (!formats::isScale(f[6]) || !formats::isScale(f[7])) return problem = named + ": scale out of range", false;
    if (!formats::isCoordinate(f[8])) return problem = named + ": rotation out of range", false;
    node.position = {f[0], f[1]};
    node.anchor = {f[2], f[3]};
    node.size = {f[4], f[5]};
    node.scaleX = f[6];
    node.scaleY = f[7];
    node.rotation = f[8];
    // Flags 5, for example, mean visible and flipped in y but not in x.
    node.visible = flags & 1;
    node.flipX = flags & 2;
    node.flipY = flags & 4;
    return true;
}

// The records form one tree: walking them with a stack of children still
// expected must end exactly at the last record, never deeper than the limit.
bool checkTree(const std::vector<LayoutNode>& nodes, std::string& problem) {
    // Counts 2, 0, 0 leave {0, 2} after the first record, {0, 1} after the second and {0, 0} at
    // the end, which is a whole tree. A fourth record would pop both levels and find the stack
    // empty.
    std::vector<std::uint32_t> open{1}; // children still expected per level; the root level holds one
    for (std::uint32_t i = 0; i < nodes.size(); ++i) {
        while (!open.empty() && open.back() == 0) open.pop_back();
        if (open.empty()) return problem = nodeLabel(i) + " lies outside the tree", false;
        --open.back();
        // Cannot wrap, as i is below the size. The first of 3 records may claim 2 children at
        // most.
        if (nodes[i].childCount > nodes.size() - 1 - i)
            return problem = nodeLabel(i) + ": more children than records left", false;
        if (nodes[i].childCount > 0) {
            // The stack size here equals the depth of this record, the root being 1. A record at
            // the deepest permitted level may therefore exist but not have children.
            if (open.size() >= static_cast<std::size_t>(kLayoutMaxDepth))
                return problem = "nested deeper than " + std::to_string(kLayoutMaxDepth) + " levels", false;
            open.push_back(nodes[i].childCount);
        }
    }
    // Finished levels may still lie on the stack with 0; only a count above 0 means records are
    // missing.
    for (std::uint32_t left : open) {
        if (left) return problem = "the tree needs more records than the file has", false;
    }
    return true;
}

} // namespace

std::optional<LayoutData> decodeLayout(std::string_view bytes, std::string& problem) {
    if (bytes.size() > formats::kMaxFileBytes) return problem = "file is larger than 16 MiB", std::nullopt;
    ByteReader in(bytes);
    if (!in.has(kHeaderBytes)) return problem = "too short for a layout header", std::nullopt;
    if (std::memcmp(in.take(4).data(), kMagic, 4) != 0) return problem = "not a layout file (bad magic)", std::nullopt;
    const std::uint16_t version = in.u16();
    if (version != kVersion) return problem = "unsupported version " + std::to_string(version), std::nullopt;
    if (in.u16() != 0) return problem = "reserved header field is not 0", std::nullopt;
    const std::uint32_t stringCount = in.u32();
    const std::uint32_t nodeCount = in.u32();
    if (stringCount < 1 || stringCount > kLayoutMaxStrings)
        return problem = "string count " + std::to_string(stringCount) + " out of range", std::nullopt;
    if (nodeCount < 1 || nodeCount > kLayoutMaxNodes)
        return problem = "node count " + std::to_string(nodeCount) + " out of range", std::nullopt;
    // Each string needs at least its length field: refuse before allocating.
    if (!in.has(std::size_t{stringCount} * 2)) return problem = "string table is cut short", std::nullopt;

    std::vector<std::string> strings;
    if (!readStrings(in, stringCount, strings, problem)) return std::nullopt;
    // The rest of the file must match this size exactly, which is what lets readNode read without
    // asking. Two nodes need 128 bytes, no fewer and no more.
    const std::size_t recordBytes = std::size_t{nodeCount} * kRecordBytes;
    if (in.remaining() < recordBytes) return problem = "node records are cut short", std::nullopt;
    if (in.remaining() > recordBytes) return problem = "unexpected bytes after the last node", std::nullopt;

    LayoutData layout;
    layout.nodes.resize(nodeCount);
    for (std::uint32_t i = 0; i < nodeCount; ++i) {
        if (!readNode(in, i, strings, layout.nodes[i], problem)) return std::nullopt;
    }
    if (!checkTree(layout.nodes, problem)) return std::nullopt;
    return layout;
}

} // namespace engine
