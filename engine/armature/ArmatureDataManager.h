#pragma once
// The registry of skeletal animation data: files are registered once by
// file name ("kaichang.ExportJson") and armatures created by the name the
// file gives its armature ("kaichang"). Lives for the whole process.
//
// Failure: a file that cannot be read or decoded registers nothing and logs
// one line under the tag "armature" naming the file and the problem. Its
// pictures are not looked at here: the armatures made from it show what they
// can (see Armature).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
public:
    static ArmatureDataManager& shared();

    // Reads and registers the asset file of that plain name; true when its
    // armature is registered. A file registered before is not read again.
    bool addArmatureFileInfo(const std::string& file);
    // Registers the armature held in `text`; `file` names it in messages and
    // as the key of later calls. A name registered before is replaced.
    bool addArmatureText(std::string_view text, const std::string& file);
    // The data registered under an armature name, or null.
    std::shared_ptr<const ArmatureData> find(std::string_view name) const;
    // The data a file registered, or null.
    std::shared_ptr<const ArmatureData> findByFile(std::string_view file) const;
    // Forgets every registration (armatures alive keep their data).
    void clear();

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> byName_;
    std::map<std::string, std::string, std::less<>> nameOfFile_;
};

} // namespace engine
