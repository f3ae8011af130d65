// The party choice: its labels, the stage's heroes with the boss marked, the party cards and
// their power and stars, the item list's order and rows, the centred card that "Go" takes,
// the pick checks with the purchase dialog and the "8006" message, and the tutorial's
// inert item button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/HeroEventTables.h"
#include "domain/MonsterUtility.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvManager.h"
#include "platform/Base64.h"
#include "platform/Bytes.h"
#include "stage_select/PartyHeroItem.h"
#include "stage_select/PartyItem.h"
#include "stage_select/PartyManager.h"
#include "stage_select/StageItemListInfo.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/StageTableFixture.h"
#include "stage_select/WorldMapItem.h"
#include "ui/Color32.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PickBuyDialogHook.h"
#include "ui/SharedUiFixture.h"
#include "ui/TutorialManager.h"

namespace qeltest {
namespace {

using domaintest::Cells;
using domaintest::Csv;
using Qel::PartyItem;
using Qel::PartyManager;
using PartyState = PartyManager::State;
using Qel::Data::Master::Csv::MasterCsvManager;

// id, rarity, attribute as stored (1 to 3), attack.
Cells MonsterRow(int id, int rarity, int attribute, int attack) {
    // Each pair is a column index and the text of that cell. The arguments land in columns 5, 8
    // and 9, and the card test reads them back as stars, attribute sprite and power.
    return {{0, std::to_string(id)},
            {1, "Nijiri"},
            {2, "Normal"},
            {3, "m" + std::to_string(id)},
            {4, "1"},
            {5, std::to_string(rarity)},
            {6, "0"},
            {7, "0"},
            {8, std::to_string(attribute)},
            {9, std::to_string(attack)},
            {21, "1"},
            {22, "1"}};
}

// Names travel as Base64 in the answers, while the labels are expected to show them decoded.
std::string B64(const std::string& text) {
    return platform::Base64::Encode(platform::AsBytes(text));
}

// Ids and levels are text so that a test can pass something that is not a number, such as "x".
// Every member gets plus "0", so a card's power depends on id and level alone.
Qel::API::Response::Box::PartyListClass Party(
    int no, const std::string& name, std::vector<std::pair<const char*, const char*>> ids) {
    Qel::API::Response::Box::PartyListClass p;
    p.partyno = std::to_string(no);
    p.partyname = B64(name);
    p.monsterlist.emplace();
    for (auto [id, lv] : ids) {
        Qel::API::ResponseParam::MonsterListClass m;
        m.monsterid = id;
        m.monsterlv = lv;
        m.plus = "0";
        p.monsterlist->push_back(m);
    }
    return p;
}

// Stands in for the purchase dialog. The panel creates it through the installed hook and the tests
// never hold it, so it reports and takes orders through two pointers into the fixture, which must
// outlive it.
struct FakePickBuy : Qel::PickBuyDialogHandle {
    explicit FakePickBuy(int* starts, bool* ended) : starts_(starts), ended_(ended) {}
    void Initialize() override {}
    void SetPuzzleMode() override {}
    void SetDownloadCallback(std::function<void()>) override {}
    void DownloadStart(Qel::MenuInfoManager*) override { ++*starts_; }
    void DispOff() override {}
    // The purchase lasts until a test sets the flag, which lets a test hold the panel in its
    // waiting state for as many frames as it likes.
    bool IsEnd() const override { return *ended_; }
    int* starts_;
    bool* ended_;
};

// Type 1 adds the value as it stands. Type 2 takes value / 10000 of the base and rounds up: 1234 *
// 1500 / 10000 is 185.1 and gives 186, and even 1 * 1 / 10000 gives 1. The other types listed add
// nothing, whatever the value.
TEST(PartyCardBonus, AttackEffectsOnlyAndTheRateInHundredthsOfAPercent) {
    const struct {
        int type, value, base, bonus;
    } cases[] = {
        {0, 500, 1234, 0},    {3, 500, 1234, 0},      {4, 1500, 1234, 0}, {1, 500, 1234, 500},
        {2, 1500, 1234, 186}, {2, 10000, 1234, 1234}, {2, 1, 1, 1},       {2, 0, 1234, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartyItem::GetAddAttackBonus(c.type, c.value, c.base), c.bonus)
            << "type " << c.type << " value " << c.value;
}

// This is not padding to a fixed width: "  9" has three characters and "10" has two. A general
// width format would break one of the two.
TEST(PartyHeroLevel, SingleDigitsTakeTwoLeadingSpaces) {
    EXPECT_EQ(Qel::PartyHeroItem::LevelText(1), "  1");
    EXPECT_EQ(Qel::PartyHeroItem::LevelText(9), "  9");
    EXPECT_EQ(Qel::PartyHeroItem::LevelText(10), "10");
}

class PartyChoiceTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::RegisterStageSelectComponents();
        // Both singletons live on between tests, so they are dropped first and filled anew;
        // otherwise tables loaded by an earlier test could decide the results here.
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        auto& m = MasterCsvManager::Instance();
        ASSERT_TRUE(m.LoadMasterCsvPuzzleStage(std::string(kStageHeader) + "\n" + kStageRow));
        // Monsters 1, 2 and 3 have rarity 1, 3 and 5, attribute 1, 2 and 3, and attack 100, 230
        // and 70. The expected stars and sprites of the card test follow from these rows.
        ASSERT_TRUE(m.LoadMasterCsvMonster(Csv(
            27, {MonsterRow(1, 1, 1, 100), MonsterRow(2, 3, 2, 230), MonsterRow(3, 5, 3, 70)})));
        global = eng::GameObject::Create("Global")->AddComponent<Qel::GlobalVariable>();
        // The hook captures this fixture, and each dialog it makes writes to the fixture's counter
        // and reads its flag.
        Qel::InstallPickBuyDialog([this](eng::GameObject*) {
            return std::make_unique<FakePickBuy>(&buyStarts, &buyEnded);
        });
        header = eng::GameObject::Create("Header", root)->AddComponent<Qel::MenuInfoManager>();
        box = Place("Prefab/UI/DialogBox")->GetComponent<Qel::DialogBoxManager>();
        box->Initialize();
        eng::GameObject* host = Place("Prefab/UI/WorldMap/PartyPanel");
        host->SetActive(true);
        panel = host->AddComponent<PartyManager>();
        panel->Initalize(header, box);
        tile = eng::GameObject::Create("Land", root)->AddComponent<Qel::WorldMapItem>();
        tile->SetLandID(1);
    }
    void TearDown() override {
        // The hook has to go before the fixture does, because its lambda holds a pointer to it.
        Qel::InstallPickBuyDialog(nullptr);
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
        SharedUiTest::TearDown();
    }
    // Writes the same numbers to the global user info and to the header. The two are separate
    // copies, and the purchase test relies on setting one without the other.
    void Picks(int axe, int plus, int max) {
        Qel::API::ResponseParam::LoginUserInfo info;
        info.axe = std::to_string(axe);
        info.axe_plus = std::to_string(plus);
        info.maxaxe = std::to_string(max);
        global->SetLoginUserInfo(info);
        header->InitPlayerInfo(info);
    }
    // The stored index counts from 0, while party numbers and names count from 1, so index 1 is
    // party "P2". The cost is text, as in the server's answer.
    void Open(int storedIndex = 1, int parties = 3, const char* cost = "3") {
        // The index must be stored before the panel gets its data, because that is when the panel
        // chooses its first card.
        global->SetPartyIndex(storedIndex);
        parties_.num = std::to_string(parties);
        parties_.partylist.emplace();
        // All parties have the same five members and differ in number and name. Slot 2 has a level
        // that is not a number, slot 3 an id that is not one, and monster 1 appears twice at
        // different levels.
        for (int i = 0; i < parties; ++i)
            parties_.partylist->push_back(
                Party(i + 1, "P" + std::to_string(i + 1),
                      {{"1", "1"}, {"2", "3"}, {"3", "x"}, {"x", "2"}, {"1", "5"}}));
        dungeon.dungeonid = "1";
        dungeon.dungeonname = B64("Cave");
        stage.stageid = "1";
        stage.stagename = B64("S1");
        stage.hiscore = "4321";
        stage.cost = cost;
        stage.herolist.emplace();
        // The three heroes give one case each for the icon's tint: met and status 1, met with
        // status 0, and not met although its status is 1.
        for (auto [id, status, discovery] :
             std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {2, 0, 1}, {19, 1, 0}}) {
            Qel::API::Response::Dungeon::StageHeroInfo hero;
            hero.heroid = std::to_string(id);
            hero.status = std::to_string(status);
            hero.discovery = std::to_string(discovery);
            stage.herolist->push_back(hero);
        }
        stage.itemlist.emplace();
        // The items are out of order on purpose, and ids 7 and 3 each appear twice with the larger
        // count first, so that the sort by id and then by count both show.
        for (auto [id, num] : std::vector<std::pair<int, int>>{
                 {7, 2}, {3, 5}, {7, 1}, {1, 1}, {9, 9}, {3, 1}, {2, 4}}) {
            Qel::StageItemInfo item;
            item.itemkind = "5";
            item.itemid = std::to_string(id);
            item.itemnum = std::to_string(num);
            stage.itemlist->push_back(item);
        }
        panel->SetDisp(true);
        // The panel is handed the addresses of the dungeon and the stage, which is why they are
        // members of the fixture and not locals of this method.
        panel->SetServerData(parties_, tile, &dungeon, &stage);
        panel->StartMoveAnimation();
        // Ten frames carry the panel through its opening animation; the first test checks that it
        // is in Wait after them.
        h.Step(10);
    }
    // The path is relative to the panel's own object, unlike the paths given to h.Tap, which start
    // at "UI Root".
    std::string LabelText(const char* path) {
        return panel->Owner().Find(path)->GetComponent<eng::ui::Label>()->Text();
    }

