// The dig scene in process against the local game server: the home's footer leads in, the
// dig data follows the shop data, an ended slot is collected once and freed, a full box
// stops the collection, a slow or lost dig data answer keeps the page hidden until it is
// applied, and Back returns to the home's mine. A free slot opens the hero-team selection,
// whose team changes each send the estimate of the team they make, and a box answer
// without data returns to the slots, and a start whose answer could not be read digs, once
// retried. The home's two dig lessons lead from its talk into the
// dig's guided steps, and both are played whole and back home.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HomePanelFixture.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "dig/Dig.h"
#include "dig/DigDialog.h"
#include "dig/DigMain.h"
#include "dig/DigMainData.h"
#include "dig/DigPanelManager.h"
#include "dig/DigSelectPage.h"
#include "dig/GachaAnimManager.h"
#include "engine/InputGate.h"
#include "engine/ui/Panel.h"
#include "gacha_shop/ShopPanelManager.h"
#include "gacha_shop/ShopDialog.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialProgressManager.h"

namespace {

using Qel::Dig;
using Qel::DigMain;
using Qel::DigPanelManager;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr const char* kFooterDig = "OverUIRoot/Camera/MenuInfomation/Btn/Button/Dig";
constexpr const char* kSlots = "OverUIRoot/Camera/DigPanel/MainPanel/Scroll/Grid/";
constexpr const char* kSelect = "OverUIRoot/Camera/DigPanel/SelectPanel/";
constexpr const char* kResultOk = "OverUIRoot/Camera/DigPanel/AnimationPanel/ItemBox/BtnOK";
using SelectPhase = Qel::DigSelect::DigSelectPhase;

class DigFlowTest : public apptest::HomePanelFixture {
protected:
    Dig* DigRoot() { return eng::Scenes::ActiveRoot<Dig>(); }
    DigMain* Slots() {
        return DigRoot() && DigRoot()->Page() ? DigRoot()->Page()->MainPage() : nullptr;
    }
    // The slots take taps: a dig just started holds them for its start clip.
    bool SlotsWaiting() {
        if (!(DigRoot() && DigRoot()->GetState() == Dig::State::Waiting && Slots() &&
              Slots()->CheckPhase(DigMain::MainPhase::Wait) &&
              DigRoot()->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::Main))
            return false;
        for (int i = 0; i < Slots()->SlotCount(); ++i)
            if (Slots()->Slot(i) && Slots()->Slot(i)->IsPlayingAnimation()) return false;
        return true;
    }
    // Slot 1 ended a minute ago, slot 2 free, as the account's state.
    nlohmann::json EndedSlot() {
        const int64_t now = server->Control("GET", "clock")["now_ticks"].get<int64_t>();
        nlohmann::json slots = nlohmann::json::array();
        slots.push_back({{"gridid", 1},
                         {"expandtype", 1},
                         {"rental_end", nullptr},
                         {"status", "digging"},
                         {"end", now - 60 * kTicksPerSecond},
                         {"heroes", {{{"boxseq", "1"}, {"heroid", 1}}}},
                         {"rank", "C"},
                         {"grade", 2},
                         {"skillkind", 0},
                         {"skillid", 0},
                         {"recipe", 0},
                         {"timeitem", 0},
                         {"shortening", nullptr},
                         {"rewardup", nullptr}});
        slots.push_back(
            {{"gridid", 2}, {"expandtype", 1}, {"rental_end", nullptr}, {"status", "free"}});
        return {{"dig", {{"slots", slots}, {"next_digseq", 3}}}};
    }
    // A collection's result waits on its OK; OK closes it.
    ::testing::AssertionResult CloseResult() {
        const auto waiting = [&] {
            const auto* anim =
                DigRoot() && DigRoot()->Page() ? DigRoot()->Page()->Animation() : nullptr;
            return anim && anim->Steps().GetState() == Qel::GachaAnimSteps::State::Wait;
        };
        if (auto r = Await(waiting, "the result waiting"); !r) return r;
        if (!h.IsActive(kResultOk)) return ::testing::AssertionFailure() << "OK hidden";
        return h.Tap(kResultOk);
    }
    ::testing::AssertionResult IntoDig() {
        // Past the dig's help panel, which a first visit opens over the slots.
        server->Control("POST", "account", {{"status", {{"subtutorial", std::string(15, '1')}}}});
        auto* global = Qel::GlobalVariable::Instance();
        auto info = *global->GetLoginUserInfo();
        info.subtutorial = std::string(15, '1');
        global->SetLoginUserInfo(info);
        server->Control("POST", "requests/clear");
        if (auto r = h.Tap(kFooterDig); !r) return r;
        return Await([&] { return SlotsWaiting(); }, "dig slots");
    }
    // The ended slot, and three heroes (box sequences 901 to 903) added to the new box.
    nlohmann::json HeroBox() {
        nlohmann::json state = EndedSlot();
        state["box"] = server->Control("GET", "account")["state"]["box"];
        for (int i = 1; i <= 3; ++i)
            state["box"].push_back({{"boxseq", std::to_string(900 + i)},
                                    {"boxkind", "1"},
                                    {"id", std::to_string(i)},
                                    {"lv", "1"},
                                    {"favoriteflg", "0"},
                                    {"partyflg", "0"},
                                    {"getdate", "0"}});
        return state;
    }
    Qel::DigSelectPage* Select() { return DigRoot()->Page()->SelectPage(); }
    // Slot 2's selection with the first box hero on the first card, up to the confirmation.
    ::testing::AssertionResult OneHeroToTheConfirmation() {
        for (auto step : std::initializer_list<std::function<::testing::AssertionResult()>>{
                 [&] { return h.Tap(std::string(kSlots) + "1/Right"); },
                 [&] { return InPhase(SelectPhase::Main); }, [&] { return OpenBox(0); },
                 [&] { return TapCell(0); }, [&] { return InPhase(SelectPhase::Main); },
                 [&] { return h.Tap(std::string(kSelect) + "MainPage/Btn"); },
                 [&] { return InPhase(SelectPhase::Check); }})
            if (auto r = step(); !r) return r;
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult InPhase(SelectPhase phase) {
        return Await([&] { return Select()->Flow().Phase() == phase; },
                     "selection phase " + std::to_string(static_cast<int>(phase)));
    }
    ::testing::AssertionResult TapCell(int cell) {
        return h.Tap(std::string(kSelect) + "BoxPage/ItemListPanel/Grid/00" + std::to_string(cell));
    }
    ::testing::AssertionResult OpenBox(int card) {
        if (auto r = h.Tap(std::string(kSelect) + "MainPage/Heros/" + std::to_string(card)); !r)
            return r;
        return InPhase(SelectPhase::Box);
    }
    // The box sequences of the last estimate's hero list.
    std::vector<std::string> LastEstimate() {
        const auto bodies = Bodies("gacha_estimate");
        if (bodies.empty()) return {"<none>"};
        const auto body = nlohmann::json::parse(bodies.back());
        std::vector<std::string> seqs;
        for (const auto& e : nlohmann::json::parse(body["herolist"].get<std::string>()))
            seqs.push_back(e["boxseq"]);
        EXPECT_EQ(body["gridid"], "2");
        return seqs;
    }
    std::vector<std::string> Cards() {
        std::vector<std::string> out;
        for (const auto* e : Select()->Flow().SelectList()) out.push_back(e ? e->GetBoxSeq() : "");
        return out;
    }
    // A player whose next lesson is main state `state` + 1, with two free slots, three
    // heroes (box sequences 901 to 903) and the dig's help panel seen, on the home.
    ::testing::AssertionResult ReachLesson(const std::string& state) {
        (void)h.LoadScene(Qel::MainMenu::kSceneName);
        if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
        nlohmann::json account = HeroBox();
        for (auto& slot : account["dig"]["slots"])
            slot = {{"gridid", slot["gridid"]},
                    {"expandtype", 1},
                    {"rental_end", nullptr},
                    {"status", "free"}};
        server->Control(
            "POST", "account",
            {{"status", {{"maintutorial", state}, {"subtutorial", std::string(15, '1')}}},
             {"state", account}});
        return ::testing::AssertionSuccess();
    }
    // The home's talk read through by taps until its lit footer button is waited for, which
    // is then pushed.
    ::testing::AssertionResult HomeLeadsIntoDig() {
        using Op = Qel::TutorialOperationType;
        const auto homeWaitsFor = [&](Op op) {
            auto* home = eng::Scenes::ActiveRoot<Qel::MainMenu>();
            const auto* ops = home ? home->TutorialOperations() : nullptr;
            return ops && !ops->empty() && ops->back().OperationType == op;
        };
        if (auto r = Await(
                [&] {
                    if (homeWaitsFor(Op::WaitingPushFooterMenuButton)) return true;
                    if (homeWaitsFor(Op::WaitingMaouMessageEnd))
                        (void)h.Tap("OverUIRoot/Camera/AdviceWindow");
                    return false;
                },
                "the footer lit", 1200);
            !r)
            return r;
        eng::Scenes::ActiveRoot<Qel::MainMenu>()->MenuInfo()->SetSelectButton(
            Qel::MenuButtonType::Dig);
        return Await([&] { return SlotsWaiting(); }, "dig slots");
    }
    // The dig's loaded lesson step as the table writes it; "" for none.
    std::string DigStep() {
        const auto* ops = DigRoot() ? DigRoot()->TutorialOperations() : nullptr;
        std::string out;
        for (size_t i = 0; ops && i < ops->size(); ++i) {
            const auto& op = (*ops)[i];
            out += (i ? "|" : "") + std::to_string(static_cast<int>(op.OperationType));
            for (int param : op.Params) out += "_" + std::to_string(param);
        }
        return out;
    }
    ::testing::AssertionResult AtDigStep(const std::string& step) {
        return Await([&] { return DigStep() == step; }, "lesson step " + step);
    }
    // A lesson's last step: the lit Home button reports it and leads to the home.
    ::testing::AssertionResult LitHomeLeadsHome() {
        if (auto r = h.Tap("OverUIRoot/Camera/MenuInfomation/Btn/Button/Home"); !r) return r;
        return Await(
            [&] {
                auto* home = eng::Scenes::ActiveRoot<Qel::MainMenu>();
                return home && home->GetState() == Qel::MainMenu::Status::Waiting;
            },
            "the home");
    }
    std::vector<std::string> DigPaths() {
        std::vector<std::string> out;
        for (const std::string& p : server->Paths())
            if (p == "shop_data" || p == "gacha_info" || p == "gacha_end") out.push_back(p);
        return out;
    }
};

TEST_F(DigFlowTest, TheHomesFooterLeadsInAndAnEndedSlotIsCollectedOnce) {
    ASSERT_TRUE(ReachHome([&] { return EndedSlot(); }));
    ASSERT_TRUE(IntoDig());
    EXPECT_EQ(DigPaths(), (std::vector<std::string>{"shop_data", "gacha_info"}));
    ASSERT_EQ(Slots()->SlotCount(), 2);
    EXPECT_EQ(Slots()->Slot(0)->GetColorType(), Qel::DigMainData::ColorType::End);

    ASSERT_TRUE(h.Tap(std::string(kSlots) + "0/Center/EndObject/FinishButton"));
    ASSERT_TRUE(CloseResult());
    ASSERT_TRUE(Await(
        [&] {
            return SlotsWaiting() &&
                   Slots()->Slot(0)->GetColorType() == Qel::DigMainData::ColorType::Free;
        },
        "slot freed"));
    EXPECT_EQ(DigPaths(), (std::vector<std::string>{"shop_data", "gacha_info", "gacha_end"}));
    EXPECT_EQ(Bodies("gacha_end"), (std::vector<std::string>{R"({"gridid":"1"})"}));
    const auto account = server->Control("GET", "account");
    EXPECT_EQ(account["state"]["dig"]["slots"][0]["status"], "free");
    // The header shows the balances the collection's answer carried.
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetLoginUserInfo()->gold.value_or(""),
              account["state"]["status"]["gold"].get<std::string>());

    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine"));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), Qel::DispMenuMode::Mine);
}

TEST_F(DigFlowTest, WithTheBoxFullCollectingAsksAboutTheBoxAndSendsNothing) {
    ASSERT_TRUE(ReachHome([&] {
        nlohmann::json state = EndedSlot();
        state["maxbox"] = "1";
        return state;
    }));
    // The home's player info says so only from its next answer: the dig reads the box at entry.
    ASSERT_TRUE(IntoDig());
    auto info = *Qel::GlobalVariable::Instance()->GetLoginUserInfo();
    ASSERT_EQ(info.boxfull.value_or(""), "1");
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "0/Center/EndObject/FinishButton"));
    ASSERT_TRUE(Await(
        [&] { return DigRoot()->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::Dialog; },
        "box dialog"));
    EXPECT_EQ(DigRoot()->Page()->Dialog()->Type(), DigPanelManager::DialogType::Box);
    EXPECT_EQ(Sent("gacha_end"), 0);
}

