// The event scene's party view on the screen harness, reached by taps from scripted answers:
// the stored party number kept within the cards, the power turned red with a bonus monster's
// attack bonus, the heroes in order with the featured one's reward icon and the boss last,
// Go sending the hierarchy start, no start without a party, the party edit leaving for the
// monster room, and the item overlay refilled for the next stage.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "core/savedata/GlobalVariable.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/EventMainPanel.h"
#include "events/EventPartyView.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "masterdata/EventCsvLoad.h"
#include "stage_select/PartyHeroItem.h"
#include "stage_select/PartyItem.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "ui/QelButton.h"

namespace qeltest {
namespace {

using Kind = ScreenHarness::Kind;
using Qel::Event::EventMainPanel;
using Qel::Event::Party::EventPartyView;

// The trailing slash is part of the prefix, so a child path such as "PartyView/Party/HiScore" is
// appended directly.
constexpr const char* kPartyPanel = "OverUIRoot/Camera/EventMainPanel/";

// Dungeon 1 of event 102 with stages 1 and 2; stage 1 lists heroes 8 (met) and 23.
constexpr const char* kDungeons = R"({"boxfull":"0","dungeonlist":[
  {"eventid":"102","dungeonid":"1","openflg":"1","newflg":"0","stagelist":[
    {"stageid":"1","clearrank":"","hiscore":"4321","openflg":"1","newflg":"0",
     "herolist":[{"heroid":"8","status":"1","discovery":"1"},{"heroid":"23","status":"0","discovery":"0"}],
     "itemlist":[{"itemkind":"3","itemid":"1","itemnum":"2"},{"itemkind":"3","itemid":"2","itemnum":"1"}]},
    {"stageid":"2","clearrank":"","hiscore":"0","openflg":"1","newflg":"0",
     "itemlist":[{"itemkind":"3","itemid":"1","itemnum":"7"}]}]}]})";

// A party of the given monsters, each at level 1.
std::string Party(int no, std::initializer_list<int> monsters) {
    // The doubled braces in the format strings are fmt's escape for literal ones. Party(2, {1,
    // 40}) gives partyno "2" with two monsters, the comma being written from the second monster
    // on.
    std::string list;
    for (int id : monsters)
        list += fmt::format(R"({}{{"monsterid":"{}","monsterlv":"1","plus":"0"}})",
                            list.empty() ? "" : ",", id);
    return fmt::format(R"({{"partyno":"{}","partyname":"","monsterlist":[{}]}})", no, list);
}
// num is taken from the vector's size, so it agrees with the list that follows.
std::string Parties(const std::vector<std::string>& parties) {
    std::string list;
    for (const auto& p : parties) list += (list.empty() ? "" : ",") + p;
    return fmt::format(R"({{"num":"{}","maxcost":"99","partylist":[{}]}})", parties.size(), list);
}