    Qel::GlobalVariable* global = nullptr;
    Qel::MenuInfoManager* header = nullptr;
    Qel::DialogBoxManager* box = nullptr;
    PartyManager* panel = nullptr;
    Qel::WorldMapItem* tile = nullptr;
    // The answer data and the purchase flags live as long as the fixture, since the panel and the
    // fake dialog refer to them after Open and SetUp have returned.
    Qel::API::Response::Box::PartyListApiResponse parties_;
    Qel::ServerDungeonItem dungeon;
    Qel::ServerStageItem stage;
    int buyStarts = 0;
    bool buyEnded = false;
};

TEST_F(PartyChoiceTest, FillsLabelsHeroesCardsAndItems) {
    Open();
    EXPECT_EQ(panel->GetState(), PartyState::Wait);
    EXPECT_EQ(LabelText("Party/DungeonLabel"), "Cave S1");
    EXPECT_EQ(panel->GetDungeonNameLabel(), "Cave S1");
    EXPECT_EQ(LabelText("Party/HiScore"), "4321");

    // Heroes centred 100 apart, tinted by met and status; the boss (19) marked.
    ASSERT_EQ(panel->Heroes().size(), 3u);
    // Three heroes 100 apart around 0 stand at -100, 0 and 100. A met hero is white with status 1
    // and grey with status 0; hero 19 is black because it is not met, and its status of 1 does not
    // change that.
    const struct {
        const char* name;
        float x;
        Qel::Color32 tint;
        bool boss;
    } heroes[] = {{"hero00", -100.f, {255, 255, 255, 255}, false},
                  {"hero01", 0.f, {90, 90, 90, 255}, false},
                  {"hero02", 100.f, {0, 0, 0, 255}, true}};
    for (size_t i = 0; i < 3; ++i) {
        Qel::PartyHeroItem* hero = panel->Heroes()[i].Get();
        EXPECT_EQ(hero->Owner().Name(), heroes[i].name);
        EXPECT_FLOAT_EQ(hero->Owner().LocalPosition().x, heroes[i].x);
        EXPECT_EQ(Qel::Color32::From(hero->_iconTexture->GetColor()), heroes[i].tint) << i;
        EXPECT_EQ(hero->_bossObject->ActiveSelf(), heroes[i].boss) << i;
    }

    // Cards a cell apart; the stored index (1) chosen, its page button lit.
    ASSERT_EQ(panel->Parties().size(), 3u);
    EXPECT_EQ(panel->Parties()[2]->Owner().Name(), "item02");
    EXPECT_EQ(panel->PartyIndex(), 1);
    EXPECT_EQ(panel->GetSelectPartyItem(), panel->Parties()[1].Get());
    EXPECT_EQ(LabelText("Party/PartyInfo/MemberLabel"), "P2");
    // The loop runs over the panel's page buttons and not over the three cards, so buttons without
    // a card must be dim as well. Lit is alpha 255, dim is 76.
    for (int i = 0; i < PartyManager::PartyItemNum; ++i)
        EXPECT_EQ(Qel::Color32::From(panel->PageButton(i)
                                         ->Owner()
                                         .Find("Window")
                                         ->GetComponent<eng::ui::Sprite>()
                                         ->GetColor())
                      .a,
                  i == 1 ? 255 : 76)
            << i;

    // By id, equal ids by count, five to a row 136 apart.
    ASSERT_EQ(panel->Items().size(), 7u);
    // The input 7, 3, 7, 1, 9, 3, 2 comes out as 1, 2, 3, 3, 7, 7, 9, and the names number the
    // sorted order. The counts checked next prove the tie rule: for id 3, one piece comes before
    // five.
    const std::pair<int, const char*> order[] = {{1, "000"}, {2, "001"}, {3, "002"}, {3, "003"},
                                                 {7, "004"}, {7, "005"}, {9, "006"}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(panel->Items()[i]->ItemId, order[i].first);
        EXPECT_EQ(panel->Items()[i]->Owner().Name(), order[i].second);
    }
    EXPECT_EQ(panel->Items()[2]->_numLabel->Text(), "×1");
    EXPECT_EQ(panel->Items()[3]->_numLabel->Text(), "×5");
    // Index 5 starts the second row: column 0 is at x -272 and y is 380 - 136 = 244. Index 4
    // closes the first row at -272 + 4 * 136 = 272.
    const eng::Vec3 sixth = panel->Items()[5]->Owner().LocalPosition();
    EXPECT_FLOAT_EQ(sixth.x, -272.f);
    EXPECT_FLOAT_EQ(sixth.y, 380.f - 136.f);
    EXPECT_FLOAT_EQ(panel->Items()[4]->Owner().LocalPosition().x, 272.f);
}