TEST_F(DigFlowTest, ASlowDigDataKeepsThePageHiddenAndTheFooterDeadUntilApplied) {
    ASSERT_TRUE(ReachHome([&] { return EndedSlot(); }));
    server->Control("POST", "faults", {{"path", "gacha_info"}, {"kind", "delay"}, {"seconds", 2}});
    server->Control("POST", "requests/clear");
    ASSERT_TRUE(h.Tap(kFooterDig));
    ASSERT_TRUE(Await([&] { return DigRoot() && DigRoot()->GetState() == Dig::State::MenuFadeIn; },
                      "asked"));
    for (int i = 0; i < 20; ++i) {
        h.Step();
        ASSERT_FALSE(Slots()->DigData().has_value()) << "answered before the delay";
        EXPECT_EQ(DigRoot()->Page()->Owner().GetComponent<eng::ui::Panel>()->Alpha(), 0.f);
        EXPECT_TRUE(DigRoot()->FooterHeld());
    }
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "dig slots"));
    EXPECT_EQ(DigRoot()->Page()->Owner().GetComponent<eng::ui::Panel>()->Alpha(), 1.f);
    EXPECT_FALSE(DigRoot()->FooterHeld());
}

TEST_F(DigFlowTest, ALostDigDataIsRetriedThroughTheSameCallback) {
    ASSERT_TRUE(ReachHome([&] { return EndedSlot(); }));
    server->Control("POST", "faults", {{"path", "gacha_info"}, {"kind", "drop"}});
    server->Control("POST", "requests/clear");
    ASSERT_TRUE(h.Tap(kFooterDig));
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "dig slots after Retry"));
    EXPECT_EQ(Sent("shop_data"), 1);
    EXPECT_EQ(Sent("gacha_info"), 2);
    EXPECT_EQ(Slots()->SlotCount(), 2);
}

