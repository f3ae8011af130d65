// The monster and hero books and their explanation page on the room's layout with the
// harness's fixed frame clock and scripted answers: builds spread over frames, numbering,
// owned and unowned looks, the pool growing only by what it lacks, requests only after a
// box change, the help panel of a first visit and the page's open, switch and close paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "api/packing/JsonMapper.h"
#include "domain/GlobalData.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvTestLines.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/PassiveIconsDrawn.h"
#include "monster_room/books/BookData.h"
#include "monster_room/books/BookEvolve.h"
#include "monster_room/books/BookExplainData.h"
#include "monster_room/books/MaouRoomBook.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/books/MaouRoomBookScreen.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/TutorialManager.h"

namespace roomtest {
namespace {

using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Data::Master::Csv::testlines::File;
using Qel::Data::Master::Csv::testlines::Line;
using Qel::Room::BookData;
using Qel::Room::BookExplainData;
using Qel::Room::MaouRoomBook;
using Qel::Room::MaouRoomBookScreen;
using Page = BookExplainData::BottomPage;

// n enabled monsters whose book numbers run against their ids (ids 2 and 3 share one);
// the stored block level is the id modulo 6 (0 reads as no level), the rarity the id modulo 5.
// withSkill carries the active skill 501.
std::string Monsters(int n, int withSkill = 0, int withPassive = 0) {
    std::vector<std::string> lines;
    for (int id = 1; id <= n; ++id) {
        const int no = id == 2 ? n - 2 : n + 1 - id;
        lines.push_back(Line(27, {{0, std::to_string(id)}, {3, "魔物" + std::to_string(id)},
                                  {4, std::to_string(id % 6)}, {5, std::to_string(id % 5)},
                                  {6, "3"}, {7, "2"}, {8, "1"}, {9, "100"},
                                  {10, id == withSkill ? "501" : "0"},
                                  {11, id == withPassive ? "601" : "0"}, {21, "1"},
                                  {24, std::to_string(no)}}));
    }
    return File(lines);
}

std::string Answer(const char* key, int owned, int total, const std::vector<int>& ids) {
    std::string list;
    for (int id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    return "{\"getedNum\":" + std::to_string(owned) + ",\"allNum\":" + std::to_string(total) +
           ",\"" + key + "\":[" + list + "]}";
}

class BookTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Qel::Room::MaouRoomScreenFactories::Get().book = [](MaouRoom& room) {
            return std::make_unique<MaouRoomBookScreen>(room);
        };
    }
    ::testing::AssertionResult OpenRoom(bool tutorialsDone = true) {
        Build();
        if (!Qel::TutorialManager::Instance())
            eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        auto* t = Qel::TutorialManager::Instance();
        t->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
        t->SetSubState(Qel::TutorialType::SubMonsterBook, tutorialsDone);
        t->SetSubState(Qel::TutorialType::SubHeroBook, tutorialsDone);
        return Open();
    }
    MaouRoomBookScreen& Screen() {
        for (const auto& s : Room()->Screens())
            if (auto* b = dynamic_cast<MaouRoomBookScreen*>(s.get())) return *b;
        throw std::runtime_error("no book screen");
    }
    MaouRoomBook& Book() { return *Screen().Book(); }
    BookExplainData& Page() { return *Screen().Explain(); }
    // Enters the book and steps until its phase; the build frames and the most work of a kind
    // any one of them did.
    struct Visit {
        int buildFrames = 0, most = 0;
    };
    // Entered with the header hidden, as a presentation leaves it: the book shows it again.
    Visit Visit(P init, P shown) {
        struct Visit v;
        info->SetDisp(false);
        Enter(init);
        for (int frame = 0; frame < 400 && Room()->GetPhase() != shown; ++frame) {
            // The answer comes from another thread, in real time.
            if (Room()->GetPhase() == P::MaouRoomPhaseMonsterBookLoading ||
                Room()->GetPhase() == P::MaouRoomPhaseHeroBookLoading) {
                EXPECT_TRUE(h.StepUntilAnswered());
                continue;
            }
            const bool building = Room()->GetPhase() == P::MaouRoomPhaseMonsterBookUpdate ||
                                  Room()->GetPhase() == P::MaouRoomPhaseHeroBookUpdate;
            h.Step(1);
            if (!building) continue;
            ++v.buildFrames;
            const auto& w = Book().LastStep();
            v.most = std::max({v.most, w.made, w.madeBars, w.filled, w.shown, w.hidden});
        }
        EXPECT_EQ(Room()->GetPhase(), shown);
        EXPECT_TRUE(info->IsDisp()) << "the header bar";
        return v;
    }
    int Sent(const char* path) {
        const auto paths = h.SentPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    void Tap(BookData* entry) { entry->Button()->onClick(); }
    static bool Dark(const BookData& e) {
        return e.Image()->GetColor() == eng::Color::Black() && !e.Button()->IsEnabled();
    }
    std::string Text(eng::ui::Label* l) { return l ? l->Text() : "<none>"; }
    void Finish(P phase) {
        ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == phase; }, 120, "the phase"));
    }
};

