// The party editor on the room's layout with the scripted server: a party list taken in
// (names, sums, views, block colours, a short list), the candidates of a member change
// against the cost limit, the change from the slot tap to the answer, the pager and the
// slot presses, the confirmation's fades, and the parameter sheet's phases.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/PassiveIconsDrawn.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxFilterButton.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/box/MaouRoomBoxScreen.h"
#include "monster_room/party/MaouRoomEdit.h"
#include "monster_room/party/MaouRoomEditCheck.h"
#include "monster_room/party/MaouRoomEditScreen.h"
#include "monster_room/party/MaouRoomParameterScreen.h"
#include "monster_room/party/MaouRoomPartyComponents.h"
#include "monster_room/status/MaouRoomStatusScreen.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/TutorialManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace roomtest {
namespace {

using Qel::Room::ItemObjects;
using Qel::Room::MaouRoomBox;
using Qel::Room::MaouRoomEdit;
using Qel::Room::MaouRoomEditCheck;
using Qel::Room::MaouRoomEditScreen;
using Label = MaouRoomEdit::PartyLabel;
using Compare = Qel::Room::MaouRoomParameter::ParameterCompare;
using json = nlohmann::json;

// Party names in the scripted list are Base64, as the editor decodes them.
std::string B64(const std::string& s) {
    return Qel::API::Get::Base64Of(s);
}

// A member as the party list carries it, with every number as a string. monsterlv 3 and
// monsterlvlimit 10 give the "3/10" on the cards; skilllv is a parameter so that a record can
// differ from the box entry of the same boxseq.
json Member(const std::string& boxseq, int order, int id, const std::string& skilllv = "1") {
    return {{"boxseq", boxseq},
            {"orderno", std::to_string(order)},
            {"monsterid", std::to_string(id)},
            {"monsterlv", "3"},
            {"monsterlvlimit", "10"},
            {"exp", "0"},
            {"skilllv", skilllv},
            {"favoriteflg", "0"},
            {"plus", "0"}};
}

// Party 1: ids 3, 40, 78, 193, 147 (costs 7, 4, 7, 8, 11: 37) in box entries 1 to 5;
// party 2 holds entry 11 (id 9, level 0) and the same others; parties 3 to 5 as party 2.
json Parties(const std::string& maxcost = "100") {
    // maxcost is passed on as text, which lets a test send a limit that is no number at all.
    json list = json::array();
    for (int p = 1; p <= 5; ++p) {
        // The order numbers start at 1 while the tests count slots from 0, so slot 0 is orderno
        // "1". Parties 2 to 5 share entry 11 there, which the test of the party mark builds on.
        json members =
            json::array({Member(p == 1 ? "1" : "11", 1, p == 1 ? 3 : 9), Member("2", 2, 40),
                         Member("3", 3, 78), Member("4", 4, 193), Member("5", 5, 147)});
        const std::string name = p == 1 ? "魔王軍" : "Party" + std::to_string(p);
        list.push_back(
            {{"partyno", std::to_string(p)}, {"partyname", B64(name)}, {"monsterlist", members}});
    }
    return {{"num", "5"}, {"maxcost", maxcost}, {"partylist", list}};
}

// The box's side of a monster. The getdate falls as boxseq rises, from 99 for entry 1 to 89 for
// entry 11, so no two entries tie on it.
std::string Entry(const std::string& seq, const std::string& kind, int id, bool party) {
    return json({{"boxseq", seq},
                 {"boxkind", kind},
                 {"id", std::to_string(id)},
                 {"lv", "3"},
                 {"lvlimit", "10"},
                 {"skilllv", "1"},
                 {"plus", "0"},
                 {"partyflg", party ? "1" : "0"},
                 {"favoriteflg", "0"},
                 {"getdate", std::to_string(100 - std::stoi(seq))}})
        .dump();
}

// Members 1 to 5 and 11; candidates of level 0: 6 (id 5, cost 7), 7 (id 2, cost 5), 8 (id 3,
// the member's species); a hero 9 and a bait 10.
std::string Box() {
    // Kind "2" is a monster, "1" a hero and "3" a bait. The 11 given to BoxAnswer is the number of
    // rows here, and the filter test expects that many entries, so a new row changes both.
    std::string list;
    for (auto [seq, kind, id, party] :
         std::vector<std::tuple<std::string, std::string, int, bool>>{{"1", "2", 3, true},
                                                                      {"2", "2", 40, true},
                                                                      {"3", "2", 78, true},
                                                                      {"4", "2", 193, true},
                                                                      {"5", "2", 147, true},
                                                                      {"6", "2", 5, false},
                                                                      {"7", "2", 2, false},
                                                                      {"8", "2", 3, false},
                                                                      {"9", "1", 1, false},
                                                                      {"10", "3", 1, false},
                                                                      {"11", "2", 9, true}})
        list += (list.empty() ? "" : ",") + Entry(seq, kind, id, party);
    return BoxAnswer(11, 100, list);
}

// The helpers form a chain: OpenEditor() leads to the editor, ToCandidates() to the box with the
// member's replacements, and ToConfirmation() to the comparison of old and new. Each needs the
// phase the one before it ends in.
class MaouRoomEditTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // The box entries read the monsters' costs and levels from the domain's tables.
        Qel::Domain::Core::GlobalData::DestroyInstance();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // Filled in ahead of Build(). A test that needs another screen, such as the real status
        // sheet, replaces its factory before opening the editor.
        auto& f = Qel::Room::MaouRoomScreenFactories::Get();
        f.boxCells = [](MaouRoom& room) { return std::make_unique<MaouRoomBox>(room); };
        f.edit = [](MaouRoom& room) { return std::make_unique<MaouRoomEditScreen>(room); };
        f.parameter = [](MaouRoom& room) {
            return std::make_unique<Qel::Room::MaouRoomParameterScreen>(room);
        };
        // The status sheet's entry phase, owned by a stand-in that only counts.
        f.status = [this](MaouRoom&) {
            struct Status final : Qel::Room::MaouRoomScreen {
                // Points at the fixture's counter, which outlives the function that made the
                // screen.
                int* entered;
                void Register(MaouRoomPhaseTable& t) override {
                    // The handler leaves the phase as it is, so it may run again on later steps.
                    // That is why the test asks for at least one entry and not for exactly one.
                    t.Register(P::MaouRoomPhaseEditStatusInit, "status",
                               [this](float) { ++*entered; });
                }
            };
            auto s = std::make_unique<Status>();
            s->entered = &statusEntered;
            return s;
        };
    }
    void TearDown() override {
        Qel::Domain::Core::GlobalData::DestroyInstance();
        RoomFixture::TearDown();
    }
    ::testing::AssertionResult OpenEditor(const json& parties = Parties()) {
        // The box is loaded before the party list. The party index is left to the caller, who sets
        // it before this call when a test depends on the page shown.
        Build();
        if (auto r = Open(MaouRoomPanelManager::DestinationType::Top, Box()); !r) return r;
        return Reenter(parties);
    }
    ::testing::AssertionResult Reenter(const json& parties = Parties()) {
        // Also used on a room that is already open. There the list is asked for again only if the
        // Party connection flag has been set; otherwise the scripted answer goes unused.
        h.Answer(Kind::PartyList, parties.dump());
        Enter(P::MaouRoomPhaseEditInit);
        return h.StepUntilWithAnswers([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; },
                                      "the editor");
    }
    MaouRoomEditScreen& EditScreen() { return *MaouRoomEditScreen::Of(*Room()); }
    MaouRoomEdit& Edit() { return *EditScreen().Edit(); }
    MaouRoomEditCheck& Check() { return *EditScreen().Check(); }
    // The cast holds because SetUp() makes the box cells a MaouRoomBox.
    MaouRoomBox& TheBox() { return *dynamic_cast<MaouRoomBox*>(Room()->BoxCells()); }
    std::string LabelText(int page, Label l) { return Edit().PartyLabelOf(page, l)->Text(); }
    eng::GameObject& Slot(int page, int b) { return Edit().SlotButton(page, b)->Owner(); }
    // Calls the button's handler directly, so a tap that does nothing was turned down by the
    // editor and not by a collider or a covering panel.
    void TapSlot(int page, int b) { Slot(page, b).GetComponent<eng::ui::Button>()->onClick(); }
    Qel::UI::BoxObjData* Cell(const std::string& seq) { return TheBox().GetBoxData(seq); }
    // Read together with Over(): a candidate that fits is enabled without the mark, one over the
    // cost limit is disabled with it, and an entry that is no candidate is disabled without it.
    bool Enabled(const std::string& seq) {
        return Cell(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled();
    }
    bool Over(const std::string& seq) {
        return Cell(seq)->GetItemObj()->Find("Over")->ActiveSelf();
    }
    void TapCell(const std::string& seq) {
        Cell(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    }
    void CheckButton(const char* name) {
        Check().Panel()->Owner().Find(name)->GetComponent<eng::ui::Button>()->onClick();
    }
    // Slot 0 tapped, then the box with its candidates.
    ::testing::AssertionResult ToCandidates(int slot = 0) {
        // The slot is taken on the page the editor shows, so the party index decides which party
        // is changed.
        TapSlot(Edit().PartyIndex(), slot);
        return h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditChange; }, 60,
                           "the candidates");
    }
    ::testing::AssertionResult ToConfirmation(const std::string& seq) {
        // Returns once the fade-in is over. The test of the fades taps the cell itself, because it
        // needs the panel half shown.
        TapCell(seq);
        return h.StepUntil([&] { return Check().Phase() == MaouRoomEditCheck::CheckPhase::Wait; },
                           60, "shown");
    }
    static int AttackOf(int id) {
        // The members are sent with monsterlv 3 and plus 0, and the table is asked with 2 and 0
        // for them. Expected sums come from the tables, so they follow a change of the data.
        return Qel::Domain::Monster::MonsterUtility::GetAttack(id, 2, 0);
    }

    int statusEntered = 0;
};

