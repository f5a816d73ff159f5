#include "engine/scene/SceneLoader.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PendingBind {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const json::Json* object;
    std::string where;
};

Vec2 ReadVec2(const json::Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw LayoutError(where + ": expected two numbers, got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>()};
}

RectSpec ReadRect(const json::Json& j, const std::string& where) {
    if (!j.is_object()) throw LayoutError(where + ": \"rect\" must be an object");
    RectSpec r;
    if (auto* v = json::FindMember(j, "anchorMin")) r.anchorMin = ReadVec2(*v, where + ".anchorMin");
    if (auto* v = json::FindMember(j, "anchorMax")) r.anchorMax = ReadVec2(*v, where + ".anchorMax");
    if (auto* v = json::FindMember(j, "offsetMin")) r.offsetMin = ReadVec2(*v, where + ".offsetMin");
    if (auto* v = json::FindMember(j, "offsetMax")) r.offsetMax = ReadVec2(*v, where + ".offsetMax");
    return r;
}

void BuildNode(const json::Json& j, Node& parent, const std::string& parentPath, std::vector<PendingBind>& binds) {
    if (!j.is_object()) throw LayoutError((parentPath.empty() ? "top level" : parentPath) + ": a node must be an object");
    const json::Json* name = json::FindMember(j, "name");
    if (!name || !name->is_string())
        throw LayoutError((parentPath.empty() ? "top level" : parentPath) + ": a node needs a \"name\" text");
    std::string path = parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();
    Node& n = parent.AddChild(name->get<std::string>());
    if (auto* a = json::FindMember(j, "active")) {
        if (!a->is_boolean()) throw LayoutError(path + ": \"active\" must be true or false");
        n.SetActive(a->get<bool>());
    }
    if (auto* r = json::FindMember(j, "rect")) n.SetRect(ReadRect(*r, path));
    if (auto* cs = json::FindMember(j, "components")) {
        if (!cs->is_array()) throw LayoutError(path + ": \"components\" must be a list");
        for (std::size_t i = 0; i < cs->size(); ++i) {
            const json::Json& c = (*cs)[i];
            std::string where = path + " component " + std::to_string(i);
            const json::Json* type = c.is_object() ? json::FindMember(c, "type") : nullptr;
            if (!type || !type->is_string()) throw LayoutError(where + ": needs a \"type\" text");
            const auto* entry = ComponentRegistry::Instance().Find(type->get<std::string>());
            if (!entry) throw LayoutError(where + ": unknown component type \"" + type->get<std::string>() + "\"");
            Component& made = n.AttachQuiet(entry->create());
            binds.push_back({&made, entry, &c, path + " " + entry->name});
        }
    }
    if (auto* ch = json::FindMember(j, "children")) {
        if (!ch->is_array()) throw LayoutError(path + ": \"children\" must be a list");
        for (const auto& c : *ch) BuildNode(c, n, path, binds);
    }
}
}  // namespace

std::unique_ptr<Node> SceneLoader::Build(const std::string& text, const std::string& rootName,
                                         const std::string& file) {
    auto root = Node::NewRoot(rootName);
    try {
        json::Json doc;
        try {
            doc = json::Json::parse(text);
        } catch (const std::exception& e) {
            throw LayoutError(std::string("not valid JSON: ") + e.what());
        }
        const json::Json* nodes = &doc;
        if (doc.is_object()) {
            nodes = json::FindMember(doc, "nodes");
            if (!nodes) throw LayoutError("the top level needs a \"nodes\" list");
        }
        if (!nodes->is_array()) throw LayoutError("the node list must be a list");
        std::vector<PendingBind> binds;
        for (const auto& n : *nodes) BuildNode(n, *root, "", binds);
        // Paths may point anywhere in the tree, so binding waits for all of it.
        BindContext ctx{root.get()};
        for (const auto& b : binds) {
            for (const auto& key : detail::UnknownKeys(*b.object, b.entry->fields))
                Log::Warning("Scene layout " + file + ": " + b.where + " has no field \"" + key + "\"; skipped.");
            try {
                b.entry->bind(*b.component, *b.object, ctx);
            } catch (const std::exception& e) {
                throw LayoutError(b.where + ": " + e.what());
            }
        }
    } catch (const std::exception& e) {
        Log::Error("Scene layout " + file + " refused: " + e.what());
        return nullptr;
    }
    return root;
}

}  // namespace engine
