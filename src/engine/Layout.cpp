/*
 * Builds GameObject trees from JSON layouts and copies live trees. LoadFile parses and caches a
 * file, Builder creates the objects and components and notes a PendingRead for each component, and
 * Finish lets the components read their properties once every object exists, so a reference may
 * point forward. Errors gather in the Builder, and a single one undoes the whole build. The top
 * objects stay inactive until the end and are then woken in order. Copying follows the same plan:
 * build the tree, remap the references, then activate.
 */
#include "engine/Layout.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/EngineState.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Resources.h"

namespace eng {

using nlohmann::json;

namespace {

// Counts templates inside templates. One that includes itself ends in an error at this depth
// instead of recursing until the stack runs out.
constexpr int kMaxNesting = 16;

// std::less<> lets find take a string_view without building a string first. The documents are
// shared, so clearing the map does not pull one away from a build that still uses it.
std::map<std::string, std::shared_ptr<const json>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const json>, std::less<>> cache;
    return cache;
}

std::string LineColumn(std::string_view text, size_t byte) {
    int line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

std::shared_ptr<const json> Parse(std::string_view text, std::string_view label,
                                  std::string& error) {
    try {
        return std::make_shared<const json>(json::parse(text.begin(), text.end()));
    } catch (const json::parse_error& e) {
        // The byte is one past the offending character.
        size_t at = e.byte > 0 ? e.byte - 1 : 0;
        error = fmt::format("{}: {}: not valid JSON ({})", label, LineColumn(text, at), e.what());
        return nullptr;
    }
}

// Failures are not cached, so a file that was missing or malformed is read again on the next call.
// The key is the path as given: "a" and "a.json" name the same file but are stored separately.
std::shared_ptr<const json> LoadFile(std::string_view resourcePath, std::string& error) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::string file = Layouts::FileOf(resourcePath);
    auto text = Resources::ReadText(file);
    if (!text) {
        error = fmt::format("{}: no such layout (resource path \"{}\")", file, resourcePath);
        return nullptr;
    }
    auto parsed = Parse(*text, file, error);
    if (parsed) cache.emplace(std::string(resourcePath), parsed);
    return parsed;
}

// The top objects of one file, for looking up references. Each template gets its own, so a "/Name"
// inside it looks among its own top objects and not those of the file that includes it.
struct Scope {
    std::vector<GameObject*> tops;
};

// A component whose properties are still to be read. node points into the parsed document, so
// keepFile has to hold that document until Finish is done, even if the cache is cleared meanwhile.
struct PendingRead {
    Component* component;
    const json* node;
    std::string location;  // "file: path"
    GameObject* self;
    std::shared_ptr<Scope> scope;
    std::shared_ptr<const json> keepFile;
};

// One Builder serves a whole build, nested templates included, so errors and reads from all its
// files end up together. depth is 0 just while the outermost file's own nodes are being built.
struct Builder {
    std::vector<std::string> errors;
    std::vector<PendingRead> reads;
    int depth = 0;

    void Error(const std::string& where, const std::string& message) {
        errors.push_back(where + ": " + message);
    }