TEST_F(MaouRoomEditTest, APartyListIsTakenInWithNamesSumsTheStatusViewAndTheBlockColours) {
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenEditor());
    EXPECT_EQ(LabelText(0, Label::Name), "魔王軍");
    EXPECT_EQ(LabelText(1, Label::Name), "Party2");
    // The costs of party 1 are 7 + 4 + 7 + 8 + 11 = 37.
    EXPECT_EQ(LabelText(0, Label::Cost), "37/100");
    EXPECT_EQ(
        LabelText(0, Label::Attack),
        std::to_string(AttackOf(3) + AttackOf(40) + AttackOf(78) + AttackOf(193) + AttackOf(147)));
    EXPECT_EQ(Edit().TotalCost(), 37);
    // Cards are indexed by party and then by slot, both from 0.
    EXPECT_EQ(Edit().Cards()[0][1].levellimit->Text(), "3/10");
    // The status view first, every caption naming it.
    EXPECT_TRUE(Edit().StatusShown());
    // The loop covers all five pages, not just the centred one, because the view is one setting
    // for the whole editor.
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(Edit().Page(p)->Find("Change/Text")->GetComponent<eng::ui::Label>()->Text(),
                  "ステータス");
        for (int b = 0; b < 5; ++b) {
            EXPECT_TRUE(Slot(p, b).Find("Status")->ActiveSelf());
            EXPECT_FALSE(Slot(p, b).Find("Skill")->ActiveSelf());
        }
    }
    // Any page's change button switches all 25 cards.
    Edit().Page(3)->Find("Change")->GetComponent<eng::ui::Button>()->onClick();
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(Edit().Page(p)->Find("Change/Text")->GetComponent<eng::ui::Label>()->Text(),
                  "スキル");
        for (int b = 0; b < 5; ++b) EXPECT_TRUE(Slot(p, b).Find("Skill")->ActiveSelf());
    }
    // Block colours: backgrounds at 0.6, captions opaque.
    const auto color = [&](int b, const char* path) {
        // The paths lead to backgrounds, which are sprites, and to captions, which are labels; the
        // sprite is tried first. Page 2 stands in for the other pages.
        eng::GameObject* o = Slot(2, b).Find(path);
        if (auto* s = o->GetComponent<eng::ui::Sprite>()) return s->GetColor();
        return o->GetComponent<eng::ui::Label>()->GetColor();
    };
    const eng::Color top0{177 / 255.f, 204 / 255.f, 41 / 255.f, 0.6f};
    const eng::Color bottom4{113 / 255.f, 38 / 255.f, 128 / 255.f, 0.6f};
    const eng::Color ptext3{15 / 255.f, 45 / 255.f, 55 / 255.f, 1.f};
    const eng::Color atext1{120 / 255.f, 95 / 255.f, 210 / 255.f, 1.f};
    // The status background and the top of the skill side share one colour per block.
    EXPECT_EQ(color(0, "Status/BG"), top0);
    EXPECT_EQ(color(0, "Skill/BGT"), top0);
    EXPECT_EQ(color(4, "Skill/BGB"), bottom4);
    EXPECT_EQ(color(3, "Skill/PSkill/Fix"), ptext3);
    EXPECT_EQ(color(1, "Skill/ASkill/Fix"), atext1);
}

