// The shop's main page as the dig scene holds it: hidden under the dig's completion list and
// never stepped by it, filled by its own shop data download (the panel's download path and
// the one after a purchase), its sale and limit badges and the remaining times of the running
// effects, a group's button taken as the selected menu and cleared by the panel's fades, and
// an error flag that a failed download leaves off.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "dig/Dig.h"
#include "dig/DigMain.h"
#include "dig/DigPanelManager.h"
#include "dig/DigScreenTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopItem.h"
#include "gacha_shop/ShopItemList.h"
#include "gacha_shop/ShopMain.h"
#include "gacha_shop/ShopPanelManager.h"
#include "gacha_shop/ShopTexts.h"
#include "support/ScreenHarness.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace qeltest {
namespace {

using Qel::Dig;
using Qel::ShopMain;
using Qel::ShopMenuType;
using Qel::ShopPanelManager;
using Kind = ScreenHarness::Kind;
using Phase = Qel::DigPanelManager::DigPhase;
using ShopPanelType = ShopPanelManager::PanelType;
using dig::At;

constexpr ShopMenuType kGroups[] = {ShopMenuType::LevelUp,   ShopMenuType::Recovery,
                                    ShopMenuType::BoxSizeUp, ShopMenuType::MiningSizeUp,
                                    ShopMenuType::RewardUp,  ShopMenuType::MiningEnd};

// One shop item of the answer's list: its group's item type, its id and its marks.
std::string Item(int itemType, int id, bool sale = false, bool limit = false) {
    return fmt::format(
        R"({{"itemid":"{}","itemname":"{}","itemtype":"{}","gold":"30","silver":"0",)"
        R"("saleend":"0","discountflg":"{}","limitflg":"{}","effectnum":"0","effecttime":"0"}})",
        id, Qel::GlobalVariable::ConvertStringToBase64("即完了"), itemType, sale ? 1 : 0,
        limit ? 1 : 0);
}

std::string ShopList(const std::vector<std::string>& items, const std::string& extra = "") {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
    return R"({"list":[)" + list + "]" + extra + "}";
}

class DigShopMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto info = dig::Player(19);
        info.gold = info.freegold = "100";
        info.paygold = "0";
        info.silver = "0";
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
        dig::StartClocks();
    }

    // The dig scene on two digging slots, the scene's shop data two completions.
    void Open() {
        std::string slots;
        for (int grid : {1, 2})
            slots += fmt::format(
                R"({}{{"gridid":"{}","digstatus":"1","enddate":"{}","skillid":"1","skillkind":"1",)"
                R"("herolist":[{{"heroid":"1"}}],"rank":"B","grade":"3","digexpandtype":1,)"
                R"("timeitem":"0"}})",
                grid == 1 ? "" : ",", grid, At(3000 * grid));
        h.Answer(Kind::ShopData, ShopList({Item(6, 601), Item(6, 602)}));
        h.Answer(Kind::GachaInfo,
                 R"({"boxfullflg":"0","bannername":"","maxnormallist":"2","normallist":[)" + slots +
                     "]}");
        ASSERT_TRUE(h.LoadScene("Dig"));
        root = eng::Scenes::ActiveRoot<Dig>();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(h.StepUntilAnswered());
        ASSERT_TRUE(h.StepUntil([&] { return OnSlots(); }, 300, "slots waiting"));
        ASSERT_NE(Shop(), nullptr);
        ASSERT_NE(Main(), nullptr);
    }
    bool OnSlots() const {
        Qel::DigMain* slots = root->Page() ? root->Page()->MainPage() : nullptr;
        return root->GetState() == Dig::State::Waiting && slots &&
               slots->CheckPhase(Qel::DigMain::MainPhase::Wait) &&
               root->Page()->CurrentDigPhase() == Phase::Main;
    }
    ShopPanelManager* Shop() const { return root->Page()->ShopPanel(); }
    ShopMain* Main() const { return Shop()->GetShopMain(); }
    Qel::ShopItemList* List() const { return Shop()->ItemList(); }
    ::testing::AssertionResult OnPanel(ShopPanelType panel, const char* what) {
        return dig::OnShopPanel(h, *root, panel, what);
    }
    ::testing::AssertionResult OpenList(int slot) {
        return dig::OpenCompletionList(h, *root, slot);
    }
    // The main page's own download of list, stepped until it reports the answer.
    ::testing::AssertionResult Download(const std::string& list) {
        h.Answer(Kind::ShopData, list);
        Main()->DownloadStart();
        return h.StepUntilWithAnswers([&] { return Main()->DownloadProc(0.f); },
                                      "the main page's shop data", 300);
    }
    int Sent(Kind kind) { return h.SentCount(kind); }
    static bool Shown(const eng::GameObject* o) { return o && o->ActiveSelf(); }
    std::string TimeText(ShopMenuType group) const {
        if (!Shown(Main()->TimeObject(group))) return "(hidden)";
        const eng::ui::Label* label = Main()->TimeLabel(group);
        return label ? label->Text() : "(no label)";
    }

    ScreenHarness h;
    Dig* root = nullptr;
};