TEST_F(DigFlowTest, EachTeamChangeSendsTheEstimateOfTheTeamItMakes) {
    ASSERT_TRUE(ReachHome([&] { return HeroBox(); }));
    ASSERT_TRUE(IntoDig());
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "1/Right"));
    ASSERT_TRUE(InPhase(SelectPhase::Main));
    EXPECT_EQ(Sent("box_data"), 1);
    // Cells: the heroes 901, 902, 903 first, then the monsters.
    using Seqs = std::vector<std::string>;
    const struct {
        int card, cell;
        Seqs estimate, cards;
    } steps[] = {
        {0, 0, {"901"}, {"901", "", "", ""}},
        {1, 1, {"901", "902"}, {"901", "902", "", ""}},
        {1, 1, {"901"}, {"901", "", "", ""}},  // the same hero again empties its card
        {2, 1, {"901", "902"}, {"901", "", "902", ""}},
        {3, 0, {"902", "901"}, {"", "", "902", "901"}},  // a hero from another card moves
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.card) + " " + std::to_string(s.cell));
        ASSERT_TRUE(OpenBox(s.card));
        const int sent = Sent("gacha_estimate");
        ASSERT_TRUE(TapCell(s.cell));
        ASSERT_TRUE(InPhase(SelectPhase::Main));
        EXPECT_EQ(Sent("gacha_estimate"), sent + 1);
        EXPECT_EQ(LastEstimate(), s.estimate);
        EXPECT_EQ(Cards(), s.cards);
    }
    EXPECT_NE(h.Text(std::string(kSelect) + "MainPage/Rank/Value").value_or(""), "");

    // Hero 902 locked on its sheet, then Back in the box: a new estimate without it.
    ASSERT_TRUE(OpenBox(0));
    Select()->SetFavoriteImage(1, "1");
    DigRoot()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(InPhase(SelectPhase::Main));
    EXPECT_EQ(LastEstimate(), Seqs{"901"});
    EXPECT_EQ(Cards(), (Seqs{"", "", "", "901"}));

    // Hero 901 locked, then one tap: the locked hero leaves and the tapped one comes in.
    ASSERT_TRUE(OpenBox(1));
    Select()->SetFavoriteImage(0, "1");
    ASSERT_TRUE(TapCell(2));
    ASSERT_TRUE(InPhase(SelectPhase::Main));
    EXPECT_EQ(LastEstimate(), Seqs{"903"});
    EXPECT_EQ(Cards(), (Seqs{"", "903", "", ""}));

    // Back on the main page: the slots again, with nothing started.
    DigRoot()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "dig slots"));
    EXPECT_EQ(Sent("gacha_start"), 0);
}