TEST_F(MaouRoomEditTest, AShortListShowsEmptySlotsThatTakeNoTapAndABadNameReadsEmpty) {
    json parties = Parties();
    // Only four parties remain, so the fifth page has no data behind it.
    parties["partylist"].erase(4);
    // Erased from the back, as erasing index 3 first would move the last member down to 3 and
    // leave no index 4. Slots 0 to 2 stay filled.
    parties["partylist"][3]["monsterlist"].erase(4);
    parties["partylist"][3]["monsterlist"].erase(3);
    // Text that cannot be decoded gives an empty label and must not keep the rest of the list from
    // being shown.
    parties["partylist"][2]["partyname"] = "!!not base64!!";
    Qel::GlobalVariable::Instance()->SetPartyIndex(3);
    ASSERT_TRUE(OpenEditor(parties));
    EXPECT_EQ(LabelText(2, Label::Name), "");
    EXPECT_EQ(LabelText(4, Label::Name), "");
    // A page without a party still shows the limit, which belongs to the whole list and not to one
    // party.
    EXPECT_EQ(LabelText(4, Label::Cost), "0/100");
    EXPECT_EQ(Edit().Cards()[3][4].name->Text(), "");
    EXPECT_FALSE(Edit().IsSlotFilled(3, 4));
    EXPECT_FALSE(Edit().IsSlotFilled(4, 0));
    EXPECT_TRUE(Edit().IsSlotFilled(3, 2));
    // The tapped slot is on the page in view, so it is its emptiness that turns the tap down.
    TapSlot(3, 4);
    h.Step(3);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEdit);
    EXPECT_FALSE(Room()->GetDecision());
}

