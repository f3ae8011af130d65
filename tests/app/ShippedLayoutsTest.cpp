// Every layout the client ships loads with every component registry installed (no unknown
// type, no unknown property, no reference that names nothing), and a clone of every
// template points its references into itself, never into the original.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientServices.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/PropertyTable.h"
#include "engine/Resources.h"
#include "support/EngineHarness.h"
#include "support/TempContent.h"

namespace {

namespace fs = std::filesystem;

// Resource paths of every layout file under root/layouts, sorted.
std::vector<std::string> LayoutPaths(const fs::path& root) {
    std::vector<std::string> paths;
    const fs::path folder = root / "layouts";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The name handed to Instantiate is relative to the layouts folder, without extension and
        // with forward slashes on any platform: layouts/a/B.json becomes a/B.
        std::string rel = fs::relative(entry.path(), folder).replace_extension().generic_string();
        paths.push_back(rel);
    }
    // Directory iteration comes in no fixed order. Sorting makes the order of the errors
    // predictable, which TheCheckCatchesEachKindOfFault needs for its indexes.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Instantiates each layout under an inactive holder (so nothing wakes) and returns the
// errors, one per failing file.
std::vector<std::string> LoadEveryLayout(const fs::path& root) {
    std::vector<std::string> errors;
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    // Switched off before the first layout is placed under it, so that no component of any layout
    // is active even for a moment.
    holder->SetActive(false);
    for (const std::string& path : LayoutPaths(root)) {
        eng::LayoutResult r = eng::Layouts::Instantiate(path, holder);
        // A failing file does not end the loop, so one run names all broken layouts.
        if (!r.ok()) errors.push_back(r.error);
    }
    eng::DestroyImmediate(holder);
    return errors;
}

// Sets up the real components and the shipped content for each test. The members are destroyed in
// reverse order, so the engine harness goes down before the earlier content root is put back.
class ShippedLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        Qel::App::RegisterClientComponents();
        eng::Resources::SetContentRoot(QEL_SOURCE_CONTENT_DIR);
        // Cleared after the root has changed, so that a layout cached from another content root
        // cannot stand in for a shipped file of the same path.
        eng::Layouts::ClearCache();
    }
    qeltest::TempContent restore;  // puts the content root back afterwards
    qeltest::EngineHarness h;
};

TEST_F(ShippedLayouts, EveryFileLoads) {
    const auto paths = LayoutPaths(QEL_SOURCE_CONTENT_DIR);
    // With no files found, the loop below would have nothing to report and the test would pass
    // without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& error : LoadEveryLayout(QEL_SOURCE_CONTENT_DIR)) {
#ifndef QEL_DEBUG_TOOLS
        // The debug menu's and the viewers' layouts name components only debug builds
        // register.
        if (error.find("DebugMenu") != std::string::npos ||
            error.find("Viewer") != std::string::npos ||
            error.find("DebugChara") != std::string::npos)
            continue;
#endif
        ADD_FAILURE() << error;
    }
}

TEST_F(ShippedLayouts, TheCheckCatchesEachKindOfFault) {
    // LoadEveryLayout uses its argument only to list names; Instantiate takes no root and reads
    // from the current content root. This folder must therefore be both while the bad files are
    // loaded.
    qeltest::TempContent bad;
    bad.Write("layouts/UnknownType.json",
              R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    bad.Write(
        "layouts/UnknownProperty.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Sprite", "spriteNmae": "x"}]}]})");
    bad.Write(
        "layouts/Dangling.json",
        R"({"objects": [{"name": "A", "components": [{"type": "ScrollBar", "thumb": {"ref": "Gone"}}]}]})");
    bad.Write("layouts/Fine.json",
              R"({"objects": [{"name": "A", "components": [{"type": "Sprite"}]}]})");
    const auto errors = LoadEveryLayout(bad.Root());
    // In sorted order the files are Dangling, Fine, UnknownProperty and UnknownType. Fine adds no
    // error, so three remain at indexes 0 to 2. The check is fatal because those indexes are read
    // next.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("layouts/Dangling.json: objects[0](A).components[0](ScrollBar).thumb: "
                             "reference \"Gone\" names no object"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find(
                  "layouts/UnknownProperty.json: objects[0](A).components[0](Sprite).spriteNmae: "
                  "unknown property"),
              std::string::npos)
        << errors[1];
    EXPECT_NE(
        errors[2].find(
            "layouts/UnknownType.json: objects[0](A).components[0](Nope): unknown component type"),
        std::string::npos)
        << errors[2];
}

// The object a reference target lives on.
const eng::GameObject* HostOf(const eng::Object* target) {
    // A reference may hold an object itself or one of its components; both lead to the object
    // whose place in the tree matters. Any other kind of target, or null, gives null, which the
    // caller treats as a failure.
    if (auto* o = dynamic_cast<const eng::GameObject*>(target)) return o;
    if (auto* c = dynamic_cast<const eng::Component*>(target)) return c->gameObject();
    return nullptr;
}

// Depth first, with the starting object in front of its children, so references held by the
// template's root are checked too. Results are appended to out.
void CollectObjects(eng::GameObject* o, std::vector<eng::GameObject*>& out) {
    out.push_back(o);
    for (eng::GameObject* child : o->Children()) CollectObjects(child, out);
}

TEST_F(ShippedLayouts, ClonesOfEveryTemplatePointInsideThemselves) {
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    holder->SetActive(false);
    int referencesChecked = 0;
    for (const std::string& path : LayoutPaths(QEL_SOURCE_CONTENT_DIR)) {
        eng::LayoutResult r = eng::Layouts::Instantiate(path, holder);
        ASSERT_TRUE(r.ok()) << r.error;
        if (r.roots.size() != 1 || !r.rootType.empty()) continue;  // scenes are not cloned
        const eng::GameObject& original = *r.roots[0];
        // The clone becomes a sibling of the original under the same inactive holder. Neither lies
        // inside the other, so a reference left pointing at the original fails the IsChildOf check
        // below.
        eng::GameObject* clone = eng::Instantiate(original, holder);
        ASSERT_NE(clone, nullptr) << path;
        std::vector<eng::GameObject*> objects;
        CollectObjects(clone, objects);
        for (eng::GameObject* o : objects) {
            for (const auto& c : o->Components()) {
                const eng::PropertyTable* table = eng::ComponentRegistry::Table(c->TypeName());
                ASSERT_NE(table, nullptr) << path << ": " << c->TypeName();
                for (const auto& e : table->Entries()) {
                    // Only reference properties can point at another object; plain values are
                    // skipped.
                    if (e.kind != eng::PropertyTable::Kind::Reference) continue;
                    std::vector<const eng::Object*> targets;
                    e.targets(*c, targets);
                    for (const eng::Object* target : targets) {
                        // A reference that is left empty is allowed and is not counted.
                        if (!target) continue;
                        ++referencesChecked;
                        const eng::GameObject* host = HostOf(target);
                        ASSERT_NE(host, nullptr);
                        EXPECT_TRUE(host->IsChildOf(*clone))
                            << path << ": " << o->HierarchyPath() << " " << c->TypeName() << "."
                            << e.name << " points at " << host->HierarchyPath();
                    }
                }
            }
        }
    }
    // Guards against a pass in which no reference was looked at, for example if the tables listed
    // none.
    EXPECT_GT(referencesChecked, 0) << "the shipped templates hold references";
    eng::DestroyImmediate(holder);
}

}  // namespace
