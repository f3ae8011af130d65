// Layouts: trees with typed properties and references, templates, clones, and errors that
// say which file and which place in it.
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/PropertyTable.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "support/EngineHarness.h"
#include "support/TempContent.h"

namespace {

// A component with a field for each kind of property the tests load: references, text, numbers, a
// flag, a vector and a list.
class TestPanel : public eng::Component {
public:
    eng::Ref<eng::GameObject> grid;
    eng::Ref<eng::BoxCollider2D> hit;
    // A plain pointer next to the Ref fields, so the table is tested with both ways of holding a
    // reference.
    eng::GameObject* parentRef = nullptr;
    std::string title;
    int count = 0;
    float ratio = 0;
    bool flag = false;
    eng::Vec2 size;
    std::vector<std::string> tags;
    bool awokeWithRefs = false;

    // The strings are the keys used in the layout text, and they need not match the field names:
    // parentRef is filled from "parent". A key that is not listed here makes the layout fail.
    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("grid", &TestPanel::grid);
        t.Ref("hit", &TestPanel::hit);
        t.Ref("parent", &TestPanel::parentRef);
        t.Value("title", &TestPanel::title);
        t.Value("count", &TestPanel::count);
        t.Value("ratio", &TestPanel::ratio);
        t.Value("flag", &TestPanel::flag);
        t.Value("size", &TestPanel::size);
        t.Value("tags", &TestPanel::tags);
    }
    // The state is noted at the moment of waking, because a check made after loading could not
    // tell references set before Awake from those set after it.
    void Awake() override { awokeWithRefs = grid && hit; }
};

// Reference paths start at the object that holds the component, so "Top/Button" is looked up below
// KeyboardPanel. "hit" names an object, but its field wants a BoxCollider2D, so the component on
// that object is taken. StarGrid is inactive, which must not stop "grid" from finding it.
constexpr const char* kPanel = R"({
  "objects": [{
    "name": "KeyboardPanel",
    "position": [10, 20],
    "components": [{"type": "TestPanel", "grid": {"ref": "Top/MonsterData/StarGrid"},
                    "hit": {"ref": "Top/Button"}, "title": "名前", "count": 3, "ratio": 0.5,
                    "flag": true, "size": [4, 5], "tags": ["a", "b"]}],
    "children": [{
      "name": "Top", "scale": 2,
      "children": [
        {"name": "MonsterData", "children": [{"name": "StarGrid", "active": false}]},
        {"name": "Button", "rotation": 45, "components": [{"type": "BoxCollider2D", "size": [80, 30]}]}
      ]
    }]
  }]
})";

// Members are destroyed in reverse order, so the harness goes first and the content directory it
// may have read from goes last.
class Layouts : public ::testing::Test {
protected:
    // This runs before each test of the fixture, so Register has to accept the same type under the
    // same name more than once in a process. The panel file is also written anew, as the content
    // member belongs to one test.
    void SetUp() override {
        eng::ComponentRegistry::Register<TestPanel>("TestPanel");
        content.Write("layouts/Prefab/UI/Keyboard/KeyboardPanel.json", kPanel);
    }
    qeltest::TempContent content;
    qeltest::EngineHarness h;
};

TEST_F(Layouts, TemplateInstantiatesWithReferencesResolvedBeforeAwake) {
    auto* parent = eng::GameObject::Create("UI Root");
    eng::GameObject* panel = eng::Instantiate("Prefab/UI/Keyboard/KeyboardPanel", parent);
    // The log is printed on failure because a null result does not say what was wrong with the
    // layout.
    ASSERT_NE(panel, nullptr) << h.Log().Joined();
    auto* p = panel->GetComponent<TestPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->awokeWithRefs);
    EXPECT_EQ(p->grid.Get(), panel->Find("Top/MonsterData/StarGrid"));
    EXPECT_EQ(p->hit.Get(), panel->Find("Top/Button")->GetComponent<eng::BoxCollider2D>());
    EXPECT_EQ(p->title, "名前");
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->ratio, 0.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->size, (eng::Vec2{4, 5}));
    EXPECT_EQ(p->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->hit->Size(), (eng::Vec2{80, 30}));
    EXPECT_EQ(panel->Parent(), parent);
    // Find reaches the inactive grid, and ActiveSelf reads the flag that the layout set.
    EXPECT_FALSE(panel->Find("Top/MonsterData/StarGrid")->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Find("Top/Button")->LocalRotation(), 45);
    // The single number 2 in the layout stands for the same scale on all three axes.
    EXPECT_EQ(panel->Find("Top")->LocalScale(), (eng::Vec3{2, 2, 2}));
}

