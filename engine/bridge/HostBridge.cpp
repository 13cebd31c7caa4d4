/*
 * Keeps the host's methods in a map and runs them when the game asks. Both kinds are stored as
 * functions returning a string, with the signature beside them to tell them apart. Each call goes
 * through find(), which matches class path, name and signature, and then run(), which records the
 * name and calls the body.
 */
#include "engine/bridge/HostBridge.h"

namespace engine {

HostBridge& HostBridge::shared() {
    static HostBridge instance;
    return instance;
}

void HostBridge::defineVoidMethod(const std::string& classPath, const std::string& name, std::function<void()> body) {
    // The key leaves out the signature, so a class and name hold one method: defining the other
    // kind replaces it. The empty string returned here is dropped by callStaticVoid().
    methods_[key(classPath, name)] = Method{kVoidSignature, [body = std::move(body)] {
                                                body();
                                                return std::string();
                                            }};
}

void HostBridge::defineStringMethod(const std::string& classPath, const std::string& name,
                                    std::function<std::string()> body) {
    methods_[key(classPath, name)] = Method{kStringSignature, std::move(body)};
}

const HostBridge::Method* HostBridge::find(const std::string& classPath, const std::string& name,
                                           const std::string& signature) const {
    const auto it = methods_.find(key(classPath, name));
    // A method with another signature counts as absent. The pointer leads into the map and is good
    // only until the entry is erased.
    return it != methods_.end() && it->second.signature == signature ? &it->second : nullptr;
}

bool HostBridge::hasStaticMethod(const std::string& classPath, const std::string& name,
                                 const std::string& signature) const {
    return find(classPath, name, signature) != nullptr;
}

std::string HostBridge::run(const std::string& name, const Method& method) {
    // Recorded before the body runs, so host methods called from inside the body come after it in
    // the list.
    calls_.push_back(name);
    // A copy: the body may redefine its own method.
    const auto body = method.body;
    return body();
}

bool HostBridge::callStaticVoid(const std::string& classPath, const std::string& name) {
    const Method* method = find(classPath, name, kVoidSignature);
    if (!method) return false;
    run(name, *method);
    return true;
}

std::optional<std::string> HostBridge::callStaticString(const std::string& classPath, const std::string& name) {
    const Method* method = find(classPath, name, kStringSignature);
    // An empty string is a real answer; only nullopt means no method.
    if (!method) return std::nullopt;
    return run(name, *method);
}

std::vector<std::string> HostBridge::takeCalls() { return std::exchange(calls_, {}); }

void HostBridge::reset() {
    methods_.clear();
    natives_.clear();
    calls_.clear();
}

} // namespace engine
