#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/InputGate.h"
#include "engine/InputTape.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace eng::ui {
namespace {

// Records the events an object receives, in order.
struct Recorder {
    std::vector<std::string> events;
    void Attach(GameObject& go) {
        auto& l = EventListener::Get(go);
        l.onPress.Add(
            [this](GameObject&, bool down) { events.push_back(down ? "press" : "release"); });
        l.onClick.Add([this](GameObject&) { events.push_back("click"); });
        l.onDoubleClick.Add([this](GameObject&) { events.push_back("double"); });
        l.onLongPress.Add([this](GameObject&) { events.push_back("long"); });
        l.onSelect.Add(
            [this](GameObject&, bool on) { events.push_back(on ? "select" : "deselect"); });
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

using Events = UiTestScene;

TEST_F(Events, TopmostColliderReceivesThePress) {
    root->AddComponent<Panel>();
    Sprite* under = Box("Under", nullptr, 0, 0, 200, 200, Color::White(), 5, true);
    Sprite* over = Box("Over", nullptr, 20, 0, 200, 200, Color::White(), 6, true);
    GameObject* panelObj = GameObject::Create("Low", root);
    panelObj->AddComponent<Panel>()->depth = -1;
    Sprite* inLowPanel = Box("InLowPanel", panelObj, 0, 0, 300, 300, Color::White(), 100, true);
    Recorder a, b, c;
    a.Attach(under->Owner());
    b.Attach(over->Owner());
    c.Attach(inLowPanel->Owner());
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_TRUE(a.events.empty());
    EXPECT_TRUE(c.events.empty());
    EXPECT_EQ(b.events, (std::vector<std::string>{"press", "release", "select", "click"}));
    // Outside the upper two only the low panel's widget is there.
    Down(Screen(140, 0));
    Up(Screen(140, 0));
    EXPECT_EQ(c.Count("click"), 1);
    EXPECT_EQ(b.Count("deselect"), 1);
}

// A plain click (press and release reported inside one frame) is a whole click, and so is a
// second one pressed in the frame right after the first one's release.
TEST_F(Events, APressAndReleaseInsideOneFrameClick) {
    root->AddComponent<Panel>();
    Sprite* button = Box("Button", nullptr, 0, 0, 200, 200, Color::White(), 5, true);
    Recorder r;
    r.Attach(button->Owner());
    Input::Push(InputEvent::Down(0, Screen(0, 0)));
    Input::Push(InputEvent::Up(0, Screen(0, 0)));
    Input::Push(InputEvent::Down(0, Screen(10, 0)));
    Input::Push(InputEvent::Up(0, Screen(10, 0)));
    for (int i = 0; i < 6; ++i) Engine::Get().Step();
    EXPECT_EQ(r.Count("press"), 2);
    EXPECT_EQ(r.Count("click"), 2);
}

// A button whose face is a child widget (its collider on a bare object) is picked by that face,
// above a shade with a collider drawn under it in the same panel, and below one drawn over it.
TEST_F(Events, AColliderWithoutItsOwnWidgetIsPickedByTheWidgetsBelowIt) {
    root->AddComponent<Panel>();
    Box("Shade", nullptr, 0, 0, 720, 1240, Color::Black(), 0, true);
    GameObject* button = GameObject::Create("Button", root);
    button->AddComponent<BoxCollider2D>()->size = {200, 80};
    Box("Face", button, 0, 0, 200, 80, Color::White(), 1);
    Box("Label", button, 0, 0, 200, 80, Color::White(), 2);
    Recorder pressed;
    pressed.Attach(*button);
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_EQ(pressed.Count("click"), 1);

    Box("Cover", nullptr, 0, 0, 720, 1240, Color::Black(), 1.5f, true);
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_EQ(pressed.Count("click"), 1) << "a cover drawn over the face takes the touch";
}

// A kept root with no camera (the services' dialogs) sits above every scene's picture and
// takes touches first, through whichever camera the loaded scene brings, blur included.
TEST_F(Events, PersistentRootWithoutCameraIsDrawnAboveAndTouchedInEveryScene) {
    GameObject* global = GameObject::Create("GlobalInstance");
    DontDestroyOnLoad(global);
    GameObject* dialog = GameObject::Create("Dialog", global);
    dialog->AddComponent<Panel>()->depth = -50;
    Sprite* retry = Box("Retry", dialog, 0, 0, 100, 100, Color{0, 1, 0, 1}, -10, true);
    Sprite* scene = Box("SceneButton", nullptr, 0, 0, 300, 300, Color{1, 0, 0, 1}, 100, true);
    auto* view = camera->Owner().AddComponent<CameraView>();
    view->blur = true;
    view->blurFallbackMask = true;
    view->maskColor = {0, 0, 0, 0.5f};
    Recorder onRetry, onScene;
    onRetry.Attach(retry->Owner());
    onScene.Attach(scene->Owner());

    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), Color{0, 1, 0, 1}));  // unmasked, on top
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 120, 620), Color::FromBytes(128, 0, 0), 4));
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_EQ(onRetry.Count("click"), 1);
    EXPECT_TRUE(onScene.events.empty());

    // Another scene with its own camera, placed elsewhere and deeper: still above, still live.
    Scenes::Register("Next", {.build = [] {
                         GameObject* r = GameObject::Create("UI Root");
                         GameObject* cam = GameObject::Create("Camera", r);
                         cam->AddComponent<Camera>()->depth = 3;
                         cam->AddComponent<UICamera>();
                     }});
    ASSERT_TRUE(Scenes::Load("Next"));
    Engine::Get().Step();
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), Color{0, 1, 0, 1}));
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_EQ(onRetry.Count("click"), 2);
    EXPECT_EQ(SceneDrawer::CameraFor(retry->Owner()), UICamera::PersistentCamera());
    Scenes::Unregister("Next");
}