// Main uses the other two path forms: a leading slash starts at the top of the scene, and ".." is
// the parent. Main also refers to Keys, which comes after it in the list, so references can be
// resolved only once the objects they name have been made.
TEST_F(Layouts, NestedTemplateAndSceneRootComponent) {
    content.Write("layouts/TestScene.json", R"({
      "root": {"object": "UI Root/Main", "component": "TestPanel"},
      "objects": [{"name": "UI Root", "children": [
        {"name": "Main", "components": [{"type": "TestPanel", "grid": {"ref": "/UI Root/Keys"},
                                          "hit": {"ref": "/UI Root/Keys/Top/Button"},
                                          "parent": {"ref": ".."}}]},
        {"name": "Keys", "template": "Prefab/UI/Keyboard/KeyboardPanel", "position": [1, 2]}
      ]}]
    })");
    eng::Scenes::Register("TestScene", {.layout = "TestScene"});
    ASSERT_TRUE(h.LoadScene("TestScene"));
    // ActiveRoot gives the component named by the "root" entry, here the TestPanel on Main. Keys
    // has a TestPanel as well, so the type alone would not decide it.
    auto* root = eng::Scenes::ActiveRoot<TestPanel>();
    ASSERT_NE(root, nullptr) << h.Log().Joined();
    eng::GameObject* keys = h.Find("UI Root/Keys");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(root->grid.Get(), keys);
    EXPECT_EQ(root->parentRef, h.Find("UI Root"));
    // The template places its top object at (10, 20), while the entry that uses it says (1, 2).
    EXPECT_EQ(keys->LocalPosition(), (eng::Vec3{1, 2, 0})) << "the instance's own pose wins";
    // The nested template resolves its own references from its own top.
    EXPECT_EQ(keys->GetComponent<TestPanel>()->grid.Get(), keys->Find("Top/MonsterData/StarGrid"));
    // The name is taken out again so that no later test in the process finds it.
    eng::Scenes::Unregister("TestScene");
}

// Objects nested `levels` deep through "children".
std::string Nested(int levels) {
    // Writes all the openings first and then as many endings, so the text is sound JSON at any
    // depth. Nested(1) gives one object N with an empty list of children. A failure therefore
    // comes from the depth and not from the syntax.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

TEST_F(Layouts, BadLayoutsNameTheFileAndThePlace) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<const char*> fragments;
    };
    // A row passes when each of its fragments occurs somewhere in the message, so the wording
    // around them may change. The path in a message gives index and name at each level, as in
    // objects[0](A).children[0](B), and a missing name leaves the brackets empty. The
    // self-including row depends on the file being called "Bad".
    const Case cases[] = {
        {"not json", "{\n  \"objects\": [\n    {\"name\": }\n  ]\n}", {"layouts/Bad.json", "line 3"}},
        {"number out of range", "{\"objects\": [\n  {\"name\": \"A\", \"position\": [1e999, 0]}]}",
         {"layouts/Bad.json", "line 2, column", "1e999"}},
        {"children nested without end", Nested(2000), {"layouts/Bad.json", "objects nest deeper than"}},
        {"no objects", R"({"things": []})", {"layouts/Bad.json", "\"objects\""}},
        {"unknown type",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         {"layouts/Bad.json", "objects[0](A).children[0](B).components[0](Nope)",
          "unknown component type"}},
        {"wrong property type",
         R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "count": "three"}]}]})",
         {"objects[0](A).components[0](TestPanel).count", "whole number"}},
        {"dangling reference",
         R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "grid": {"ref": "No/Such"}}]}]})",
         {"components[0](TestPanel).grid", "\"No/Such\" names no object"}},
        {"reference to the wrong component",
         R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "hit": {"ref": "."}}]}]})",
         {"components[0](TestPanel).hit", "no component of the wanted type"}},
        {"typo in an object key",
         R"({"objects": [{"name": "A", "postion": [1, 2]}]})",
         {"objects[0](A)", "unknown key \"postion\""}},
        {"bad vector",
         R"({"objects": [{"name": "A", "position": [1]}]})",
         {"objects[0](A).position", "[x, y]"}},
        {"missing name",
         R"({"objects": [{"name": "A", "children": [{"active": true}]}]})",
         {"objects[0](A).children[0]()", "needs a \"name\""}},
        {"missing template",
         R"({"objects": [{"name": "A", "template": "Prefab/Nowhere"}]})",
         {"objects[0](A).template", "layouts/Prefab/Nowhere.json: no such layout"}},
        {"self-including template",
         R"({"objects": [{"name": "A", "template": "Bad"}]})",
         {"nest too deeply"}},
        {"root names a missing component",
         R"({"root": {"object": "A", "component": "TestPanel"}, "objects": [{"name": "A"}]})",
         {"root.component", "no component \"TestPanel\""}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the load that follows must read the new text and
        // not a layout kept from the case before.
        content.Write("layouts/Bad.json", c.text);
        // Counted before the load, since the check is that the number stays the same and not that
        // it is zero. Without an active scene it counts as 0.
        const size_t before = eng::Scenes::Active() ? eng::Scenes::Active()->Roots().size() : 0;
        eng::LayoutResult r = eng::Layouts::Instantiate("Bad");
        ASSERT_FALSE(r.ok()) << c.name;
        for (const char* f : c.fragments)
            EXPECT_NE(r.error.find(f), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(eng::Scenes::Active() ? eng::Scenes::Active()->Roots().size() : 0, before)
            << c.name << ": nothing is left behind";
    }
    // As a template it is logged, and the caller gets null.
    content.Write("layouts/Bad.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    // Layouts::Instantiate hands its error back, but this call returns only a pointer, so the log
    // is where the reason can be found.
    EXPECT_EQ(eng::Instantiate("Bad"), nullptr);
    EXPECT_TRUE(h.Log().Contains("layouts/Bad.json: a template has exactly one top object"))
        << h.Log().Joined();
}

TEST_F(Layouts, APropertyMissingFromTheTableFailsTheLayout) {
    // "titel" stands for a field a component reads but its table does not name.
    content.Write(
        "layouts/Typo.json",
        R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "titel": "x"}]}]})");
    eng::LayoutResult r = eng::Layouts::Instantiate("Typo");
    // An unknown key is an error and is not skipped, so a misspelt property cannot leave a field
    // at its default unnoticed.
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("components[0](TestPanel).titel: unknown property \"titel\""),
              std::string::npos)
        << r.error;
}

