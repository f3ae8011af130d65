/*
 * Runs screen fades and panel fades frame by frame and checks their levels, their end and what
 * they leave on screen. FadeTask advances with the engine's updates, so its tests step the harness
 * and count updates; a finished fade calls back one update after it has stopped. PanelFadeClass
 * needs no engine step: each query for the end also moves the fade on by one seventh. Both kinds
 * start again from the level reached when a new fade interrupts a running one.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScenesFixture.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/PanelFadeClass.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"

using Qel::FadeTask;

namespace {

class FadeTaskTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        auto* root = eng::GameObject::Create("UI Root");
        fade = root->AddComponent<FadeTask>();
        ASSERT_TRUE(fade->Initialize("UI Root"));  // no overlay yet: made from the template
        ASSERT_TRUE(fade->Overlay());
        h.Step(1);  // fades read the frame time of a running engine
    }
    // Updates until the fade stops; the count of updates it took.
    int UpdatesUntilStopped(int limit = 200) {
        // The limit keeps a fade that never stops from hanging the test; the returned 200 then
        // fails the comparison with the expected count.
        int n = 0;
        while (fade->isFade() && n < limit) {
            h.Step(1);
            ++n;
        }
        return n;
    }
    // A sprite that is missing or destroyed counts as not shown.
    bool Shown(const eng::Ref<eng::ui::Sprite>& s) const { return s && s->Enabled(); }
    FadeTask* fade = nullptr;
};

}  // namespace

TEST_F(FadeTaskTest, FadesTakeTheirFrameCountAndCallBackOnceOnTheNextUpdate) {
    EXPECT_TRUE(fade->isHide());
    EXPECT_EQ(fade->Overlay()->gameObject()->Parent()->Name(), "UI Root");
    fade->fadein(0, nullptr);
    ASSERT_TRUE(fade->isShow());

    int calls = 0;
    // The time a fade takes is the requested one plus one frame: 500 + 33.3 over 33.3 gives 16
    // updates, and the 1000 below gives 31.
    fade->fadeout(500, [&] { ++calls; });
    EXPECT_TRUE(Shown(fade->Overlay()->Window));
    // 33.3 ms frames against 533.3 ms: a sixteenth of the way each update.
    EXPECT_EQ(UpdatesUntilStopped(), 16);
    EXPECT_TRUE(fade->isHide());
    EXPECT_FLOAT_EQ(fade->Overlay()->Window->Alpha(), 1.f);
    // The update that completes the fade does not call back yet. The next one does, and three
    // further updates show that the callback is dropped after its single run.
    EXPECT_EQ(calls, 0);
    h.Step(1);
    EXPECT_EQ(calls, 1);
    h.Step(3);
    EXPECT_EQ(calls, 1);

    fade->fadein(1000, [&] { ++calls; });
    EXPECT_EQ(UpdatesUntilStopped(), 31);  // 33.3 / 1033.3 per update
    EXPECT_TRUE(fade->isShow());
    h.Step(1);
    EXPECT_EQ(calls, 2);
}

// With a time of 0 the level and the window's alpha change inside the call, with no update needed.
// The callback still waits for the next update, so code that starts such a fade must not expect it
// to have run on return.
TEST_F(FadeTaskTest, ImmediateFadesSetTheLevelWithTheWindow) {
    fade->fadein(0, nullptr);
    ASSERT_TRUE(fade->isShow());
    int calls = 0;
    fade->fadeout(0, [&] { ++calls; });
    // The screen is covered at once, and says so.
    EXPECT_TRUE(fade->isHide());
    EXPECT_FALSE(fade->isShow());
    EXPECT_TRUE(Shown(fade->Overlay()->Window));
    EXPECT_FLOAT_EQ(fade->Overlay()->Window->Alpha(), 1.f);
    EXPECT_EQ(calls, 0);
    h.Step(1);
    EXPECT_EQ(calls, 1);
    fade->fadein(0, nullptr);
    EXPECT_TRUE(fade->isShow());
    EXPECT_FLOAT_EQ(fade->Overlay()->Window->Alpha(), 0.f);
}

// The level is already 0, so the first update finds the end reached, whatever time was asked for.
TEST_F(FadeTaskTest, FadeInFromAnUncoveredScreenEndsOnItsFirstUpdate) {
    fade->fadein(0, nullptr);
    fade->fadein(500, nullptr);
    EXPECT_EQ(UpdatesUntilStopped(), 1);
    // A new fade takes over from the current level.
    fade->fadeout(500, nullptr);
    h.Step(4);
    // Four of sixteen steps give 4/16 = 0.25. The fade-in that follows goes down from there by one
    // step, 0.25 - 0.0625 = 0.1875, and does not jump to full cover first.
    EXPECT_NEAR(fade->Level(), 0.25f, 1e-5);
    fade->fadein(500, nullptr);
    h.Step(1);
    EXPECT_NEAR(fade->Level(), 0.1875f, 1e-5);
}

TEST_F(FadeTaskTest, ConnectingIndicatorAfterThirtyWaitingFramesAndTheWalkerCycles) {
    fade->fadein(0, nullptr);
    h.Step(1);
    Qel::FadeObject* o = fade->Overlay();
    // Each UpdateShowIcon call counts as one waiting frame. After 29 calls nothing shows; the
    // thirtieth brings up the connecting sprites, and the timer then stays at 30 however often it
    // is called.
    for (int i = 0; i < 29; ++i) fade->UpdateShowIcon();
    EXPECT_FALSE(fade->IsDispCircleLoadingSprite());
    EXPECT_FALSE(Shown(o->Connecting));
    fade->UpdateShowIcon();
    EXPECT_TRUE(fade->IsDispCircleLoadingSprite());
    EXPECT_TRUE(Shown(o->Connecting));
    EXPECT_TRUE(Shown(o->MaouSprite));
    EXPECT_FALSE(Shown(o->NowLoading));
    EXPECT_TRUE(o->MaouSprite->GetComponent<eng::ui::TweenAlpha>()->Enabled());
    fade->UpdateShowIcon();
    EXPECT_EQ(fade->ConnectingTimer(), 30);

    std::string names;
    for (int i = 0; i < 9; ++i) {
        h.Step(1);
        // Cuts off the ten characters in front of the frame number. The walker starts on 01 and
        // moves on by one image per update, so nine updates run up to 08 and wrap round to 01 and
        // 02.
        names += o->MaouSprite->SpriteName().substr(10) + " ";
    }
    EXPECT_EQ(names, "02 03 04 05 06 07 08 01 02 ");

    // Every fade that ends takes the indicator away.
    for (auto start : {+[](FadeTask* f) { f->fadeout(100, nullptr); },
                       +[](FadeTask* f) { f->fadein(100, nullptr); },
                       +[](FadeTask* f) { f->fadeCircle(nullptr); }}) {
        // Asked for directly, the indicator comes with NowLoading, which the waiting route above
        // leaves hidden. It is shown anew for each fade so that each has something to take away.
        fade->ShowCircleSprite(true);
        EXPECT_TRUE(Shown(o->NowLoading));
        start(fade);
        UpdatesUntilStopped();
        EXPECT_FALSE(fade->IsDispCircleLoadingSprite());
        EXPECT_FALSE(Shown(o->MaouSprite));
        EXPECT_FALSE(Shown(o->NowLoading));
        EXPECT_FALSE(o->MaouMask->GetComponent<eng::ui::TweenAlpha>()->Enabled());
    }
    // Hides nothing new here but sets the waiting count to 25, so the fifth call from now reaches
    // 30.
    fade->DisableWaitSprite(25);
    for (int i = 0; i < 4; ++i) fade->UpdateShowIcon();
    EXPECT_FALSE(fade->IsDispCircleLoadingSprite());
    fade->UpdateShowIcon();
    EXPECT_TRUE(fade->IsDispCircleLoadingSprite());
}

// The wipe covers the screen like a fade-out: it starts from an uncovered one and ends with
// isHide, and its callback also comes one update later.
TEST_F(FadeTaskTest, CircleWipeEndsCoveredAndCallsBack) {
    fade->fadein(0, nullptr);
    int calls = 0;
    fade->fadeCircle([&] { ++calls; });
    EXPECT_TRUE(fade->isFade());
    ASSERT_TRUE(fade->Overlay()->CircleObj->GetTexture()) << "the generated wipe sheet";
    EXPECT_TRUE(fade->Overlay()->CircleObj->gameObject()->ActiveSelf());
    const int updates = UpdatesUntilStopped();
    // Sixteen cells, one per 30 ms animation frame at 33 ms updates; the fade notices the
    // end of the sheet in its next update.
    EXPECT_EQ(updates, 16);
    EXPECT_TRUE(fade->isHide());
    h.Step(1);
    EXPECT_EQ(calls, 1);
}

// The FadeObject is created bare, so it has no Window sprite to fade. Initialize then returns
// false and logs the reason.
TEST_F(FadeTaskTest, AnOverlayWithoutAWindowIsRefused) {
    auto* parent = eng::GameObject::Create("Other");
    auto* broken = eng::GameObject::Create("FadeObject", parent)->AddComponent<Qel::FadeObject>();
    EXPECT_FALSE(fade->Initialize(parent, broken));
    EXPECT_TRUE(h.Log().Contains("no Window sprite"));
}

namespace {

// Needs just a running engine, without the scene fixture. The panels belong to their game objects,
// so the returned pointers are not deleted by the tests.
struct Panels : ::testing::Test {
    qeltest::EngineHarness h;
    eng::ui::Panel* Make(const char* name, float alpha) {
        auto* p = eng::GameObject::Create(name)->AddComponent<eng::ui::Panel>();
        p->SetAlpha(alpha);
        return p;
    }
};

}  // namespace

// IsFadeEnd is a step as well as a question, so it must be called once per frame. Seven calls
// return false, including the seventh, which already brings B to 1 and switches A's object off;
// the eighth returns true. From then on B is the current panel and no previous one is held.
TEST_F(Panels, ChangeFadeOverSevenFramesThenReportsTheEnd) {
    Qel::PanelFadeClass fade;
    EXPECT_TRUE(fade.IsFadeEnd());  // nothing set up
    auto* a = Make("A", 1.f);
    auto* b = Make("B", 1.f);
    fade.SetNowPanel(a);
    fade.SetTargetPanelChangeFade(b);
    // Setting the target already takes it to 0, before any step, so it cannot flash up at full
    // alpha.
    EXPECT_FLOAT_EQ(b->Alpha(), 0.f);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_FALSE(fade.IsFadeEnd()) << i;
        EXPECT_NEAR(b->Alpha(), i / 7.f, 1e-6) << i;
        EXPECT_NEAR(a->Alpha(), 1.f - i / 7.f, 1e-6) << i;
        EXPECT_EQ(a->gameObject()->ActiveSelf(), i < 7) << i;
    }
    EXPECT_TRUE(fade.IsFadeEnd());
    EXPECT_EQ(fade.NowPanel(), b);
    EXPECT_EQ(fade.PrevPanel(), nullptr);
}

TEST_F(Panels, SinglePanelFadeOutRestoresThePreviousPanel) {
    Qel::PanelFadeClass fade;
    auto* base = Make("Base", 1.f);
    auto* popup = Make("Popup", 1.f);
    fade.SetNowPanel(base);
    // With false the popup fades out. It is the current panel while that runs, and at the end the
    // previous one, Base, takes its place again. Unlike the old panel of a change fade, the
    // popup's object stays active at alpha 0.
    fade.SetTargetPanelFade(popup, false);
    EXPECT_EQ(fade.NowPanel(), popup);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(fade.IsFadeEnd());
    EXPECT_TRUE(fade.IsFadeEnd());
    EXPECT_FLOAT_EQ(popup->Alpha(), 0.f);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(fade.NowPanel(), base);
    EXPECT_TRUE(base->gameObject()->ActiveSelf());

    // An interrupted fade turns round where it stood.
    fade.SetTargetPanelFade(popup, true);
    fade.IsFadeEnd();
    fade.IsFadeEnd();
    const float reached = popup->Alpha();
    EXPECT_NEAR(reached, 2.f / 7.f, 1e-6);
    fade.SetTargetPanelFade(popup, false);
    // Two steps reached 2/7. Turning the fade round keeps that alpha, and the next step lowers it
    // from there instead of from 1.
    EXPECT_FLOAT_EQ(popup->Alpha(), reached);
    fade.IsFadeEnd();
    EXPECT_LT(popup->Alpha(), reached);
}

// Here IsMultipleFadeEnd is the call that moves the fade on, again in sevenths. All listed panels
// go out together and their objects are switched off; the list is empty once the end has been
// reported.
TEST_F(Panels, MultipleFadeTakesEveryListedPanelOut) {
    Qel::PanelFadeClass fade;
    auto* target = Make("T", 1.f);
    auto* x = Make("X", 1.f);
    auto* y = Make("Y", 1.f);
    fade.SetTargetPanelMultipleChangeFade(target, {x, y});
    for (int i = 1; i <= 7; ++i) {
        EXPECT_FALSE(fade.IsMultipleFadeEnd());
        EXPECT_NEAR(y->Alpha(), 1.f - i / 7.f, 1e-6);
    }
    EXPECT_TRUE(fade.IsMultipleFadeEnd());
    EXPECT_FALSE(x->gameObject()->ActiveSelf());
    EXPECT_FALSE(y->gameObject()->ActiveSelf());
    EXPECT_TRUE(fade.MultiplePanel().empty());
    EXPECT_FLOAT_EQ(target->Alpha(), 1.f);
}
