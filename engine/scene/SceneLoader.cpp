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
    const Node* base;  // relative paths start here (an include's mount node)
    std::string file;
};

// One layout file being built; included files keep their parsed text alive
// here until binding is over.
struct LayoutBuild {
    SceneLoader::IncludeReader reader;
    std::vector<std::unique_ptr<json::Json>> docs;
    std::vector<std::string> includeStack;  // to refuse an include cycle
    std::vector<PendingBind> binds;
    int nodeDepth = 0;  // of the node being built, from the scene root, includes counted
};

constexpr std::size_t kMaxIncludeDepth = 8;
// The tree is walked recursively (build, wake, visibility, destroy); the
// deepest shipped screen is about a dozen levels.
constexpr int kMaxNodeDepth = 100;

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

// The nodes of "scenes/PATH" become children of `mount`; their paths bind
// relative to it.
void BuildInclude(const json::Json& include, Node& mount, const std::string& where, const std::string& hostFile,
                  LayoutBuild& build) {
    if (!include.is_string()) throw LayoutError(where + ": \"include\" must be a layout path");
    const std::string& part = include.get_ref<const std::string&>();
    std::string path = "scenes/" + part;
    std::string file = "assets/" + path + ".json";
    // A part that cannot be built is left out on its own: the rest of the
    // scene still loads and the mount node stays empty.
    const std::size_t bindsBefore = build.binds.size();
    const std::size_t depth = build.includeStack.size();
    auto holder = Node::NewRoot(mount.name());
    try {
        if (depth >= kMaxIncludeDepth)
            throw LayoutError("includes nest deeper than " + std::to_string(kMaxIncludeDepth));
        for (const auto& open : build.includeStack)
            if (open == path) throw LayoutError(file + " includes itself");
        auto text = build.reader ? build.reader(path) : std::nullopt;
        if (!text) throw LayoutError("no layout " + file + " to include");
        build.docs.push_back(std::make_unique<json::Json>(ParseLayout(*text)));
        build.includeStack.push_back(path);
        for (const auto& n : NodeList(*build.docs.back())) BuildNode(n, *holder, "", build, &mount, file);
        build.includeStack.pop_back();
    } catch (const LayoutError& e) {
        build.binds.erase(build.binds.begin() + static_cast<std::ptrdiff_t>(bindsBefore), build.binds.end());
        build.includeStack.resize(depth);
        Log::Error("Scene layout " + hostFile + ": " + where + ": the part " + file + " is left out: " + e.what());
        return;
    }
    while (holder->childCount() > 0) holder->child(0)->SetParent(&mount);
}

void BuildNode(const json::Json& j, Node& parent, const std::string& parentPath, LayoutBuild& build, const Node* base,
               const std::string& file) {
    auto& binds = build.binds;
    DepthStep step(build.nodeDepth);
    if (build.nodeDepth > kMaxNodeDepth)
        throw LayoutError((parentPath.empty() ? "top level" : parentPath) + ": nodes nest deeper than " +
                          std::to_string(kMaxNodeDepth) + " levels");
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
            binds.push_back({&made, entry, &c, path + " " + entry->name, base, file});
        }
    }
    if (auto* inc = json::FindMember(j, "include")) BuildInclude(*inc, n, path, file, build);
    if (auto* ch = json::FindMember(j, "children")) {
        if (!ch->is_array()) throw LayoutError(path + ": \"children\" must be a list");
        for (const auto& c : *ch) BuildNode(c, n, path, build, base, file);
    }
}
}  // namespace

std::unique_ptr<Node> SceneLoader::Build(const std::string& text, const std::string& rootName,
                                         const std::string& file, IncludeReader includes) {
    auto root = Node::NewRoot(rootName);
    try {
        LayoutBuild build;
        build.reader = std::move(includes);
        json::Json doc = ParseLayout(text);
        for (const auto& n : NodeList(doc)) BuildNode(n, *root, "", build, root.get(), file);
        // Paths may point anywhere in the tree, so binding waits for all of it.
        for (const auto& b : build.binds) {
            BindContext ctx{root.get(), b.base, b.file};
            for (const auto& key : detail::UnknownKeys(*b.object, b.entry->fields))
                Log::Warning("Scene layout " + b.file + ": " + b.where + " has no field \"" + key + "\"; skipped.");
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
