/*
 * Checks how single-instance components behave when scenes that contain them load more than once.
 * Scenes are registered with a build function, and each load builds another copy; the first one
 * stays, keeps its state and remains what Instance() returns. Destroying it frees the place for a
 * new copy. Accessors that search by type are covered too, including what they log when nothing is
 * found.
 */
#include <gtest/gtest.h>

#include "core/SingletonComponent.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"

namespace {

struct Service : Qel::SingletonComponent<Service> {
    int value = 0;
    void Awake() override {
        SingletonComponent::Awake();
        // The base Awake has to run first, since it decides whether this copy is a duplicate. A
        // duplicate must leave before the next line, or it would be marked to outlive its scene as
        // well.
        if (IsDuplicate()) return;
        eng::DontDestroyOnLoad(gameObject());
    }
};

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override { eng::Engine::Reset(); }
    void TearDown() override {
        eng::Engine::Reset();
        // Scene registrations are removed separately from the engine reset, so that no test finds
        // another's scenes.
        eng::Scenes::Unregister("WithService");
        eng::Scenes::Unregister("WithGlobal");
    }
    static void LoadAndStep(const char* scene) {
        ASSERT_TRUE(eng::Scenes::Load(scene));
        // Two steps give both the scene change and the removal of a duplicate time to finish.
        eng::Engine::Get().Step();
        eng::Engine::Get().Step();
    }
};

TEST_F(SingleInstance, FirstCopyWinsWhenASceneIsReloaded) {
    eng::Scenes::Register("WithService",
                          {.layout = "", .build = [] {
                               eng::GameObject::Create("ServiceObject")->AddComponent<Service>();
                           }});
    EXPECT_EQ(Service::Instance(), nullptr);
    LoadAndStep("WithService");
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    // The value marks this copy; a replacement would start again at 0.
    first->value = 42;

    LoadAndStep("WithService");
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(Service::Instance()->value, 42);
    EXPECT_EQ(eng::FindObjectsOfType<Service>().size(), 1u);

    // Once the surviving copy is gone, Instance() is null and the next load makes a new one with
    // default values.
    eng::Destroy(first->gameObject());
    eng::Engine::Get().Step();
    EXPECT_EQ(Service::Instance(), nullptr);
    LoadAndStep("WithService");
    ASSERT_NE(Service::Instance(), nullptr);
    EXPECT_EQ(Service::Instance()->value, 0);
}

TEST_F(SingleInstance, SecondGlobalObjectDestroysItself) {
    eng::Scenes::Register("WithGlobal", {.layout = "", .build = [] {
                                             auto* o = eng::GameObject::Create("GlobalInstance");
                                             o->SetTag("GlobalVariable");
                                             o->AddComponent<Qel::GlobalVariable>();
                                         }});
    LoadAndStep("WithGlobal");
    Qel::GlobalVariable* first = Qel::GlobalVariable::Instance();
    ASSERT_NE(first, nullptr);
    // The session id serves as the mark that shows whether the first object and its data survived
    // the reload.
    first->SetServerSID("session");
    LoadAndStep("WithGlobal");
    EXPECT_EQ(eng::FindObjectsOfType<Qel::GlobalVariable>().size(), 1u);
    ASSERT_EQ(Qel::GlobalVariable::Instance(), first);
    EXPECT_EQ(first->GetServerSID(), "session");
}

}  // namespace

namespace {

// Unlike Service, this type is found by a search when Instance() is called.
struct Looked : Qel::SingletonComponentBase<Looked> {};

TEST_F(SingleInstance, FoundByTypeAccessorsLookUpAndReportAbsence) {
    eng::LogCapture log;
    EXPECT_EQ(Looked::Instance(), nullptr);
#if defined(QEL_DEBUG_TOOLS)
    EXPECT_TRUE(log.Contains("is needed in the scene, but there is none."));
#endif
    auto* l = eng::GameObject::Create("L")->AddComponent<Looked>();
    EXPECT_EQ(Looked::Instance(), l);

    // The caller owns this slot, and FindInstance can keep the object it found there.
    eng::Ref<Service> slot;
    EXPECT_EQ(Qel::FindInstance(slot, "Service"), nullptr);
#if defined(QEL_DEBUG_TOOLS)
    EXPECT_TRUE(log.Contains("Service Instance Error"));
#endif
    auto* s = eng::GameObject::Create("S")->AddComponent<Service>();
    EXPECT_EQ(Qel::FindInstance(slot, "Service"), s);
    eng::DestroyImmediate(s->gameObject());
    // The slot was filled before the object was destroyed, yet the answer is null and not the dead
    // object; the last argument turns the log message off.
    EXPECT_EQ(Qel::FindInstance(slot, "Service", Qel::MissingInstanceLog::None), nullptr);
}

}  // namespace
