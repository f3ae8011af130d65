// The menu's frame on its own scene: opened over another scene once however often the
// opener is pressed while it loads, touch underneath held by name, one page at a time, and
// closing clears the result line and releases only the menu's hold; the process reset lets go
// of an open menu and its line.
#include <gtest/gtest.h>

#include <algorithm>

#include "debug/DebugMenu.h"
#include "debug/GiftUserPages.h"
#include "debug/ServerPageView.h"
#include "engine/ui/Label.h"
#include "debug/TopPageView.h"
#include "engine/InputGate.h"
#include "engine/ProcessState.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/ui/UiComponents.h"
#include "support/EngineHarness.h"

namespace {

using namespace Qel::DebugMenu;

bool Holds(const char* reason) {
    auto holders = eng::InputGate::Holders();
    return std::find(holders.begin(), holders.end(), reason) != holders.end();
}

class DebugMenuFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ui::RegisterUiComponents();
        RegisterDebugMenuComponents();
        RegisterTopPageComponents();
        RegisterGiftUserPageComponents();
        RegisterServerPageComponents();
        eng::Resources::SetContentRoot(QEL_SOURCE_CONTENT_DIR);
        eng::Scenes::Register(kSceneName, {.layout = kSceneName, .build = {}, .debugOnly = true});
        Qel::DebugMenuButton::Reset();
        ResultTextPresenter::Reset();
        ASSERT_TRUE(h.BuildScene([] { eng::GameObject::Create("Underneath"); }, "Below"));
    }
    void TearDown() override {
        Qel::DebugMenuButton::Reset();
        ResultTextPresenter::Reset();
    }
    qeltest::EngineHarness h;
};

// A menu left open must not read as open, nor keep its hold, after the reset that starts
// the next session from scratch.
TEST_F(DebugMenuFrameTest, TheProcessResetLetsGoOfAnOpenMenuAndItsResultLine) {
    Qel::DebugMenuButton opener;
    opener.OnButtonDisplay();
    ASSERT_TRUE(Qel::DebugMenuButton::IsOpen());
    ResultTextPresenter::SetResultText("left over");
    eng::ResetProcessState();
    EXPECT_FALSE(Qel::DebugMenuButton::IsOpen());
    EXPECT_FALSE(Holds(kTouchHold));
    EXPECT_EQ(ResultTextPresenter::Poll(), std::nullopt);
}

TEST_F(DebugMenuFrameTest, OpensOnceOverTheSceneAndClosingReleasesOnlyItsHold) {
    auto other = eng::InputGate::Take("someone else", eng::InputGate::kMenuButtons);
    Qel::DebugMenuButton opener;
    opener.OnButtonDisplay();
    opener.OnButtonDisplay();  // still loading: only looks the menu up
    EXPECT_TRUE(Holds(kTouchHold));
    ASSERT_TRUE(h.StepUntil([&] { return h.Find("DebugMenuManager/Common") != nullptr; }, 10,
                            "menu loaded"));
    h.Step(2);
    EXPECT_NE(h.Find("Underneath"), nullptr);  // loaded over the scene, not in its place
    auto managers = eng::FindObjectsOfType<DebugMenuManager>();
    EXPECT_EQ(managers.size(), 1u);

    auto* common = h.Find("DebugMenuManager/Common")->GetComponent<CommonView>();
    ASSERT_NE(common, nullptr);
    ASSERT_NE(common->_pageDropdown.Get(), nullptr);
    EXPECT_EQ(common->_pageDropdown->items,
              (std::vector<std::string>{"トップページ", "プレゼント", "サーバー情報", "ユーザー情報"}));
    auto activePages = [&] {
        std::vector<std::string> shown;
        for (auto& page : common->Pages())
            if (page && page->gameObject()->ActiveInHierarchy()) shown.push_back(page->TitleName);
        return shown;
    };
    EXPECT_EQ(activePages(), (std::vector<std::string>{"トップページ"}));
    // The gift page in place of the top page, its stone list drawn with its first entry.
    common->OnValueChanged(1);
    h.Step(2);
    EXPECT_EQ(activePages(), (std::vector<std::string>{"プレゼント"}));
    auto* stones = h.Find("DebugMenuManager/Pages/Gift/StoneList");
    ASSERT_NE(stones, nullptr);
    EXPECT_EQ(stones->GetComponent<eng::ui::Label>()->Text(), "銀の魔王石");
    EXPECT_EQ(h.Find("DebugMenuManager/Pages/Gift/PowerCount")->GetComponent<eng::ui::Label>()->Text(),
              "1000");
    common->OnValueChanged(0);
    h.Step(1);

    ResultTextPresenter::SetResultText("line");
    h.Step();
    EXPECT_EQ(common->_resultText->Text(), "line");
    opener.OnButtonDisplay();  // already open: nothing
    opener.OnButtonClose();
    h.Step();
    EXPECT_FALSE(Qel::DebugMenuButton::IsOpen());
    EXPECT_EQ(common->_resultText->Text(), "");
    EXPECT_FALSE(Holds(kTouchHold));
    EXPECT_TRUE(Holds("someone else"));
    opener.OnButtonClose();  // hidden: nothing

    opener.OnButtonDisplay();
    h.Step();
    EXPECT_TRUE(Qel::DebugMenuButton::IsOpen());
    EXPECT_TRUE(Holds(kTouchHold));
}

}  // namespace