// Box entry 5 is sent with skilllv 1 and the party's record of the same monster with 5. The card
// has to show the record, so a turn count taken from the box entry would be that of the wrong
// level.
TEST_F(MaouRoomEditTest, ACardShowsTheTurnCountAtTheMembersOwnSkillLevel) {
    json parties = Parties();
    // Slot 4 of party 1 is the monster with id 147.
    parties["partylist"][0]["monsterlist"][4]["skilllv"] = "5";
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenEditor(parties));
    const ItemObjects& card = Edit().Cards()[0][4];
    // Only the kind, the id and the skill level are filled in; the expected turn count is then
    // asked of the model rather than written down.
    Qel::Domain::Box::BoxEntry atFive;
    atFive.boxkind = "2";
    atFive.id = "147";
    atFive.skilllv = "5";
    const Qel::Domain::Box::BoxEntryModel model(
        std::make_shared<Qel::Domain::Box::BoxEntry>(atFive));
    EXPECT_EQ(card.skillturn->Text(), std::to_string(model.GetSkillTurn()));
    EXPECT_EQ(card.skilllevel->Text(), "5");
    EXPECT_TRUE(card.skilllevelFix->ActiveSelf());
}

// A candidate fits if the total without the old member plus its own cost stays within the limit.
// At 36, entry 6 gives 37 - 7 + 7 = 37 and is over, while entry 7 gives 37 - 7 + 5 = 35 and fits.
// At 35 entry 7 still fits exactly, and at 34 nothing does.
TEST_F(MaouRoomEditTest, CandidatesFollowTheSlotsBlockLevelAndTheCostLimit) {
    struct Case {
        // Text, because the last row sends a limit that is not a number. It has to leave every
        // candidate over the limit rather than lift the limit.
        std::string maxcost;
        bool six, seven, eight, eleven;  // enabled, else over the limit
    };
    // T = 37, c0 = 7: entry 6 (cost 7) and 8, 11 (7) make 37, entry 7 (5) makes 35.
    for (const Case& c :
         {Case{"37", true, true, true, true}, Case{"36", false, true, false, false},
          Case{"35", false, true, false, false}, Case{"34", false, false, false, false},
          Case{"lots", false, false, false, false}}) {
        SCOPED_TRACE(c.maxcost);
        Qel::GlobalVariable::Instance()->SetPartyIndex(0);
        // The first row builds the room and the later ones reuse it, so each also checks that no
        // marks stay from the row before.
        if (!manager)
            ASSERT_TRUE(OpenEditor(Parties(c.maxcost)));
        else {
            // Without this flag the editor would keep the list it holds and the new limit would
            // not arrive.
            Room()->Connect().Set(Qel::Room::ConnectData::Party, true);
            ASSERT_TRUE(Reenter(Parties(c.maxcost)));
        }
        ASSERT_TRUE(ToCandidates());
        for (auto [seq, on] : std::vector<std::pair<std::string, bool>>{
                 {"6", c.six}, {"7", c.seven}, {"8", c.eight}, {"11", c.eleven}}) {
            // For a true candidate the button and the mark are opposites.
            EXPECT_EQ(Enabled(seq), on) << seq;
            EXPECT_EQ(Over(seq), !on) << seq;
        }
        // The member itself, other levels, heroes and baits never.
        for (const char* seq : {"1", "2", "5", "9", "10"}) {
            EXPECT_FALSE(Enabled(seq)) << seq;
            EXPECT_FALSE(Over(seq)) << seq;
        }
        // Back in the box returns to the editor.
        Press(Qel::MenuButtonType::Back);
        ASSERT_TRUE(
            h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, 60, "back"));
    }
}

