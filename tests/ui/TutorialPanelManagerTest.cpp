/*
 * Drives the picture panel from opening to closing and checks its layout, page turning and final
 * report. The panel is opened through the tutorial manager, which also polls it frame by frame, so
 * closing it runs the manager's own code for setting the flag and sending the request. Requests
 * and sounds are recorded instead of being sent or played. A panel has to be run for some frames
 * before it reaches its Wait state, where the tests press its buttons. The last test checks the
 * link filter alone, with no panel.
 */
#include <gtest/gtest.h>

#include "SharedUiFixture.h"
#include "TutorialTestSupport.h"
#include "engine/ui/Sprite.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace qeltest {
namespace {

using Qel::TutorialManager;
using Qel::TutorialPanelManager;
using Qel::TutorialPanelType;
using Qel::TutorialType;
using PanelState = TutorialPanelManager::State;

class TutorialPanelTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        tm = eng::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        tm->SetApiSender(requests.MakeSender<TutorialManager::ApiSender>());
        h.Step();
    }
    // Opens through the manager and fetches the panel component from the object it made. A null
    // return means the object or its component is missing, so callers assert on it before use.
    TutorialPanelManager* Open(TutorialType type, TutorialPanelType panel) {
        tm->InitTutorialPanel(nullptr, type, panel, "UI Root/Camera");
        eng::GameObject* obj = tm->PanelObject();
        EXPECT_NE(obj, nullptr);
        if (!obj) return nullptr;
        auto* mng = obj->GetComponent<TutorialPanelManager>();
        // Set after opening, so just the sounds from here on are recorded.
        if (mng) mng->SetSePlayer([this](Qel::SE_PUZZLE se) { sounds.push_back(se); });
        return mng;
    }
    // Runs the panel as its owner does, one engine frame per call.
    bool Run(int frames) {
        // Stops at the first poll that reports the panel closed and returns true. With false, all
        // the given frames have passed and the panel is still open.
        bool closed = false;
        for (int i = 0; i < frames && !closed; ++i) {
            closed = tm->ProcessPanelManager(FrameMs());
            h.Step();
        }
        return closed;
    }
    static float DotAlpha(const eng::Ref<eng::GameObject>& dot) {
        return dot->GetComponent<eng::ui::Sprite>()->Alpha();
    }
    static bool Shown(const eng::Ref<Qel::MenuButton>& b) { return b->Owner().ActiveSelf(); }

    TutorialManager* tm = nullptr;
    RequestRecorder requests;
    std::vector<Qel::SE_PUZZLE> sounds;
};

TEST_F(TutorialPanelTest, FivePicturesLayOutPagesDotsAndArrows) {
    TutorialPanelManager* p = Open(TutorialType::MainTutorial, TutorialPanelType::MainPuzzle01);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(tm->PanelObject()->Parent(), eng::GameObject::FindByPath("UI Root/Camera"));
    ASSERT_EQ(p->Pages().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Pages stand side by side 720 apart, so page 3 is at 2160.
        EXPECT_FLOAT_EQ(p->Pages()[i]->LocalPosition().x, 720.f * i);
        EXPECT_EQ(p->Pages()[i]->Name(), "Texture0" + std::to_string(i));
        EXPECT_FLOAT_EQ(p->Dots()[i]->LocalPosition().x, 50.f * i);
        // The dot of the current page is opaque and the others are dimmed to 0.3.
        EXPECT_FLOAT_EQ(DotAlpha(p->Dots()[i]), i == 0 ? 1.0f : 0.3f);
    }
    // The row moves left by half its width: five dots 50 apart span 200, which gives -100.
    EXPECT_FLOAT_EQ(p->_pageButtonListObject->LocalPosition().x, -100.f);
    EXPECT_TRUE(p->_arrowsAnimatonObject->ActiveSelf());
    EXPECT_FALSE(p->_leftArrowAnimatonObject->ActiveSelf());
    EXPECT_FALSE(Shown(p->_backMenuButton));
    EXPECT_TRUE(Shown(p->_nextMenuButton));
    EXPECT_FALSE(p->_movieButtonObject->ActiveSelf());

    // Takes the number of pages and a page index counted from 0, so 4 is the last of 5.
    p->ChangeActiveArrows(5, 4);  // the last page
    EXPECT_TRUE(Shown(p->_backMenuButton));
    EXPECT_FALSE(Shown(p->_nextMenuButton));
    EXPECT_FALSE(p->_rightArrowAnimatonObject->ActiveSelf());
}