    // Builds one object node (and its subtree) under parent. Null on error.
    GameObject* BuildObject(const json& node, GameObject* parent, const std::string& file,
                            const std::string& path, const std::shared_ptr<Scope>& scope,
                            const std::shared_ptr<const json>& keep, bool top);
    // Builds a file's top objects under parent; for templates exactly one.
    bool BuildFile(const std::shared_ptr<const json>& doc, const std::string& file,
                   GameObject* parent, bool single, std::vector<GameObject*>& tops,
                   std::shared_ptr<Scope>& scope);
};

// True means the key was there and valid. A missing key is no error and gives false, so callers
// leave the object's present value alone.
template <class T>
bool ReadField(Builder& b, const json& node, const char* key, T& out, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    if (auto err = FromLayout(*it, out)) {
        b.Error(where + "." + key, *err);
        return false;
    }
    return true;
}

// Runs after a template has been built, so a field given here replaces the template's value and a
// missing one keeps it.
void ApplyTransform(Builder& b, const json& node, GameObject* o, const std::string& where) {
    Vec3 position;
    if (ReadField(b, node, "position", position, where)) o->SetLocalPosition(position);
    float rotation = 0;
    if (ReadField(b, node, "rotation", rotation, where)) o->SetLocalRotation(rotation);
    if (auto it = node.find("scale"); it != node.end()) {
        // A single number scales all axes: 2 gives (2, 2, 2).
        if (it->is_number()) {
            float s = it->get<float>();
            o->SetLocalScale({s, s, s});
        } else {
            Vec3 scale = Vec3::One();
            auto err = FromLayout(*it, scale);
            if (err)
                b.Error(where + ".scale", "expected a number or " + *err);
            else {
                // A list of two leaves depth unscaled: [2, 3] gives (2, 3, 1).
                if (it->size() == 2) scale.z = 1.f;
                o->SetLocalScale(scale);
            }
        }
    }
    std::string tag;
    if (ReadField(b, node, "tag", tag, where)) o->SetTag(tag);
}

// Keeps going after most mistakes, so that one run reports as many as possible. It gives up with
// null where no object can be made, and by then the error is recorded.
GameObject* Builder::BuildObject(const json& node, GameObject* parent, const std::string& file,
                                 const std::string& path, const std::shared_ptr<Scope>& scope,
                                 const std::shared_ptr<const json>& keep, bool top) {
    const std::string where = file + ": " + path;
    if (!node.is_object()) {
        Error(where, "expected an object {\"name\": ...}");
        return nullptr;
    }
    // Other keys are errors, which catches misspelled ones. "comment" is accepted and not read.
    static const char* kKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                  "scale", "components", "children", "template", "comment"};
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool known = false;
        for (const char* k : kKeys) known = known || it.key() == k;
        if (!known) Error(where, fmt::format("unknown key \"{}\"", it.key()));
    }
    std::string name;
    auto nameIt = node.find("name");
    if (nameIt == node.end() || !nameIt->is_string()) {
        // With a template the name may be left out, and the object then keeps the one from the
        // template's file.
        if (!node.contains("template")) {
            Error(where, "an object needs a \"name\" text");
            return nullptr;
        }
    } else {
        name = nameIt->get<std::string>();
    }
    bool active = true;
    ReadField(*this, node, "active", active, where);

    GameObject* o = nullptr;
    if (auto t = node.find("template"); t != node.end()) {
        if (!t->is_string()) {
            Error(where + ".template", "expected a template resource path");
            return nullptr;
        }
        if (depth >= kMaxNesting) {
            Error(where + ".template", "templates nest too deeply (does one include itself?)");
            return nullptr;
        }
        std::string loadError;
        auto doc = LoadFile(t->get<std::string>(), loadError);
        if (!doc) {
            Error(where + ".template", loadError);
            return nullptr;
        }
        std::vector<GameObject*> tops;
        std::shared_ptr<Scope> inner;
        // Raised just around the nested file. BuildFile treats objects as outermost at depth 0, so
        // the template's own top object is not forced inactive there.
        ++depth;
        bool ok = BuildFile(doc, Layouts::FileOf(t->get<std::string>()), parent, true, tops, inner);
        --depth;
        // On failure the half-built object is still returned, so that it reaches the list of tops,
        // or stays under a parent that does, and Finish destroys it.
        if (!ok || tops.empty()) return tops.empty() ? nullptr : tops[0];
        o = tops[0];
        if (!name.empty()) o->SetName(name);
        if (node.contains("active")) internal::Access::SetActiveRaw(*o, active);
    } else {
        o = GameObject::Create(name, parent);
        internal::Access::SetActiveRaw(*o, active);
    }
    // The outermost objects stay inactive until every reference is resolved.
    if (top) internal::Access::SetActiveRaw(*o, false);
    ApplyTransform(*this, node, o, where);

    if (auto comps = node.find("components"); comps != node.end()) {
        if (!comps->is_array()) {
            Error(where + ".components", "expected a list of components");
        } else {
            for (size_t i = 0; i < comps->size(); ++i) {
                const json& c = (*comps)[i];
                std::string cwhere = fmt::format("{}.components[{}]", path, i);
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    Error(file + ": " + cwhere, "a component needs a \"type\" text");
                    continue;
                }
                std::string type = c["type"].get<std::string>();
                cwhere += "(" + type + ")";
                auto component = ComponentRegistry::Create(type);
                if (!component) {
                    Error(file + ": " + cwhere, fmt::format("unknown component type \"{}\"", type));
                    continue;
                }
                // Set before AddComponent, so the component joins its object with the flag already
                // in place.
                if (auto en = c.find("enabled"); en != c.end()) {
                    if (en->is_boolean())
                        component->SetEnabled(en->get<bool>());
                    else
                        Error(file + ": " + cwhere + ".enabled", "expected true or false");
                }
                // Ownership passes to the object, so the plain pointer it returns is kept for the
                // second pass.
                Component* raw = o->AddComponent(std::move(component));
                // Properties are not read yet: a reference among them may name an object that
                // comes later in the file.
                reads.push_back(PendingRead{raw, &c, file + ": " + cwhere, o, scope, keep});
            }
        }
    }
    if (auto kids = node.find("children"); kids != node.end()) {
        if (!kids->is_array()) {
            Error(where + ".children", "expected a list of objects");
        } else {
            // A child that fails returns null, which can be ignored here as its error is already
            // recorded.
            for (size_t i = 0; i < kids->size(); ++i) {
                const json& k = (*kids)[i];
                std::string label = k.is_object() && k.contains("name") && k["name"].is_string()
                                        ? k["name"].get<std::string>()
                                        : std::string();
                BuildObject(k, o, file, fmt::format("{}.children[{}]({})", path, i, label), scope,
                            keep, false);
            }
        }
    }
    return o;
}