TEST_F(DigFlowTest, TheWholeRoadChoosesConfirmsStartsCountsDownAndCollects) {
    ASSERT_TRUE(ReachHome([&] { return HeroBox(); }));
    ASSERT_TRUE(IntoDig());
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "1/Right"));
    ASSERT_TRUE(InPhase(SelectPhase::Main));
    for (int card = 0; card < 2; ++card) {
        ASSERT_TRUE(OpenBox(card));
        ASSERT_TRUE(TapCell(card));
        ASSERT_TRUE(InPhase(SelectPhase::Main));
    }
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "MainPage/Btn"));
    ASSERT_TRUE(InPhase(SelectPhase::Check));
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "CheckPage/Check/BtnYes"));
    const auto slotIs = [&](Qel::DigMainData::ColorType type) {
        return SlotsWaiting() && Slots()->Slot(1)->GetColorType() == type;
    };
    ASSERT_TRUE(Await([&] { return slotIs(Qel::DigMainData::ColorType::Dig); }, "slot digging"));
    const auto bodies = Bodies("gacha_start");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(bodies[0]),
              (nlohmann::json{{"gridid", "2"},
                              {"herolist", R"([{"boxseq":"901"},{"boxseq":"902"}])"},
                              {"recipeID", 0}}));
    const auto stored = server->Control("GET", "account")["state"]["dig"]["slots"][1];
    EXPECT_EQ(stored["status"], "digging");
    EXPECT_EQ(Slots()->Slot(1)->HeroIds(), (std::vector<int>{1, 2}));

    // Ten minutes on both clocks: the dig has ended, and its collection frees the slot.
    server->Control("POST", "clock", {{"advance_seconds", 600}});
    h.Device().Advance(600'000);
    ASSERT_TRUE(Await([&] { return slotIs(Qel::DigMainData::ColorType::End); }, "slot ended"));
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "1/Center/EndObject/FinishButton"));
    ASSERT_TRUE(CloseResult());
    ASSERT_TRUE(Await([&] { return slotIs(Qel::DigMainData::ColorType::Free); }, "slot freed"));
    EXPECT_EQ(Bodies("gacha_end").back(), R"({"gridid":"2"})");
}