// The harness is built anew for a test, but the GlobalData and GlobalVariable singletons outlive
// it, so SetUp writes again the values a test may have changed.
class EventPartyViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiProbe::Install();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // With event 102 alone in the list it is row 0 of the select view, which ToParty relies
        // on.
        Qel::Domain::Core::GlobalData::Instance().EventEntity()->SetEvents(
            Qel::Domain::Event::EventList::EventInfos{{{102, 0}}});
        Qel::API::ResponseParam::LoginUserInfo info;
        info.axe = "10";
        info.axe_plus = "0";
        info.maxaxe = "20";
        info.boxfull = "0";
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
        // Some tests store another party number; without this reset it would carry over to the
        // next test in the same process.
        Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    }
    Qel::EventScene* Root() { return eng::Scenes::ActiveRoot<Qel::EventScene>(); }
    EventMainPanel* Panel() { return Root()->Panel(); }
    EventPartyView* View() {
        return h.Find(std::string(kPartyPanel) + "PartyView")->GetComponent<EventPartyView>();
    }
    // A missing dot gives -1, an alpha no drawn dot has, so the comparison fails instead of a null
    // pointer being followed.
    float DotAlpha(int i) {
        eng::GameObject* dot =
            h.Find(std::string(kPartyPanel) + "PartyView/Party/ScrollIndex/" + std::to_string(i));
        return dot ? dot->GetComponent<eng::ui::Sprite>()->GetColor().a : -1.f;
    }
    // From the event list by taps to the party view of the stage, with these parties.
    ::testing::AssertionResult ToParty(const std::string& parties, int stage = 1) {
        // A failing step returns its own assertion result, so the ASSERT_TRUE around ToParty
        // reports where the walk stopped.
        if (auto r = h.LoadScene(Qel::EventScene::kSceneName); !r) return r;
        // Root() is null until the event scene is the active one, hence the null test before
        // IsOpened().
        if (auto r = h.StepUntil([&] { return Root() && Root()->IsOpened(); }, 300, "opened"); !r)
            return r;
        // The answer is scripted before the tap that sends the request, so it is ready when the
        // request goes out.
        h.Answer(Kind::DungeonEventList, kDungeons);
        auto* row = Panel()->SelectView()->Row(0);
        if (auto r = h.Tap(std::string(kPartyPanel) + "EventSelectView/ScrollView/Grid/" +
                           row->Owner().Name() + "/SelectButton");
            !r)
            return r;
        if (auto r = h.StepUntilAnswered(); !r) return r;
        // The harness holds every table already: the stage table asked for counts as loaded.
        Qel::Domain::Core::EventCsvLoad::Reset();
        const std::string dungeon =
            std::string(kPartyPanel) + "DungeonView/ScrollView/Grid/EventDungeonItem01";
        if (auto r = h.StepUntil([&] { return h.IsActive(dungeon); }, 60, "dungeon list"); !r)
            return r;
        if (auto r = h.Tap(dungeon + "/DungeonButton"); !r) return r;
        return ToStage(parties, stage);
    }
    ::testing::AssertionResult ToStage(const std::string& parties, int stage) {
        // The item's number runs against the stage's: with two stages, stage 1 is EventStageItem02
        // (3 - 1) and stage 2 is EventStageItem01 (3 - 2). Adding a stage to kDungeons means
        // changing the 3.
        const std::string item =
            std::string(kPartyPanel) +
            fmt::format("StageView/ScrollView/Grid/EventStageItem{:02d}", 3 - stage);
        if (auto r = h.StepUntil([&] { return h.IsActive(item); }, 30, "stage list"); !r) return r;
        // A panel that already holds its party list gets no new answer, so on a second walk
        // through ToStage the parties argument has no effect.
        if (!Panel()->HasPartyList()) h.Answer(Kind::PartyList, parties);
        if (auto r = h.Tap(item + "/StageButton"); !r) return r;
        return h.StepUntilWithAnswers(
            [&] { return Panel()->GetSelectType() == EventMainPanel::SelectType::Party; },
            "party view");
    }
    ScreenHarness h;
};

TEST_F(EventPartyViewTest, TheStoredPartyNumberStaysWithinTheCards) {
    struct Case {
        int stored, parties, selected;
    };
    // Stored 4 with three cards falls back to the last index, 2. Stored 1 of three and 4 of five
    // are in range and stay as they are; the last shows that the highest index itself is accepted.
    for (const Case c : {Case{4, 3, 2}, Case{1, 3, 1}, Case{4, 5, 4}}) {
        SCOPED_TRACE(fmt::format("{} of {}", c.stored, c.parties));
        // The number has to be stored before ToParty, because the view's opening selection is what
        // is checked.
        Qel::GlobalVariable::Instance()->SetPartyIndex(c.stored);
        std::vector<std::string> parties;
        for (int i = 1; i <= c.parties; ++i) parties.push_back(Party(i, {1}));
        ASSERT_TRUE(ToParty(Parties(parties)));
        EXPECT_EQ(View()->PartyCount(), c.parties);
        EXPECT_EQ(View()->PartyIndex(), c.selected);
        EXPECT_EQ(View()->SelectedParty(), View()->Party(c.selected));
        EXPECT_FLOAT_EQ(DotAlpha(c.selected), 1.f);
        // Compares one dot that is not selected: dot 0, or dot 1 if card 0 were the selected one.
        EXPECT_FLOAT_EQ(DotAlpha(c.selected == 0 ? 1 : 0), EventPartyView::kOffDotAlpha);
    }
}

TEST_F(EventPartyViewTest, ABonusMonsterTurnsThePowerRedAndAddsItsBonus) {
    // Monster 40 adds a flat 100 to its attack in dungeon 1; monster 1 nothing.
    ASSERT_TRUE(ToParty(Parties({Party(1, {1}), Party(2, {1, 40})})));
    using Qel::Domain::Monster::MonsterUtility;
    // The expected power comes from the same utility and tables as the game's monsters, so a
    // change of base attack in the data does not break the test; the flat bonus of 100 is the one
    // fixed number.
    const int plain = MonsterUtility::GetAttack(1, 0, 0);
    // The second party holds monsters 1 and 40, so both attacks count and the bonus is added once.
    const int withBonus = plain + MonsterUtility::GetAttack(40, 0, 0) + 100;
    const std::string label = std::string(kPartyPanel) + "PartyView/Party/PartyPower";
    EXPECT_EQ(h.Text(label), std::to_string(plain));
    EXPECT_EQ(View()->PowerLabel()->GetColor(), eng::Color::White());

    // A swipe that centres the second card selects it.
    View()->Centre()->CenterOn(&View()->Party(1)->Owner());
    // The selection follows the centring as frames run, so the index is read after stepping.
    h.Step(2);
    ASSERT_EQ(View()->PartyIndex(), 1);
    EXPECT_EQ(h.Text(label), std::to_string(withBonus));
    EXPECT_EQ(View()->PowerLabel()->GetColor(), (eng::Color{1.f, 0.f, 0.f, 1.f}));
}