TEST_F(Layouts, CloneCopiesSettingsAndRemapsInnerReferences) {
    eng::GameObject* panel = eng::Instantiate("Prefab/UI/Keyboard/KeyboardPanel");
    ASSERT_NE(panel, nullptr);
    auto* outside = eng::GameObject::Create("Outside");
    // The title is changed on the live object, so finding "changed" in the copy shows that cloning
    // reads the object and not its layout file.
    panel->GetComponent<TestPanel>()->title = "changed";
    eng::GameObject* copy = eng::Instantiate(*panel, outside);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "KeyboardPanel(Clone)");
    EXPECT_EQ(copy->Parent(), outside);
    auto* p = copy->GetComponent<TestPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->title, "changed");
    EXPECT_EQ(p->grid.Get(), copy->Find("Top/MonsterData/StarGrid"));
    // A plain copy of the field would still point into the source panel. The reference must lead
    // to the object at the same place inside the copy.
    EXPECT_NE(p->grid.Get(), panel->Find("Top/MonsterData/StarGrid"));
    EXPECT_EQ(p->hit.Get(), copy->Find("Top/Button")->GetComponent<eng::BoxCollider2D>());
    EXPECT_TRUE(p->awokeWithRefs) << "references are remapped before the copy wakes";
    EXPECT_EQ(copy->Find("Top/Button")->GetComponent<eng::BoxCollider2D>()->Size(),
              (eng::Vec2{80, 30}));
}

struct Stranger : eng::Component {
    int n = 0;
};
// Its table names a field of Stranger, which is not a base of Borrower. Writing through such an
// entry would touch memory that is not part of the component.
struct Borrower : eng::Component {
    static void DescribeProperties(eng::PropertyTable& t) { t.Value("n", &Stranger::n); }
};
// Lists one key twice, which would leave it unclear which entry a layout value belongs to.
struct Twice : eng::Component {
    int n = 0;
    static void DescribeProperties(eng::PropertyTable& t) {
        t.Value("n", &Twice::n);
        t.Value("n", &Twice::n);
    }
};

TEST(PropertyTables, UnsoundTablesAreRefusedAtRegistration) {
    EXPECT_THROW(eng::ComponentRegistry::Register<Borrower>("Borrower"), std::logic_error);
    EXPECT_THROW(eng::ComponentRegistry::Register<Twice>("Twice"), std::logic_error);
    // A refused type must not stay behind half registered, or a layout could still create it.
    EXPECT_FALSE(eng::ComponentRegistry::IsRegistered("Borrower"));
}

TEST_F(Layouts, EmptySceneOfTheClientLoads) {
    qeltest::TempContent none;  // restores the real content root afterwards
    eng::Resources::SetContentRoot(QEL_SOURCE_CONTENT_DIR);
    // Layouts may have been kept from the earlier content root, so they are dropped before
    // EmptyScene is read from the new one.
    eng::Layouts::ClearCache();
    ASSERT_TRUE(h.LoadLayoutScene("EmptyScene", "EmptyScene"));
    EXPECT_NE(h.Find("UI Root/Camera"), nullptr);
}

}  // namespace
