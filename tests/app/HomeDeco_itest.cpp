// The home's decoration panel against the local game server: the list newest first, the
// sort, the selection with its skills and set button, the confirmation by case with the
// deco_set body and the reload that stands the new decoration, tap against long press and a
// drag that cancels it, an empty list, and the detail opened from the mine's long press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HomePanelFixture.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "domain/DecoData.h"
#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/ScrollView.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/home/DecoPanelManager.h"
#include "title_home/home/DecoPanelParts.h"
#include "title_home/home/DecoSkillStatus.h"
#include "ui/MenuButton.h"

namespace {

using Qel::DecoPanelManager;
using Qel::MainMenu;
using State = DecoPanelManager::State;

// Ends in a slash so that child paths can be appended directly; Panel() needs the host object
// itself and so spells its path without one.
constexpr const char* kDecoPanel = "OverUIRoot/Camera/DecoPanel/";

// Everything here is looked up by scene path at the moment of the call, so the helpers hold no
// pointers of their own. Order() and AwaitDialog() dereference Panel() unchecked and belong after
// a successful Open().
class HomeDecoTest : public apptest::HomePanelFixture {
protected:
    DecoPanelManager* Panel() {
        eng::GameObject* host = h.Find("OverUIRoot/Camera/DecoPanel");
        return host ? host->GetComponent<DecoPanelManager>() : nullptr;
    }
    // Status 1 marks the decoration that is set and 0 one that is merely owned. The time is text
    // with zero-padded fields, year first.
    static nlohmann::json Deco(int id, int status, const std::string& createdAt) {
        return {{"decoId", id}, {"status", status}, {"createdAt", createdAt}};
    }
    ::testing::AssertionResult ReachHomeWith(nlohmann::json decos) {
        // The unread count starts at 2 so that the badge reading 0 after opening proves a change,
        // not just a default.
        return ReachHome([&] {
            return nlohmann::json{{"home", {{"decos", decos}, {"decoUnreadCount", 2}}}};
        });
    }
    // The list is shown, its dimming over and its pictures in: the buttons take taps.
    ::testing::AssertionResult AwaitList(std::string_view what) {
        return Await(
            [&] {
                // The panel is fetched again on each poll because it may not exist yet. Readiness
                // is read from the sort button, not the set button: with no decorations the set
                // button stays disabled, and waiting on it would never end.
                DecoPanelManager* p = Panel();
                return Root()->GetState() == MainMenu::Status::Waiting && p &&
                       p->GetState() == State::Wait && p->SortButton()->IsEnable() &&
                       !h.Find(std::string(kDecoPanel) + "MaskPanel/Mask")->ActiveSelf();
            },
            what);
    }
    ::testing::AssertionResult Open() {
        Root()->InfoButtons().Button(Qel::MainMenuItemButton::Deco)->OnClick();
        return AwaitList("panel open");
    }
    // Ids in cell order from cell 0 on, bounded by CellCount(), so an empty list gives an empty
    // vector.
    std::vector<int> Order() {
        std::vector<int> ids;
        for (int i = 0; i < Panel()->CellCount(); ++i)
            ids.push_back(Panel()->Cells()[static_cast<size_t>(i)]->DecoId());
        return ids;
    }
    std::string Text(const std::string& path) {
        return h.Text(kDecoPanel + path).value_or("<none>");
    }
    // A missing object counts as inactive, so a false result alone does not show that the path
    // exists.
    bool Active(const std::string& path) {
        eng::GameObject* obj = h.Find(kDecoPanel + path);
        return obj && obj->ActiveInHierarchy();
    }
    static std::string TextOf(TextID id) { return Qel::PuzzleTextResource::Instance()->Get(id); }
    ::testing::AssertionResult AwaitDialog(State state, const Qel::FadeDialog* dialog) {
        // Both conditions matter: the panel's state tells which dialog is up, and the dialog's own
        // Wait state tells that it has settled and can be read or pressed.
        return Await(
            [&] {
                return Panel()->GetState() == state &&
                       dialog->GetState() == Qel::FadeDialog::State::Wait;
            },
            "dialog shown", 120);
    }
    // Builds a two-digit name for one-digit indices only: 2 gives "ScrollView/Grid/02", while 10
    // would give "010".
    std::string CellPath(int i) {
        return std::string(kDecoPanel) + "ScrollView/Grid/0" + std::to_string(i);
    }
};

TEST_F(HomeDecoTest, TheListSortsSelectsAndTakesTheSetDecorationOffWithAReload) {
    // Decorations 2 and 3 share one time on purpose, so their places in the list depend on the
    // tie-break alone.
    ASSERT_TRUE(ReachHomeWith({Deco(1, 1, "2026/04/01 12:00:00"), Deco(2, 0, "2026/04/02 12:00:00"),
                               Deco(3, 0, "2026/04/02 12:00:00")}));
    ASSERT_TRUE(Open());
    // The assertion before this makes the dereference valid: Open() succeeds only after AwaitList
    // has seen a panel.
    DecoPanelManager& panel = *Panel();
    // Newest first, equal times by id; cell 0 chosen, the badge read.
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(panel.SortButton()->GetText(), "入手順：新");
    EXPECT_EQ(panel.SelectIndex(), 0);
    EXPECT_TRUE(panel.Cells()[0]->IsChecked());
    // Cell 2 holds decoration 1, the one sent with status 1.
    EXPECT_TRUE(panel.Cells()[2]->IsEquipShown());
    // Each cell names its decoration from the table, on its band inside the cell.
    for (int i = 0; i < 3; ++i) {
        const auto* deco = panel.Cells()[static_cast<size_t>(i)]->Deco();
        ASSERT_NE(deco, nullptr);
        ASSERT_FALSE(deco->DecoName().empty());
        EXPECT_EQ(h.Text(CellPath(i) + "/Name"), deco->DecoName()) << i;
        // Its one line of 18 px text (at most 114 wide) inside the cell's top.
        const eng::Vec2 name = *h.ScreenPointOf(CellPath(i) + "/Name");
        const auto cell = qeltest::UiProbe::ScreenRect(*h.Find(CellPath(i) + "/Frame"));
        ASSERT_TRUE(cell);
        // The name's point is taken as the text's centre, so half the widest line, 114 / 2 = 57,
        // must fit on either side of it.
        EXPECT_GE(name.x - 57.f, cell->x) << i;
        EXPECT_LE(name.x + 57.f, cell->x + cell->w) << i;
        // Screen y grows upwards: cell->y is the bottom edge and cell->y + cell->h the top. The 9
        // is half of the 18 px line.
        EXPECT_LE(name.y + 9.f, cell->y + cell->h) << i;
        EXPECT_GE(name.y - 9.f, cell->y + cell->h / 2.f) << i << ": in the cell's upper half";
    }
    // Cell 0 is decoration 2, which is not set, so the button offers to set it.
    EXPECT_EQ(panel.SettingButton()->GetText(), "設置する");
    EXPECT_FALSE(panel.ScrollView()->DragEnabled()) << "three cells do not scroll";
    EXPECT_EQ(panel.GetBadgeNum(), 0);
    EXPECT_EQ(h.Text("OverUIRoot/Camera/Button/Deco/Badge/Label").value_or(""), "0");

    // Drawn: the chosen cell's gold selection ring shows beside its frame.
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(root / "deco-panel.png");
    const auto ring = qeltest::UiProbe::ScreenRect(*h.Find(CellPath(0) + "/Check"));
    ASSERT_TRUE(ring);
    // Sampled 3 px in from the left edge at half height, on the ring's own band. Gold is tested as
    // much red with little blue, which leaves room for blending that an exact colour would not.
    const eng::Color gold = shot.At({ring->x + 3, ring->y + ring->h / 2});
    EXPECT_GT(gold.R8(), 180) << "selection ring";
    EXPECT_LT(gold.B8(), 120);
    const auto other = qeltest::UiProbe::ScreenRect(*h.Find(CellPath(1) + "/Check"));
    EXPECT_LT(shot.At({other->x + 3, other->y + other->h / 2}).R8(), 180) << "not chosen";

    // Oldest first; the index stays and now names decoration 1, the set one.
    panel.SortButton()->OnClick();
    h.Step();
    // Equal times go by rising id in this direction too: merely reversing {2, 3, 1} would give {1,
    // 3, 2}.
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(panel.SortButton()->GetText(), "入手順：古");
    EXPECT_EQ(panel.SelectIndex(), 0);
    EXPECT_EQ(panel.SettingButton()->GetText(), "はずす");
    EXPECT_EQ(Text("SkillStatus/Effects/EffectDescription1Label"),
              panel.Cells()[0]->Deco()->GetEffect1Text());

    // Taking it off: question 1364, caption 1367, no pane on the right, 0 sent.
    panel.SettingButton()->OnClick();
    Qel::DecoCheckDialog* check = panel.CheckDialog();
    ASSERT_TRUE(AwaitDialog(State::CheckDialog, check));
    EXPECT_EQ(Text("CheckDialog/Question"), TextOf(TextID::DECO_TEXT_02));
    EXPECT_EQ(check->DecideButton()->GetText(), TextOf(TextID::DECO_TEXT_05));
    EXPECT_TRUE(Active("CheckDialog/Select/NonDeco"));
    EXPECT_FALSE(Active("CheckDialog/Select/Name"));
    EXPECT_EQ(check->NowPane()->Deco()->DecoId(), 1);
    h.Step(2);
    ASSERT_TRUE(shot.Capture());
    shot.Save(root / "deco-check.png");
    const auto window =
        qeltest::UiProbe::ScreenRect(*h.Find(std::string(kDecoPanel) + "CheckDialog/Window"));
    ASSERT_TRUE(window);
    const eng::Color face = shot.At({window->x + 30, window->y + 30});
    EXPECT_GT(face.B8(), face.R8()) << "the dialog's blue face over the dimmed panel";
    // Cleared right before the confirmation, so that the count of one below covers the set request
    // alone and the later wait for home_data cannot be met by the request that first opened the
    // home.
    server->ClearLog();
    check->DecideButton()->OnClick();
    // The result dialog is awaited before the log is read, so the request has been sent by then.
    ASSERT_TRUE(AwaitDialog(State::ResultDialog, panel.SettingDialog()));
    const auto sent = server->Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "deco_set");
    // Compared as parsed JSON, so spacing and key order in the body do not matter.
    EXPECT_EQ(nlohmann::json::parse(sent[0]["json"].get<std::string>()),
              (nlohmann::json{{"decoId", 0}}));
    EXPECT_EQ(Text("SettingDialog/Message"), "デコをはずしました");

