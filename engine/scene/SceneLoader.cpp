#include "engine/scene/SceneLoader.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
// What is wrong with one node (it is left out) or one file (the part is left
// out, or the scene refused).
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The scene would pass its node budget: the include being built goes.
struct BudgetError : LayoutError {
    using LayoutError::LayoutError;
};

struct PendingBind {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const json::Json* object;
    std::string where;
    const Node* base;  // relative paths start here (an include's mount node)
    std::string file;
};

// A part file, read and parsed once however often it is included.
struct PartDoc {
    std::unique_ptr<json::Json> doc;  // null when it cannot be built
    std::string problem;
};

// One scene being built; included files keep their parsed text alive here
// until binding is over.
struct LayoutBuild {
    SceneLoader::IncludeReader reader;
    std::map<std::string, PartDoc> parts;
    std::vector<std::string> includeStack;  // to refuse an include cycle
    std::vector<PendingBind> binds;
    int nodeDepth = 0;      // of the node being built, from the scene root, includes counted
    std::size_t nodes = 0;  // built so far
    bool full = false;      // an include passed the budget: later ones are left out unbuilt
    std::size_t leftOutUnbuilt = 0;
};

constexpr std::size_t kMaxIncludeDepth = 8;
// The tree is walked recursively (build, wake, visibility, destroy); the
// deepest shipped screen is about a dozen levels.
constexpr int kMaxNodeDepth = 100;
// The hub with every panel is well under a thousand nodes; parts that
// include each other many times over could otherwise build millions.
constexpr std::size_t kMaxNodes = 20000;

struct DepthStep {
    int& depth;
    explicit DepthStep(int& d) : depth(d) { ++depth; }
    ~DepthStep() { --depth; }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;
};

const json::Json& NodeList(const json::Json& doc) {
    const json::Json* nodes = &doc;
    if (doc.is_object()) {
        nodes = json::FindMember(doc, "nodes");
        if (!nodes) throw LayoutError("the top level needs a \"nodes\" list");
    }
    if (!nodes->is_array()) throw LayoutError("the node list must be a list");
    return *nodes;
}

json::Json ParseLayout(const std::string& text) {
    try {
        return json::ParseText(text);
    } catch (const json::ReadError& e) {
        throw LayoutError(e.what());
    }
}

