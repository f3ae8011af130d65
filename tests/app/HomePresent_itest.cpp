// The home's present box against the local game server: the list with its counts, marks and
// remaining times, the history switch from the kept answer, receiving one present through its
// confirmation, receiving all or all but the held ones with their notes, the recipe notice
// over the result, Back over a dialog, a failed receive waiting behind the error dialog, and
// a receive whose answer could not be read showing, once retried, what it received.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/HomePanelFixture.h"
#include "core/DateTime.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/TitleHomeComponents.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/PresentDialogs.h"
#include "title_home/home/PresentItem.h"
#include "title_home/home/PresentManager.h"
#include "title_home/home/PresentTexts.h"
#include "ui/MenuButton.h"
#include "ui/RecipeReleaseDialog.h"

namespace {

using Qel::MainMenu;
using Qel::PresentManager;
using PresentState = PresentManager::State;

constexpr const char* kPresentPanel = "OverUIRoot/Camera/PresentPanel/";
constexpr int64_t kPresentTicksPerSecond = 10'000'000;

class HomePresentTest : public apptest::HomePanelFixture {
protected:
    PresentManager* Box() {
        eng::GameObject* host = h.Find("OverUIRoot/Camera/PresentPanel");
        return host ? host->GetComponent<PresentManager>() : nullptr;
    }
    // Seconds from the game's now as plain ticks: the device clock of the harness stands
    // still, so the client sees exactly this span.
    int64_t In(int64_t seconds) {
        return Qel::GlobalVariable::Instance()->GetNowTime().ticks +
               seconds * kPresentTicksPerSecond;
    }
    static nlohmann::json Present(int kind, int id, int num, const std::string& headline,
                                  nlohmann::json limit = nullptr, int hold = 0) {
        return {{"itemkind", kind},     {"itemid", id},   {"num", num},
                {"headline", headline}, {"limit", limit}, {"hold", hold}};
    }
    ::testing::AssertionResult OpenBox() {
        Root()->InfoButtons().Button(Qel::MainMenuItemButton::Present)->OnClick();
        return Await(
            [&] {
                return Root()->GetState() == MainMenu::Status::Waiting &&
                       Root()->GetMenuType() == MainMenu::MenuType::Present &&
                       Box()->GetState() == PresentState::Wait;
            },
            "box open");
    }
    ::testing::AssertionResult AwaitBox(PresentState state, std::string_view what,
                                        int frames = 300) {
        return Await([&] { return Box()->GetState() == state; }, what, frames);
    }
    std::string BadgeText() {
        return h.Text("OverUIRoot/Camera/Button/Present/Badge/Label").value_or("<none>");
    }
    std::string Text(const std::string& path) {
        return h.Text(kPresentPanel + path).value_or("<none>");
    }
    bool Active(const std::string& path) {
        eng::GameObject* obj = h.Find(kPresentPanel + path);
        return obj && obj->ActiveInHierarchy();
    }
    static bool Purple(eng::Color c) {  // Red and blue well above green, whatever the dimming.
        return c.R8() > c.G8() && c.B8() > c.G8() && (c.R8() + c.B8()) > 2.8 * c.G8();
    }
    static std::string Rgb(eng::Color c) {
        return std::to_string(c.R8()) + "," + std::to_string(c.G8()) + "," + std::to_string(c.B8());
    }
    static std::string TextOf(TextID id) { return Qel::PuzzleTextResource::Instance()->Get(id); }
    // Taps row i once the mask has gone and waits for the confirmation.
    ::testing::AssertionResult Choose(int row) {
        if (auto r = h.Tap(std::string(kPresentPanel) + "ScrollView/" + (row < 10 ? "0" : "") +
                           std::to_string(row) + "/Button");
            !r)
            return r;
        if (auto r = AwaitBox(PresentState::CheckDialog, "confirmation"); !r) return r;
        return Await(
            [&] { return Box()->CheckDialog()->GetState() == Qel::FadeDialog::State::Wait; },
            "confirmation shown");
    }
    // The list is back and its mask has faded: the buttons take taps.
    ::testing::AssertionResult AwaitList(std::string_view what) {
        return Await(
            [&] {
                return Box()->GetState() == PresentState::Wait &&
                       !Box()->Mask()->Owner().ActiveSelf();
            },
            what);
    }
    ::testing::AssertionResult AwaitResult() {
        if (auto r = AwaitBox(PresentState::ResultDialog, "result"); !r) return r;
        return Await([&] { return Box()->GetDialog()->GetState() == Qel::FadeDialog::State::Wait; },
                     "result shown", 120);
    }
};

TEST_F(HomePresentTest, TheListShowsCountsMarksAndRemainingTimesAndSwitchesToTheHistory) {
    ASSERT_TRUE(ReachHome([&] {
        nlohmann::json presents = nlohmann::json::array();
        presents.push_back(Present(7, 7003, 10, "[ff0000]石", In(29 * 3600)));
        presents.push_back(Present(5, 1, 2, "つるはし", In(59 * 60 + 59), 1));
        presents.push_back(Present(6, 1, 3, "パワー", In(30)));
        for (int i = 3; i < 12; ++i) presents.push_back(Present(7, 7003, i, "石", nullptr, i == 5));
        return nlohmann::json{{"presents", presents}, {"presentBoxMax", 10}};
    }));
    ASSERT_TRUE(OpenBox());
    PresentManager& box = *Box();
    ASSERT_EQ(box.Items().size(), 12u);
    EXPECT_EQ(Text("ItemNum"), "12/10 (2)");
    EXPECT_EQ(h.State(std::string(kPresentPanel) + "ItemNum", "color"),
              qeltest::UiProbe::Hex(eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(Text("TitleLabel"), TextOf(TextID::ID_MENU_PRESENT_PRESENT));
    EXPECT_TRUE(box.ScrollView()->DragEnabled()) << "twelve rows drag";
    EXPECT_EQ(BadgeText(), "12");
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetLoginUserInfo()->GetPresentNum(), 12);

    // Rows in list order, 146 apart, the held ones marked, the headline as typed.
    EXPECT_FLOAT_EQ(h.Find(std::string(kPresentPanel) + "ScrollView/01")->LocalPosition().y, 236.f);
    EXPECT_EQ(Text("ScrollView/00/ItemDesc/Desc"), "[[ff0000]石");
    EXPECT_EQ(Text("ScrollView/01/ItemDesc/Title").rfind(Qel::PresentTexts::kHoldMark, 0), 0u);
    EXPECT_NE(Text("ScrollView/00/ItemDesc/Title").rfind(Qel::PresentTexts::kHoldMark, 0), 0u);
    EXPECT_EQ(Text("ScrollView/00/LastTime"), "あと 1日");
    EXPECT_EQ(Text("ScrollView/01/LastTime"), "あと 59分");
    EXPECT_EQ(Text("ScrollView/02/LastTime"), "あと 30秒");
    EXPECT_EQ(Text("ScrollView/03/LastTime"), TextOf(TextID::ID_MENU_PRESENT_NO_LIMIT));
    EXPECT_EQ(Text("ScrollView/03/ItemDesc/Time"), "");
    // The limit at the device's offset (the fake device is nine hours east).
    const Qel::CivilTime local =
        Qel::DateTimeOffset::FromUnixMillis(Qel::BinaryDateTime{In(30), 1}.UnixMillis(), 9 * 3600)
            .WallClock();
    EXPECT_EQ(Text("ScrollView/02/ItemDesc/Time"),
              fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.year, local.month, local.day,
                          local.hour, local.minute));

    // Drawn: the row frames purple over the panel, the list clipped above the buttons.
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(root / "present-list.png");
    const auto frame = shot.AtObject(std::string(kPresentPanel) + "ScrollView/00/Window");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Purple(*frame)) << Rgb(*frame);
    const auto clipped = shot.AtObject(std::string(kPresentPanel) + "ScrollView/05/Window");
    EXPECT_FALSE(clipped && Purple(*clipped)) << "row 5 lies below the clip";
    // Past its limit the row reads 920 and no longer takes taps.
    h.Device().Advance(31'000);
    h.Step(2);
    EXPECT_EQ(Text("ScrollView/02/LastTime"), TextOf(TextID::ID_MENU_PRESENT_LIMIT_OUT));
    EXPECT_TRUE(box.Items()[2]->IsTimeOut());
    EXPECT_FALSE(h.Find(std::string(kPresentPanel) + "ScrollView/02/Button")
                     ->GetComponent<eng::BoxCollider2D>()
                     ->Enabled());
    h.Device().Advance(-31'000);

    // The history comes from the kept answer: no request, no receive buttons, note 918.
    server->ClearLog();
    box.HistoryButton()->OnClick();
    ASSERT_TRUE(AwaitBox(PresentState::HistoryWait, "history"));
    EXPECT_TRUE(box.IsHistory());
    EXPECT_EQ(Text("TitleLabel"), TextOf(TextID::ID_MENU_PRESENT_HISTORY));
    EXPECT_EQ(box.HistoryButton()->GetText(), TextOf(TextID::ID_MENU_PRESENT_PRESENT_BUTTON));
    EXPECT_EQ(Text("NoPresent"), TextOf(TextID::ID_MENU_PRESENT_NO_HISTORY));
    EXPECT_FALSE(box.AllGetButton()->IsEnable());
    EXPECT_FALSE(box.EtcGetButton()->IsEnable());
    EXPECT_FALSE(box.AllGetButton()->Owner().ActiveInHierarchy()) << "no mask left behind";
    EXPECT_EQ(Text("ItemNum"), "");
    box.HistoryButton()->OnClick();
    ASSERT_TRUE(AwaitBox(PresentState::Wait, "back to the presents"));
    EXPECT_EQ(box.Items().size(), 12u);
    EXPECT_TRUE(box.AllGetButton()->IsEnable());
    EXPECT_EQ(box.HistoryButton()->GetText(), TextOf(TextID::ID_MENU_PRESENT_HISTORY_BUTTON));
    EXPECT_TRUE(server->Paths().empty()) << "the switch asks nothing";
}

TEST_F(HomePresentTest, ReceivingOnePresentConfirmsSendsItsSequenceAndAsksTheListAgain) {
    ASSERT_TRUE(ReachHome([&] {
        nlohmann::json presents = nlohmann::json::array();
        for (int i = 0; i < 5; ++i) presents.push_back(Present(7, 7003, 10 + i, "石"));
        return nlohmann::json{{"presents", presents}};
    }));
    ASSERT_TRUE(OpenBox());
    PresentManager& box = *Box();
    EXPECT_FALSE(box.ScrollView()->DragEnabled()) << "five rows do not drag";

    // Back over the confirmation closes it, not the box.
    ASSERT_TRUE(Choose(1));
    EXPECT_TRUE(box.IsShowDialog());
    EXPECT_EQ(Text("CheckDialog/Num"), Text("ScrollView/01/ItemDesc/Title"));
    EXPECT_EQ(Text("CheckDialog/Title"), "石");
    box.CloseDialog();
    EXPECT_EQ(box.GetState(), PresentState::Wait);
    ASSERT_TRUE(AwaitList("mask gone"));
    EXPECT_EQ(Root()->GetMenuType(), MainMenu::MenuType::Present);

    server->ClearLog();
    ASSERT_TRUE(Choose(1));
    box.CheckDialog()->DecideButton()->OnClick();
    ASSERT_TRUE(AwaitResult());
    const std::vector<nlohmann::json> sent = server->Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "present_get");
    EXPECT_EQ(nlohmann::json::parse(sent[0]["json"].get<std::string>()),
              (nlohmann::json{{"presentseq", "2"}}))
        << "the seq as received";
    // The count as a plain number, the title shown.
    ASSERT_EQ(box.GetDialog()->Rows().size(), 1u);
    EXPECT_EQ(Text("GetDialog/Panel/000/Label"), "11");
    EXPECT_TRUE(Active("GetDialog/Title"));
    EXPECT_FALSE(Active("GetDialog/NotGet"));
    EXPECT_EQ(box.GetDialog()->GetItemNum(), 11);

    // Back closes the result and the list is asked again, one row shorter.
    box.CloseDialog();
    ASSERT_TRUE(AwaitBox(PresentState::Wait, "list again"));
    EXPECT_EQ(Sent("present_data"), 1);
    EXPECT_EQ(box.Items().size(), 4u);
    EXPECT_EQ(BadgeText(), "4");
}

TEST_F(HomePresentTest, ReceivingAllShowsTheItemsAndTheNotesOfRefusedAndOfNothing) {
    ASSERT_TRUE(ReachHome([&] {
        nlohmann::json presents = nlohmann::json::array();
        presents.push_back(Present(7, 7003, 3, "石"));
        presents.push_back(Present(5, 1, 2, "つるはし"));
        presents.push_back(Present(6, 1, 4, "パワー", nullptr, 1));
        // The box is full: a monster is refused and stays.
        presents.push_back(Present(2, 1, 1, "モンスター"));
        return nlohmann::json{{"presents", presents}, {"maxbox", 0}};
    }));
    ASSERT_TRUE(OpenBox());
    PresentManager& box = *Box();

    box.AllGetButton()->OnClick();
    ASSERT_TRUE(AwaitResult());
    ASSERT_EQ(box.GetDialog()->Rows().size(), 3u);
    EXPECT_EQ(Text("GetDialog/Panel/000/Label"), "×3");
    EXPECT_EQ(Text("GetDialog/Panel/002/Label"), "×4");
    EXPECT_FLOAT_EQ(h.Find(std::string(kPresentPanel) + "GetDialog/Panel/001")->LocalPosition().y,
                    228.f);
    EXPECT_TRUE(Active("GetDialog/NotGet")) << "the refused monster";
    // Each received item is reported as obtained through the box, with its count.
    std::ifstream analytics(root / "client" / "analytics.jsonl");
    const std::string amount = "\"item_amount\":";
    std::vector<int> amounts;
    for (std::string line; std::getline(analytics, line);) {
        const size_t at = line.find(amount);
        if (line.find("\"Present\"") != std::string::npos && at != std::string::npos)
            amounts.push_back(std::atoi(line.c_str() + at + amount.size()));
    }
    EXPECT_EQ(amounts, (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(box.GetDialog()->NotGetItemNum(), 1);
    EXPECT_TRUE(Active("GetDialog/Title"));
    // Drawn over the dimmed list: the result's title band, and the list behind at 0.4.
    h.Step(2);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(root / "present-result.png");
    const auto band =
        qeltest::UiProbe::ScreenRect(*h.Find(std::string(kPresentPanel) + "GetDialog/WindowTitle"));
    ASSERT_TRUE(band);
    const eng::Color title = shot.At({band->x + 20, band->y + band->h / 2});
    EXPECT_TRUE(Purple(title)) << Rgb(title);
    EXPECT_FLOAT_EQ(
        h.Find(std::string(kPresentPanel) + "ScrollView")->GetComponent<eng::ui::Panel>()->Alpha(),
        1.f - PresentManager::kMaskAlpha);
    box.GetDialog()->CloseButton()->OnClick();
    ASSERT_TRUE(AwaitBox(PresentState::Wait, "list again"));
    ASSERT_EQ(box.Items().size(), 1u);

    // All but the held of a box that holds only a held present: nothing, and nothing refused.
    server->Control(
        "POST", "account",
        {{"state", {{"presents", nlohmann::json::array({Present(6, 1, 1, "保持", nullptr, 1)})}}}});
    box.ListDownload();
    ASSERT_TRUE(AwaitList("held only"));
    box.EtcGetButton()->OnClick();
    ASSERT_TRUE(AwaitResult());
    EXPECT_TRUE(box.GetDialog()->Rows().empty());
    EXPECT_TRUE(Active("GetDialog/NoItem"));
    EXPECT_FALSE(Active("GetDialog/NotGet"));
    EXPECT_FALSE(Active("GetDialog/Title"));
    EXPECT_FALSE(Active("GetDialog/WindowTitle"));
}

TEST_F(HomePresentTest, TheRecipeNoticeStandsOverTheResultUntilClosed) {
    ASSERT_TRUE(ReachHome([&] {
        return nlohmann::json{{"presents", nlohmann::json::array({Present(7, 7003, 3, "石")})},
                              {"recipeReleases", nlohmann::json::array({{{"recipeId", 4}}})}};
    }));
    ASSERT_TRUE(OpenBox());
    PresentManager& box = *Box();
    box.AllGetButton()->OnClick();
    ASSERT_TRUE(AwaitResult());
    Qel::Ui::Dialog::RecipeReleaseDialog* recipe = box.RecipeDialog();
    ASSERT_NE(recipe, nullptr);
    EXPECT_TRUE(recipe->IsDisplay());
    // The result's close does nothing while the notice is up.
    box.GetDialog()->CloseButton()->OnClick();
    h.Step(5);
    EXPECT_EQ(box.GetState(), PresentState::ResultDialog);
    recipe->OnHide();
    h.Step(2);
    EXPECT_FALSE(recipe->IsDisplay());
    box.GetDialog()->CloseButton()->OnClick();
    ASSERT_TRUE(AwaitBox(PresentState::Wait, "list again"));
    EXPECT_TRUE(box.Items().empty());
    EXPECT_EQ(Text("NoPresent"), TextOf(TextID::ID_MENU_PRESENT_NO_PRESENT));
    // The receive buttons keep their captions, dimmed, and take no tap.
    for (Qel::MenuButton* b : {box.AllGetButton(), box.EtcGetButton()}) {
        EXPECT_TRUE(b->Owner().ActiveInHierarchy());
        EXPECT_TRUE(b->IsEnable());
        EXPECT_FALSE(b->IsEnableTouch());
        EXPECT_FALSE(b->GetText().empty());
        ASSERT_NE(b->Owner().Find("DisableMask"), nullptr);
        EXPECT_TRUE(b->Owner().Find("DisableMask")->ActiveSelf());
    }
    EXPECT_EQ(box.AllGetButton()->GetText(), TextOf(TextID::ID_MENU_PRESENT_GET_ALL));
    EXPECT_EQ(box.EtcGetButton()->GetText(), TextOf(TextID::ID_MENU_PRESENT_GET_ELSEALL));
    EXPECT_FALSE(Active("ScrollBar"));
    EXPECT_EQ(Text("ItemNum"), "");
    EXPECT_EQ(Box()->GetBadgeNum(), 0);
}

TEST_F(HomePresentTest, AFailedReceiveWaitsBehindTheErrorDialogWithTouchBack) {
    ASSERT_TRUE(ReachHome([&] {
        return nlohmann::json{{"presents", nlohmann::json::array({Present(7, 7003, 3, "石")})}};
    }));
    ASSERT_TRUE(OpenBox());
    PresentManager& box = *Box();
    server->Control("POST", "faults", {{"path", "present_get_all"}, {"kind", "drop"}});
    box.AllGetButton()->OnClick();
    auto* view = Qel::API::View::ApiView::Instance();
    ASSERT_TRUE(Await([&] { return view->Dialog() && view->Dialog()->IsShown(); }, "error"));
    h.Step(10);
    EXPECT_EQ(box.GetState(), PresentState::AllItemDownload);
    // The list let go of its hold; the error dialog keeps its own until it closes.
    EXPECT_THAT(eng::InputGate::Holders(), ::testing::Not(::testing::Contains("present list")));
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(AwaitResult());
    EXPECT_EQ(box.GetDialog()->Rows().size(), 1u);
}

// The answer spoilt (another cipher key), the receive granted all the same: Retry sends the
// same body and the result shows the present received, once; likewise receiving all.
TEST_F(HomePresentTest, AnUnreadableReceiveRetriedShowsItsResultAndGrantsOnce) {
    ASSERT_TRUE(ReachHome([&] {
        nlohmann::json presents = nlohmann::json::array();
        for (int i = 0; i < 3; ++i) presents.push_back(Present(7, 7003, 10 + i, "石"));
        return nlohmann::json{{"presents", presents}};
    }));
    const auto gold = [&] {
        return std::stoi(
            server->Control("GET", "account", {})["state"]["status"]["gold"].get<std::string>());
    };
    const int before = gold();
    ASSERT_TRUE(OpenBox());
    PresentManager& box = *Box();

    server->Control("POST", "faults", {{"path", "present_get"}, {"kind", "wrong_key"}});
    ASSERT_TRUE(Choose(0));
    box.CheckDialog()->DecideButton()->OnClick();
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(AwaitResult());
    EXPECT_TRUE(Await([&] { return !DialogShown(); }, "the error dialog gone, none after it"));
    EXPECT_EQ(Sent("present_get"), 2);
    ASSERT_EQ(box.GetDialog()->Rows().size(), 1u);
    EXPECT_EQ(box.GetDialog()->GetItemNum(), 10);
    EXPECT_EQ(gold(), before + 10) << "received once";
    box.CloseDialog();
    ASSERT_TRUE(AwaitList("list again"));
    EXPECT_EQ(box.Items().size(), 2u);

    server->Control("POST", "faults", {{"path", "present_get_all"}, {"kind", "wrong_key"}});
    box.AllGetButton()->OnClick();
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(AwaitResult());
    EXPECT_TRUE(Await([&] { return !DialogShown(); }, "the error dialog gone, none after it"));
    EXPECT_EQ(Sent("present_get_all"), 2);
    EXPECT_EQ(box.GetDialog()->Rows().size(), 2u) << "both received, shown";
    EXPECT_FALSE(Active("GetDialog/NoItem"));
    EXPECT_EQ(gold(), before + 10 + 11 + 12);
}

}  // namespace
