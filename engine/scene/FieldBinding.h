#pragma once
// How a declared component field is set from a layout and copied by a
// template copy. Plain values (numbers, bools, texts, enums, lists and
// anything with engine::json::Traits) read through the JSON field reader;
// node and component references are node paths resolved from the scene root
// and, in a copy, are remapped when they point inside the copied subtree.
// Another field type plugs in by specialising FieldBinding<M>.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

// Where layout paths are resolved, and what to say when they fail. A path
// that names no node leaves the reference empty with a logged warning, so the
// component can report its own missing part and the rest of the scene works.
struct BindContext {
    const Node* root = nullptr;  // "/A/B" starts below it
    const Node* base = nullptr;  // "A/B" starts below it (the root unless the layout was included)
    std::string file;            // named in warnings
    // "Canvas/Bar" -> the node, or null (warned) when there is none.
    Node* Resolve(std::string_view path, const std::string& field) const;
    void Warn(const std::string& what) const;
};

// Original -> copy, for one template copy.
struct CloneMap {
    std::unordered_map<const Node*, Node*> nodes;
    std::unordered_map<const Component*, Component*> components;

    Node* Map(Node* n) const {
        auto it = nodes.find(n);
        return it == nodes.end() ? n : it->second;
    }
    Component* Map(Component* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

template <class M, class = void>
struct FieldBinding {
    static void Read(const json::Json& j, M& out, const BindContext&, const std::string& field) {
        json::Read(j, out, field);
    }
    static void Copy(const M& from, M& to, const CloneMap&) { to = from; }
};

template <>
struct FieldBinding<NodeRef> {
    static void Read(const json::Json& j, NodeRef& out, const BindContext& ctx, const std::string& field) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) throw json::ReadError(field + ": expected a node path");
        out = ctx.Resolve(j.get_ref<const std::string&>(), field);
    }
    static void Copy(const NodeRef& from, NodeRef& to, const CloneMap& map) { to = map.Map(from.get()); }
};

template <class T>
struct FieldBinding<ComponentRef<T>> {
    static void Read(const json::Json& j, ComponentRef<T>& out, const BindContext& ctx, const std::string& field) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) throw json::ReadError(field + ": expected a node path");
        out.reset();
        Node* n = ctx.Resolve(j.get_ref<const std::string&>(), field);
        if (!n) return;
        T* c = n->GetComponent<T>();
        if (!c) {
            ctx.Warn(field + ": no such component on \"" + j.get<std::string>() + "\"; left empty");
            return;
        }
        out = c;
    }
    static void Copy(const ComponentRef<T>& from, ComponentRef<T>& to, const CloneMap& map) {
        T* c = from.get();
        to = c ? static_cast<T*>(map.Map(static_cast<Component*>(c))) : nullptr;
    }
};

// Lists of references resolve element by element; lists of plain values go
// through the JSON reader whole.
template <class M>
struct IsRefField : std::false_type {};
template <>
struct IsRefField<NodeRef> : std::true_type {};
template <class T>
struct IsRefField<ComponentRef<T>> : std::true_type {};

template <class E>
struct FieldBinding<std::vector<E>, std::enable_if_t<IsRefField<E>::value>> {
    static void Read(const json::Json& j, std::vector<E>& out, const BindContext& ctx, const std::string& field) {
        if (!j.is_array()) throw json::ReadError(field + ": expected a list");
        std::vector<E> v(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldBinding<E>::Read(j[i], v[i], ctx, field + "[" + std::to_string(i) + "]");
        out = std::move(v);
    }
    static void Copy(const std::vector<E>& from, std::vector<E>& to, const CloneMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldBinding<E>::Copy(from[i], to[i], map);
    }
};

}  // namespace engine