TEST_F(PartyChoiceTest, ACardsPowerIsTheSumOfItsAttacksWithStarsAndAttributes) {
    Open();
    const PartyItem* card = panel->Parties()[0].Get();
    using Qel::Domain::Monster::MonsterUtility;
    // Slots: (1, Lv1), (2, Lv3), (3, level not a number: 0), (id not a number: 0), (1, Lv5).
    const float power =
        static_cast<float>(MonsterUtility::GetAttack(1, 0, 0) + MonsterUtility::GetAttack(2, 2, 0) +
                           MonsterUtility::GetAttack(3, -1, 0) +
                           MonsterUtility::GetAttack(0, 1, 0) + MonsterUtility::GetAttack(1, 4, 0));
    // GetAttack takes the level less one, so Lv.3 is passed as 2 and an unreadable level, taken as
    // 0, as -1. Comparing with GetAttack itself checks the adding up of the slots and not the
    // attack formula.
    EXPECT_FLOAT_EQ(card->GetPartyPower(), power);
    EXPECT_EQ(card->MonsterId(3), 0);
    EXPECT_EQ(card->LevelLabel(2)->Text(), "Lv.0");
    EXPECT_EQ(card->LevelLabel(1)->Text(), "Lv.3");
    // Rarity 1 shows star 3 alone; 3 shows 2 to 4; 5 all; an unknown monster none.
    auto shown = [&](int slot) {
        // Collects the numbers of the visible stars, counted from 1. They light outwards from the
        // middle star, so a low rarity stays centred.
        std::vector<int> stars;
        for (int s = 1; s <= PartyItem::kStars; ++s)
            if (card->Star(slot, s)->Owner().ActiveSelf()) stars.push_back(s);
        return stars;
    };
    EXPECT_EQ(shown(0), (std::vector<int>{3}));
    EXPECT_EQ(shown(1), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(shown(2), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shown(3), (std::vector<int>{}));
    EXPECT_FLOAT_EQ(card->Star(1, 2)->Owner().LocalPosition().x, -20.f);
    // The sprite number is not the stored attribute: 1 shows "attribute_02" and 2 shows
    // "attribute_01", while 3 keeps its number.
    EXPECT_EQ(card->Attribute(0)->SpriteName(), "attribute_02");
    EXPECT_EQ(card->Attribute(1)->SpriteName(), "attribute_01");
    EXPECT_EQ(card->Attribute(2)->SpriteName(), "attribute_03");
    EXPECT_EQ(card->Attribute(3)->SpriteName(), "");
}

TEST_F(PartyChoiceTest, GoTakesTheStoredCardUntilAnotherIsCentred) {
    // Five picks against a cost of 3, so the pick check cannot be what stops "Go" in this test.
    Picks(5, 0, 10);
    Open(2);
    EXPECT_TRUE(panel->OnButtonGoPuzzle());
    EXPECT_EQ(panel->GetState(), PartyState::ExitAnim);
    EXPECT_EQ(global->GetPartyIndex(), 2);

    // The first "Go" left the panel in its exit animation. The reset brings it back to a state in
    // which a new card and a second "Go" are accepted.
    panel->ResetState();
    panel->Centre()->CenterOnItem(0);
    // Centring is a movement, so the chosen index and the name label are checked after it has had
    // twenty frames to settle.
    h.Step(20);
    EXPECT_EQ(panel->PartyIndex(), 0);
    EXPECT_EQ(LabelText("Party/PartyInfo/MemberLabel"), "P1");
    EXPECT_TRUE(panel->OnButtonGoPuzzle());
    EXPECT_EQ(global->GetPartyIndex(), 0);
    h.Step(10);
    EXPECT_TRUE(panel->IsEnd());
    EXPECT_EQ(panel->GetSelectPartyItem(), panel->Parties()[0].Get());
}

#ifdef QEL_DEBUG_TOOLS
TEST_F(PartyChoiceTest, TheDebugStageClearButtonActsAsGo) {
    Picks(5, 0, 10);
    Open(2);
    // The button is tapped like a player would, so the panel must have finished opening first. Two
    // frames after the tap the result has to match a direct call of OnButtonGoPuzzle.
    QEL_STEP_UNTIL(h, panel->GetState() == PartyState::Wait, 30);
    ASSERT_NE(panel->DebugStageClearButton(), nullptr);
    h.Tap("UI Root/PartyPanel/Party/DebugStageClearButton");
    h.Step(2);
    EXPECT_EQ(panel->GetState(), PartyState::ExitAnim);
    EXPECT_EQ(global->GetPartyIndex(), 2);
}
#endif

TEST_F(PartyChoiceTest, APageButtonCentresItsCard) {
    Open(0);
    // Page buttons are named from 0, so "2" is the third card, the last of the three opened here.
    ASSERT_TRUE(h.Tap("UI Root/PartyPanel/Party/ScrollIndex/2"));
    h.Step(20);
    EXPECT_EQ(panel->PartyIndex(), 2);
}

// The cost is 3 throughout. Too few picks lead to one of two ends: the purchase dialog while the
// maximum leaves room for more, or the message when the maximum itself is below the cost, as with
// 2 picks of at most 2.
TEST_F(PartyChoiceTest, ThePickChecks) {
    const struct {
        int axe, plus, max;
        PartyState after;
        int buys;
        bool message;
    } cases[] = {
        {2, 1, 10, PartyState::ExitAnim, 0, false},   // picks plus bonus exactly the cost
        {5, 0, 3, PartyState::ExitAnim, 0, false},    // more than the cost, at the maximum
        {1, 1, 10, PartyState::PickError, 1, false},  // one short, below the maximum
        {2, 0, 2, PartyState::Error, 0, true},        // one short, at the maximum
        {4, 0, 2, PartyState::ExitAnim, 0, false},
    };
    Open(1, 3, "3");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.axe) + "+" + std::to_string(c.plus) + " max " +
                     std::to_string(c.max));
        buyStarts = 0;
        Picks(c.axe, c.plus, c.max);
        // The panel is opened once for all cases, so each one must first leave the exit or error
        // state of the case before it. The purchase counter is cleared for the same reason.
        panel->ResetState();
        EXPECT_EQ(panel->OnButtonGoPuzzle(), c.after == PartyState::ExitAnim);
        EXPECT_EQ(panel->GetState(), c.after);
        EXPECT_EQ(buyStarts, c.buys);
        EXPECT_EQ(box->IsShowing(), c.message);
        // The message box has to be closed before the next case, which expects none to be showing.
        // The panel returns to Wait by itself once the box is gone.
        if (c.message) {
            h.Step(10);
            h.PressBack();
            QEL_STEP_UNTIL(h, panel->GetState() == PartyState::Wait, 30);
        }
    }
}

