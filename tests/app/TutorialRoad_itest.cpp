// The main tutorial's road for a fresh player who declined the skip, in process against the
// local game server with the shipped step table and the real panels: the home's talk, the
// lit Dungeon button, the stage selection's pointers over land 1, the dungeon, the stage
// and Go, into the battle's introduction, the battle knowing which lesson it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ClientFlowFixture.h"
#include "app/FirstVisitWalk.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Scenes.h"
#include "engine/ui/Sprite.h"
#include "stage_select/Dungeon.h"
#include "stage_select/PartyManager.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/StageSelectPanels.h"
#include "support/ButtonFaces.h"
#include "support/UiProbe.h"
#include "title_home/home/HomePanels.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineMonster.h"
#include "title_home/home/MineMonsterList.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/QelButton.h"
#include "ui/TutorialManager.h"

namespace {

using Qel::MainMenu;
using Qel::MenuButtonType;

bool Overlap(const eng::RectF& a, const eng::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class TutorialRoadTest : public apptest::ClientFlowFixture {
protected:
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        qeltest::UiProbe::Install();
        Qel::HomePanelMakers::Get() = {};
        Qel::InstallStageSelectPanels();
        StubScenes({"Introduction"});
    }
    void TearDown() override {
        Qel::StageSelectPanelMakers::Get() = {};
        apptest::ClientFlowFixture::TearDown();
    }
    Qel::MenuInfoManager* Info() {
        eng::GameObject* bar = h.Find("OverUIRoot/Camera/MenuInfomation");
        return bar ? bar->GetComponent<Qel::MenuInfoManager>() : nullptr;
    }
    bool FooterLit(MenuButtonType type) {
        Qel::MenuInfoManager* info = Info();
        Qel::MenuButton* button = info ? info->Button(type) : nullptr;
        return button && button->WindowSprite() &&
               button->WindowSprite()->GetColor() != info->_disableButtonColor.ToColor();
    }
};

TEST_F(TutorialRoadTest, TheHomesTalkAndTheLitDungeonButtonLeadThroughThePointersIntoTheBattle) {
    // The standalone start registers a new account, whose tutorial has not begun.
    (void)h.LoadScene(MainMenu::kSceneName);
    ASSERT_TRUE(Await(
        [] {
            auto* home = eng::Scenes::ActiveRoot<MainMenu>();
            return home && home->GetState() == MainMenu::Status::Waiting;
        },
        "the home"));
    EXPECT_EQ(Qel::TutorialManager::Instance()->GetMainState(), Qel::MainTutorialState::None);
    // The demon lord talks, then lights the Dungeon button alone.
    ASSERT_TRUE(Await([&] { return FooterLit(MenuButtonType::Dungeon); }, "the lit button"));
    for (MenuButtonType other : {MenuButtonType::Home, MenuButtonType::MaouRoom,
                                 MenuButtonType::Dig, MenuButtonType::Gacha})
        EXPECT_FALSE(FooterLit(other)) << static_cast<int>(other);
    h.Step(10);
    // Every button the home shows says what it does, the header's and footer's included.
    EXPECT_EQ(qeltest::UncaptionedButtons(), std::vector<std::string>{}) << "at the home";
    // The banner strip stands clear of the header and of every walker in the mine.
    const auto strip = qeltest::UiProbe::ScreenRect(
        *h.Find("OverUIRoot/Camera/MineBanner/Strip/Row/Banner000/Texture"));
    ASSERT_TRUE(strip) << "the home's banner";
    const auto header = qeltest::UiProbe::ScreenRect(*h.Find("OverUIRoot/Camera/MenuInfomation/Info/Frame"));
    ASSERT_TRUE(header);
    EXPECT_FALSE(Overlap(*strip, *header)) << "the banner under the header";
    auto* walkers = eng::FindObjectOfType<Qel::MineMonsterList>();
    ASSERT_NE(walkers, nullptr);
    int checked = 0;
    for (const auto& walker : walkers->Walkers()) {
        if (!walker || !walker->Texture() || !walker->Texture()->Owner().ActiveInHierarchy()) continue;
        const auto at = qeltest::UiProbe::ScreenRect(walker->Texture()->Owner());
        if (!at) continue;
        ++checked;
        EXPECT_FALSE(Overlap(*strip, *at)) << "the banner over " << walker->Texture()->Owner().HierarchyPath();
    }
    EXPECT_GT(checked, 0) << "the mine's walkers";
    h.TapAt(h.ScreenPointOf(Info()->Button(MenuButtonType::Dungeon)->Owner()));
    ASSERT_TRUE(
        Await([] { return eng::Scenes::ActiveName() == "WorldMapNew"; }, "the stage selection"));

    // The first stage selection's script: the advice, then the pointers one after another.
    ASSERT_TRUE(
        apptest::WalkFirstVisitToGo(h, [&](const std::function<bool()>& pred,
                                           std::string_view what) { return Await(pred, what); }));
    auto* parties = eng::FindObjectOfType<Qel::PartyManager>();
    EXPECT_EQ(qeltest::UncaptionedButtons(), std::vector<std::string>{}) << "at the party";
    h.TapAt(h.ScreenPointOf(parties->GoButton()->Owner()));
    ASSERT_TRUE(
        Await([] { return eng::Scenes::ActiveName() == "Introduction"; }, "the battle", 300));

    // The battle starts from the state reached on the way: its first lesson is next. The
    // server hears of the tutorial first from the battle's result.
    const auto& player = Qel::GlobalVariable::Instance()->GetLoginUserInfo();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetMainTutorialState(),
              std::optional<int>(static_cast<int>(Qel::MainTutorialState::SelectDungeon01)));
    const auto paths = server->Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "tutorial_update"), 0);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "stage_start"), 1);
}

}  // namespace