// The member change sets its own pack, whatever the filter showed before: monsters only,
// the hero and the bait dimmed behind them, and the buttons lit to match.
TEST_F(MaouRoomEditTest, TheCandidatesSetTheirOwnFilterWhateverItWasBefore) {
    ASSERT_TRUE(OpenEditor());
    using T = Qel::Room::BoxFilterType;
    // Two switches move the filter away from the state the member change is expected to set.
    TheBox().SwitchFilterButton(T::Monster);
    TheBox().SwitchFilterButton(T::Bait);
    ASSERT_TRUE(ToCandidates());
    const auto& filter = TheBox().Filter();
    EXPECT_TRUE(filter.IsFilterOn(T::All));
    EXPECT_TRUE(filter.IsFilterOn(T::Monster));
    EXPECT_FALSE(filter.IsFilterOn(T::Hero));
    EXPECT_FALSE(filter.IsFilterOn(T::Bait));
    const auto& entries = TheBox().GetBoxObjData();
    // The size is asserted first because the loop's bound depends on it: nine monsters take
    // indices 0 to 8, and the hero and the bait come last at 9 and 10.
    ASSERT_EQ(entries.size(), 11u);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i]->IsFilteredOut(), i >= 9) << entries[i]->GetBoxSeq();
    // Checked by boxseq as well, since the loop looks only at positions.
    EXPECT_TRUE(Cell("9")->IsFilteredOut());
    EXPECT_TRUE(Cell("10")->IsFilteredOut());
    // The buttons are compared with the filter itself, so a button that kept its colour from the
    // earlier switches would show up here.
    for (const auto& ref : TheBox().PanelManager()->FilterButtons())
        EXPECT_EQ(Qel::Color32::From(ref.Get()->WindowSprite()->GetColor()),
                  filter.IsFilterOn(ref.Get()->FilterType()) ? MaouRoomBox::kFilterOnColor
                                                             : MaouRoomBox::kFilterOffColor);
}

// The answer is an empty object, so the cells' marks, the card, the sums and the held list must
// all be brought up to date from the choice that was sent.
TEST_F(MaouRoomEditTest, AMemberChangeSendsTheSlotAndThePageAndFlagsFollowTheAnswer) {
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenEditor());
    ASSERT_TRUE(ToCandidates());
    // No returns to the box with the choice pending; back in the box returns to the editor.
    ASSERT_TRUE(ToConfirmation("7"));
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditChangeCheck);
    CheckButton("ButtonNo");
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditChange; }, 60, "no"));
    EXPECT_FALSE(Check().Panel()->Owner().ActiveSelf());
    // Back in the confirmation is a no.
    ASSERT_TRUE(ToConfirmation("7"));
    Press(Qel::MenuButtonType::Back);
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditChange; }, 60, "back"));
    // The cheaper candidate's cost in cyan against the member's.
    ASSERT_TRUE(ToConfirmation("7"));
    EXPECT_EQ(Check().CompareObject(Compare::Befor).cost->Text(), "7");
    EXPECT_EQ(Check().CompareObject(Compare::After).cost->Text(), "[00ffff]5[-]");
    h.Answer(Kind::PartyMemberChange, "{}");
    CheckButton("ButtonYes");
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; },
                                       "the editor again"));
    // Slot 0 of party index 0 goes out as orderno "1" and partyno "1". The text is compared as a
    // whole, so the order of the keys counts.
    auto sent = h.LastSent(Kind::PartyMemberChange);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Json(), R"({"partyno":"1","orderno":"1","boxseq":"7"})");
    // The new member is in a party; the old one is held by no other party at level 0.
    EXPECT_TRUE(Cell("7")->IsParty());
    EXPECT_FALSE(Cell("1")->IsParty());
    // The total loses the old member's 7 and gains 5: 37 - 7 + 5 = 35.
    EXPECT_EQ(LabelText(0, Label::Cost), "35/100");
    EXPECT_EQ(Edit().TotalCost(), 35);
    EXPECT_EQ(Edit().Cards()[0][0].boxseq, "7");
    // The held answer has to change along with the card, since later entries to the editor are
    // drawn from it without a new request.
    EXPECT_EQ(EditScreen().GetResultPartyData()->partylist->at(0).monsterlist->at(0).boxseq, "7");
    // Rebuilt from the held answer the flags stay.
    TheBox().UpdateBoxObjectData();
    EXPECT_TRUE(Cell("7")->IsParty());
    EXPECT_FALSE(Cell("1")->IsParty());
    // Entering again without a box change asks for nothing and shows the edit.
    const auto lists = [&] {
        const auto paths = h.SentPaths();
        return std::count(paths.begin(), paths.end(), "party_list");
    };
    // Taken before the phase is entered again. The list is counted rather than expected to be
    // absent, because opening the editor has already asked for it once.
    const auto before = lists();
    Enter(P::MaouRoomPhaseEditInit);
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, 60, "again"));
    EXPECT_EQ(lists(), before);
    EXPECT_EQ(LabelText(0, Label::Cost), "35/100");
    EXPECT_EQ(LabelText(0, Label::Name), "魔王軍");
}