TEST_F(EventPartyViewTest, TheDrawnPowerOfAPartyWithABonusMonsterIsRed) {
    ASSERT_TRUE(ToParty(Parties({Party(1, {1}), Party(2, {1, 40})})));
    // Pixels of the power's glyphs: red ones and white ones around the label's centre.
    auto glyphs = [&](bool wantRed) {
        // A new capture is taken on every call, so the count after the swipe is from the new
        // picture.
        FrameCapture shot(h);
        // The -1 fails both kinds of check below, more than 10 and exactly 0, so a failed capture
        // cannot pass as "no such pixels".
        if (!shot.Capture()) return -1;
        const eng::Vec2 at = h.ScreenPointOf(View()->PowerLabel()->Owner());
        int n = 0;
        // Samples 121 by 29 points, one unit apart, centred on the label.
        for (float dx = -60.f; dx <= 60.f; dx += 1.f)
            for (float dy = -14.f; dy <= 14.f; dy += 1.f) {
                const eng::Color c = shot.At({at.x + dx, at.y + dy});
                // The two limits cannot both hold for one pixel, as red needs green and blue below
                // 0.3 and white needs them above 0.85. Blended glyph edges in between count as
                // neither.
                const bool red = c.r > 0.75f && c.g < 0.3f && c.b < 0.3f;
                const bool white = c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
                n += wantRed ? red : white;
            }
        return n;
    };
    // Both colours are counted before and after the swipe, so a red text drawn over a remaining
    // white one would fail too.
    EXPECT_GT(glyphs(false), 10);
    EXPECT_EQ(glyphs(true), 0);
    View()->Centre()->CenterOn(&View()->Party(1)->Owner());
    h.Step(2);
    ASSERT_EQ(View()->PartyIndex(), 1);
    EXPECT_GT(glyphs(true), 10);
    EXPECT_EQ(glyphs(false), 0);
}

