/*
 * Reads and writes the game's progress variables in place, by name. progressJson gathers them into
 * one JSON object, and setProgress changes a flag or food counter through a table from name to
 * address. Neither keeps a copy, so a report shows a change made just before it. The names are
 * spelled out separately in both functions, and a renamed or added variable has to be entered in
 * each by hand.
 */
#include "host/ProgressReport.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/headless/JsonWriter.h"
#include "toolkit/Progress.h"

namespace host {

namespace {

using Tags = std::vector<int>;
using NamedTags = std::pair<const char*, const Tags*>;

// Writes one object under `key`, holding an array for each list in the order given. The lists come
// as pointers, so no vector is copied; a list with no tags still appears, as an empty array. Tags
// 3 and 5 in huaNodeVector become an array of 3 and 5 under that name.
void writeTagLists(engine::JsonWriter& out, const char* key, std::initializer_list<NamedTags> lists) {
    out.key(key).beginObject();
    for (const auto& [name, tags] : lists) {
        out.key(name).beginArray();
        for (int tag : *tags) out.value(tag);
        out.endArray();
    }
    out.endObject();
}

} // namespace

std::string progressJson() {
    using progress::StartScene;
    using progress::GameOther;
    engine::JsonWriter out;
    // Each beginObject needs its endObject before the next group starts, or the later keys would
    // land inside the earlier group.
    out.beginObject();
    out.key("flags").beginObject();
    out.field("isAllClean", StartScene::isAllClean).field("isInArray", StartScene::isInArray);
    out.field("isFoodEnough", StartScene::isFoodEnough).field("isNoFoodAlert", StartScene::isNoFoodAlert);
    // Reported beside the flags, though setProgress does not accept it.
    out.field("isSound", StartScene::isSound);
    out.endObject();
    out.key("food").beginObject();
    out.field("_dangaoCount", GameOther::_dangaoCount).field("_bingjilingCount", GameOther::_bingjilingCount);
    out.field("_quqiCount", GameOther::_quqiCount).field("_guozhCount", GameOther::_guozhCount);
    out.field("_chayeCount", GameOther::_chayeCount);
    out.endObject();
    out.field("houseIndex", static_cast<int>(progress::GameScene::_houseIndex));
    writeTagLists(out, "foodLooks",
                  {{"dangaoNodeVector", &StartScene::dangaoNodeVector},
                   {"bingganNodeVector", &StartScene::bingganNodeVector},
                   {"bingjilingNodeVector", &StartScene::bingjilingNodeVector},
                   {"guozhiNodeVector", &StartScene::guozhiNodeVector}});
    writeTagLists(out, "decoration",
                  {{"shuNodeVector", &StartScene::shuNodeVector},
                   {"guanmuNodeVector", &StartScene::guanmuNodeVector},
                   {"huaNodeVector", &StartScene::huaNodeVector},
                   {"yiziNodeVector", &StartScene::yiziNodeVector},
                   {"zhuobuNodeVector", &StartScene::zhuobuNodeVector},
                   {"daoziNodeVector", &StartScene::daoziNodeVector},
                   {"chaziNodeVector", &StartScene::chaziNodeVector},
                   {"shaoziNodeVector", &StartScene::shaoziNodeVector},
                   {"panziNodeVector", &StartScene::panziNodeVector},
                   {"cafeibeiNodeVector", &StartScene::cafeibeiNodeVector},
                   {"gaojiaobeiNodeVector", &StartScene::gaojiaobeiNodeVector}});
    out.endObject();
    return out.str();
}

std::optional<std::string> setProgress(const std::string& name, int value) {
    using progress::StartScene;
    using progress::GameOther;
    // Maps each settable name to the address of its variable. Names must match exactly, including
    // case and the leading underscore of the counters.
    const std::pair<const char*, bool*> flags[] = {{"isAllClean", &StartScene::isAllClean},
                                                   {"isInArray", &StartScene::isInArray},
                                                   {"isFoodEnough", &StartScene::isFoodEnough},
                                                   {"isNoFoodAlert", &StartScene::isNoFoodAlert}};
    const std::pair<const char*, int*> counters[] = {{"_dangaoCount", &GameOther::_dangaoCount},
                                                     {"_bingjilingCount", &GameOther::_bingjilingCount},
                                                     {"_quqiCount", &GameOther::_quqiCount},
                                                     {"_guozhCount", &GameOther::_guozhCount},
                                                     {"_chayeCount", &GameOther::_chayeCount}};
    for (const auto& [flag, variable] : flags) {
        if (name != flag) continue;
        // The range is checked before the write, so a refused value such as 2 leaves the flag as
        // it was.
        if (value != 0 && value != 1) return "set: " + name + " is 0 or 1";
        *variable = value == 1;
        return std::nullopt;
    }
    for (const auto& [counter, variable] : counters) {
        if (name != counter) continue;
        // Unlike a flag, a counter takes the whole range with both ends included: 0 and 9 pass,
        // while -1 and 10 are refused and change nothing.
        if (value < 0 || value > 9) return "set: " + name + " is from 0 to 9";
        *variable = value;
        return std::nullopt;
    }
    // Reached when neither table knows the name. That includes "isSound" and "houseIndex", which
    // the report shows but scripts cannot set.
    return "set: no flag or food counter \"" + name + "\"";
}

} // namespace host