TEST_F(DigShopMainTest, HeldHiddenWithItsSixButtonsLabelledAndNotSteppedByTheDig) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ShopMain* main = Main();
    ASSERT_TRUE(OpenList(0));
    EXPECT_FALSE(main->Owner().ActiveSelf()) << "the list is the dig's page";
    EXPECT_EQ(main->GetState(), ShopMain::State::None);
    EXPECT_EQ(main->GetShopData(), nullptr) << "the scene's shop data is the scene's own";
    EXPECT_FALSE(main->IsShopDataConnect());
    EXPECT_FALSE(main->IsDownloadError());
    const TextID captions[] = {
        TextID::ID_SHOP_MENU_BTN_LEVEL,    TextID::ID_SHOP_MENU_BTN_RECOVERY,
        TextID::ID_SHOP_MENU_BTN_BOX_SIZE, TextID::ID_SHOP_MENU_BTN_MINING_SIZE,
        TextID::ID_SHOP_MENU_BTN_REWOAD,   TextID::ID_SHOP_MENU_BTN_MININGEND};
    for (size_t i = 0; i < std::size(kGroups); ++i) {
        SCOPED_TRACE(static_cast<int>(kGroups[i]));
        Qel::MenuButton* button = main->GroupButton(kGroups[i]);
        ASSERT_NE(button, nullptr);
        eng::GameObject* label = button->Owner().Find("Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<eng::ui::Label>()->Text(), Qel::Screen::Text(captions[i]));
        EXPECT_FALSE(Shown(main->SaleBadge(kGroups[i])));
        EXPECT_FALSE(Shown(main->LimitBadge(kGroups[i])));
        EXPECT_FALSE(Shown(main->TimeObject(kGroups[i])));
    }
    // Before its shop data a press is not taken, and the dig's list never steps the page.
    main->GroupButton(ShopMenuType::MiningEnd)->OnClick();
    main->Process(0.f);
    h.Step(3);
    EXPECT_EQ(main->GetSelectMenu(), ShopMenuType::None);
    ASSERT_TRUE(Download(ShopList({Item(6, 601)})));
    main->GroupButton(ShopMenuType::MiningEnd)->OnClick();
    h.Step(3);
    EXPECT_EQ(main->GetSelectMenu(), ShopMenuType::None);
    EXPECT_EQ(Shop()->GetPanel(), ShopPanelType::ItemList);
}

TEST_F(DigShopMainTest, ThePanelsDownloadPathFillsThePageAndBuildsTheListFromItsCopy) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const int shopDataBefore = Sent(Kind::ShopData);
    h.Answer(Kind::ShopData,
             ShopList({Item(1, 11), Item(6, 701), Item(2, 21), Item(6, 702), Item(6, 703)}));
    Shop()->DownloadStart(ShopMenuType::MiningEnd);
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Shop()->DownloadProc(0.f); },
                                       "the panel's download", 300));
    EXPECT_FALSE(Shop()->IsDownload());
    EXPECT_EQ(Sent(Kind::ShopData), shopDataBefore + 1);
    const auto sent = h.LastSent(Kind::ShopData);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Json().find("itemid"), std::string::npos) << "asked without data";
    // The dig prices its rows itself: no quote is asked for them.
    EXPECT_EQ(Sent(Kind::ShopBuy), 0);
    ShopMain* main = Main();
    EXPECT_EQ(main->GetState(), ShopMain::State::Update);
    EXPECT_FALSE(main->IsDownloadError());
    EXPECT_FALSE(main->Owner().ActiveSelf());
    EXPECT_EQ(main->GetShopDataNum(ShopMenuType::MiningEnd), 3);
    EXPECT_EQ(main->GetShopDataNum(ShopMenuType::BoxSizeUp), 0);
    ASSERT_NE(main->GetShopItemInfo(ShopMenuType::MiningEnd, 1), nullptr);
    EXPECT_EQ(main->GetShopItemInfo(ShopMenuType::MiningEnd, 1)->itemid, "702");
    EXPECT_EQ(main->GetShopItemInfo(ShopMenuType::MiningEnd, 3), nullptr);
    EXPECT_EQ(List()->GetItemNum(), 3);
    EXPECT_EQ(List()->GetShopItemInfo(0)->itemid, "701");
}