TEST_F(TutorialPanelTest, DotRowIsCentredForAnyCount) {
    struct Case {
        std::vector<std::string> pictures;
        float x;
        bool arrows;
    };
    const Case cases[] = {
        {{"a"}, 0.f, false},
        {{"a", "b"}, -25.f, true},
        {{"a", "b", "c", "d"}, -75.f, true},
    };
    TutorialPanelManager* p = Open(TutorialType::MainTutorial, TutorialPanelType::MaouBox);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Pages().size(), 1u);  // the type's one picture
    for (const Case& c : cases) {
        // Initializes the same open panel again with another set of pictures. The old pages must
        // be removed, not added to, and a frame passes before the children are counted.
        p->Initialize(nullptr, c.pictures);
        h.Step();
        EXPECT_FLOAT_EQ(p->_pageButtonListObject->LocalPosition().x, c.x);
        // A single picture has nowhere to turn to, so the arrows are hidden as a whole.
        EXPECT_EQ(p->_arrowsAnimatonObject->ActiveSelf(), c.arrows);
        // An earlier opening's pages are gone.
        EXPECT_EQ(p->_scrollGridObject->ChildCount(), static_cast<int>(c.pictures.size()));
    }
}

TEST_F(TutorialPanelTest, ADotTurnsToItsPage) {
    TutorialPanelManager* p = Open(TutorialType::MainTutorial, TutorialPanelType::MainPuzzle02);
    ASSERT_NE(p, nullptr);
    // Lets the opening finish; the assertion below confirms that the panel is waiting for input
    // before the dot is clicked.
    Run(15);
    ASSERT_EQ(p->GetState(), PanelState::Wait);
    p->Dots()[3]->GetComponent<TutorialPanelPageBtnItem>()->OnClick();
    Run(2);
    EXPECT_EQ(p->PageNum(), 3);
    EXPECT_FLOAT_EQ(DotAlpha(p->Dots()[3]), 1.0f);
    EXPECT_FLOAT_EQ(DotAlpha(p->Dots()[0]), 0.3f);
    // Page 3 is the last one of this lesson, so there is a way back but none forward.
    EXPECT_FALSE(Shown(p->_nextMenuButton));
    EXPECT_TRUE(Shown(p->_backMenuButton));
}

TEST_F(TutorialPanelTest, ClosingASubLessonSetsItsFlagAndReportsOnce) {
    TutorialPanelManager* p = Open(TutorialType::SubBox, TutorialPanelType::MaouBox);
    ASSERT_NE(p, nullptr);
    // Fifteen frames bring the panel to Wait without closing it.
    EXPECT_FALSE(Run(15));
    ASSERT_EQ(p->GetState(), PanelState::Wait);
    escape->OnBackKey();  // the close button is the back key's one-shot button
    // Closing takes some frames as well, and the flag and request are checked once the poll has
    // reported it closed.
    EXPECT_TRUE(Run(30));
    EXPECT_EQ(sounds, (std::vector<Qel::SE_PUZZLE>{Qel::SE_PUZZLE::SE_MENU_OK}));
    EXPECT_TRUE(tm->IsSubState(TutorialType::SubBox));
    ASSERT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(requests.sent[0].json, R"({"tutorialkind":"5","progress":""})");
    // A closed panel keeps answering true, so an owner that polls again gets the same answer and
    // no second request goes out.
    EXPECT_TRUE(tm->ProcessPanelManager(FrameMs()));  // polled once more
    EXPECT_EQ(requests.sent.size(), 1u);
}

// This panel closes like a lesson but has no flag of its own, so closing it must neither mark
// anything as done nor send an update.
TEST_F(TutorialPanelTest, ClosingTheCompletionPanelSetsAndSendsNothing) {
    TutorialPanelManager* p =
        Open(TutorialType::SubTutorialComplete, TutorialPanelType::TutorialComplete);
    ASSERT_NE(p, nullptr);
    Run(15);
    p->_closeButton->OnSelectCallback();
    EXPECT_TRUE(Run(30));
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_FALSE(tm->IsSubState(TutorialType::SubTutorialComplete));
}

TEST_F(TutorialPanelTest, ReopeningReusesThePanelObject) {
    Open(TutorialType::SubBox, TutorialPanelType::MaouBox);
    eng::GameObject* first = tm->PanelObject();
    Open(TutorialType::SubShop, TutorialPanelType::Shop);
    // The object is kept between openings and the lesson type is replaced, so the type has to be
    // read anew after each opening.
    EXPECT_EQ(tm->PanelObject(), first);
    EXPECT_EQ(tm->GetTutorialType(), TutorialType::SubShop);
}

TEST(TutorialPanelLinks, OnlyWebLinksOpen) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.test/movie", true},
        {"http://example.test/", true},
        {"HTTPS://example.test/", true},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
        {" https://example.test", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutorialPanelManager::IsOpenableUrl(c.url), c.ok) << c.url;
}

}  // namespace
}  // namespace qeltest
