/*
 * Turns the text of an armature file into an ArmatureData by walking the parsed JSON tree. The
 * top-level fields are read first, then the bones, then the movements, because a track names its
 * bone and its keys start from that bone's rest pose. The bone and movement readers fill a local
 * object and append it only once its fields have passed. All readers share one problem string, and
 * a failure ends the walk.
 */
#include "engine/armature/ArmatureDecoder.h"

#include "engine/armature/JsonFields.h"
#include "engine/formats/LoadLimits.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

using json::Fields;
using json::Value;

constexpr const char* kFormat = "witchparty-armature";
constexpr int kVersion = 1;
constexpr double kC = formats::kMaxCoordinate;
constexpr double kS = formats::kMaxScale;

// "bone 2 (\"arm\")": where an object sits, with its name when it has a readable one.
std::string label(const char* what, std::size_t index, const Value& v) {
    std::string s = std::string(what) + " " + std::to_string(index);
    // The label is made before the value has been checked, so both kinds are tested here: a bone
    // that is not an object, or whose name is a number, still gets a usable label.
    const Value* name = v.isObject() ? v.find("name") : nullptr;
    if (name && name->isString()) s += " (" + formats::quoted(name->string()) + ")";
    return s;
}

// The pose fields shared by a bone's rest pose and its key frames; absent
// ones keep what `pose` holds.
void readPose(Fields& f, BonePose& pose, int displayCount) {
    // The reader works on an int, the pose holds a byte. Starting from the pose's own opacity
    // keeps it when the field is absent, and the range 0 to 255 makes the cast back lossless.
    int opacity = pose.opacity;
    // The highest display accepted is displayCount - 1, so a bone with no displays takes only -1.
    f.number("x", pose.position.x, -kC, kC)
        .number("y", pose.position.y, -kC, kC)
        .number("rotation", pose.rotation, -kC, kC)
        .number("scaleX", pose.scaleX, -kS, kS)
        .number("scaleY", pose.scaleY, -kS, kS)
        .integer("opacity", opacity, 0, 255)
        .integer("display", pose.display, -1, displayCount - 1);
    pose.opacity = static_cast<std::uint8_t>(opacity);
}

bool readDisplay(const Value& v, const std::string& where, DisplayData& d, std::string& problem) {
    Fields f(v, where, problem);
    f.text("picture", d.picture, true)
        .number("x", d.offset.x, -kC, kC)
        .number("y", d.offset.y, -kC, kC)
        .number("anchorX", d.anchor.x, -kC, kC)
        .number("anchorY", d.anchor.y, -kC, kC);
    // Being required does not rule out an empty string, hence the separate test.
    if (f.ok() && d.picture.empty()) f.fail("picture is empty");
    return f.finish();
}

bool readBone(const Value& v, std::size_t index, ArmatureData& armature, std::string& problem) {
    BoneData bone;
    const std::string where = label("bone", index, v);
    Fields named(v, where, problem);
    named.text("name", bone.name, true);
    std::string parent;
    named.text("parent", parent).integer("z", bone.z, -100000, 100000);
    if (named.ok() && bone.name.empty()) named.fail("name is empty");
    // The bone itself has not been appended yet, so a match can only be an earlier one.
    if (named.ok() && armature.boneIndex(bone.name) >= 0) named.fail("a second bone of this name");
    if (named.ok() && !parent.empty()) {
        // Only bones already read can be found, so a parent index is lower than the bone's own.
        // That keeps parents before children and rules out cycles, a bone naming itself included.
        bone.parent = armature.boneIndex(parent);
        if (bone.parent < 0) named.fail("parent " + formats::quoted(parent) + " is not an earlier bone");
    }
    if (const Value* displays = named.member("displays", Value::Kind::Array)) {
        if (displays->items().size() > static_cast<std::size_t>(kArmatureMaxDisplays)) {
            named.fail("more than " + std::to_string(kArmatureMaxDisplays) + " displays");
        } else {
            for (std::size_t i = 0; i < displays->items().size() && named.ok(); ++i) {
                DisplayData d;
                // The display's reader has already put its message in problem, so the bone is
                // given up without calling finish() on its own fields.
                if (!readDisplay(displays->items()[i], where + " display " + std::to_string(i), d, problem))
                    return false;
                bone.displays.push_back(std::move(d));
            }
        }
    }
    // The first display is shown unless the file says otherwise. This must stand after the
    // displays are read, since it needs their count, and before readPose, which overrides it when
    // the field is present.
    bone.rest.display = bone.displays.empty() ? -1 : 0;
    readPose(named, bone.rest, static_cast<int>(bone.displays.size()));
    if (!named.finish()) return false;
    armature.bones.push_back(std::move(bone));
    return true;
}

bool readEasing(Fields& f, KeyFrame& key) {
    std::string easing;
    f.text("easing", easing);
    // A missing or empty easing leaves the key at its default, Linear.
    if (!f.ok() || easing.empty()) return f.ok();
    // Tries the enum values 0 to kEasingCount - 1, so an easing added to the enum is refused here
    // until that count is raised as well.
    for (int e = 0; e < kEasingCount; ++e) {
        if (easingName(static_cast<Easing>(e)) == easing) {
            key.easing = static_cast<Easing>(e);
            return true;
        }
    }
    f.fail("unknown easing " + formats::quoted(easing));
    return false;
}

