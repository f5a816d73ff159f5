/*
 * Keeps the table of component types that layouts and template copies create from, and resolves
 * node paths for field binding. Register fills two maps, name to entry and type to name, so a
 * lookup by type goes through the name to reach the entry. The remaining functions turn types into
 * readable names, list layout keys that match no field, and log binding problems with the layout's
 * file.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    // Never deleted, so it exists from the first registration, whatever the order of static
    // initialisers, and outlives static destructors.
    static ComponentRegistry* registry = new ComponentRegistry;  // filled by static initialisers
    return *registry;
}

bool ComponentRegistry::Register(Entry entry) {
    if (entry.name.empty() || byName_.count(entry.name)) {
        Log::Error("Component type \"" + entry.name + "\" is registered twice or has no name.");
        return false;
    }
    // emplace keeps an existing pair: a type registered as "A" and then "B" can be created by both
    // names, but a lookup by type still yields "A".
    byType_.emplace(entry.type, entry.name);
    // Copied first because entry, which holds the name, is moved from in the call below.
    std::string name = entry.name;
    byName_.emplace(std::move(name), std::move(entry));
    return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : Find(it->second);
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, e] : byName_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ComponentTypeName(std::type_index type) {
    if (const auto* e = ComponentRegistry::Instance().Find(type)) return e->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> dem(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && dem ? dem.get() : type.name();
    // For "game::ui::Bar" rfind gives 8, the start of the last "::", and substr(10) leaves "Bar".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace detail {
std::vector<std::string> UnknownKeys(const json::Json& object, const std::vector<std::string>& fields) {
    std::vector<std::string> unknown;
    if (!object.is_object()) return unknown;
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (key == "type") continue;
        bool known =
            std::any_of(fields.begin(), fields.end(), [&](const std::string& f) { return AsciiCase::Equal(f, key); });
        if (!known) unknown.push_back(key);
    }
    return unknown;
}
}  // namespace detail

Node* BindContext::Resolve(std::string_view path, const std::string& field) const {
    // With a base set, "A/B" starts at base while "/A/B" starts at root. An empty path, or "/"
    // alone, finds nothing and is warned about.
    const Node* from = base ? base : root;
    if (!path.empty() && path.front() == '/') {
        from = root;
        path.remove_prefix(1);
    }
    Node* n = from ? from->FindPath(path) : nullptr;
    if (!n) Warn(field + ": no node at \"" + std::string(path) + "\"; left empty");
    return n;
}

void BindContext::Warn(const std::string& what) const {
    Log::Warning("Scene layout " + (file.empty() ? std::string("?") : file) + ": " + what + ".");
}

}  // namespace engine