TEST_F(MaouRoomEditTest, AMemberHeldByAnotherPartyAtTheLevelKeepsItsMark) {
    // Index 1 is party 2, whose slot 0 holds entry 11. Replacing it there leaves entry 11 in other
    // parties, while in party 1 the old member would have lost its mark.
    Qel::GlobalVariable::Instance()->SetPartyIndex(1);
    ASSERT_TRUE(OpenEditor());
    ASSERT_TRUE(ToCandidates());
    ASSERT_TRUE(ToConfirmation("6"));
    h.Answer(Kind::PartyMemberChange, "{}");
    CheckButton("ButtonYes");
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; },
                                       "the editor again"));
    // Entry 11 still stands in parties 3 to 5.
    EXPECT_TRUE(Cell("11")->IsParty());
    EXPECT_TRUE(Cell("6")->IsParty());
}

TEST_F(MaouRoomEditTest, ThePagerStoresTheCentredPartyAtOnceAndActsOnlyInTheEditor) {
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenEditor());
    // The pager buttons take their state from a step, so they are read after the page has been
    // centred.
    h.Step(2);
    const auto pager = [&](int i) {
        return Edit()
            .PagerButtons()[static_cast<size_t>(i)]
            ->Owner()
            .GetComponent<eng::ui::Button>();
    };
    // The button of the page in view is disabled, and those of other pages are enabled.
    EXPECT_FALSE(pager(0)->IsEnabled());
    EXPECT_TRUE(pager(3)->IsEnabled());
    // A swipe that ends on page 3.
    Edit().CenterChild()->CenterOn(Edit().Page(3));
    h.Step(1);
    // The index moves with the very next step, and the global one with it, so leaving the editor
    // right after a swipe keeps the page. The pager buttons follow a step later.
    EXPECT_EQ(Edit().PartyIndex(), 3);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetPartyIndex(), 3);
    h.Step(1);
    EXPECT_FALSE(pager(3)->IsEnabled());
    EXPECT_TRUE(pager(0)->IsEnabled());
    // A pager button centres its page; outside the editor nothing moves.
    Room()->SetPhase(P::MaouRoomPhaseEditChangeSendLoading);
    pager(1)->onClick();
    EXPECT_EQ(Edit().PartyIndex(), 3);
    Edit().Page(0)->Find("Change")->GetComponent<eng::ui::Button>()->onClick();
    // The status view was on from the start, so a true result means the click changed nothing.
    EXPECT_TRUE(Edit().StatusShown());
    TapSlot(3, 1);
    EXPECT_FALSE(Room()->GetDecision());
    Room()->SetPhase(P::MaouRoomPhaseEdit);
    pager(1)->onClick();
    // A pager button moves the index at once, before the page has scrolled.
    EXPECT_EQ(Edit().PartyIndex(), 1);
    // The scroll gets time to settle. The stored index then has to be 1, the page asked for, and
    // not the 3 it left or the 2 in between.
    h.Step(30);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetPartyIndex(), 1);
}

TEST_F(MaouRoomEditTest, ASlotHeldLongerThanHalfASecondOpensTheStatusSheetOnce) {
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    // Also while the main lesson runs, unlike the box cells.
    Build();
    // Created between Build() and Open(), which is why this test does not use OpenEditor().
    auto* tutorial = eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
    tutorial->SetSubState(Qel::TutorialType::SubMonsterEdit, true);
    // Makes sure that the lesson really counts as running; otherwise the test would pass without
    // covering it.
    ASSERT_FALSE(tutorial->IsEndMainTutorial());
    ASSERT_TRUE(Open(MaouRoomPanelManager::DestinationType::Top, Box()));
    ASSERT_TRUE(Reenter());
    // The press listener is called directly with true for down and false for up, so the steps in
    // between are the time the slot is held.
    auto& press = eng::ui::EventListener::Get(Slot(0, 2)).onPress;
    // 0.5 s at 30 frames a second is 15 frames: held that long, nothing opens.
    press(Slot(0, 2), true);
    // 14 steps stay within the limit of 15 frames, while the 20 steps below, about 0.67 s, go past
    // it.
    h.Step(14);
    press(Slot(0, 2), false);
    h.Step(2);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEdit);
    EXPECT_EQ(statusEntered, 0);
    press(Slot(0, 2), true);
    h.Step(20);
    press(Slot(0, 2), false);
    h.Step(2);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditStatusInit);
    // The editor stays the previous phase, which tells where the sheet was opened from.
    EXPECT_EQ(Room()->GetPrevPhase(), P::MaouRoomPhaseEdit);
    // Slot 2 of party 1 holds box entry 3.
    EXPECT_EQ(Room()->StatusBoxSeq(), "3");
    EXPECT_GE(statusEntered, 1);
    // Letting go after a long hold must not count as a tap that starts a member change as well.
    EXPECT_FALSE(Room()->GetDecision());
}