    // Back closes it with the reload; the new home knows no set decoration.
    panel.EscapeDialog();
    // Leaving after a change ends the panel, unlike backing out of the confirmation, which returns
    // it to Wait.
    EXPECT_TRUE(panel.IsEnd());
    ASSERT_TRUE(Await([&] { return Sent("home_data") >= 1 && OnMine(); }, "home reloaded"));
    const auto* decos = Qel::Domain::Core::GlobalData::Instance().DecoEntity();
    EXPECT_EQ(decos->Decos().GetSettingDeco(), nullptr);
}

TEST_F(HomeDecoTest, SettingAnotherFillsBothPanesAndAHoldOpensTheDetailUnlessADragCancelsIt) {
    // Six different times make the order 6 down to 1, which puts an unset decoration in cell 0
    // while decoration 1 is the set one.
    ASSERT_TRUE(
        ReachHomeWith({Deco(1, 1, "2026/04/01 12:00:00"), Deco(2, 0, "2026/04/02 12:00:00"),
                       Deco(3, 0, "2026/04/03 12:00:00"), Deco(4, 0, "2026/04/04 12:00:00"),
                       Deco(5, 0, "2026/04/05 12:00:00"), Deco(6, 0, "2026/04/06 12:00:00")}));
    ASSERT_TRUE(Open());
    DecoPanelManager& panel = *Panel();
    EXPECT_TRUE(panel.ScrollView()->DragEnabled()) << "six cells scroll";
    ASSERT_EQ(Order().front(), 6);

    // Another decoration while one is set: question 1365, both panes, Back cancels.
    ASSERT_TRUE(h.Tap(std::string(kDecoPanel) + "SetButton"));
    ASSERT_TRUE(AwaitDialog(State::CheckDialog, panel.CheckDialog()));
    EXPECT_EQ(Text("CheckDialog/Question"), TextOf(TextID::DECO_TEXT_03));
    EXPECT_EQ(panel.CheckDialog()->DecideButton()->GetText(), TextOf(TextID::DECO_TEXT_04));
    EXPECT_EQ(panel.CheckDialog()->NowPane()->Deco()->DecoId(), 1);
    EXPECT_EQ(panel.CheckDialog()->SelectPane()->Deco()->DecoId(), 6);
    panel.EscapeDialog();
    EXPECT_EQ(panel.GetState(), State::Wait);
    // The state is Wait at once, but the dimming may still cover the cells; the next press needs
    // it gone.
    ASSERT_TRUE(AwaitList("cancelled"));

    // A short hold selects only; a long one opens the detail, closed by the next touch.
    ASSERT_TRUE(h.Press(CellPath(1), 10));
    h.Release();
    h.Step(2);
    EXPECT_EQ(panel.SelectIndex(), 1);
    EXPECT_EQ(panel.GetState(), State::Wait);
    // Held for 20 against the 10 above; the panel's hold time has to lie between the two for both
    // checks to stand.
    ASSERT_TRUE(h.LongPress(CellPath(2), 20));
    h.Step(2);
    ASSERT_EQ(panel.GetState(), State::DetailDialog);
    // With the order 6, 5, 4, ... cell 2 is decoration 4.
    EXPECT_EQ(panel.Detail()->Deco()->DecoId(), Order()[2]);
    // The tap that closes the detail waits until it has finished fading in.
    ASSERT_TRUE(Await([&] { return panel.Detail()->GetState() == Qel::FadeDialog::State::Wait; },
                      "detail shown", 60));
    ASSERT_TRUE(h.Tap(std::string(kDecoPanel) + "Detail/Name"));
    ASSERT_TRUE(AwaitList("detail closed"));

    // A drag started during the hold is a scroll.
    const eng::Vec2 at = *h.ScreenPointOf(CellPath(3));
    // Raw events are pushed because the finger must rest, move and rest again within one touch.
    // The four moves go 15 px left each, 60 in all, which is where the release happens.
    eng::Input::Push(eng::InputEvent::Down(0, at));
    h.Step(3);
    for (int i = 1; i <= 4; ++i) {
        eng::Input::Push(
            eng::InputEvent::Move(0, at + eng::Vec2{-15.f * static_cast<float>(i), 0}));
        h.Step(1);
    }
    // The touch now lasts 3 + 4 + 20 = 27 steps, longer than the hold that opened the detail
    // above, so only the drag can have kept it shut.
    h.Step(20);
    eng::Input::Push(eng::InputEvent::Up(0, at + eng::Vec2{-60, 0}));
    h.Step(2);
    EXPECT_EQ(panel.GetState(), State::Wait) << "no detail after a drag";
}

