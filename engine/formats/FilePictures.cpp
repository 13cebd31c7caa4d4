/*
 * Looks pictures up in the shared Pictures and remembers the names that failed, so another node
 * naming one gets nullopt without a second lookup.
 */
#include "engine/formats/FilePictures.h"

#include "engine/base/Log.h"
#include "engine/formats/Messages.h"

namespace engine::formats {

std::optional<Picture> FilePictures::find(const std::string& picture, std::string_view node) {
    std::optional<Picture> found;
    if (!missing_.count(picture)) found = Pictures::shared().find(picture);
    if (found) return found;
    // Also reached for a name already in the set, so each further node still gets its debug line.
    missing_.insert(picture);
    log(LogPriority::Debug, tag_, "%s: %s shows the picture %s, which cannot be had; left empty", file_.c_str(),
        std::string(node).c_str(), quoted(picture).c_str());
    return std::nullopt;
}

Sprite* FilePictures::sprite(const std::string& picture, std::string_view node) {
    return find(picture, node) ? Sprite::create(picture) : Sprite::createBlank(picture);
}

} // namespace engine::formats