TEST_F(BookTest, TheMonsterBookBuildsOverFramesInBookOrderWithOwnedEntriesInColour) {
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonster(Monsters(250)));
    ASSERT_TRUE(OpenRoom());
    ASSERT_EQ(Room()->BalloonList().at(1), 3);
    const std::vector<int> owned{1, 2, 3, 50, 100, 200, 250};
    h.Answer(Kind::CollectionMonsterData, Answer("monsterIds", 7, 250, owned));
    const auto visit = Visit(P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseMonsterBook);
    EXPECT_GE(visit.buildFrames, 3);
    EXPECT_LE(visit.most, MaouRoomBook::m_ciYieldCount);
    EXPECT_EQ(Text(Book().Counter()), "007/250");
    EXPECT_EQ(Book().EnabledNum(), 250);
    EXPECT_EQ(Book().BarsShown(), 50);
    EXPECT_EQ(Room()->BalloonList().at(1), 0) << "the balloon is cleared by the build";
    // The rows below the view are culled, the first ones shown.
    EXPECT_TRUE(Book().Entry(0)->GetItemObj()->ActiveSelf());
    EXPECT_TRUE(Book().Entry(24)->GetItemObj()->ActiveSelf());
    EXPECT_FALSE(Book().Entry(249)->GetItemObj()->ActiveSelf());
    // Book numbers ascend; 2 and 3 share one and keep their id order.
    EXPECT_EQ(Book().Entry(0)->GetObjectId(), 250);
    EXPECT_EQ(Text(Book().Entry(0)->IdLabel()), "001");
    EXPECT_EQ(Book().Entry(247)->GetObjectId(), 2);
    EXPECT_EQ(Book().Entry(248)->GetObjectId(), 3);
    EXPECT_EQ(Text(Book().Entry(248)->IdLabel()), "248");
    for (int i = 0; i < 250; ++i) {
        const BookData& e = *Book().Entry(i);
        const bool isOwned =
            std::find(owned.begin(), owned.end(), e.GetObjectId()) != owned.end();
        ASSERT_EQ(Dark(e), !isOwned) << e.GetObjectId();
        // An entry not met keeps its number readable: far brighter than its darkened plate.
        if (!isOwned) {
            ASSERT_GT(e.IdLabel()->GetColor().r, 2.f * e.Button()->normal.r) << e.GetObjectId();
        }
        ASSERT_EQ(e.GetCollectMonster()->IsGotMonster(), isOwned);
    }
    // Backgrounds and button colours by block level: id 5 stands on level 4, 6 on none.
    const BookData& purple = *Book().Entry(245);
    ASSERT_EQ(purple.GetObjectId(), 5);
    EXPECT_EQ(purple.Background(), "BlockPurple");
    EXPECT_EQ(purple.GetBgSpriteName(), "name_Square_purple");
    const BookData& white = *Book().Entry(244);
    ASSERT_EQ(white.GetObjectId(), 6);
    EXPECT_EQ(white.Background(), "BlockWhite");
    EXPECT_EQ(white.GetBgSpriteName(), "BlockWhite");
    struct Colours {
        const BookData* entry;
        float normal, hover, pressed, disabled;
    };
    const float grey = 130.f / 255.f;
    for (const Colours& c : {Colours{&purple, 0.35f, 0.8f, 0.6f, 0.6f},
                             Colours{&white, 0.35f * grey, 104.f / 255.f, 78.f / 255.f, 78.f / 255.f},
                             Colours{Book().Entry(0), 1.f, 0.8f, 0.6f, 0.6f}}) {
        SCOPED_TRACE(c.entry->GetObjectId());
        const eng::ui::Button& b = *c.entry->Button();
        EXPECT_FLOAT_EQ(b.normal.r, c.normal);
        EXPECT_FLOAT_EQ(b.hover.r, c.hover);
        EXPECT_FLOAT_EQ(b.pressed.r, c.pressed);
        EXPECT_FLOAT_EQ(b.disabled.r, c.disabled);
        EXPECT_FLOAT_EQ(b.normal.a, 1.f);
    }
    // An entry never owned opens nothing.
    sounds.clear();
    Tap(Book().Entry(1));
    h.Step(3);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseMonsterBook);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(BookTest, APoolGrowsOnlyByWhatItLacksAndABookIsAskedForAgainOnlyAfterABoxChange) {
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonster(Monsters(14)));
    ASSERT_TRUE(OpenRoom());
    const int heroes = static_cast<int>(
        Qel::Domain::Core::GlobalData::Instance().HeroEntity()->GetEnableHeros().size());
    ASSERT_GT(heroes, 14);
    h.Answer(Kind::CollectionMonsterData, Answer("monsterIds", 0, 14, {}));
    Visit(P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseMonsterBook);
    EXPECT_EQ(Book().PoolSize(), 14);
    EXPECT_EQ(Book().BarsShown(), 2) << "5n + 4 entries: n shelves";
    EXPECT_EQ(Sent("collection_monster_data"), 1);

    // The larger hero book makes only the entries the pool lacks.
    h.Answer(Kind::CollectionHeroData, Answer("heroIds", 1, 9, {1}));
    Visit(P::MaouRoomPhaseHeroBookInit, P::MaouRoomPhaseHeroBook);
    EXPECT_EQ(Book().PoolSize(), heroes);
    EXPECT_EQ(Book().BarsShown(), heroes / 5) << "a shelf for each full row of five";
    // A total of 9 numbers with one digit; heroes are numbered by id in table order.
    EXPECT_EQ(Text(Book().Counter()), "1/9");
    EXPECT_EQ(Text(Book().Entry(0)->IdLabel()), "1");
    EXPECT_EQ(Book().Entry(0)->GetObjectId(), 1);
    EXPECT_FALSE(Dark(*Book().Entry(0)));
    EXPECT_TRUE(Dark(*Book().Entry(1)));

    // Again without a box change: no request, the stored answer rebuilt on the larger pool.
    Visit(P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseMonsterBook);
    EXPECT_EQ(Sent("collection_monster_data"), 1);
    EXPECT_EQ(Book().PoolSize(), heroes);
    EXPECT_EQ(Book().EnabledNum(), 14);
    EXPECT_EQ(Book().BarsShown(), 2);
    for (int i = 14; i < heroes; ++i) ASSERT_FALSE(Book().Entry(i)->GetItemObj()->ActiveSelf());
    EXPECT_TRUE(Dark(*Book().Entry(0)));

    // A changed box sets the flags: the next visit asks and shows the new monster in colour.
    auto changed = Qel::JsonMapper::ToObject<MaouRoom::BoxDataApiResponse>(BoxAnswer(
        3, 100,
        R"({"boxseq":"1","boxkind":"2","id":"1","lv":"1"},{"boxseq":"2","boxkind":"2","id":"2","lv":"1"},)"
        R"({"boxseq":"3","boxkind":"2","id":"14","lv":"1"})"));
    ASSERT_TRUE(changed.ok());
    Room()->EndApiBoxData(&changed.value());
    h.Answer(Kind::CollectionMonsterData, Answer("monsterIds", 1, 14, {14}));
    Visit(P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseMonsterBook);
    EXPECT_EQ(Sent("collection_monster_data"), 2);
    EXPECT_EQ(Book().Entry(0)->GetObjectId(), 14);
    EXPECT_FALSE(Dark(*Book().Entry(0)));
}