// A modal dialog takes its clicks whatever holds the gate's events (a screen's loading hold, a
// fade, the class-wide switch), and while it is shown nothing outside it takes a touch: not
// a button beside it, not one a press began on before it came up.
TEST_F(Events, AModalTakesItsClicksWhateverHoldsTheEventsAndNothingElseDoes) {
    GameObject* global = GameObject::Create("GlobalInstance");
    DontDestroyOnLoad(global);
    GameObject* dialog = GameObject::Create("Dialog", global);
    dialog->AddComponent<Panel>()->depth = 50;
    Sprite* retry = Box("Retry", dialog, 0, 0, 100, 100, Color::White(), 1, true);
    Sprite* beside = Box("SceneButton", nullptr, 200, 0, 100, 100, Color::White(), 1, true);
    Recorder onRetry, onBeside;
    onRetry.Attach(retry->Owner());
    onBeside.Attach(beside->Owner());
    auto click = [&](float x) {
        Down(Screen(x, 0));
        Up(Screen(x, 0));
    };

    const struct {
        const char* what;
        std::function<std::any()> hold;
    } holds[] = {
        {"nothing", [] { return std::any(); }},
        {"a screen's hold on events and polling",
         [] {
             return std::any(std::make_shared<InputGate::Hold>(InputGate::Take(
                 "screen loading", InputGate::kEvents | InputGate::kPolling)));
         }},
        {"every channel", [] {
             return std::any(std::make_shared<InputGate::Hold>(InputGate::Take("fade")));
         }},
        {"the class-wide switch",
         [] {
             UICamera::SetTouchEnabled(false);
             return std::any();
         }},
    };
    for (const auto& c : holds) {
        SCOPED_TRACE(c.what);
        onRetry.events.clear();
        onBeside.events.clear();
        std::any held = c.hold();
        {
            UICamera::ModalHold modal = UICamera::TakeModal(*dialog);
            EXPECT_EQ(UICamera::Modal(), dialog);
            click(0);
            EXPECT_EQ(onRetry.Count("click"), 1);
            click(200);
            EXPECT_EQ(onBeside.Count("press"), 0);
            EXPECT_EQ(onBeside.Count("click"), 0);
        }
        // Released: the holds rule again.
        EXPECT_EQ(UICamera::Modal(), nullptr);
        click(200);
        EXPECT_EQ(onBeside.Count("click"), std::string(c.what) == "nothing" ? 1 : 0);
        UICamera::SetTouchEnabled(true);
    }

    // A press begun outside is cancelled when the modal comes up, and clicks nothing.
    onBeside.events.clear();
    Down(Screen(200, 0));
    UICamera::ModalHold modal = UICamera::TakeModal(*dialog);
    Up(Screen(200, 0));
    EXPECT_EQ(onBeside.Count("click"), 0);
    // A hidden modal holds nothing: the screen takes its touches again.
    dialog->SetActive(false);
    EXPECT_EQ(UICamera::Modal(), nullptr);
    click(200);
    EXPECT_EQ(onBeside.Count("click"), 1);
}