// Starts a new Scope for the file and fills it while building. The pending reads share it by
// pointer, so by the time Finish runs they see the complete list.
bool Builder::BuildFile(const std::shared_ptr<const json>& doc, const std::string& file,
                        GameObject* parent, bool single, std::vector<GameObject*>& tops,
                        std::shared_ptr<Scope>& scope) {
    scope = std::make_shared<Scope>();
    const json& d = *doc;
    if (!d.is_object() || !d.contains("objects") || !d["objects"].is_array()) {
        Error(file, "a layout is an object with an \"objects\" list");
        return false;
    }
    for (auto it = d.begin(); it != d.end(); ++it)
        if (it.key() != "objects" && it.key() != "root" && it.key() != "comment")
            Error(file, fmt::format("unknown key \"{}\"", it.key()));
    const json& objects = d["objects"];
    if (single && objects.size() != 1) {
        Error(file, fmt::format("a template has exactly one top object, this one has {}",
                                objects.size()));
        return false;
    }
    // errors may already hold entries from other files of this build, so the result depends on
    // whether the count grew from here. An unknown key found above does not change the result, but
    // it still makes Finish fail.
    size_t before = errors.size();
    for (size_t i = 0; i < objects.size(); ++i) {
        const json& node = objects[i];
        std::string label = node.is_object() && node.contains("name") && node["name"].is_string()
                                ? node["name"].get<std::string>()
                                : std::string();
        GameObject* o = BuildObject(node, parent, file, fmt::format("objects[{}]({})", i, label),
                                    scope, doc, depth == 0);
        if (o) {
            // tops goes back to the caller, while the scope's list serves lookups within this
            // file.
            tops.push_back(o);
            scope->tops.push_back(o);
        }
    }
    return errors.size() == before;
}

// "/Top/Child" from the file's top objects, "./X" and "../X" from the component's object,
// anything else from the top object that holds the component.
GameObject* Resolve(std::string_view path, GameObject* self, const Scope& scope,
                    std::string& error) {
    GameObject* cur = nullptr;
    auto parts = internal::SplitPath(path);
    if (!path.empty() && path[0] == '/') {
        if (parts.empty()) {
            error = "reference \"/\" names no object";
            return nullptr;
        }
        // The loop does not stop at a match, so of several top objects with the same name the last
        // one is taken.
        for (GameObject* t : scope.tops)
            if (t->Name() == parts[0]) cur = t;
        parts.erase(parts.begin());
    } else if (path.starts_with("./") || path.starts_with("../") || path == "." || path == "..") {
        cur = self;
    } else {
        for (GameObject* t : scope.tops)
            if (self->IsChildOf(*t)) cur = t;
    }
    // From Button under Panel, "../Label" steps up to Panel and asks it for Label. Stepping above
    // the topmost object gives null, which ends the walk with an error.
    for (std::string_view part : parts) {
        if (!cur) break;
        if (part == ".") continue;
        if (part == "..") {
            cur = cur->Parent();
            continue;
        }
        cur = cur->Find(part);
    }
    if (!cur) error = fmt::format("reference \"{}\" names no object in this layout", path);
    return cur;
}