TEST_F(EventPartyViewTest, HeroesShowInOrderWithTheRewardIconOnTheFeaturedOneAndTheBossLast) {
    // Stage 1: encounter "8|9", boss 23.
    ASSERT_TRUE(ToParty(Parties({Party(1, {1})})));
    // An assert, because the loop below indexes three heroes.
    ASSERT_EQ(View()->HeroCount(), 3);
    struct Icon {
        int hero;
        bool reward, boss;
    };
    // Hero 9 is missing from the herolist in kDungeons, which names 8 and 23, yet it must show:
    // the row of heroes follows the stage's encounter and boss, not the answer's list.
    const Icon icons[] = {{8, false, false}, {9, true, false}, {23, false, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Qel::PartyHeroItem* hero = View()->Hero(i);
        EXPECT_EQ(hero->HeroId, icons[i].hero);
        EXPECT_EQ(hero->_rewardIconTexture->Owner().ActiveSelf(), icons[i].reward);
        EXPECT_EQ(hero->_bossObject->ActiveSelf(), icons[i].boss);
        EXPECT_EQ(hero->Owner().Name(), "PartyHeroItem_" + std::to_string(i));
    }
    // The high score is the one the dungeon answer gives for stage 1.
    EXPECT_EQ(h.Text(std::string(kPartyPanel) + "PartyView/Party/HiScore"), "4321");
    EXPECT_EQ(h.Text(std::string(kPartyPanel) + "PartyView/Party/StageName"), "試練の第一階層 1");
}

TEST_F(EventPartyViewTest, GoSendsTheStartWithTheCentredParty) {
    // The index counts from 0 and the server's partyno from 1, so index 1 must be sent as "2".
    Qel::GlobalVariable::Instance()->SetPartyIndex(1);
    ASSERT_TRUE(ToParty(Parties({Party(1, {1}), Party(2, {1})})));
    h.Answer(Kind::HierarchyStart, R"({"stageseq":"1"})");
    ASSERT_TRUE(h.Tap(std::string(kPartyPanel) + "PartyView/Party/StartButton"));
    ASSERT_TRUE(h.StepUntilAnswered());
    const auto sent = h.LastSent(Kind::HierarchyStart);
    ASSERT_TRUE(sent);
    EXPECT_NE(sent->Json().find(R"("partyno":"2")"), std::string::npos) << sent->Json();
}

TEST_F(EventPartyViewTest, PartyEditLeavesForTheMonsterRoomsEditorWithThisDungeonsBonuses) {
    ASSERT_TRUE(ToParty(Parties({Party(1, {1})})));
    ASSERT_TRUE(h.Tap(std::string(kPartyPanel) + "PartyView/Party/PartyEditButton"));
    // The next scene is named right after the tap, while the menu mode follows later, so the mode
    // is waited for and the scene is not.
    EXPECT_EQ(Root()->NextScene(), "MainMenu");
    const auto* global = Qel::GlobalVariable::Instance();
    // The home's entry mode is set once the fade has covered the screen.
    ASSERT_TRUE(h.StepUntil(
        [&] { return global->GetDispMenuMode() == Qel::DispMenuMode::MaouRoomPartyEdit; }, 300,
        "the fade out"));
    EXPECT_EQ(global->GetDispShopMenu(), 0);
    // Event 102 and dungeon 1 are the ones ToParty tapped through, handed over in the global
    // variables.
    EXPECT_EQ(global->GetDispEventSpecialEventId(), 102);
    EXPECT_EQ(global->GetDispEventSpecialDungeonId(), 1);
}

TEST_F(EventPartyViewTest, AnEmptyPartyListDisablesTheStart) {
    ASSERT_TRUE(ToParty(R"({"num":"0","maxcost":"99","partylist":[]})"));
    EXPECT_EQ(View()->PartyCount(), 0);
    // With no cards there is no selection to fall back on, so callers get null.
    EXPECT_EQ(View()->SelectedParty(), nullptr);
    EXPECT_FALSE(View()->StartButton()->IsEnable());
    (void)h.Tap(std::string(kPartyPanel) + "PartyView/Party/StartButton");
    // A few frames give a wrongly sent request time to appear before its absence is checked.
    h.Step(5);
    EXPECT_FALSE(h.LastSent(Kind::HierarchyStart));
    EXPECT_EQ(h.Text(std::string(kPartyPanel) + "PartyView/Party/PartyPower"), "");
}

TEST_F(EventPartyViewTest, TheItemOverlayClosesFirstAndIsRefilledForTheNextStage) {
    ASSERT_TRUE(ToParty(Parties({Party(1, {1})})));
    const std::string list = std::string(kPartyPanel) + "PartyView/ItemList/";
    ASSERT_TRUE(h.Tap(std::string(kPartyPanel) + "PartyView/Party/ItemListButton"));
    h.Step(1);
    EXPECT_TRUE(h.IsActive(list + "Grid/StageItemListInfo00"));
    EXPECT_EQ(h.Text(list + "Grid/StageItemListInfo00/Num"), "×2");
    EXPECT_TRUE(h.IsActive(list + "Grid/StageItemListInfo01"));
    // The overlay takes the place of the party part, which is hidden while the items show.
    EXPECT_FALSE(h.IsActive(std::string(kPartyPanel) + "PartyView/Party"));
    // Back closes the overlay only.
    Panel()->OnMenuBackButton();
    // The select type stays Party, so the first back is used up by the overlay; the second one,
    // below, goes on to the stage list.
    EXPECT_EQ(Panel()->GetSelectType(), EventMainPanel::SelectType::Party);
    EXPECT_TRUE(h.IsActive(std::string(kPartyPanel) + "PartyView/Party"));
    EXPECT_FALSE(h.IsActive(list + "Grid/StageItemListInfo00"));

    // Stage 2 gives the same item in another count and no second one.
    Panel()->OnMenuBackButton();
    // The empty braces make an empty string for the parties. It is not used, as the panel still
    // has its party list from the first stage.
    ASSERT_TRUE(ToStage({}, 2));
    ASSERT_TRUE(h.Tap(std::string(kPartyPanel) + "PartyView/Party/ItemListButton"));
    h.Step(1);
    // The count has to fall from 2 to 1, and the second entry must not stay visible from stage 1.
    EXPECT_EQ(View()->ItemCount(), 1);
    EXPECT_EQ(h.Text(list + "Grid/StageItemListInfo00/Num"), "×7");
    EXPECT_FALSE(h.IsActive(list + "Grid/StageItemListInfo01"));
}

}  // namespace
}  // namespace qeltest