TEST_F(BookTest, AFirstVisitShowsTheHelpPanelWithScrollingOff) {
    ASSERT_TRUE(OpenRoom(false));
    h.Answer(Kind::CollectionMonsterData, Answer("monsterIds", 0, 37, {}));
    Visit(P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseTutorial);
    EXPECT_EQ(Room()->_GetTutorialNextPhase(), P::MaouRoomPhaseMonsterBook);
    EXPECT_FALSE(Book().ScrollView()->DragEnabled());
}

TEST_F(BookTest, TheMonsterPageShowsTheEntryAndClosesBackToTheBook) {
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonster(Monsters(250, 7)));
    // Monster 7's active skill: turns 10, 9, 9, 8, 8, 8 over six useful levels.
    std::vector<std::pair<int, std::string>> skill{{0, "501"}, {1, "1"}, {2, "斬"}, {3, "技"}};
    const int turns[] = {10, 9, 9, 8, 8, 8, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) skill.push_back({17 + i, std::to_string(turns[i])});
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonsterSkill(File({Line(35, skill)})));
    ASSERT_TRUE(OpenRoom());
    // The player's list holds a plus of 3 for monster 7.
    const Qel::API::ResponseParam::MonsterResponse list[] = {{7, 100, 1, 3}};
    Qel::Domain::Core::GlobalData::Instance().MonsterEntity()->SetMonsters(list);
    h.Answer(Kind::CollectionMonsterData, Answer("monsterIds", 2, 250, {7, 8}));
    Visit(P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseMonsterBook);
    BookData* seven = Book().Entry(250 - 7);
    ASSERT_EQ(seven->GetObjectId(), 7);
    sounds.clear();
    Tap(seven);
    EXPECT_EQ(sounds, std::vector<Qel::SE_PUZZLE>{Qel::SE_PUZZLE::SE_MENU_OK});
    h.Step(1);
    EXPECT_FALSE(Book().ScrollView()->DragEnabled());
    // Taps during the fade are ignored.
    Tap(Book().Entry(250 - 8));
    Finish(P::MaouRoomPhaseBookExplain);
    EXPECT_EQ(Page().GetID(), 7);
    EXPECT_EQ(Text(Page().NoLabel()), "No.244");
    EXPECT_EQ(Text(Page().NameLabel()), "魔物7");
    EXPECT_EQ(Page().NamePlate()->SpriteName(), "name_Square_green");
    using C = BookExplainData::CenterLabelMonster;
    EXPECT_EQ(Text(Page().CenterLabel(C::Level)), "1[00ff00](最大:10)[-]");
    using U = Qel::Domain::Monster::MonsterUtility;
    EXPECT_EQ(Text(Page().CenterLabel(C::Attack)),
              std::to_string(U::GetAttack(7, -1, 3)) + "[00ff00](最大:" +
                  std::to_string(U::GetAttack(7, 10, 3)) + ")[-]");
    using B = BookExplainData::BottomLabelMonster;
    EXPECT_EQ(Text(Page().BottomLabel(B::AName)), "斬");
    EXPECT_EQ(Text(Page().BottomLabel(B::ALevel)), "Lv.1[00ff00](最大:6)[-]");
    EXPECT_EQ(Text(Page().BottomLabel(B::ACount)), "10掘[00ff00](最大:8掘)[-]");
    EXPECT_EQ(Text(Page().BottomLabel(B::PName)), "なし");
    int stars = 0;
    for (auto* s : Page().Star()->Children()) stars += s->ActiveSelf();
    EXPECT_EQ(stars, 2);
    // Opens on the profile; the switch hides the button of the page shown.
    EXPECT_TRUE(Page().IsProfilePage());
    EXPECT_TRUE(Page().ButtonObject(Page::Skill)->ActiveSelf());
    EXPECT_FALSE(Page().ButtonObject(Page::Profile)->ActiveSelf());
    Page().PageButton(Page::Skill)->OnClick();
    EXPECT_FALSE(Page().IsProfilePage());
    EXPECT_FALSE(Page().ButtonObject(Page::Skill)->ActiveSelf());
    EXPECT_TRUE(Page().ButtonObject(Page::Profile)->ActiveSelf());
    EXPECT_TRUE(Page().PageObject(Page::Skill)->ActiveSelf());
    EXPECT_FALSE(Page().PageObject(Page::Profile)->ActiveSelf());
    // The Evolve button shows the diagram built when the entry was tapped; its Close returns.
    Page().EvolveButton()->OnClick();
    Finish(P::MaouRoomPhaseBookEvolve);
    int marked = 0;
    for (const auto& lane : Screen().Evolve()->Cells())
        for (const auto& cell : lane)
            if (cell->GetID() == 7 && cell->Object()->Find("Select")->ActiveSelf()) ++marked;
    EXPECT_EQ(marked, 1);
    Screen().Evolve()->CloseButton()->OnClick();
    Finish(P::MaouRoomPhaseBookExplain);
    Page().CloseButton()->OnClick();
    Finish(P::MaouRoomPhaseMonsterBook);
    EXPECT_TRUE(Book().ScrollView()->DragEnabled());
    // Monster 8 has no active skill, and the list holds no plus for it.
    Tap(Book().Entry(250 - 8));
    Finish(P::MaouRoomPhaseBookExplain);
    EXPECT_EQ(Text(Page().BottomLabel(B::AName)), "なし");
    EXPECT_EQ(Text(Page().BottomLabel(B::ALevel)), "");
    EXPECT_EQ(Text(Page().BottomLabel(B::ACount)), "");
    EXPECT_EQ(Text(Page().CenterLabel(C::Attack)),
              std::to_string(U::GetAttack(8, -1, 0)) + "[00ff00](最大:" +
                  std::to_string(U::GetAttack(8, 10, 0)) + ")[-]");
    EXPECT_TRUE(Page().IsProfilePage()) << "a page opens on the profile again";
    Page().CloseButton()->OnClick();
    Finish(P::MaouRoomPhaseMonsterBook);
    EXPECT_FALSE(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBookExplain)->Owner().ActiveSelf());
    EXPECT_EQ(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBook)->Alpha(), 1.f);
}

