// The dig scene in process against the local game server: the home's footer leads in, the
// dig data follows the shop data, an ended slot is collected once and freed, a full box
// stops the collection, a slow or lost dig data answer keeps the page hidden until it is
// applied, and Back returns to the home's mine.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HomePanelFixture.h"
#include "dig/Dig.h"
#include "dig/DigDialog.h"
#include "dig/DigMain.h"
#include "dig/DigPanelManager.h"
#include "engine/ui/Panel.h"
#include "ui/MenuInfoManager.h"

namespace {

using Qel::Dig;
using Qel::DigMain;
using Qel::DigPanelManager;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr const char* kFooterDig = "OverUIRoot/Camera/MenuInfomation/Btn/Button/Dig";
constexpr const char* kSlots = "OverUIRoot/Camera/DigPanel/MainPanel/Scroll/Grid/";

class DigFlowTest : public apptest::HomePanelFixture {
protected:
    Dig* DigRoot() { return eng::Scenes::ActiveRoot<Dig>(); }
    DigMain* Slots() {
        return DigRoot() && DigRoot()->Page() ? DigRoot()->Page()->MainPage() : nullptr;
    }
    bool SlotsWaiting() {
        return DigRoot() && DigRoot()->GetState() == Dig::State::Waiting && Slots() &&
               Slots()->CheckPhase(DigMain::MainPhase::Wait) &&
               DigRoot()->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::Main;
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

}  // namespace