TEST_F(HomeDecoTest, NoDecorationShowsItsNoteAndTheMinesLongPressOpensTheDetail) {
    ASSERT_TRUE(ReachHomeWith(nlohmann::json::array()));
    ASSERT_TRUE(Open());
    DecoPanelManager& panel = *Panel();
    EXPECT_EQ(panel.CellCount(), 0);
    EXPECT_TRUE(Active("NoDeco"));
    EXPECT_FALSE(Active("ScrollBar"));
    EXPECT_FALSE(panel.SettingButton()->IsEnable());
    EXPECT_FALSE(Active("SkillStatus"));
    EXPECT_TRUE(panel.SortButton()->IsEnable()) << "the sort button stays";

    // A remembered id below 1 opens nothing.
    panel.SetOpenDetailDisplayDecoId(0);
    panel.ShowDecoBox();
    ASSERT_TRUE(AwaitList("again"));
    // Gives a detail that was wrongly remembered time to open before the state is read.
    h.Step(10);
    EXPECT_EQ(panel.GetState(), State::Wait);
}

TEST_F(HomeDecoTest, TheMinesLongPressOpensThePanelOnThatDecorationsDetail) {
    ASSERT_TRUE(
        ReachHomeWith({Deco(1, 1, "2026/04/01 12:00:00"), Deco(2, 0, "2026/04/02 12:00:00")}));
    // Called directly in place of the touch on the mine; the result tells whether the home
    // accepted the request.
    ASSERT_TRUE(Root()->UpdateDecoStatus(1));
    ASSERT_TRUE(Await([&] { return Panel()->GetState() == State::DetailDialog; }, "detail"));
    EXPECT_EQ(Panel()->Detail()->Deco()->DecoId(), 1);
    EXPECT_TRUE(Active("Detail/Equip"));
    // Closing the detail leads to the list, not back to the mine, so the menu type checked last is
    // still Deco.
    Panel()->EscapeDialog();
    ASSERT_TRUE(AwaitList("list"));
    EXPECT_EQ(Root()->GetMenuType(), MainMenu::MenuType::Deco);
}

}  // namespace