TEST_F(BookTest, TheSkillPageDrawsThePassiveSkillIconsInEffectOrder) {
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonster(Monsters(250, 0, 7)));
    // Passive 601 lists the combo fever before the attribute raise: the icons go by effect id.
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonsterSkill(File({Line(
        35,
        {{0, "601"}, {1, "2"}, {2, "守"}, {3, "技"}, {4, "23"}, {5, "1"}, {7, "12"}, {8, "1"}})})));
    ASSERT_TRUE(OpenRoom());
    const Qel::API::ResponseParam::MonsterResponse list[] = {{7, 100, 1, 0}};
    Qel::Domain::Core::GlobalData::Instance().MonsterEntity()->SetMonsters(list);
    h.Answer(Kind::CollectionMonsterData, Answer("monsterIds", 1, 250, {7}));
    Visit(P::MaouRoomPhaseMonsterBookInit, P::MaouRoomPhaseMonsterBook);
    Tap(Book().Entry(250 - 7));
    Finish(P::MaouRoomPhaseBookExplain);
    Page().PageButton(Page::Skill)->OnClick();
    h.Step(10);
    Qel::PassiveSkillIconView* view = Page().PassiveSkillIcons();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PassiveIconsDrawn(h, &view->Owner()), "skill_icon_02 skill_icon_04");
}

