/*
 * Presses the back key in different states and checks which registration answers, then checks what
 * a scene change does to those registrations. The first fixture puts InputManager and
 * EscapeButtonManager on one tagged object, and callbacks and fake buttons write their names to a
 * shared list, so that order can be compared. A press that nothing can answer shows up in
 * snackBars instead. The second fixture registers two small scenes and changes between them
 * through SceneManager, looking at the log, the back key callbacks and the bundle queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "core/assets/AssetBundleManager.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"

using Qel::EscapeButtonManager;
using Qel::InputManager;
using Qel::SnackBarId;

namespace {

// Reports its name when selected and can be switched off through enabled. It holds the list by
// reference, so the list must outlive the button.
struct FakeButton : Qel::IMenuButton {
    explicit FakeButton(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}
    bool IsEnable() const override { return enabled; }
    void OnSelectCallback() override { log_.push_back(name_); }
    bool enabled = true;
    std::vector<std::string>& log_;
    std::string name_;
};

// A button that is a real component, needed where a test destroys its object. It is enabled at all
// times, so a press that passes it by cannot be explained by IsEnable.
struct ButtonComponent : eng::Component, Qel::IMenuButton {
    bool IsEnable() const override { return true; }
    void OnSelectCallback() override { ++fired; }
    int fired = 0;
};

class EscapeTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        auto* obj = eng::GameObject::Create("Global");
        // The tag goes on together with the components, so that InputManager can be looked up by
        // it.
        obj->SetTag(InputManager::kTag);
        input = obj->AddComponent<InputManager>();
        escape = obj->AddComponent<EscapeButtonManager>();
    }
    // Fills all four kinds of registration at once; which name reaches the list first then shows
    // the priority.
    void RegisterAll() {
        escape->EntryClickOnceCallback([this] { fired.push_back("once"); });
        escape->EntryClickCallback([this] { fired.push_back("standing"); });
        escape->EntryOnceMenuButton(&onceButton);
        escape->EntryMenuButton(&button);
    }
    InputManager* input = nullptr;
    EscapeButtonManager* escape = nullptr;
    std::vector<std::string> fired;
    FakeButton onceButton{fired, "onceButton"};
    FakeButton button{fired, "button"};
};

}  // namespace

// Callbacks come before buttons, and within each pair the one-shot comes before the standing one.
// The first press uses up "once"; the second and third both reach "standing", which stays and
// keeps the buttons from their turn. Only after ResetCallback do the buttons answer, again
// one-shot first. With ResetAll nothing is left, so the press shows the CanNotBack snack bar.
TEST_F(EscapeTest, PressesWorkThroughTheRegistrationsInPriorityOrder) {
    RegisterAll();
    escape->OnBackKey();
    escape->OnBackKey();
    escape->OnBackKey();
    EXPECT_EQ(fired, (std::vector<std::string>{"once", "standing", "standing"}));
    escape->ResetCallback();
    escape->OnBackKey();
    escape->OnBackKey();
    EXPECT_EQ(fired,
              (std::vector<std::string>{"once", "standing", "standing", "onceButton", "button"}));
    EXPECT_FALSE(escape->HasOnceMenuButton());
    EXPECT_TRUE(escape->HasMenuButton());
    EXPECT_TRUE(snackBars.empty());
    escape->ResetAll();
    escape->OnBackKey();
    EXPECT_EQ(snackBars, (std::vector<SnackBarId>{SnackBarId::CanNotBack}));
}

// No callbacks are registered here, so the buttons are reached on the first press. A disabled
// one-shot is passed over, not used up, and the standing button gets the press. The touch hook
// blocks both buttons even though each is enabled itself.
TEST_F(EscapeTest, ButtonsThatCannotFireAreNeitherFiredNorCleared) {
    struct Case {
        const char* name;
        bool onceEnabled;
        bool standingEnabled;
        bool globalTouch;
        std::vector<std::string> fired;
        bool snackBar;
    } cases[] = {
        {"disabled one-shot: the standing button is tried", false, true, true, {"button"}, false},
        {"both disabled: snack bar", false, false, true, {}, true},
        {"button touches switched off: snack bar", true, true, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        snackBars.clear();
        onceButton.enabled = c.onceEnabled;
        button.enabled = c.standingEnabled;
        Qel::CoreHooks::Get().isMenuButtonTouchEnabled = [&c] { return c.globalTouch; };
        escape->EntryOnceMenuButton(&onceButton);
        escape->EntryMenuButton(&button);
        escape->OnBackKey();
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(snackBars.size(), c.snackBar ? 1u : 0u);
        // Both stay registered in all three cases, also when the standing button has just fired.
        EXPECT_TRUE(escape->HasOnceMenuButton());
        EXPECT_TRUE(escape->HasMenuButton());
    }
}

TEST_F(EscapeTest, WhenGoingBackIsNotPossibleTheSnackBarShowsAndEveryRegistrationStays) {
    auto* fadeObj = eng::GameObject::Create("Fade");
    auto* fade = fadeObj->AddComponent<Qel::FadeTask>();
    struct Case {
        const char* name;
        // Puts one obstacle in place, after the loop has cleared those of the round before.
        std::function<void()> arrange;
    } cases[] = {
        {"request in flight", [&] { SetInFlight(true); }},
        {"touch switched off", [&] { input->SetTouchEnable(false); }},
        {"fade running", [&] { fade->fadein(500, nullptr); }},
        {"screen covered after a fade-out", [&] { fade->fadeout(0, nullptr); }},
        {"back key switched off",
         [&] {
             tutorialEnded = true;
             escape->SetEnableEscape(false);
         }},
        {"during the main tutorial the key stays off",
         [&] {
             tutorialEnded = false;
             escape->SetEnableEscape(true);
         }},
        {"no tutorial manager",
         [&] {
             tutorialEnded = std::nullopt;
             escape->SetEnableEscape(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a state in which going back is possible, so the one obstacle that
        // arrange adds must be the cause. The immediate fadein uncovers a screen left covered or
        // half faded. tutorialEnded has to be true before SetEnableEscape(true), because enabling
        // has no effect during the tutorial or without a tutorial manager.
        SetInFlight(false);
        input->SetTouchEnable(true);
        fade->fadein(0, nullptr);
        tutorialEnded = true;
        escape->SetEnableEscape(true);
        ASSERT_TRUE(escape->IsEnableEscape());
        fired.clear();
        snackBars.clear();
        RegisterAll();
        c.arrange();
        escape->OnBackKey();
        EXPECT_TRUE(fired.empty());
        EXPECT_EQ(snackBars.size(), 1u);
        EXPECT_TRUE(escape->IsExistCallback());
        EXPECT_TRUE(escape->HasOnceMenuButton());
        EXPECT_TRUE(escape->HasMenuButton());
    }
    // The obstacle of the last round is still in place and its single snack bar is still in the
    // list. With snack bars switched off, another blocked press leaves the count at 1.
    escape->SetEnableSnackBar(false);
    escape->OnBackKey();
    EXPECT_EQ(snackBars.size(), 1u);
}

// The log line carries the old and the new value. The tutorial must count as ended, or the second
// call would not switch the key on again.
TEST_F(EscapeTest, EnableSwitchIsLogged) {
    tutorialEnded = true;
    escape->SetEnableEscape(false);
    escape->SetEnableEscape(true);
    EXPECT_TRUE(h.Log().Contains("##### バックキーの有効設定変更：True -> False"));
    EXPECT_TRUE(h.Log().Contains("##### バックキーの有効設定変更：False -> True"));
}

TEST_F(EscapeTest, TheBackKeyReleaseRunsTheOneShotAndADestroyedButtonIsForgotten) {
    int once = 0;
    escape->EntryClickOnceCallback([&] { ++once; });
    // Goes through the engine's key input instead of calling OnBackKey directly, so the link
    // between the two is covered as well.
    h.PressBack();
    EXPECT_EQ(once, 1);
    auto* buttonObj = eng::GameObject::Create("Button");
    auto* component = buttonObj->AddComponent<ButtonComponent>();
    escape->EntryMenuButton(component);
    eng::Destroy(buttonObj);
    // The frame gives the requested destruction time to take place before the next press.
    h.Step(1);
    h.PressBack();
    EXPECT_FALSE(escape->HasMenuButton());
    // Just the second press adds a snack bar; the first was answered by the one-shot.
    EXPECT_EQ(snackBars.size(), 1u);
}

TEST_F(EscapeTest, NoInputManagerShowsTheSnackBar) {
    // Removes the component alone; the object and its EscapeButtonManager live on. Without an
    // InputManager the press is treated as blocked, so the one-shot does not run.
    eng::DestroyImmediate(input);
    int once = 0;
    escape->EntryClickOnceCallback([&] { ++once; });
    escape->OnBackKey();
    EXPECT_EQ(once, 0);
    EXPECT_EQ(snackBars.size(), 1u);
}

namespace {

class SceneManagerTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        for (const char* name : {"A", "B"}) {
            eng::SceneDefinition def;
            // The captured pointer refers to a string literal, so it is still valid when the scene
            // is built later.
            def.build = [name] { eng::GameObject::Create(std::string("root of ") + name); };
            eng::Scenes::Register(name, def);
        }
    }
    void TearDown() override {
        eng::Scenes::Unregister("A");
        eng::Scenes::Unregister("B");
        ScenesFixture::TearDown();
    }
};

}  // namespace

// Before the first change there is no previous name, so the text before the arrow is empty.
// LoadNowScene loads B again without a log line, which is why the log is cleared first. The last
// check runs without a step in between: the line is written when the change is requested, not when
// the scene has loaded.
TEST_F(SceneManagerTest, LogsEachChangeWithThePreviousNameAndSkipsAbsentManagers) {
    Qel::SceneManager::LoadScene("A");  // neither the back key nor the bundle manager exists
    ASSERT_TRUE(h.StepUntilSceneLoaded("A"));
    EXPECT_TRUE(h.Log().Contains("##### シーン遷移： -> A"));
    Qel::SceneManager::LoadScene("B");
    ASSERT_TRUE(h.StepUntilSceneLoaded("B"));
    EXPECT_TRUE(h.Log().Contains("##### シーン遷移：A -> B"));
    h.Log().Clear();
    Qel::SceneManager::LoadNowScene();
    h.Step(2);
    EXPECT_EQ(eng::Scenes::ActiveName(), "B");
    EXPECT_FALSE(h.Log().Contains("シーン遷移"));
    Qel::SceneManager::LoadScene("A");
    EXPECT_TRUE(h.Log().Contains("##### シーン遷移：B -> A"));
}

TEST_F(SceneManagerTest, ChangesClearTheBackKeyAndTheBundleQueue) {
    auto* global = eng::GameObject::Create("Global");
    // The managers must survive the scene changes, since the loop goes on using the same pointers.
    eng::DontDestroyOnLoad(global);
    global->SetTag(InputManager::kTag);
    global->AddComponent<InputManager>();
    auto* escape = global->AddComponent<EscapeButtonManager>();
    auto* bundles = global->AddComponent<Qel::AssetBundleManager>();
    bundles->LoadAssetBundleManifest(nullptr);
    bundles->LoadAssetBundleManifest(nullptr);
    for (auto change :
         {+[] { Qel::SceneManager::LoadScene("A"); }, +[] { Qel::SceneManager::LoadNowScene(); }}) {
        int once = 0;
        escape->EntryClickOnceCallback([&] { ++once; });
        escape->EntryClickCallback([&] { ++once; });
        bundles->LoadAssetBundleManifest(nullptr);
        change();
        // Checked before any step, so both the callbacks and the queue must be emptied inside the
        // call itself and not by the loading of the scene.
        EXPECT_FALSE(escape->IsExistCallback());
        EXPECT_EQ(bundles->GetLoadStackNum(), 0);
        h.Step(2);
        escape->OnBackKey();
        EXPECT_EQ(once, 0);
    }
    EXPECT_GE(snackBars.size(), 2u);
}