// The second pass: read every component's properties, check the named root, then either return the
// objects or destroy them all.
LayoutResult Finish(Builder& b, std::vector<GameObject*> tops, const json* rootSpec,
                    const std::shared_ptr<Scope>& scope, const std::string& file) {
    LayoutResult result;
    // Reads run in build order: an object's components before those of its children, and a
    // template's own before the ones the including node adds.
    for (auto& read : b.reads) {
        // Paths resolve against the scope of the file the component was written in, which for a
        // template is not the outermost one.
        Properties props(*read.node, read.location,
                         [&read](std::string_view path, std::string& error) {
                             return Resolve(path, read.self, *read.scope, error);
                         });
        // An exception becomes an error with the component's location, so the remaining components
        // are still read and reported.
        try {
            read.component->ReadLayout(props);
        } catch (const std::exception& e) {
            props.Fail("", fmt::format("reading failed: {}", e.what()));
        }
        // Both lists are complete only after ReadLayout has run. An unused property is logged as a
        // warning and does not fail the build.
        for (auto& e : props.Errors()) b.errors.push_back(e);
        for (auto& key : props.UnreadKeys())
            Log::Warning(fmt::format("{}: property \"{}\" is not used by this component",
                                     read.location, key));
    }
    // Skipped once there are errors, since a missing object would then just repeat them. The slash
    // added to the path makes the lookup start at the top objects: "Panel/Ok" is resolved as
    // "/Panel/Ok".
    if (rootSpec && b.errors.empty()) {
        const json& r = *rootSpec;
        if (!r.is_object() || !r.contains("object") || !r["object"].is_string() ||
            !r.contains("component") || !r["component"].is_string()) {
            b.Error(file + ": root", "expected {\"object\": \"Path\", \"component\": \"Type\"}");
        } else {
            std::string error;
            std::string path = r["object"].get<std::string>();
            GameObject* o = tops.empty() ? nullptr : Resolve("/" + path, tops[0], *scope, error);
            std::string type = r["component"].get<std::string>();
            bool has = false;
            if (o)
                for (auto& c : o->Components()) has = has || c->TypeName() == type;
            if (!o)
                b.Error(file + ": root.object", error);
            else if (!has)
                b.Error(file + ": root.component",
                        fmt::format("\"{}\" has no component \"{}\"", path, type));
            else {
                result.rootObject = o;
                result.rootType = type;
            }
        }
    }
    // All or nothing: one error anywhere destroys every top object, and the result carries all
    // messages, one a line, and no roots.
    if (!b.errors.empty()) {
        for (GameObject* t : tops) DestroyImmediate(t);
        std::string all;
        for (auto& e : b.errors) all += (all.empty() ? "" : "\n") + e;
        result.error = all;
        return result;
    }
    result.roots = tops;
    // Without a "root" entry the first top object stands in, and rootType stays as it was.
    if (!result.rootObject && !tops.empty()) result.rootObject = tops[0];
    return result;
}

LayoutResult InstantiateDoc(const std::shared_ptr<const json>& doc, const std::string& file,
                            GameObject* parent) {
    Builder b;
    std::vector<GameObject*> tops;
    std::shared_ptr<Scope> scope;
    // The return value is not needed, as failures are in b.errors, where Finish finds them.
    b.BuildFile(doc, file, parent, false, tops, scope);
    // contains gives false for a document that is not an object, so a malformed one still reaches
    // Finish with its error.
    const json* rootSpec = doc->contains("root") ? &(*doc)["root"] : nullptr;
    LayoutResult result = Finish(b, tops, rootSpec, scope, file);
    if (!result.ok()) return result;
    // tops and objects match index by index here: a node that yields no object records an error,
    // and such a build has already returned.
    const json& objects = (*doc)["objects"];
    for (size_t i = 0; i < tops.size() && i < objects.size(); ++i) {
        // Woken in file order, as a loaded scene is.
        auto flag = objects[i].find("active");
        // The same default as in BuildObject: a node without the flag is active. The flag is read
        // again because the top objects were forced inactive while building.
        bool active = flag == objects[i].end() || !flag->is_boolean() || flag->get<bool>();
        if (active) tops[i]->SetActive(true);
    }
    return result;
}

}  // namespace

// "ui/menu" becomes "layouts/ui/menu.json"; a path that already ends in .json gets no second
// ending.
std::string Layouts::FileOf(std::string_view resourcePath) {
    std::string file = "layouts/" + std::string(resourcePath);
    if (!file.ends_with(".json")) file += ".json";
    return file;
}