TEST_F(Events, ClickRequiresReleaseOverTheObjectAndTouchSwitch) {
    Sprite* button = Box("Button", nullptr, 0, 0, 100, 100, Color::White(), 0, true);
    Recorder r;
    r.Attach(button->Owner());
    // Released outside (within the dead zone is impossible at this distance, so it is a drag).
    Down(Screen(0, 0));
    Up(Screen(300, 0));
    EXPECT_EQ(r.Count("click"), 0);
    EXPECT_EQ(r.Count("release"), 1);
    // Double click: two clicks within the window.
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    Down(Screen(2, 0));
    Up(Screen(2, 0));
    EXPECT_EQ(r.Count("click"), 2);
    EXPECT_EQ(r.Count("double"), 1);
    // With touch off nothing arrives.
    UICamera::SetTouchEnabled(false);
    r.events.clear();
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_TRUE(r.events.empty());
    // Replaced and cleared handler lists.
    UICamera::SetTouchEnabled(true);
    int replaced = 0;
    EventListener::Get(button->Owner()).onClick.Set([&](GameObject&) { ++replaced; });
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(r.Count("click"), 0);
    EventListener::Get(button->Owner()).onClick.Clear();
    Engine::Get().Step(20);
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_EQ(replaced, 1);
}

TEST_F(Events, LongPressFiresAtItsFrameAndSuppressesTheClick) {
    Sprite* button = Box("Button", nullptr, 0, 0, 100, 100, Color::White(), 0, true);
    uiCamera->longPressFrames = 30;
    Recorder r;
    r.Attach(button->Owner());
    Down(Screen(0, 0));  // frame 1 of holding
    Engine::Get().Step(28);
    EXPECT_EQ(r.Count("long"), 0) << "29 frames held";
    Engine::Get().Step(1);
    EXPECT_EQ(r.Count("long"), 1) << "30 frames held";
    Engine::Get().Step(30);
    EXPECT_EQ(r.Count("long"), 1) << "once per press";
    Up(Screen(0, 0));
    EXPECT_EQ(r.Count("click"), 0);
    EXPECT_EQ(r.Count("release"), 1);
}

// A window stepping eight times as fast as real time: a tap held a quarter second of real
// time is still a tap, not two seconds of game time and a long press. A tape's touches are
// counted in frames already, so while one is held the time still runs eight times over.
TEST_F(Events, AHeldTouchRunsAtRealSpeedInAFasterWindow) {
    Sprite* button = Box("Button", nullptr, 0, 0, 100, 100, Color::White(), 0, true);
    uiCamera->longPressFrames = 30;
    Recorder r;
    r.Attach(button->Owner());
    Engine& engine = Engine::Get();
    constexpr double kDisplayFrame = 0.05;  // 0.4 s of game time at speed 8: 12 steps
    constexpr int kSpeed = 8, kBudget = 4 * kSpeed;
    auto advance = [&] { return engine.Advance(kDisplayFrame, kBudget, kSpeed); };
    Input::Push(InputEvent::Down(0, Screen(0, 0)));
    int held = 0;
    for (int i = 0; i < 5; ++i) held += advance();
    EXPECT_LE(held, 8);
    Input::Push(InputEvent::Up(0, Screen(0, 0)));
    advance();
    advance();
    EXPECT_EQ(r.Count("long"), 0);
    EXPECT_EQ(r.Count("click"), 1);
    EXPECT_EQ(advance(), 12) << "untouched";

    auto tape = std::make_shared<InputTape>();
    tape->Tap(Time::FrameCount() + 1, Screen(0, 0), 40);
    Input::Play(tape);
    EXPECT_EQ(advance(), 12) << "a tape's touch going down";
    EXPECT_EQ(advance(), 12) << "a tape's touch held";
    EXPECT_EQ(advance(), 12) << "a tape's touch held";
    EXPECT_EQ(r.Count("long"), 1) << "the tape's 40 frames held";
}

class ScrollEvents : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        view = GameObject::Create("Scroll", root);
        auto* panel = view->AddComponent<Panel>();
        panel->clipping = true;
        panel->SetClipRegion({0, 0}, {400, 300});
        scroll = view->AddComponent<ScrollView>();
        scroll->movement = ScrollMovement::Vertical;
        // A collider behind the items so drags between them still reach the view.
        view->AddComponent<BoxCollider2D>()->size = {400, 300};
        content = GameObject::Create("Grid", view);
        content->SetLocalPosition({0, 100, 0});
        grid = content->AddComponent<Grid>();
        grid->arrangement = Arrangement::Vertical;
        grid->cellHeight = 100;
        for (int i = 0; i < 10; ++i) {
            std::string name = "Item" + std::to_string(i);
            items.push_back(Box(name.c_str(), content, 0, 0, 380, 90, Color::White(), 1, true));
        }
        Engine::Get().Step();
    }
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollView* scroll = nullptr;
    Grid* grid = nullptr;
    std::vector<Sprite*> items;
};