Vec2 ReadVec2(const json::Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw LayoutError(where + ": expected two numbers, got " + json::detail::Describe(j));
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

void BuildNode(const json::Json& j, Node& parent, const std::string& parentPath, LayoutBuild& build, const Node* base,
               const std::string& file);

// The node list of a part file, read once per scene build.
const json::Json& PartNodes(const std::string& path, const std::string& file, LayoutBuild& build) {
    auto [it, fresh] = build.parts.try_emplace(path);
    PartDoc& part = it->second;
    if (fresh) {
        try {
            auto text = build.reader ? build.reader(path) : std::nullopt;
            if (!text) throw LayoutError("no layout " + file + " to include");
            part.doc = std::make_unique<json::Json>(ParseLayout(*text));
            NodeList(*part.doc);
        } catch (const LayoutError& e) {
            part.doc.reset();
            part.problem = e.what();
        }
    }
    if (!part.doc) throw LayoutError(part.problem);
    return NodeList(*part.doc);
}

// The nodes of "scenes/PATH" become children of `mount`; their paths bind
// relative to it.
void BuildInclude(const json::Json& include, Node& mount, const std::string& where, const std::string& hostFile,
                  LayoutBuild& build) {
    if (!include.is_string()) throw LayoutError(where + ": \"include\" must be a layout path");
    const std::string& part = include.get_ref<const std::string&>();
    std::string path = "scenes/" + part;
    std::string file = "assets/" + path + ".json";
    if (build.full) {
        ++build.leftOutUnbuilt;
        return;
    }
    // A part that cannot be built is left out on its own: the rest of the
    // scene still loads and the mount node stays empty.
    const std::size_t bindsBefore = build.binds.size();
    const std::size_t nodesBefore = build.nodes;
    const std::size_t depth = build.includeStack.size();
    auto holder = Node::NewRoot(mount.name());
    try {
        if (depth >= kMaxIncludeDepth)
            throw LayoutError("includes nest deeper than " + std::to_string(kMaxIncludeDepth));
        for (const auto& open : build.includeStack)
            if (open == path) throw LayoutError(file + " includes itself");
        const json::Json& nodes = PartNodes(path, file, build);
        build.includeStack.push_back(path);
        for (const auto& n : nodes) BuildNode(n, *holder, "", build, &mount, file);
        build.includeStack.pop_back();
    } catch (const LayoutError& e) {
        build.binds.erase(build.binds.begin() + static_cast<std::ptrdiff_t>(bindsBefore), build.binds.end());
        build.nodes = nodesBefore;
        build.includeStack.resize(depth);
        if (dynamic_cast<const BudgetError*>(&e)) build.full = true;
        Log::Error("Scene layout " + hostFile + ": " + where + ": the part " + file + " is left out: " + e.what());
        return;
    }
    while (holder->childCount() > 0) holder->child(0)->SetParent(&mount);
}

// Builds one node and its subtree under `parent`. Anything wrong with the node
// leaves it out (logged) and its siblings are built; passing the node budget
// inside a part leaves out the whole part instead.
void BuildNode(const json::Json& j, Node& parent, const std::string& parentPath, LayoutBuild& build, const Node* base,
               const std::string& file) {
    const std::string at = parentPath.empty() ? "top level" : parentPath;
    const std::size_t bindsBefore = build.binds.size();
    auto holder = Node::NewRoot("");
    try {
        DepthStep step(build.nodeDepth);
        if (build.nodeDepth > kMaxNodeDepth)
            throw LayoutError(at + ": nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
        if (!j.is_object()) throw LayoutError(at + ": a node must be an object");
        const json::Json* name = json::FindMember(j, "name");
        if (!name || !name->is_string()) throw LayoutError(at + ": a node needs a \"name\" text");
        std::string path = parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();
        if (build.nodes >= kMaxNodes)
            throw BudgetError(path + ": the scene would pass " + std::to_string(kMaxNodes) + " nodes");
        ++build.nodes;
        Node& n = holder->AddChild(name->get<std::string>());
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
                build.binds.push_back({&made, entry, &c, path + " " + entry->name, base, file});
            }
        }
        const json::Json* children = json::FindMember(j, "children");
        if (children && !children->is_array()) throw LayoutError(path + ": \"children\" must be a list");
        if (auto* inc = json::FindMember(j, "include")) BuildInclude(*inc, n, path, file, build);
        if (children)
            for (const auto& c : *children) BuildNode(c, n, path, build, base, file);
    } catch (const LayoutError& e) {
        const bool budget = dynamic_cast<const BudgetError*>(&e) != nullptr;
        if (budget && !build.includeStack.empty()) throw;
        build.binds.erase(build.binds.begin() + static_cast<std::ptrdiff_t>(bindsBefore), build.binds.end());
        if (budget && build.full) {
            ++build.leftOutUnbuilt;  // counted in one line at the end
            return;
        }
        if (budget) build.full = true;
        Log::Error("Scene layout " + file + ": " + e.what() + "; the node is left out.");
        return;
    }
    holder->child(0)->SetParent(&parent);
}
}  // namespace

std::unique_ptr<Node> SceneLoader::Build(const std::string& text, const std::string& rootName, const std::string& file,
                                         IncludeReader includes) {
    auto root = Node::NewRoot(rootName);
    LayoutBuild build;
    build.reader = std::move(includes);
    json::Json doc;
    try {
        doc = ParseLayout(text);
        for (const auto& n : NodeList(doc)) BuildNode(n, *root, "", build, root.get(), file);
    } catch (const std::exception& e) {
        Log::Error("Scene layout " + file + " refused: " + e.what());
        return nullptr;
    }
    if (build.leftOutUnbuilt > 0)
        Log::Error("Scene layout " + file + ": " + std::to_string(build.leftOutUnbuilt) +
                   " more nodes or parts are left out: the scene would pass " + std::to_string(kMaxNodes) + " nodes.");
    // Paths may point anywhere in the tree, so binding waits for all of it. A
    // value that does not bind costs only that property: the field keeps its
    // default and the node stays with everything under it.
    for (const auto& b : build.binds) {
        BindContext ctx{root.get(), b.base, b.file};
        for (const auto& key : detail::UnknownKeys(*b.object, b.entry->fields))
            Log::Warning("Scene layout " + b.file + ": " + b.where + " has no field \"" + key + "\"; skipped.");
        std::vector<std::string> failed;
        try {
            failed = b.entry->bind(*b.component, *b.object, ctx);
        } catch (const std::exception& e) {
            failed.emplace_back(e.what());
        }
        for (const auto& why : failed)
            Log::Error("Scene layout " + b.file + ": " + b.where + ": " + why + "; the property is left out.");
    }
    return root;
}

}  // namespace engine