TEST_F(DigFlowTest, RunningItemsRideWithAStartedDigAndShowOnItsSlot) {
    const int64_t hour = 3600 * kTicksPerSecond;
    ASSERT_TRUE(ReachHome([&] {
        nlohmann::json state = HeroBox();
        const int64_t now = server->Control("GET", "clock")["now_ticks"].get<int64_t>();
        state["effects"] = {
            {"shortening", {{"effectnum", 30}, {"end", now + hour}, {"name", "時短ドリル"}}},
            {"rewardup", {{"effectnum", 1}, {"end", now + 2 * hour}, {"name", "報酬アップ"}}}};
        return state;
    }));
    ASSERT_TRUE(IntoDig());
    ASSERT_TRUE(OneHeroToTheConfirmation());
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "CheckPage/Check/BtnYes"));
    ASSERT_TRUE(Await(
        [&] {
            return SlotsWaiting() &&
                   Slots()->Slot(1)->GetColorType() == Qel::DigMainData::ColorType::Dig;
        },
        "slot digging"));
    const std::string items = std::string(kSlots) + "1/Center/DigObject/Items/";
    EXPECT_EQ(h.Text(items + "Shortening/Button/Value"), "70％");
    EXPECT_EQ(h.Text(items + "Rewardup/Button/Value"), "2倍");
    const auto stored = server->Control("GET", "account")["state"]["dig"]["slots"][1];
    EXPECT_EQ(stored["shortening"]["effectnum"], 30);
    // The items-in-use dialog names both, from the dig data's running items.
    ASSERT_TRUE(h.Tap(items + "Shortening/Button"));
    ASSERT_TRUE(Await([&] { return Slots()->CheckPhase(DigMain::MainPhase::Dialog); },
                      "the items in use"));
    const std::string rows = "OverUIRoot/Camera/DigPanel/MainPanel/ItemDialog/Dialog/Items/";
    EXPECT_EQ(h.Text(rows + "0/Name"), "時短ドリル");
    EXPECT_EQ(h.Text(rows + "1/Name"), "報酬アップ");
    EXPECT_TRUE(h.IsActive(rows + "1/Time"));
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/MainPanel/ItemDialog/Dialog/Button"));
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "back on the slots"));
}