// With the room's own status screen, the held slot's sheet shows the party's record of it.
TEST_F(MaouRoomEditTest, AHeldSlotOpensTheSheetOnThePartysOwnRecord) {
    Qel::Room::MaouRoomScreenFactories::Get().status = [](MaouRoom& room) {
        return std::make_unique<Qel::Room::MaouRoomStatusScreen>(room);
    };
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenEditor());
    auto& press = eng::ui::EventListener::Get(Slot(0, 2)).onPress;
    press(Slot(0, 2), true);
    h.Step(20);
    press(Slot(0, 2), false);
    h.Step(2);
    auto* status = Qel::Room::MaouRoomStatusScreen::Of(*Room());
    auto* edit = MaouRoomEditScreen::Of(*Room());
    // Both are pointers that may be null, and the lines below dereference them.
    ASSERT_TRUE(status && edit);
    const auto* record = status->Sheet().PartyRecord();
    ASSERT_NE(record, nullptr);
    // The pointers are compared, so the sheet has to use the very record the editor holds and not
    // an equal one built from the box entry.
    EXPECT_EQ(record, edit->MemberRecord(0, 2));
    EXPECT_EQ(record->boxseq, "3");
}

TEST_F(MaouRoomEditTest, TheConfirmationFadesFromWhereItStandsAndFollowsTheLastPress) {
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenEditor());
    ASSERT_TRUE(ToCandidates());
    // Outside its phase neither button acts.
    CheckButton("ButtonYes");
    EXPECT_EQ(Check().Phase(), MaouRoomEditCheck::CheckPhase::None);
    // Tapped without ToConfirmation(), which would wait for the end of the fade-in.
    TapCell("6");
    h.Step(2);
    ASSERT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditChangeCheck);
    h.Step(2);
    // The asserts below make sure the panel is caught between hidden and shown; at either end the
    // next check would prove nothing.
    const float mid = Check().Panel()->Alpha();
    ASSERT_GT(mid, 0.f);
    ASSERT_LT(mid, 1.f);
    CheckButton("ButtonYes");
    h.Step(1);
    // Fading out has to start from the alpha reached so far. A start from full would show as a
    // jump above mid.
    EXPECT_LE(Check().Panel()->Alpha(), mid);
    // The yes is only noted as the phase to follow the fade, so nothing has been sent yet and a
    // later press can still replace it.
    EXPECT_EQ(Check().NextPhase(), MaouRoomEditCheck::CheckPhase::End);
    // A second press during the fade-out: the last one decides.
    CheckButton("ButtonNo");
    EXPECT_FALSE(Check().Advance());
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditChange; }, 60, "no"));
    const auto paths = h.SentPaths();
    // The first press was a yes, and yet no request may go out, because the no came before the
    // fade had ended.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "party_member_change"), 0);
    // Same cost: plain.
    EXPECT_EQ(Check().CompareObject(Compare::After).cost->Text(), "7");
    eng::GameObject* line = Check().Panel()->Owner().Find("Monster/After/Lines/3");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->ActiveSelf());
    // A monster without an active skill: no skill level and no separator line.
    auto none = std::make_shared<Qel::Domain::Box::BoxEntry>(*Cell("6")->GetEntry());
    none->skilllv = "0";
    Check().SetItemData(Compare::After, Qel::Domain::Box::BoxEntryModel(none), true);
    // Level 0 gives an empty label, and the line goes too, so that no separator is left beside
    // nothing.
    EXPECT_EQ(Check().CompareObject(Compare::After).skilllevel->Text(), "");
    EXPECT_FALSE(line->ActiveSelf());
}

TEST_F(MaouRoomEditTest, TheParameterSheetOpensAndClosesWhenItsPhasesAreEntered) {
    ASSERT_TRUE(OpenEditor());
    // The phase is entered directly here, so the previous phase is set by hand. Closing the sheet
    // is then expected to end in the editor.
    Room()->SetPrevPhase(P::MaouRoomPhaseEdit);
    Enter(P::MaouRoomPhaseEditCompareInit);
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditCompare; }, 60, "open"));
    // Gives the panel time to be fully opaque before its alpha is compared with 1.
    h.Step(2);
    EXPECT_FLOAT_EQ(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelParameter)->Alpha(), 1.f);
    // The close button, in that phase only.
    auto* close = PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelParameter)
                      ->Owner()
                      .Find("Parameter/Close")
                      ->GetComponent<eng::ui::Button>();
    close->onClick();
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, 60, "closed"));
    EXPECT_FALSE(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelParameter)->Owner().ActiveSelf());
    // The handler can still be called on the hidden sheet, but outside its phase it must leave the
    // editor alone.
    close->onClick();
    h.Step(2);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEdit);
    // The back key closes it too.
    Room()->SetPrevPhase(P::MaouRoomPhaseEdit);
    Enter(P::MaouRoomPhaseEditCompareInit);
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditCompare; }, 60, "open"));
    Press(Qel::MenuButtonType::Back);
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, 60, "back"));
}

