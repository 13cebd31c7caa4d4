#pragma once
// The bridge between the game and its host application, shaped like a
// phone's: the host offers static methods on named classes, the game looks
// them up by class path, name and signature and calls them with no
// arguments; the game offers native functions that the host calls.
//
// A method the host does not offer is skipped silently: the call does
// nothing and reports that it found nothing. Every host method that runs is
// recorded by name, so tests and scripted runs can see what the game asked.
// Main thread only; the bridge lives for the whole process.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

// Class paths of the two host classes the game calls.
inline constexpr const char* kHostHelperClass = "org/witchparty/game/HostHelper";
inline constexpr const char* kHostActivityClass = "org/witchparty/game/WitchPartyActivity";

// Signatures of the two kinds of host method: no result, and a string result.
inline constexpr const char* kVoidSignature = "()V";
inline constexpr const char* kStringSignature = "()Ljava/lang/String;";

class HostBridge {
public:
    static HostBridge& shared();

    // ---- host side: methods the host offers -------------------------------
    // Offers (or replaces) a static method with signature "()V".
    void defineVoidMethod(const std::string& classPath, const std::string& name, std::function<void()> body);
    // Offers (or replaces) a static method with signature "()Ljava/lang/String;".
    void defineStringMethod(const std::string& classPath, const std::string& name, std::function<std::string()> body);

    // ---- game side: calling the host ----------------------------------------
    // Whether the host offers this method with exactly this signature.
    bool hasStaticMethod(const std::string& classPath, const std::string& name, const std::string& signature) const;
    // Calls a "()V" method. Returns false, doing nothing, when there is none.
    bool callStaticVoid(const std::string& classPath, const std::string& name);
    // Calls a "()Ljava/lang/String;" method; nullopt when there is none.
    std::optional<std::string> callStaticString(const std::string& classPath, const std::string& name);

    // ---- natives: functions the game offers to the host -----------------------
    // Registers (or replaces) the native `name` of `classPath`.
    template <class... Args>
    void registerNative(const std::string& classPath, const std::string& name, std::function<void(Args...)> fn) {
        natives_[key(classPath, name)] = std::move(fn);
    }
    // Calls a registered native with exactly these argument types. Returns
    // false when none is registered (skipped silently) or when it takes other
    // arguments (one log line).
    template <class... Args>
    bool callNative(const std::string& classPath, const std::string& name, Args... args) {
        const auto it = natives_.find(key(classPath, name));
        if (it == natives_.end()) return false;
        const auto* fn = std::any_cast<std::function<void(Args...)>>(&it->second);
        if (!fn) {
            log(LogPriority::Warning, "bridge", "native \"%s\" of \"%s\": called with the wrong arguments",
                name.c_str(), classPath.c_str());
            return false;
        }
        (*fn)(args...);
        return true;
    }

    // ---- record -----------------------------------------------------------
    // Records a step the host took of its own accord (not a method the game
    // called), among the calls, so scripts and tests see it in its place.
    void recordCall(const std::string& name) { calls_.push_back(name); }
    // Names of the host methods that ran (and steps recorded) since the last take, in order.
    std::vector<std::string> takeCalls();
    // Forgets every method, native and recorded call (tests, host shutdown).
    void reset();

private:
    struct Method {
        std::string signature;
        std::function<std::string()> body;
    };
    static std::string key(const std::string& classPath, const std::string& name) { return classPath + "." + name; }
    const Method* find(const std::string& classPath, const std::string& name, const std::string& signature) const;
    std::string run(const std::string& name, const Method& method);

    std::map<std::string, Method> methods_;
    std::map<std::string, std::any> natives_;
    std::vector<std::string> calls_;
};

} // namespace engine