TEST_F(DigFlowTest, FinishingAtOnceBuysTheCompletionTheServerPricesAndEndsTheSlot) {
    ASSERT_TRUE(ReachHome([&] {
        nlohmann::json state = EndedSlot();
        const int64_t now = server->Control("GET", "clock")["now_ticks"].get<int64_t>();
        // 1000 s left: the 1800 s row of the stone table, 2 gold.
        state["dig"]["slots"][0]["end"] = now + 1000 * kTicksPerSecond;
        return state;
    }));
    server->Control("POST", "account",
                    {{"status", {{"freegold", "500"}, {"paygold", "0"}, {"gold", "500"}}}});
    auto* global = Qel::GlobalVariable::Instance();
    auto info = *global->GetLoginUserInfo();
    info.freegold = info.gold = "500";
    info.paygold = "0";
    global->SetLoginUserInfo(info);
    ASSERT_TRUE(IntoDig());
    ASSERT_EQ(Slots()->Slot(0)->GetColorType(), Qel::DigMainData::ColorType::Dig);
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "0/Center/DigObject/Items/Shortening/Button"));
    Qel::ShopPanelManager* shop = DigRoot()->Page()->ShopPanel();
    ASSERT_NE(shop, nullptr);
    auto onPanel = [&](Qel::ShopPanelManager::PanelType panel) {
        return DigRoot()->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::ShopInit &&
               shop->GetPanel() == panel && shop->IsWaiting();
    };
    ASSERT_TRUE(Await([&] { return onPanel(Qel::ShopPanelManager::PanelType::ItemList); },
                      "the completion list"));
    h.Step(2);
    const std::string row = "OverUIRoot/Camera/DigPanel/ShopPanel/ItemList/ScrollView/Grid/0/";
    EXPECT_EQ(h.Text(row + "Right/Stone/Num"), "2");
    ASSERT_TRUE(h.Tap(row + "Button"));
    ASSERT_TRUE(Await([&] { return onPanel(Qel::ShopPanelManager::PanelType::Dialog); },
                      "the dialog"));
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/ShopPanel/Dialog/Btn/Yes"));
    ASSERT_TRUE(Await(
        [&] {
            return onPanel(Qel::ShopPanelManager::PanelType::Dialog) &&
                   shop->Dialog()->GetShopDialogType() == Qel::ShopDialogType::Message;
        },
        "the success message"));
    const auto account = server->Control("GET", "account");
    EXPECT_EQ(account["state"]["status"]["gold"], "498");
    EXPECT_EQ(account["state"]["dig"]["slots"][0]["timeitem"], 1);
    EXPECT_EQ(Slots()->Slot(0)->GetColorType(), Qel::DigMainData::ColorType::End);
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/ShopPanel/Dialog/Btn/OK"));
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "back on the slots"));
}

TEST_F(DigFlowTest, TouchesStopWhileASlowStartIsOutAndItIsSentOnce) {
    ASSERT_TRUE(ReachHome([&] { return HeroBox(); }));
    ASSERT_TRUE(IntoDig());
    ASSERT_TRUE(OneHeroToTheConfirmation());
    server->Control("POST", "faults", {{"path", "gacha_start"}, {"kind", "delay"}, {"seconds", 2}});
    const std::string yes = std::string(kSelect) + "CheckPage/Check/BtnYes";
    ASSERT_TRUE(h.Tap(yes));
    ASSERT_TRUE(InPhase(SelectPhase::CheckSendLoading));
    for (int i = 0; i < 10; ++i) {
        h.Step();
        EXPECT_FALSE(eng::InputGate::IsOpen(eng::InputGate::kEvents)) << i;
    }
    (void)h.Tap(yes);
    const auto slotDigs = [&] {
        return SlotsWaiting() &&
               Slots()->Slot(1)->GetColorType() == Qel::DigMainData::ColorType::Dig;
    };
    ASSERT_TRUE(Await(slotDigs, "slot digging"));
    EXPECT_EQ(Sent("gacha_start"), 1);
    EXPECT_TRUE(eng::InputGate::IsOpen(eng::InputGate::kEvents));
}