TEST_F(ScrollEvents, TapClicksButDragScrollsWithoutClicking) {
    Recorder r;
    r.Attach(items[0]->Owner());
    Vec2 onItem0 = Screen(0, 100);
    Down(onItem0);
    MoveTo({onItem0.x, onItem0.y + 5});  // inside the dead zone: still a tap
    Up({onItem0.x, onItem0.y + 5});
    EXPECT_EQ(r.Count("click"), 1);

    r.events.clear();
    float before = view->LocalPosition().y;
    Down(onItem0);
    for (int i = 1; i <= 10; ++i) MoveTo({onItem0.x, onItem0.y + 15.f * i});
    Engine::Get().Step(35);  // held past the long-press time while dragging
    Up({onItem0.x, onItem0.y + 150});
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "release"}))
        << "the drag cancels click and long press";
    EXPECT_GT(view->LocalPosition().y, before + 100.f);
    // The clip window stays where it was on screen.
    auto* panel = view->GetComponent<Panel>();
    EXPECT_NEAR(view->LocalPosition().y + panel->clipOffset.y, 0.f, 0.01f);
}

TEST_F(ScrollEvents, SpringsBackAndResets) {
    Vec2 p = Screen(0, 0);
    Down(p);
    for (int i = 1; i <= 5; ++i) MoveTo({p.x, p.y - 40.f * i});  // pulls down past the top
    Up({p.x, p.y - 200});
    EXPECT_LT(view->LocalPosition().y, -10.f);
    Engine::Get().Step(60);
    EXPECT_NEAR(scroll->ScrollPosition(), 0.f, 0.6f) << "sprung back to the start";
    scroll->SetScrollPosition(300);
    EXPECT_NEAR(scroll->ScrollPosition(), 300.f, 0.01f);
    EXPECT_NEAR(view->LocalPosition().y + view->GetComponent<Panel>()->clipOffset.y, 0.f, 0.01f);
    scroll->ResetPosition();
    EXPECT_NEAR(scroll->ScrollPosition(), 0.f, 0.01f);
    scroll->SetDragEnabled(false);
    Down(p);
    for (int i = 1; i <= 5; ++i) MoveTo({p.x, p.y + 40.f * i});
    Up({p.x, p.y + 200});
    Engine::Get().Step(10);
    EXPECT_NEAR(scroll->ScrollPosition(), 0.f, 0.01f);
}

TEST_F(ScrollEvents, CenterOnChildPicksTheNearestAfterADrag) {
    auto* center = view->AddComponent<CenterOnChild>();
    center->content = content;
    Engine::Get().Step();
    // Item i sits at y = 100 - 100 i in the view; the window centre is y = 0. Drag up 230:
    // item 3 (at -200 + 230 = 30) is nearest.
    Vec2 p = Screen(0, 0);
    Down(p);
    for (int i = 1; i <= 10; ++i) MoveTo({p.x, p.y + 23.f * i});
    Up({p.x, p.y + 230});
    ASSERT_NE(center->CenteredObject(), nullptr);
    EXPECT_EQ(center->CenteredObject()->Name(), "Item3");
    Engine::Get().Step(40);
    Vec3 local = view->InverseTransformPoint(center->CenteredObject()->Position());
    Vec2 clipCentre = view->GetComponent<Panel>()->clipOffset;
    EXPECT_NEAR(local.y, clipCentre.y, 0.6f);
    center->CenterOnItem(6);
    Engine::Get().Step(40);
    EXPECT_EQ(center->CenteredObject()->Name(), "Item6");
}

TEST_F(ScrollEvents, GridRepositionSkipsInactiveChildren) {
    items[1]->Owner().SetActive(false);
    grid->Reposition();
    EXPECT_FLOAT_EQ(items[0]->Owner().LocalPosition().y, 0.f);
    EXPECT_FLOAT_EQ(items[2]->Owner().LocalPosition().y, -100.f);
    EXPECT_FLOAT_EQ(items[3]->Owner().LocalPosition().y, -200.f);
    grid->arrangement = Arrangement::Horizontal;
    grid->maxPerLine = 3;
    grid->cellWidth = 50;
    grid->repositionNow = true;
    Engine::Get().Step();
    // Active children 0, 2, 3 | 4, 5, 6 | ...
    EXPECT_EQ(items[3]->Owner().LocalPosition().XY(), (Vec2{100, 0}));
    EXPECT_EQ(items[4]->Owner().LocalPosition().XY(), (Vec2{0, -100}));
}

}  // namespace
}  // namespace eng::ui