LayoutResult Layouts::Instantiate(std::string_view resourcePath, GameObject* parent) {
    std::string error;
    auto doc = LoadFile(resourcePath, error);
    if (!doc) {
        LayoutResult r;
        r.error = error;
        return r;
    }
    return InstantiateDoc(doc, FileOf(resourcePath), parent);
}

// The text itself is not cached, though templates it names are loaded through the cache. label
// takes the place of the file name in messages.
LayoutResult Layouts::InstantiateText(std::string_view text, std::string_view label,
                                      GameObject* parent) {
    std::string error;
    auto doc = Parse(text, label, error);
    if (!doc) {
        LayoutResult r;
        r.error = error;
        return r;
    }
    return InstantiateDoc(doc, std::string(label), parent);
}

// Later loads read the files again; a build under way keeps its documents through its own shared
// pointers.
void Layouts::ClearCache() {
    Cache().clear();
}

// Returns a single object, so unlike Layouts::Instantiate it refuses a file with several top
// objects, and does so before building anything. Errors go to the log and the caller gets null.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
    std::string error;
    auto doc = LoadFile(templatePath, error);
    if (doc && (!doc->contains("objects") || !(*doc)["objects"].is_array() ||
                (*doc)["objects"].size() != 1))
        error =
            fmt::format("{}: a template has exactly one top object", Layouts::FileOf(templatePath));
    if (!error.empty()) {
        Log::Error("Instantiate failed: " + error);
        return nullptr;
    }
    LayoutResult r = InstantiateDoc(doc, Layouts::FileOf(templatePath), parent);
    if (!r.ok()) {
        Log::Error("Instantiate failed: " + r.error);
        return nullptr;
    }
    return r.roots.empty() ? nullptr : r.roots[0];
}

namespace {
// Copies an object, its live components and its live children, depth first, and enters each
// original with its copy in map. The components still hold references to the originals when it
// returns. Only the top copy is renamed and kept inactive; children take over their flags.
GameObject* CloneTree(const GameObject& from, GameObject* parent, CloneMap& map,
                      std::vector<Component*>& copies, bool top) {
    GameObject* o = GameObject::Create(top ? from.Name() + "(Clone)" : from.Name(), parent);
    internal::Access::SetActiveRaw(*o, top ? false : from.ActiveSelf());
    o->SetTag(from.Tag());
    o->SetLocalPosition(from.LocalPosition());
    o->SetLocalRotation(from.LocalRotation());
    o->SetLocalScale(from.LocalScale());
    map.Add(&from, o);
    for (const auto& c : from.Components()) {
        if (!c->IsAlive()) continue;
        auto copy = ComponentRegistry::Copy(*c);
        if (!copy) {
            Log::Warning(
                fmt::format("Instantiate: {} on \"{}\" cannot be copied; the copy goes without it",
                            c->TypeName(), from.Name()));
            continue;
        }
        // Must come before the move below, after which copy is empty. The component itself stays
        // where it is, so the address in the map remains valid.
        map.Add(c.get(), copy.get());
        copies.push_back(o->AddComponent(std::move(copy)));
    }
    for (GameObject* child : from.Children())
        if (child->IsAlive()) CloneTree(*child, o, map, copies, false);
    return o;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    if (!original.IsAlive()) return nullptr;
    CloneMap map;
    std::vector<Component*> copies;
    GameObject* copy = CloneTree(original, parent, map, copies, true);
    // The copied local values are relative to the original's parent. Without a parent the world
    // values are needed: an original at (1, 0) under an unscaled, unrotated parent at (10, 0)
    // gives a copy at (11, 0). With a parent the local values stand.
    if (!parent) {
        copy->SetPosition(original.Position());
        copy->SetRotation(original.Rotation());
        copy->SetLocalScale(original.LossyScale());
    }
    // Waits until the whole tree is in the map, so that a reference to an object copied later is
    // found as well. A failure is logged and the other components are still remapped.
    for (Component* c : copies) {
        try {
            c->RemapReferences(map);
        } catch (const std::exception& e) {
            Log::Error(
                fmt::format("Instantiate: {}.RemapReferences failed: {}", c->TypeName(), e.what()));
        }
    }
    // Last, so that the copy wakes with its place and references set. A copy of an inactive object
    // stays inactive.
    if (original.ActiveSelf()) copy->SetActive(true);
    return copy;
}

GameObject* Instantiate(const GameObject& original) {
    return Instantiate(original, nullptr);
}

}  // namespace eng
