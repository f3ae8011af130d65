// The home against the local game server with both timed dig items running and two dig
// slots rented (set on the account through the control endpoint): on the next home entry
// both item rows and the rental row show, the party walks the mine with its figures, and
// the drawn frame shows the rows and a dragon's fire in mid-attack.
#include <gtest/gtest.h>

#include <string>

#include "app/ClientFlowFixture.h"
#include "core/DateTime.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/MonsterUtility.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineMonsterList.h"
#include "title_home/home/RemainingTimeLimit.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/anim/SpriteAnimationClass.h"

namespace {

using Qel::MainMenu;
using Type = Qel::ItemDateManager::ItemDateType;

class HomeTimedRowsTest : public apptest::ClientFlowFixture {
protected:
    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    bool Waiting() { return Root() && Root()->GetState() == MainMenu::Status::Waiting; }
    int HomeDataRequests() {
        auto paths = server->Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), "home_data"));
    }
    // A UTC time in the protocol's binary form, minutes from the game's now (the server's
    // login time advanced by the device's clock).
    std::string InMinutes(int minutes) {
        Qel::BinaryDateTime t = Qel::GlobalVariable::Instance()->GetNowTime();
        t.ticks += minutes * 60'000LL * Qel::BinaryDateTime::kTicksPerMilli;
        t.kind = 1;
        return std::to_string(t.ToBinary());
    }
};

TEST_F(HomeTimedRowsTest, TimedItemsAndRentalsShowOnTheNextHomeEntryBesideTheWalkingParty) {
    (void)h.LoadScene(MainMenu::kSceneName);
    ASSERT_TRUE(Await([&] { return HomeDataRequests() >= 1; }, "registered"));
    const nlohmann::json home = {
        {"itemdates",
         {{"digimmediatecompletiondate", InMinutes(90)}, {"digrewardplusdate", InMinutes(25)}}},
        {"digexpandlist",
         {{{"itemid", "31"}, {"rentaltime", InMinutes(3 * 60)}},
          {{"itemid", "32"}, {"rentaltime", InMinutes(2 * 24 * 60)}}}}};
    server->Control("POST", "account",
                    {{"status", {{"maintutorial", "19"}}}, {"state", {{"home", home}}}});
    ASSERT_TRUE(Await([&] { return Waiting(); }, "home waiting"));
    // The next entry reads the rows from its own home data.
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    ASSERT_TRUE(Await([&] { return Waiting() && Root()->Mine()->IsMonsterLoadEnd(); },
                      "home waiting with its walkers"));

    Qel::ItemDateManager* dates = Root()->ItemDates();
    ASSERT_NE(dates, nullptr);
    h.Step();
    for (Type t : {Type::DigImmediateCompletion, Type::DigRewardPlus})
        EXPECT_TRUE(dates->Row(t)->GetMainObjectActive()) << static_cast<int>(t);
    // The fake device clock stands still, so the ends are whole minutes away.
    EXPECT_EQ(h.Text("OverUIRoot/Camera/ItemDate/0/ItemDate"), "01:30");
    EXPECT_EQ(h.Text("OverUIRoot/Camera/ItemDate/1/ItemDate"), "00:25");
    EXPECT_EQ(h.Position("OverUIRoot/Camera/ItemDate/1")->y -
                  h.Position("OverUIRoot/Camera/ItemDate/0")->y,
              -50.f);
    Qel::RemainingTimeLimit* rental = Root()->RentalTime();
    ASSERT_EQ(rental->Rows().size(), 1u);
    auto* limit = rental->Rows()[0]->Owner().Find("Limit")->GetComponent<eng::ui::Label>();
    EXPECT_EQ(limit->Text(), "あと 03:00:00") << "the earlier of the two rentals";
    Qel::GlobalVariable* global = Qel::GlobalVariable::Instance();
    EXPECT_TRUE(global->IsRentedItemId(31) && global->IsRentedItemId(32));

    // The rows' dark band is drawn over the mine.
    {
        qeltest::FrameCapture frame(h);
        ASSERT_TRUE(frame.Capture());
        frame.Save(root / "home_timed_rows.png");
        ASSERT_TRUE(frame.AtObject("OverUIRoot/Camera/ItemDate/0"));
        const eng::Vec2 rowPoint =
            h.ScreenPointOf(*dates->Row(Type::DigRewardPlus)->Main()) + eng::Vec2{150, -22};
        const eng::Color c = frame.At(rowPoint);
        EXPECT_LT(c.r + c.g + c.b, 1.2f) << "the row's band is dark";
    }

    // The party walks: the sample party's first monster is a dragon.
    Qel::MineMonsterList* list = Root()->Mine()->MonsterList();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->Walkers().empty());
    EXPECT_TRUE(list->Maou()->GetObject()->ActiveInHierarchy());
    EXPECT_TRUE(list->Musume()->GetObject()->ActiveInHierarchy());
    Qel::MineMonster* dragon = nullptr;
    for (const auto& w : list->Walkers())
        if (w->Flame()) dragon = w.get();
    ASSERT_NE(dragon, nullptr) << "no dragon in the sample party";
    // The info column and the banners lie over part of the mine: the Home button hides them,
    // and the rows with them.
    h.Find("OverUIRoot/Camera/MenuInfomation")
        ->GetComponent<Qel::MenuInfoManager>()
        ->SetSelectButton(Qel::MenuButtonType::Home);
    h.Step(1);
    ASSERT_TRUE(Root()->IsButtonDispOff());
    EXPECT_FALSE(dates->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(rental->gameObject()->ActiveInHierarchy());
    h.Step(11);
    ASSERT_TRUE(h.Tap("UI Root/Camera/MinePanel/Block/" + dragon->Object()->Name()));
    h.Step(6);
    EXPECT_FALSE(dragon->Flame()->IsSuspend());
    int shown = 0;
    for (const auto& eff : dragon->EffectObjects()) shown += eff->ActiveInHierarchy() ? 1 : 0;
    EXPECT_GT(shown, 0) << "the fire shows in mid-attack";
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    // The fire is drawn beside the dragon.
    ASSERT_TRUE(
        frame.AtObject("UI Root/Camera/MinePanel/Block/" + dragon->Object()->Name() + "/Eff0"));
}

}  // namespace