TEST_F(PartyChoiceTest, TheChoiceWaitsForThePurchaseAndRefreshesTheHeader) {
    Open(1, 3, "3");
    Picks(1, 0, 10);
    // The new count goes to the global info alone, as if the purchase had been made, while the
    // header still holds 1 pick. "Go" is refused next although the global info says 9, so the
    // check reads the header's count.
    global->SetLoginUserInfo([] {
        Qel::API::ResponseParam::LoginUserInfo bought;
        bought.axe = "9";
        bought.maxaxe = "10";
        return bought;
    }());
    EXPECT_FALSE(panel->OnButtonGoPuzzle());
    // Five frames without the end flag show that the panel does not leave the purchase by itself.
    // One frame after the flag is set it is back in Wait, with the header refilled from the global
    // info.
    h.Step(5);
    EXPECT_EQ(panel->GetState(), PartyState::PickError);
    buyEnded = true;
    h.Step();
    EXPECT_EQ(panel->GetState(), PartyState::Wait);
    EXPECT_EQ(header->GetPickNum(), 9u);
    EXPECT_TRUE(panel->OnButtonGoPuzzle());
}

TEST_F(PartyChoiceTest, TheItemListFadesInAndBack) {
    Open();
    ASSERT_TRUE(h.Tap("UI Root/PartyPanel/Party/ItemListButton"));
    QEL_STEP_UNTIL(h, panel->IsShowItemList(), 12);
    // IsWaiting also holds while the item list is open, so it does not mean that the panel is in
    // its Wait state; the state itself returns to Wait after the list has faded back.
    EXPECT_TRUE(panel->IsWaiting());
    panel->CloseItemList();
    QEL_STEP_UNTIL(h, panel->GetState() == PartyState::Wait, 12);
}

