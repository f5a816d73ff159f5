#pragma once
// Component types by name, for layouts and template copies. A component
// declares its bindable fields once, as JSON records do:
//
//   class LoadManger : public engine::Component {
//   public:
//       engine::NodeRef loadBar;
//       int steps = 15;
//       static constexpr auto Fields() {
//           return std::make_tuple(engine::json::Field("loadBar", &LoadManger::loadBar),
//                                  engine::json::Field("steps", &LoadManger::steps));
//       }
//   };
//
// and registers in its .cpp:  ENGINE_REGISTER_COMPONENT(LoadManger)
// (or ENGINE_REGISTER_COMPONENT_AS(Assets::Script::X, "X") for a qualified
// type or another name). A type without Fields() registers too.
//
// Note: a static library drops an object file nothing refers to, and with it
// the registration. Code that is only ever created from layouts must be
// referenced from code that is linked (e.g. the subsystem's start-up calls a
// function defined in that .cpp).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/FieldBinding.h"

namespace engine {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> create;
        // Sets the declared fields found in `object` (keys matched ignoring
        // letter case, the key "type" and unknown keys skipped). A value that
        // does not read leaves its field as it was and goes on with the next;
        // the result holds one line per such field ("field: why").
        std::function<std::vector<std::string>(Component&, const json::Json& object, const BindContext&)> bind;
        // Copies every declared field, remapping references through `map`.
        std::function<void(const Component& from, Component& to, const CloneMap& map)> copy;
        std::vector<std::string> fields;
    };

    static ComponentRegistry& Instance();

    // A second registration under the same name is refused (logged).
    bool Register(Entry entry);
    const Entry* Find(std::string_view name) const;
    const Entry* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

    template <class T>
    static bool Add(std::string name);

private:
    std::unordered_map<std::string, Entry> byName_;
    std::unordered_map<std::type_index, std::string> byType_;
};

// The registered name of a component type, else its class name without
// namespaces (for log lines and nodes made by Instance).
std::string ComponentTypeName(std::type_index type);

namespace detail {
// Keys of `object` that are neither "type" nor a declared field (warned about).
std::vector<std::string> UnknownKeys(const json::Json& object, const std::vector<std::string>& fields);
}  // namespace detail

template <class T>
bool ComponentRegistry::Add(std::string name) {
    Entry e;
    e.name = std::move(name);
    e.type = typeid(T);
    e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (json::Record<T>) {
        std::apply([&](auto... f) { (e.fields.emplace_back(f.name), ...); }, T::Fields());
        e.bind = [](Component& c, const json::Json& object, const BindContext& ctx) {
            T& t = static_cast<T&>(c);
            std::vector<std::string> failed;
            std::apply(
                [&](auto... f) {
                    (
                        [&] {
                            if (const json::Json* v = json::FindMember(object, f.name)) {
                                using M = typename decltype(f)::Member;
                                // Read aside: a value that fails half way changes nothing.
                                M value = t.*(f.member);
                                try {
                                    FieldBinding<M>::Read(*v, value, ctx, f.name);
                                    t.*(f.member) = std::move(value);
                                } catch (const std::exception& e) {
                                    failed.emplace_back(e.what());
                                }
                            }
                        }(),
                        ...);
                },
                T::Fields());
            return failed;
        };
        e.copy = [](const Component& from, Component& to, const CloneMap& map) {
            const T& a = static_cast<const T&>(from);
            T& b = static_cast<T&>(to);
            std::apply(
                [&](auto... f) {
                    ((FieldBinding<typename decltype(f)::Member>::Copy(a.*(f.member), b.*(f.member), map)), ...);
                },
                T::Fields());
        };
    } else {
        e.bind = [](Component&, const json::Json&, const BindContext&) { return std::vector<std::string>{}; };
        e.copy = [](const Component&, Component&, const CloneMap&) {};
    }
    return Instance().Register(std::move(e));
}

}  // namespace engine

#define ENGINE_DETAIL_CAT2(a, b) a##b
#define ENGINE_DETAIL_CAT(a, b) ENGINE_DETAIL_CAT2(a, b)

#define ENGINE_REGISTER_COMPONENT_AS(Type, Name)                                                            \
    namespace {                                                                                             \
    [[maybe_unused]] const bool ENGINE_DETAIL_CAT(engine_registered_,                                       \
                                                  __LINE__) = ::engine::ComponentRegistry::Add<Type>(Name); \
    }

#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_COMPONENT_AS(Type, #Type)