// Sample passives: monster 3 shortens the skill turn, 40 raises an attribute, 2 lengthens the
// fall of a dug block; 78 has none.
TEST_F(MaouRoomEditTest, CardsConfirmationAndParameterSheetDrawTheMembersPassiveSkillIcons) {
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenEditor());
    // The cards show their skill side.
    if (!Slot(0, 0).Find("Skill")->ActiveSelf()) Edit().UpdateDisplay();
    // The icons are drawn in the course of a step, so they are read after the switch has had time
    // to show.
    h.Step(2);
    const char* view = "Skill/PSkill/Icon/PassiveSkillIconView";
    EXPECT_EQ(PassiveIconsDrawn(h, Slot(0, 0).Find(view)), "skill_icon_07");
    EXPECT_EQ(PassiveIconsDrawn(h, Slot(0, 1).Find(view)), "skill_icon_02");
    EXPECT_EQ(PassiveIconsDrawn(h, Slot(0, 2).Find(view)), "");

    ASSERT_TRUE(ToCandidates());
    ASSERT_TRUE(ToConfirmation("7"));
    h.Step(10);
    // The view may be missing on a card, and then null is passed on instead of the address of an
    // owner.
    const auto icons = [&](Qel::Room::ItemObjects& card) {
        Qel::PassiveSkillIconView* v = card.passiveSkillIconView.Get();
        return PassiveIconsDrawn(h, v ? &v->Owner() : nullptr);
    };
    // Slot 0 holds id 3 and box entry 7 is id 2, so the two cards must show different icons.
    EXPECT_EQ(icons(Check().CompareObject(Compare::Befor)), "skill_icon_07");
    EXPECT_EQ(icons(Check().CompareObject(Compare::After)), "skill_icon_01");
    CheckButton("ButtonNo");
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditChange; }, 60, "no"));

    // The parameter sheet's comparison cards, filled as the growth screens fill them.
    Room()->SetPrevPhase(P::MaouRoomPhaseEditChange);
    Enter(P::MaouRoomPhaseEditCompareInit);
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditCompare; }, 60, "open"));
    auto& sheet = Qel::Room::MaouRoomParameterScreen::Of(*Room())->Parameter();
    // Filled from box cells, not from party records. Entry 2 is id 40 and entry 7 is id 2.
    sheet.SetMonsterItemObjects(Compare::Befor, *Cell("2"), false);
    sheet.SetMonsterItemObjects(Compare::After, *Cell("7"), true);
    h.Step(10);
    EXPECT_EQ(icons(sheet.CompareObject(Compare::Befor)), "skill_icon_02");
    EXPECT_EQ(icons(sheet.CompareObject(Compare::After)), "skill_icon_01");
    // A monster without a passive skill clears the icons the card showed.
    sheet.SetMonsterItemObjects(Compare::After, *Cell("3"), true);
    // One step is enough to clear the icons; the card held skill_icon_01 until now, so leftovers
    // would show.
    h.Step(1);
    EXPECT_EQ(icons(sheet.CompareObject(Compare::After)), "");
}

// The preloader loads a picture a frame; a pair listed twice keeps its first pictures.
TEST(MaouRoomMonsterList, EachPairLoadsThreePicturesOneAFrameAndAPairTwiceIsKeptOnce) {
    qeltest::ScreenHarness h;
    auto* list = eng::GameObject::Create("List")->AddComponent<Qel::Room::MaouRoomMonsterList>();
    // The routine does its work bit by bit as it is stepped. The entries "a" and "c" name the same
    // pair under different keys.
    auto routine = list->CreateTexture(
        {{"a", {"red", "Nijiri"}}, {"b", {"blue", "Nijiri"}}, {"c", {"red", "Nijiri"}}});
    // Counts the steps that leave the routine unfinished; the limit of 20 ends the test if it
    // would run on.
    int frames = 0;
    while (!routine.Step()) ASSERT_LT(++frames, 20);
    // Three entries with three pictures each take 9 frames. The repeated pair spends its frames
    // too, though it adds no keys.
    EXPECT_EQ(frames, 9);
    std::vector<std::string> keys;
    // A key stays in the list even when its picture was not found, with null as its texture, so a
    // lookup by key has to allow for null.
    for (const auto& [key, texture] : list->TexList) {
        keys.push_back(key);
        EXPECT_EQ(texture, nullptr) << key;  // no such picture in the built-in resources
    }
    // Two distinct pairs with a plain, an attack and a walk picture make 6 keys. The comparison
    // also fixes their order, which is sorted and not the order of loading.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Nijiri-blue", "Nijiri-blue-attack", "Nijiri-blue-walk",
                                        "Nijiri-red", "Nijiri-red-attack", "Nijiri-red-walk"}));
}

}  // namespace
}  // namespace roomtest