// The start's answer spoilt (another cipher key), the dig started all the same: Retry sends
// the same body and the slot digs, the dig it started, with nothing started twice.
TEST_F(DigFlowTest, AnUnreadableStartRetriedDigsTheDigItStarted) {
    ASSERT_TRUE(ReachHome([&] { return HeroBox(); }));
    ASSERT_TRUE(IntoDig());
    ASSERT_TRUE(OneHeroToTheConfirmation());
    server->Control("POST", "faults", {{"path", "gacha_start"}, {"kind", "wrong_key"}});
    const int next = server->Control("GET", "account")["state"]["dig"]["next_digseq"];
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "CheckPage/Check/BtnYes"));
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Await(
        [&] {
            return SlotsWaiting() &&
                   Slots()->Slot(1)->GetColorType() == Qel::DigMainData::ColorType::Dig;
        },
        "slot digging after Retry"));
    EXPECT_TRUE(Await([&] { return !DialogShown(); }, "the error dialog gone, none after it"));
    const auto bodies = Bodies("gacha_start");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], bodies[1]);
    const auto dig = server->Control("GET", "account")["state"]["dig"];
    EXPECT_EQ(dig["next_digseq"], next + 1) << "one dig started";
    EXPECT_EQ(dig["slots"][1]["digseq"], next);
    EXPECT_EQ(Slots()->Slot(1)->HeroIds(), (std::vector<int>{1}));
}

TEST_F(DigFlowTest, ABoxAnswerWithoutDataShowsTheErrorAndReturnsToTheSlots) {
    ASSERT_TRUE(ReachHome([&] { return HeroBox(); }));
    ASSERT_TRUE(IntoDig());
    server->Control("POST", "faults", {{"path", "box_data"}, {"kind", "no_data"}});
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "1/Right"));
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "dig slots after the error"));
    EXPECT_EQ(Select()->EntryCount(), 0);
    EXPECT_NE(Select()->Flow().Phase(), SelectPhase::Main);
}

// The recipe dig lesson whole: the home's talk hands over to the dig's guided slot, three
// cards are lit and a team of three asked for, Start digs, and the lit Home button reports
// the lesson and leads home.
TEST_F(DigFlowTest, TheRecipeDigLessonAsksForThreeHeroesDigsAndGoesHome) {
    ASSERT_TRUE(ReachLesson("16"));
    ASSERT_TRUE(HomeLeadsIntoDig());
    ASSERT_TRUE(AtDigStep("110"));
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "0/Right"));
    ASSERT_TRUE(InPhase(SelectPhase::Main));
    ASSERT_TRUE(AtDigStep("112|122_1_2_3_4_5_19_20_21"));
    for (int card = 0; card < 3; ++card) {
        ASSERT_TRUE(OpenBox(card));
        ASSERT_TRUE(TapCell(card));
        ASSERT_TRUE(InPhase(SelectPhase::Main));
        if (card == 1) {
            // Two heroes are not the three the lesson asks for.
            ASSERT_TRUE(AtDigStep("113|114"));
            ASSERT_TRUE(h.Tap(std::string(kSelect) + "MainPage/Btn"));
            h.Step(10);
            EXPECT_EQ(Select()->Flow().Phase(), SelectPhase::Main);
        }
    }
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "MainPage/Btn"));
    ASSERT_TRUE(InPhase(SelectPhase::Check));
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "CheckPage/Check/BtnYes"));
    ASSERT_TRUE(AtDigStep("130_3|131_3|132_3"));
    EXPECT_EQ(nlohmann::json::parse(Bodies("gacha_start").back())["herolist"],
              R"([{"boxseq":"901"},{"boxseq":"902"},{"boxseq":"903"}])");
    EXPECT_EQ(Sent("tutorial_update"), 0);
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "back on the slots"));
    ASSERT_TRUE(LitHomeLeadsHome());
    EXPECT_EQ(server->Control("GET", "account")["state"]["status"]["maintutorial"], "17");
}