TEST_F(DigShopMainTest, BadgesBySaleAndLimitMirroredWhenAGroupHasBoth) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ShopMain* main = Main();
    // Labels off their badge's centre and the limit badge at its own depth, so that a label
    // or depth taken from the wrong object shows.
    for (ShopMenuType g : kGroups) {
        main->SaleBadge(g)->Find("Label")->SetLocalPosition({12.f, 5.f, 0.f});
        eng::GameObject* limit = main->LimitBadge(g);
        limit->SetLocalPosition({limit->LocalPosition().x, limit->LocalPosition().y, 3.f});
    }
    struct Row {
        ShopMenuType group;
        bool sale, limit;
    };
    auto check = [&](const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(static_cast<int>(r.group));
            eng::GameObject* sale = main->SaleBadge(r.group);
            eng::GameObject* limit = main->LimitBadge(r.group);
            EXPECT_EQ(Shown(sale), r.sale);
            EXPECT_EQ(Shown(limit), r.limit);
            if (!r.limit) continue;
            const float sign = r.sale ? -1.f : 1.f;
            EXPECT_FLOAT_EQ(limit->LocalPosition().x, sign * sale->LocalPosition().x);
            EXPECT_FLOAT_EQ(limit->LocalPosition().y, sign * sale->LocalPosition().y);
            EXPECT_FLOAT_EQ(limit->LocalPosition().z, 3.f);
            const eng::Vec3 label = limit->Find("Label")->LocalPosition();
            EXPECT_FLOAT_EQ(label.x, sign * 12.f);
            EXPECT_FLOAT_EQ(label.y, sign * 5.f);
            EXPECT_FLOAT_EQ(limit->Find("Window")->LocalRotation(), r.sale ? -180.f : 0.f);
        }
    };
    // Marks on one item or spread over a group's items; no item, no marks.
    ASSERT_TRUE(
        Download(ShopList({Item(1, 11, true, true), Item(2, 21, true), Item(2, 22, false, true),
                           Item(3, 31, true), Item(4, 41, false, true), Item(5, 51)})));
    check({{ShopMenuType::LevelUp, true, true},
           {ShopMenuType::Recovery, true, true},
           {ShopMenuType::BoxSizeUp, true, false},
           {ShopMenuType::MiningSizeUp, false, true},
           {ShopMenuType::RewardUp, false, false},
           {ShopMenuType::MiningEnd, false, false}});
    // Without an end the remaining times stay hidden.
    EXPECT_EQ(TimeText(ShopMenuType::RewardUp), "(hidden)");
    EXPECT_EQ(TimeText(ShopMenuType::MiningEnd), "(hidden)");
    // The next download lays them out again: a sale gone turns the limit badge back.
    ASSERT_TRUE(Download(ShopList({Item(1, 11, false, true), Item(3, 31, true, true)})));
    check({{ShopMenuType::LevelUp, false, true},
           {ShopMenuType::Recovery, false, false},
           {ShopMenuType::BoxSizeUp, true, true},
           {ShopMenuType::MiningSizeUp, false, false}});
}

TEST_F(DigShopMainTest, RemainingTimesOfTheRunningEffectsByDaysHoursOrMinutes) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ShopMain* main = Main();
    ASSERT_TRUE(Download(ShopList({Item(5, 51), Item(6, 61), Item(1, 11)},
                                  R"(,"rewardup_end":")" + At(24 * 3600 + 1800) +
                                      R"(","shortening_end":")" + At(3605) + R"(")")));
    const std::string oneDay = Qel::ShopTexts::Format(TextID::ID_SHOP_DIALOG_EFFECT_TIME_DAY, "1");
    const struct {
        int64_t advanceSeconds;
        std::string rewardUp, miningEnd;
    } walk[] = {
        {0, oneDay, "01:00"},      // a day and a half hour; an hour and 5 s
        {10, oneDay, "59:55"},     // below an hour: minutes and seconds
        {1795, "23:59", "30:00"},  // below a day: hours and minutes
        {1800, "23:29", "00:00"},  // at the end itself it still shows
        {1, "23:29", "(hidden)"},  // past the end
    };
    for (const auto& step : walk) {
        SCOPED_TRACE(step.advanceSeconds);
        h.Device().Advance(step.advanceSeconds * 1000);
        main->Process(0.f);
        EXPECT_EQ(TimeText(ShopMenuType::RewardUp), step.rewardUp);
        EXPECT_EQ(TimeText(ShopMenuType::MiningEnd), step.miningEnd);
        // Only the two running effects have a time.
        EXPECT_FALSE(Shown(main->TimeObject(ShopMenuType::LevelUp)));
    }
}