TEST_F(PartyChoiceTest, DuringTheTutorialTheItemButtonIsGreyAndInert) {
    auto* tutorial = eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
    // Set before Open, so that the button is already greyed and switched off when the panel has
    // finished opening.
    tutorial->SetMainState(Qel::MainTutorialState::SelectDungeon01);
    Open();
    Qel::MenuButton* items = panel->ItemListButton();
    EXPECT_FALSE(items->IsEnableTouch());
    EXPECT_EQ(Qel::Color32::From(
                  items->Owner().Find("Window")->GetComponent<eng::ui::Sprite>()->GetColor()),
              (Qel::Color32{35, 35, 35, 255}));
    h.Tap("UI Root/PartyPanel/Party/ItemListButton");
    // Ten frames give a fade started by mistake time to show in the state.
    h.Step(10);
    EXPECT_EQ(panel->GetState(), PartyState::Wait);
}

TEST_F(PartyChoiceTest, MoreThanFivePartiesShowTheirFirstFive) {
    // Seven parties are sent and five cards are made. The stored index 4 is the last one that
    // still has a card, and it selects "P5".
    Open(4, 7);
    ASSERT_EQ(panel->Parties().size(), 5u);
    EXPECT_EQ(panel->PartyIndex(), 4);
    EXPECT_EQ(panel->Parties()[4]->GetPartyName(), "P5");
}

}  // namespace
}  // namespace qeltest