// The first dig lesson whole: from the home's talk into the dig, the guided slot, card and
// hero, Start, the finish-at-once button, the lesson's free completion (the only row left
// lit), the collection, and the lit Home button that reports the lesson and leads home.
TEST_F(DigFlowTest, TheFirstDigLessonPlaysWholeFromTheHomeThroughTheFreeCompletionAndBack) {
    ASSERT_TRUE(ReachLesson("8"));
    ASSERT_TRUE(HomeLeadsIntoDig());
    ASSERT_TRUE(AtDigStep("110"));
    ASSERT_TRUE(h.Tap(std::string(kSlots) + "0/Right"));
    ASSERT_TRUE(InPhase(SelectPhase::Main));
    ASSERT_TRUE(AtDigStep("112|122_1_2_19"));
    ASSERT_TRUE(OpenBox(0));
    ASSERT_TRUE(AtDigStep("110"));
    ASSERT_TRUE(TapCell(0));
    ASSERT_TRUE(InPhase(SelectPhase::Main));
    ASSERT_TRUE(AtDigStep("113|114"));
    // Saved at the step before Start: a return resumes there.
    EXPECT_EQ(
        Qel::LocalStorage::GetPlayerPrefsInt(Qel::LocalStorageKeys::GetMineTutorialProgressKey()),
        9013);
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "MainPage/Btn"));
    ASSERT_TRUE(InPhase(SelectPhase::Check));
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "CheckPage/Check/BtnYes"));
    ASSERT_TRUE(AtDigStep("116|117_1"));
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "back on the slots"));
    ASSERT_EQ(Slots()->Slot(0)->GetColorType(), Qel::DigMainData::ColorType::Dig);

    ASSERT_TRUE(h.Tap(std::string(kSlots) + "0/Center/DigObject/Items/Shortening/Button"));
    ASSERT_TRUE(AtDigStep("126|120"));
    Qel::ShopPanelManager* shop = DigRoot()->Page()->ShopPanel();
    ASSERT_TRUE(Await([&] { return shop->IsWaiting(); }, "the completion list"));
    h.Step(2);
    const std::string rows = "OverUIRoot/Camera/DigPanel/ShopPanel/ItemList/ScrollView/Grid/";
    EXPECT_TRUE(h.IsActive(rows + "0/DarkMask")) << "the priced row is not the lesson's";
    EXPECT_FALSE(h.IsActive(rows + "1/DarkMask"));
    EXPECT_EQ(h.Text(rows + "1/Right/Stone/Num"), "0");
    const auto stones = [&] {
        const auto st = server->Control("GET", "account")["state"]["status"];
        return std::make_pair(st["gold"].get<std::string>(), st["silver"].get<std::string>());
    };
    const auto before = stones();
    ASSERT_TRUE(h.Tap(rows + "1/Button"));
    ASSERT_TRUE(Await(
        [&] {
            return shop->GetPanel() == Qel::ShopPanelManager::PanelType::Dialog &&
                   shop->IsWaiting();
        },
        "the dialog"));
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/ShopPanel/Dialog/Btn/Yes"));
    ASSERT_TRUE(Await(
        [&] {
            // Taps wait for the shop's refreshed data, as the request in flight holds input.
            return shop->IsWaiting() &&
                   shop->Dialog()->GetShopDialogType() == Qel::ShopDialogType::Message;
        },
        "the success message"));
    const auto bought = nlohmann::json::parse(Bodies("shop_buy").back());
    EXPECT_EQ(bought["itemid"], "7");
    EXPECT_EQ(bought["gridid"], "1");
    EXPECT_EQ(stones(), before) << "the lesson's completion is free";
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/ShopPanel/Dialog/Btn/OK"));
    ASSERT_TRUE(Await([&] { return SlotsWaiting(); }, "back on the slots"));
    EXPECT_EQ(Slots()->Slot(0)->GetColorType(), Qel::DigMainData::ColorType::End);

    ASSERT_TRUE(h.Tap(std::string(kSlots) + "0/Center/EndObject/FinishButton"));
    ASSERT_TRUE(CloseResult());
    ASSERT_TRUE(AtDigStep("130_3|131_3|132_3"));
    EXPECT_EQ(Sent("tutorial_update"), 0);
    ASSERT_TRUE(LitHomeLeadsHome());
    EXPECT_EQ(Sent("tutorial_update"), 1);
    EXPECT_EQ(server->Control("GET", "account")["state"]["status"]["maintutorial"], "9");
}

}  // namespace