TEST_F(DigShopMainTest, AGroupsButtonIsTheSelectedMenuUntilResetOrThePanelsFade) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ShopMain* main = Main();
    ASSERT_TRUE(OpenList(0));
    ASSERT_TRUE(Download(ShopList({Item(6, 601)})));
    for (ShopMenuType g : kGroups) {
        SCOPED_TRACE(static_cast<int>(g));
        main->GroupButton(g)->OnClick();
        main->Process(0.f);
        EXPECT_EQ(main->GetSelectMenu(), g);
        EXPECT_EQ(main->GroupButton(g)->GetState(), Qel::ButtonState::ButtonStateFree)
            << "taken once";
        main->Process(0.f);
        EXPECT_EQ(main->GetSelectMenu(), g) << "kept until reset";
        main->ResetSelectMenu();
        EXPECT_EQ(main->GetSelectMenu(), ShopMenuType::None);
    }
    // A selection left on the page is cleared when the dig's panel fades to its dialog.
    main->GroupButton(ShopMenuType::RewardUp)->OnClick();
    main->Process(0.f);
    ASSERT_EQ(main->GetSelectMenu(), ShopMenuType::RewardUp);
    List()->Row(0)->OnClick();
    ASSERT_TRUE(OnPanel(ShopPanelType::Dialog, "the dialog"));
    EXPECT_EQ(main->GetSelectMenu(), ShopMenuType::None);
}

TEST_F(DigShopMainTest, AFailedDownloadLeavesTheErrorFlagOffAndThePageWaiting) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ShopMain* main = Main();
    h.AnswerCode(Kind::ShopData, "9999");
    main->DownloadStart();
    ASSERT_TRUE(h.StepUntilAnswered());
    h.Step(30);
    EXPECT_FALSE(main->DownloadProc(0.f)) << "the error dialog holds the request";
    EXPECT_FALSE(main->IsDownloadError());
    EXPECT_EQ(main->GetState(), ShopMain::State::None);
    EXPECT_TRUE(main->IsShopDataConnect());
}

TEST_F(DigShopMainTest, APurchaseGivesThePageANewerListWhileTheNextOpeningUsesTheScenes) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ShopMain* main = Main();
    ASSERT_TRUE(OpenList(0));
    List()->Row(0)->OnClick();
    ASSERT_TRUE(OnPanel(ShopPanelType::Dialog, "the dialog"));
    Qel::ShopDialog* dialog = Shop()->Dialog();
    ASSERT_TRUE(dialog->IsButtonShown(Qel::ShopDialogBtnType::Yes));
    h.Answer(Kind::ShopBuy, R"({"playerinfo":{"lv":"3","gold":"97","freegold":"97",)"
                            R"("paygold":"0","silver":"0","maintutorial":"19",)"
                            R"("subtutorial":"111111111111111"}})");
    h.Answer(Kind::ShopData,
             ShopList({Item(6, 601, true)}, R"(,"shortening_end":")" + At(90) + R"(")"));
    dialog->SetSelectButtonType(Qel::ShopDialogBtnType::Yes);
    h.Step();
    ASSERT_TRUE(OnPanel(ShopPanelType::Dialog, "the answer"));
    ASSERT_EQ(dialog->GetShopDialogType(), Qel::ShopDialogType::Message);
    // The page took the new list, laid out while it stays hidden, and the list follows it.
    EXPECT_EQ(main->GetState(), ShopMain::State::Update);
    EXPECT_FALSE(main->Owner().ActiveSelf());
    EXPECT_EQ(main->GetShopDataNum(ShopMenuType::MiningEnd), 1);
    EXPECT_TRUE(Shown(main->SaleBadge(ShopMenuType::MiningEnd)));
    EXPECT_EQ(TimeText(ShopMenuType::MiningEnd), "01:30");
    EXPECT_EQ(List()->GetItemNum(), 1);
    // The message's OK leaves for the slots; the other slot's list is the scene's again.
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(h.StepUntil([&] { return OnSlots(); }, 120, "back on the slots"));
    ASSERT_TRUE(OpenList(1));
    EXPECT_EQ(List()->GetItemNum(), 2);
    EXPECT_EQ(main->GetShopDataNum(ShopMenuType::MiningEnd), 1);
}

}  // namespace
}  // namespace qeltest
