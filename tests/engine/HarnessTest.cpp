// The shared scene-test harness: bounded waits that say how far they got, and input aimed
// at objects by path.
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "support/EngineHarness.h"

namespace {

// Counts what a finger does on its object, as a button would.
class PressProbe : public eng::Component {
public:
    // A click needs the finger to go down and come up over this object. Held frames and movement
    // are counted wherever the finger is, so a drag that leaves the object is still measured in
    // full.
    void Update() override {
        if (eng::Input::TouchCount() == 0) return;
        const eng::Touch& t = eng::Input::GetTouch(0);
        bool over = eng::Physics2D::PickObject(*eng::Camera::Main(), t.position) == gameObject();
        if (t.phase == eng::TouchPhase::Began && over) downOver = true;
        if (t.phase == eng::TouchPhase::Stationary) ++heldFrames;
        if (t.phase == eng::TouchPhase::Moved) moved += t.deltaPosition;
        if (t.phase == eng::TouchPhase::Ended && downOver && over) ++clicks;
        // Must follow the click check, which still needs to know where the press began.
        if (t.phase == eng::TouchPhase::Ended) downOver = false;
    }
    bool downOver = false;
    int heldFrames = 0;
    int clicks = 0;
    eng::Vec2 moved;
};

class Harness : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.BuildScene([] {
            auto* root = eng::GameObject::Create("UI Root");
            // The probe dereferences Camera::Main() to pick under the finger, so the scene needs a
            // camera.
            eng::GameObject::Create("Camera", root)->AddComponent<eng::Camera>();
            auto* button = eng::GameObject::Create("Button", root);
            button->SetLocalPosition({-200, 300, 0});
            button->AddComponent<eng::BoxCollider2D>()->SetSize({120, 60});
            button->AddComponent<PressProbe>();
        }));
        probe = h.Find("UI Root/Button")->GetComponent<PressProbe>();
    }
    qeltest::EngineHarness h;
    PressProbe* probe = nullptr;
};

TEST_F(Harness, TapLongPressAndDragReachTheObject) {
    ASSERT_TRUE(h.Tap("UI Root/Button"));
    EXPECT_EQ(probe->clicks, 1);
    ASSERT_TRUE(h.LongPress("UI Root/Button", 30));
    // A long press also ends over the button, so it counts as a second click.
    EXPECT_EQ(probe->clicks, 2);
    // Of the 30 frames the first reports Began, which leaves 29 Stationary ones.
    EXPECT_EQ(probe->heldFrames, 29);
    ASSERT_TRUE(h.Drag("UI Root/Button", {0, -200}, 4));
    // The sum of the per-frame deltas, so the four drag steps must add up to the full distance.
    // Moving 200 down also takes the finger well clear of a box 60 high, hence no third click.
    EXPECT_TRUE(eng::NearlyEqual(probe->moved, {0, -200}));
    EXPECT_EQ(probe->clicks, 2) << "released away from the button";
    EXPECT_TRUE(h.IsActive("UI Root/Button"));
    EXPECT_TRUE(eng::NearlyEqual(*h.Position("UI Root/Button"), {-200, 300, 0}));
}

TEST_F(Harness, StepUntilSaysHowFarItGot) {
    // The condition can never hold, so the wait uses up its 5 frames. The message joins the
    // awaited thing, the frame count, the active scene and the text from the last callback.
    auto result = h.StepUntil([] { return false; }, 5, "the door opening", [] { return std::string("door shut"); });
    EXPECT_FALSE(result);
    std::string message = result.message();
    EXPECT_NE(message.find("the door opening not reached after 5 frames"), std::string::npos) << message;
    EXPECT_NE(message.find("active scene 'TestScene'"), std::string::npos) << message;
    EXPECT_NE(message.find("door shut"), std::string::npos) << message;
    int frame = eng::Time::FrameCount();
    // The limit of 5 leaves two frames to spare, so stopping at exactly 3 shows the condition is
    // checked after each frame.
    EXPECT_TRUE(h.StepUntil([&] { return eng::Time::FrameCount() >= frame + 3; }, 5));
    EXPECT_EQ(eng::Time::FrameCount(), frame + 3) << "it stops as soon as the condition holds";
}

TEST_F(Harness, StateReadersExtendWhatCanBeRead) {
    // Returning nullopt means the reader does not apply to this object, and State passes that on,
    // as for the camera below. A path that finds no object also gives nullopt.
    qeltest::EngineHarness::AddStateReader("clicks", [](const eng::GameObject& o) -> std::optional<std::string> {
        if (auto* p = o.GetComponent<PressProbe>()) return std::to_string(p->clicks);
        return std::nullopt;
    });
    ASSERT_TRUE(h.Tap("UI Root/Button"));
    EXPECT_EQ(h.State("UI Root/Button", "clicks"), "1");
    EXPECT_EQ(h.State("UI Root/Camera", "clicks"), std::nullopt);
    EXPECT_EQ(h.State("UI Root/Nothing", "name"), std::nullopt);
}

}  // namespace
