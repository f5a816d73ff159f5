/*
 * Chooses the node name for a component type: its registered name, else the demangled class name,
 * else the raw type name when demangling fails.
 */
#include "engine/scene/Instance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/ComponentRegistry.h"

namespace engine::detail {

std::string InstanceNodeName(std::type_index type) {
    if (const auto* e = ComponentRegistry::Instance().Find(type)) return e->name;
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> dem(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && dem ? dem.get() : type.name();
    // The class name without its namespaces.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine::detail
