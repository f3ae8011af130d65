// Objects, handles, the hierarchy and look-ups across scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "support/EngineHarness.h"

namespace {

// Has no state of its own, as the tests only need a type to look up.
class Marker : public eng::Component {};

// A persistent service that keeps one copy by its tag, as the game's services do.
class TaggedService : public eng::Component {
public:
    void Awake() override {
        // The count includes this object, since its tag is set before the component is added. One
        // means it is alone, and two or more means an earlier copy exists.
        if (eng::GameObject::CountWithTag("Service") > 1) {
            eng::Destroy(gameObject());
            // Without this return the surplus copy would go on to mark itself as persistent.
            return;
        }
        eng::DontDestroyOnLoad(gameObject());
    }
    void Start() override { ++starts; }
    // Shared by all copies, so a Start in any of them shows up. It also outlives a test and must
    // be set to 0 before use.
    static inline int starts = 0;
};

class Objects : public ::testing::Test {
protected:
    qeltest::EngineHarness h;
};

TEST_F(Objects, RefReadsNullAfterDestructionAtFrameEnd) {
    auto* o = eng::GameObject::Create("Target");
    eng::Ref<eng::GameObject> object(o);
    eng::Ref<Marker> component(o->AddComponent<Marker>());
    // A handle to the base type made from a derived one must follow the same component and read
    // null along with it.
    eng::Ref<eng::Component> base = component;
    eng::Destroy(o);
    EXPECT_TRUE(object) << "queued, not yet gone";
    EXPECT_TRUE(object->IsDestroyQueued());
    // Destroy only queues the object. The handles still work until the end of this frame and read
    // null after it.
    h.Step(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(base);
    EXPECT_TRUE(object.IsDestroyed());
    EXPECT_EQ(object.Get(), nullptr);
    // IsDestroyed separates a handle whose object has gone from one that never had an object,
    // though both read as null.
    EXPECT_FALSE(eng::Ref<eng::GameObject>().IsDestroyed())
        << "a handle never set is not 'destroyed'";
}

// Counts the copies freed (a destroyed object's components go with it at frame end).
class Counted : public eng::Component {
public:
    // Counting in the destructor shows that the memory was really freed, which a handle reading
    // null would not prove.
    ~Counted() override { ++freed; }
    static inline int freed = 0;
};

// The engine's table of live objects fills a destroyed object's place with another: whatever
// the order of destruction, every object left stays alive, and each destroyed one is freed
// then, with its children.
TEST_F(Objects, DestroyingInAnyOrderKeepsEveryOtherObjectAliveAndFreesTheRest) {
    Counted::freed = 0;
    std::vector<eng::Ref<eng::GameObject>> objects;
    for (int i = 0; i < 40; ++i) {
        auto* o = eng::GameObject::Create("O" + std::to_string(i));
        // The counter sits on the child, so the count rises only if destroying a parent takes its
        // children along.
        eng::GameObject::Create("Child", o)->AddComponent<Counted>();
        objects.emplace_back(o);
    }
    // The last made, the first made, and a run from the middle; then one at once.
    for (int i : {39, 0, 17, 18, 19, 5}) eng::Destroy(objects[static_cast<size_t>(i)].Get());
    // This one goes at once, while the six queued before it still wait. The count is therefore 1
    // here and 7 after the step.
    eng::DestroyImmediate(objects[30].Get());
    EXPECT_FALSE(objects[30]);
    EXPECT_EQ(Counted::freed, 1);
    h.Step(1);
    EXPECT_EQ(Counted::freed, 7);
    for (int i = 0; i < 40; ++i) {
        // Names the seven destroyed places again: 0, 5, 17 to 19, 30 and 39. The other 33 must
        // still be there, with their names and their child.
        const bool gone = i == 39 || i == 0 || (i >= 17 && i <= 19) || i == 5 || i == 30;
        ASSERT_EQ(static_cast<bool>(objects[static_cast<size_t>(i)]), !gone) << "object " << i;
        if (!gone) {
            EXPECT_EQ(objects[static_cast<size_t>(i)]->Name(), "O" + std::to_string(i));
            ASSERT_EQ(objects[static_cast<size_t>(i)]->ChildCount(), 1);
        }
    }
    // Made after the holes and destroyed with the rest, parents before their children.
    auto* late = eng::GameObject::Create("Late");
    // Handles already empty are skipped, so each object is destroyed only once.
    for (auto& o : objects)
        if (o) eng::Destroy(o.Get());
    h.Step(1);
    EXPECT_EQ(Counted::freed, 40);
    for (auto& o : objects) EXPECT_FALSE(o);
    // Late was never put in the list, so it outlives the loop above. It may have taken a freed
    // place in the table and must not be mistaken for the object that was there.
    EXPECT_EQ(eng::GameObject::FindByName("Late"), late);
    EXPECT_EQ(eng::GameObject::FindByName("Child"), nullptr);
}

TEST_F(Objects, DestroyingAComponentLeavesTheObject) {
    auto* o = eng::GameObject::Create("Keep");
    eng::Ref<Marker> m(o->AddComponent<Marker>());
    // Passing the component and not its object removes just that one, and the object can still be
    // found by name.
    eng::Destroy(m.Get());
    h.Step(1);
    EXPECT_FALSE(m);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(eng::GameObject::FindByName("Keep"), o);
}

class SelfDestroyer : public eng::Component {
public:
    void Update() override {
        eng::DestroyImmediate(gameObject());
        touched = true;  // still safe: memory is held until the hook returns
    }
    bool touched = false;
};

TEST_F(Objects, DestroyImmediateFromOwnHookIsSafe) {
    eng::Ref<eng::GameObject> o(eng::GameObject::Create("Self"));
    o->AddComponent<SelfDestroyer>();
    // The object vanishes from inside its own Update, and the frames must still run to their end
    // afterwards.
    h.Step(2);
    EXPECT_FALSE(o);
}

TEST_F(Objects, HierarchyPathsSiblingsAndDetach) {
    auto* root = eng::GameObject::Create("UI Root");
    auto* a = eng::GameObject::Create("A", root);
    auto* b = eng::GameObject::Create("B", root);
    auto* leaf = eng::GameObject::Create("Leaf", b);
    EXPECT_EQ(root->Find("B/Leaf"), leaf);
    // A path with a missing part gives null and not the last object that matched.
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(eng::GameObject::FindByPath("UI Root/B/Leaf"), leaf);
    EXPECT_EQ(leaf->HierarchyPath(), "UI Root/B/Leaf");
    b->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    // An index past the end is cut to the last place. The root has two children here, so 99
    // becomes 1.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->SiblingIndex(), 1);
    auto* c = eng::GameObject::Create("C", root);
    auto* d = eng::GameObject::Create("D", root);
    // Named children first in the given order (a stranger and a repeat skipped), the rest
    // after them as they stood.
    root->MoveChildrenToFront({d, leaf, b, d});
    EXPECT_EQ(root->Children(), (std::vector<eng::GameObject*>{d, b, a, c}));
    // A parent cannot move under its own child.
    root->SetParent(leaf);
    EXPECT_EQ(root->Parent(), nullptr);
    leaf->Detach();
    EXPECT_EQ(leaf->Parent(), nullptr);
    EXPECT_EQ(eng::GameObject::FindByPath("Leaf"), leaf);
}

TEST_F(Objects, WorldTransformComposesRotationAndScale) {
    auto* parent = eng::GameObject::Create("P");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    auto* child = eng::GameObject::Create("C", parent);
    child->SetLocalPosition({10, 0, 5});
    // The local offset (10, 0) is first scaled to (20, 0), then turned by 90 degrees to (0, 20),
    // and then moved by the parent's (100, 0). The parent's z scale is 1, so z stays 5.
    EXPECT_TRUE(eng::NearlyEqual(child->Position(), {100, 20, 5}));
    EXPECT_FLOAT_EQ(child->Rotation(), 90);
    child->SetPosition({0, 0, 0});
    EXPECT_TRUE(eng::NearlyEqual(child->Position(), {0, 0, 0}));
    // The same steps backwards: the offset from the parent is (-100, 0), turning it back gives (0,
    // 100), and dividing by the scale gives (0, 50).
    EXPECT_TRUE(eng::NearlyEqual(child->LocalPosition(), {0, 50, 0}));
    // Keeping the world pose while moving to the root.
    child->SetParent(nullptr, true);
    EXPECT_TRUE(eng::NearlyEqual(child->LocalPosition(), {0, 0, 0}));
    // With no parent left, the local values must carry what the parent used to add: its 90 degrees
    // and its scale of 2.
    EXPECT_FLOAT_EQ(child->LocalRotation(), 90);
    EXPECT_TRUE(eng::NearlyEqual(child->LocalScale(), {2, 2, 1}));
}

TEST_F(Objects, LookupsSeeActiveObjectsOnly) {
    auto* a = eng::GameObject::Create("Svc");
    a->SetTag("Service");
    a->AddComponent<Marker>();
    auto* hidden = eng::GameObject::Create("Hidden");
    hidden->SetTag("Service");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // The hidden object has the same tag and component, so each look-up below would give another
    // result if it did not skip inactive objects.
    EXPECT_EQ(eng::GameObject::CountWithTag("Service"), 1);
    EXPECT_EQ(eng::GameObject::FindWithTag("Service"), a);
    EXPECT_EQ(eng::FindObjectOfType<Marker>(), a->GetComponent<Marker>());
    EXPECT_EQ(eng::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(eng::GameObject::FindByName("Hidden"), nullptr);
    EXPECT_EQ(eng::GameObject::FindByPath("Hidden"), hidden) << "paths reach inactive objects";
    a->SetActive(false);
    EXPECT_EQ(eng::FindObjectOfType<Marker>(), nullptr);
}

TEST_F(Objects, GetComponentInChildrenAndParent) {
    auto* root = eng::GameObject::Create("R");
    auto* mid = eng::GameObject::Create("M", root);
    auto* leaf = eng::GameObject::Create("L", mid);
    auto* m = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    // The search upwards begins at the object itself, so the leaf finds its own marker. From the
    // middle object it does not look down and finds nothing.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), nullptr);
    mid->SetActive(false);
    // The leaf's own flag is still on, but its inactive parent hides it. Passing true includes
    // such objects.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
}

TEST_F(Objects, PersistentObjectsSurviveSingleLoadAndTaggedCopyRemovesItself) {
    // The tag comes before the component, because Awake counts the objects with this tag and
    // relies on its own being among them.
    auto makeService = [] {
        auto* o = eng::GameObject::Create("Service");
        o->SetTag("Service");
        o->AddComponent<TaggedService>();
    };
    eng::Scenes::Register("WithService", {.layout = "", .build = [&] {
                                              makeService();
                                              eng::GameObject::Create("SceneOnly");
                                          }});
    TaggedService::starts = 0;
    ASSERT_TRUE(h.LoadScene("WithService"));
    eng::Ref<eng::GameObject> first(eng::GameObject::FindWithTag("Service"));
    ASSERT_TRUE(first);
    // Reloading brings a second copy, which removes itself; the first stays.
    eng::Scenes::ReloadActive();
    h.Step(2);
    EXPECT_TRUE(first);
    EXPECT_EQ(eng::GameObject::CountWithTag("Service"), 1);
    EXPECT_EQ(eng::GameObject::FindWithTag("Service"), first.Get());
    // Start must have run once in total. Two would mean that the second copy lived long enough to
    // begin its work.
    EXPECT_EQ(TaggedService::starts, 1) << "the copy went before it could start";
    EXPECT_NE(eng::GameObject::FindByName("SceneOnly"), nullptr)
        << "the reloaded scene's own objects exist";
    // The registered build function holds makeService by reference, and that local ends with this
    // test, so the scene must not stay registered.
    eng::Scenes::Unregister("WithService");
}

TEST_F(Objects, AdditiveLoadKeepsTheActiveSceneAndUnloads) {
    eng::Scenes::Register("Base",
                          {.layout = "", .build = [] { eng::GameObject::Create("BaseObj"); }});
    eng::Scenes::Register("Overlay",
                          {.layout = "", .build = [] { eng::GameObject::Create("OverlayObj"); }});
    ASSERT_TRUE(h.LoadScene("Base"));
    // Additive keeps Base loaded and active, where a single load would have replaced it.
    eng::Scenes::Load("Overlay", eng::LoadSceneMode::Additive);
    h.Step(1);
    EXPECT_EQ(eng::Scenes::ActiveName(), "Base");
    EXPECT_EQ(eng::Scenes::Loaded().size(), 2u);
    EXPECT_NE(eng::GameObject::FindByName("OverlayObj"), nullptr);
    EXPECT_EQ(eng::GameObject::FindByName("OverlayObj")->GetScene()->Name(), "Overlay");
    // Only the objects that belong to Overlay go. BaseObj must remain, which shows that new
    // objects are tied to the scene being built.
    eng::Scenes::Unload("Overlay");
    h.Step(1);
    EXPECT_EQ(eng::GameObject::FindByName("OverlayObj"), nullptr);
    EXPECT_NE(eng::GameObject::FindByName("BaseObj"), nullptr);
    eng::Scenes::Unregister("Base");
    eng::Scenes::Unregister("Overlay");
}

}  // namespace