TEST_F(BookTest, TheHeroPageFadesOverTheHeroBookAndAHeroWithoutDigSkillReadsNone) {
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvDigSkill(File({})));
    h.Answer(Kind::CollectionHeroData, Answer("heroIds", 1, 30, {2}));
    Visit(P::MaouRoomPhaseHeroBookInit, P::MaouRoomPhaseHeroBook);
    Tap(Book().Entry(1));
    Finish(P::MaouRoomPhaseBookExplain);
    EXPECT_EQ(Text(Page().NoLabel()), "No.02");
    EXPECT_EQ(Page().NamePlate()->SpriteName(), BookExplainData::kHeroNamePlate);
    using B = BookExplainData::BottomLabelHero;
    EXPECT_EQ(Text(Page().BottomLabel(B::Skill)), "なし");
    EXPECT_EQ(Text(Page().BottomLabel(B::Explain)), "");
    EXPECT_EQ(Page().GetID(), -1) << "a hero page keeps the diagram's ids";
    // Faded in over the book, which stays on.
    EXPECT_TRUE(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBook)->Owner().ActiveSelf());
    sounds.clear();
    Press(Qel::MenuButtonType::Back);
    Finish(P::MaouRoomPhaseHeroBook);
    EXPECT_FALSE(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBookExplain)->Owner().ActiveSelf());
    EXPECT_TRUE(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBook)->Owner().ActiveSelf());
    EXPECT_TRUE(Book().ScrollView()->DragEnabled());
}

}  // namespace
}  // namespace roomtest