bool readTrack(const Value& frames, const std::string& where, const BoneData& bone, int boneIndex, int duration,
               BoneTrack& track, std::string& problem) {
    // The comma expression stores the message and then returns false; the checks below use the
    // same form.
    if (!frames.isArray()) return problem = where + ": expected an array of key frames", false;
    if (frames.items().empty()) return problem = where + ": no key frames", false;
    if (frames.items().size() > static_cast<std::size_t>(kArmatureMaxKeyFrames))
        return problem = where + ": more than " + std::to_string(kArmatureMaxKeyFrames) + " key frames", false;
    track.bone = boneIndex;
    for (std::size_t i = 0; i < frames.items().size(); ++i) {
        KeyFrame key;
        // Each key starts from the rest pose, not from the key before it. With a rest x of 10, a
        // key that gives only a rotation has x = 10 even if the previous key moved to 50.
        key.pose = bone.rest;
        Fields f(frames.items()[i], where + " key frame " + std::to_string(i), problem);
        // The end frame itself is allowed: a movement of 24 frames takes keys from 0 to 24.
        f.integer("frame", key.frame, 0, duration, true);
        readPose(f, key.pose, static_cast<int>(bone.displays.size()));
        // The result can be ignored because a failure stays recorded in f and finish() below
        // reports it.
        readEasing(f, key);
        // Equal frames are refused too, so neighbouring keys lie at least one frame apart.
        if (f.ok() && !track.frames.empty() && key.frame <= track.frames.back().frame)
            f.fail("frame " + std::to_string(key.frame) + " does not come after the one before");
        if (!f.finish()) return false;
        track.frames.push_back(key);
    }
    return true;
}

bool readMovement(const Value& v, std::size_t index, ArmatureData& armature, std::string& problem) {
    MovementData movement;
    const std::string where = label("movement", index, v);
    Fields named(v, where, problem);
    // The duration has to be read before the bones, because readTrack limits the key frames to it.
    named.text("name", movement.name, true)
        .integer("duration", movement.duration, 1, kArmatureMaxFrames, true)
        .flag("loop", movement.loop);
    if (named.ok() && movement.name.empty()) named.fail("name is empty");
    if (named.ok() && armature.movementIndex(movement.name) >= 0) named.fail("a second movement of this name");
    if (const Value* bones = named.member("bones", Value::Kind::Object)) {
        // Tracks are keyed by bone name and the parser refuses repeated keys, so a bone has at
        // most one track in a movement.
        for (const auto& [boneName, frames] : bones->members()) {
            if (!named.ok()) break;
            const int b = armature.boneIndex(boneName);
            if (b < 0) {
                named.fail("key frames for " + formats::quoted(boneName) + ", which is not a bone");
                break;
            }
            BoneTrack track;
            if (!readTrack(frames, where + " bone " + formats::quoted(boneName), armature.bones[static_cast<std::size_t>(b)], b,
                           movement.duration, track, problem))
                return false;
            movement.tracks.push_back(std::move(track));
        }
    }
    if (!named.finish()) return false;
    armature.movements.push_back(std::move(movement));
    return true;
}

} // namespace

std::optional<ArmatureData> decodeArmature(std::string_view text, std::string& problem) {
    // Checked before parsing, so an oversized text costs no parse.
    if (text.size() > formats::kMaxFileBytes) return problem = "file is larger than 16 MiB", std::nullopt;
    auto document = json::parse(text, problem);
    if (!document) return std::nullopt;

    ArmatureData armature;
    Fields top(*document, "armature", problem);
    std::string format;
    int version = 0;
    // The range is far wider than the one supported version so that a file of version 2 gets the
    // clearer message below instead of a range error.
    top.text("format", format, true).integer("version", version, 1, 1000000, true);
    if (top.ok() && format != kFormat) top.fail("format must be \"" + std::string(kFormat) + "\"");
    if (top.ok() && version != kVersion) top.fail("unsupported version " + std::to_string(version));
    top.text("name", armature.name, true).number("frameRate", armature.frameRate, 1, 120);
    if (top.ok() && armature.name.empty()) top.fail("name is empty");
    const Value* bones = top.member("bones", Value::Kind::Array, true);
    const Value* movements = top.member("movements", Value::Kind::Array);
    // Past this point bones is not null, because it was required; movements is optional and may be
    // null.
    if (!top.finish()) return std::nullopt;

    if (bones->items().empty() || bones->items().size() > static_cast<std::size_t>(kArmatureMaxBones))
        return problem = "armature: 1 to " + std::to_string(kArmatureMaxBones) + " bones expected", std::nullopt;
    // Appending in file order makes the position in the file the bone's index, which parents and
    // tracks refer to.
    for (std::size_t i = 0; i < bones->items().size(); ++i) {
        if (!readBone(bones->items()[i], i, armature, problem)) return std::nullopt;
    }
    if (movements) {
        if (movements->items().size() > static_cast<std::size_t>(kArmatureMaxMovements))
            return problem = "armature: more than " + std::to_string(kArmatureMaxMovements) + " movements", std::nullopt;
        for (std::size_t i = 0; i < movements->items().size(); ++i) {
            if (!readMovement(movements->items()[i], i, armature, problem)) return std::nullopt;
        }
    }
    return armature;
}

} // namespace engine
