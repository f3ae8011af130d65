// The book's evolution diagram and its materials page on the room's layout with fixture
// evolution tables: cell positions and line pieces of a straight line, two and three lanes,
// a monster of no line and shapes the layout cannot finish; the taps that close the diagram
// or open a cell's materials; the pooled widgets; the colours; the blocks of the page with
// their heights, slots, levels, stars, plate and centring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/GlobalData.h"
#include "domain/HeroEventTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvTestLines.h"
#include "monster_room/EvolutionRows.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/books/BookEvolve.h"
#include "monster_room/books/BookEvolveMaterialManager.h"
#include "monster_room/books/BookExplainData.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/books/MaouRoomBookScreen.h"
#include "ui/TutorialManager.h"

namespace roomtest {
namespace {

using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Data::Master::Csv::testlines::File;
using Qel::Data::Master::Csv::testlines::Line;
using Qel::Domain::Collection::CollectionMonsterClass;
using Qel::Room::BookEvolveManager;
using Qel::Room::BookEvolveMaterialManager;
using Qel::Room::BookEvolveObjData;
using Qel::Room::MaouRoomBookScreen;
using LineV = Qel::Room::MaouRoomBookBase::LineVertical;
using LineH = Qel::Room::MaouRoomBookBase::LineHorizon;

// Monsters 1 to 70, named by id; monster 4's block level is none, the others' green.
std::string Monsters() {
    std::vector<std::string> lines;
    for (int id = 1; id <= 70; ++id)
        lines.push_back(Line(27, {{0, std::to_string(id)}, {3, "魔物" + std::to_string(id)},
                                  {4, id == 4 ? "0" : "1"}, {21, "1"}, {24, std::to_string(id)}}));
    return File(lines);
}

class BookEvolveTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Qel::Room::MaouRoomScreenFactories::Get().book = [](MaouRoom& room) {
            return std::make_unique<MaouRoomBookScreen>(room);
        };
        auto& m = MasterCsvManager::Instance();
        ASSERT_TRUE(m.LoadMasterCsvMonster(Monsters()));
        // A straight line 1 -> 2 -> 3 -> 4 whose routes need one hero and two baits, two and
        // two, then four and five; 10 forking in two, 20 in three; 30 -> 31 -> 32 whose last
        // names 39, of no row, as its previous form; 40 and 42 both without a previous form
        // (two roots); 60 and 61 naming each other (no root); 50 of no line.
        ASSERT_TRUE(m.LoadMasterCsvMonsterEvolution(File({
            Evo(1, 1, 0, 0, 1, {{2, {601, 602}, {501}}}),
            Evo(2, 1, 1, 0, 1, {{3, {601, 602}, {501, 502}}}),
            Evo(3, 1, 2, 0, 1, {{4, {601, 602, 603, 604, 605}, {501, 502, 503, 504}}}),
            Evo(4, 1, 3, 0, 0, {}),
            Evo(10, 10, 0, 0, 1, {{11}, {12}}), Evo(11, 10, 10, 0, 0, {}), Evo(12, 10, 10, 0, 0, {}),
            Evo(20, 20, 0, 0, 1, {{21}, {22}, {23}}), Evo(21, 20, 20, 0, 0, {}),
            Evo(22, 20, 20, 0, 0, {}), Evo(23, 20, 20, 0, 0, {}),
            Evo(30, 30, 0, 0, 1, {{31}}), Evo(31, 30, 30, 0, 1, {{32}}), Evo(32, 30, 39, 0, 0, {}),
            Evo(40, 40, 0, 0, 1, {{42}}), Evo(42, 40, 0, 0, 0, {}),
            Evo(60, 60, 61, 0, 0, {}), Evo(61, 60, 60, 0, 0, {}),
        })));
        using H = domaintest::HeroCols;
        std::vector<domaintest::Cells> heroes;
        for (int id = 501; id <= 504; ++id)
            heroes.push_back(domaintest::Hero(id, "R", {{H::lv, id == 501 ? "30" : "5"}}));
        ASSERT_TRUE(m.LoadMasterCsvHero(domaintest::Csv(H::fields, heroes)));
        std::vector<std::string> baits;
        for (int id = 601; id <= 605; ++id)
            baits.push_back(Line(12, {{0, std::to_string(id)}, {2, "餌"}, {5, id == 601 ? "4" : "1"}}));
        ASSERT_TRUE(m.LoadMasterCsvBait(File(baits)));
    }
    void OpenRoom() {
        Build();
        if (!Qel::TutorialManager::Instance())
            eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        Qel::TutorialManager::Instance()->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
        ASSERT_TRUE(Open());
        for (const auto& s : Room()->Screens())
            if (auto* b = dynamic_cast<MaouRoomBookScreen*>(s.get())) screen = b;
        ASSERT_NE(screen, nullptr);
    }
    BookEvolveManager& Diagram() { return *screen->Evolve(); }
    BookEvolveMaterialManager& Page() { return *screen->Material(); }
    // The diagram of target, from book entries of the line owned as given.
    void Show(int base, int target, const std::vector<int>& ids, const std::vector<int>& owned = {}) {
        std::vector<CollectionMonsterClass> entries;
        for (int id : ids)
            entries.emplace_back(id, base, std::find(owned.begin(), owned.end(), id) != owned.end(), id);
        // Another family's entry never joins.
        entries.emplace_back(99, 98, true, 99);
        Enter(P::MaouRoomPhaseBookEvolve);
        Diagram().Initialize(Room(), entries, base, target);
    }
    static std::pair<float, float> At(const BookEvolveObjData* c) {
        const auto p = c->Object()->LocalPosition();
        return {p.x, p.y};
    }
    // The shown pieces of a cell: "V<n>" for vertical piece n (1 Normal ... 5 Bore), "H1"
    // Left, "H2" Right, "E" the fork.
    static std::string Pieces(const BookEvolveObjData* c) {
        std::string out;
        const eng::GameObject* o = c->Object();
        for (size_t i = 0; i < 5; ++i)
            if (o->Find("Lines/Ver")->Children()[i]->ActiveSelf()) out += "V" + std::to_string(i + 1);
        for (size_t i = 0; i < 2; ++i)
            if (o->Find("Lines/Hor")->Children()[i]->ActiveSelf()) out += "H" + std::to_string(i + 1);
        if (o->Find("Lines/Even")->ActiveSelf()) out += "E";
        return out;
    }
    static bool Pictured(const BookEvolveObjData* c) {
        return c->Object()->Find("Monster")->ActiveSelf() && c->Object()->Find("BG")->ActiveSelf();
    }
    static bool Selected(const BookEvolveObjData* c) { return c->Object()->Find("Select")->ActiveSelf(); }
    void Finish(P phase) {
        ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == phase; }, 120, "the phase"));
    }

    MaouRoomBookScreen* screen = nullptr;
};

TEST_F(BookEvolveTest, AStraightLineStandsInOneColumnAndItsCellsCloseOrOpenTheirMaterials) {
    OpenRoom();
    // The diagram of a middle monster shows the line from its root with that cell marked.
    Show(1, 2, {1, 2, 3, 4}, {1, 2});
    ASSERT_EQ(Diagram().Cells().size(), 1u);
    ASSERT_EQ(Diagram().Cells()[0].size(), 4u);
    for (int row = 0; row < 4; ++row) {
        const BookEvolveObjData* c = Diagram().Cell(0, row);
        EXPECT_EQ(c->GetID(), row + 1);
        EXPECT_EQ(At(c), std::make_pair(0.f, -165.f * static_cast<float>(row))) << row;
        EXPECT_EQ(Pieces(c), row < 3 ? "V1" : "") << row;
        EXPECT_EQ(Selected(c), row == 1) << row;
        EXPECT_TRUE(Pictured(c));
        EXPECT_EQ(c->IsMaterialButton(), row > 0) << row;
    }
    EXPECT_EQ(Diagram().Cell(0, 1)->GetName(), "魔物2");
    // Any cell but the root opens its materials over the diagram, which stands still.
    sounds.clear();
    Diagram().Cell(0, 2)->OnClick();
    EXPECT_EQ(sounds, std::vector<Qel::SE_PUZZLE>{Qel::SE_PUZZLE::SE_MENU_OK});
    Finish(P::MaouRoomPhaseBookEvolveMaterial);
    EXPECT_FALSE(Diagram().ScrollView()->DragEnabled());
    EXPECT_FALSE(Diagram().Cell(0, 0)->Button()->IsEnabled());
    EXPECT_EQ(Page().NameLabel()->Text(), "魔物3");
    // A cell tapped under the page does nothing; the page's Close returns to the diagram.
    Diagram().Cell(0, 1)->OnClick();
    Page().CloseButton()->OnClick();
    Finish(P::MaouRoomPhaseBookEvolve);
    EXPECT_TRUE(Diagram().ScrollView()->DragEnabled());
    EXPECT_TRUE(Diagram().Cell(0, 0)->Button()->IsEnabled());
    EXPECT_EQ(Page().NameLabel()->Text(), "魔物3");
    // The root has nothing before it: its tap closes the diagram back to the page.
    sounds.clear();
    Diagram().Cell(0, 0)->OnClick();
    EXPECT_EQ(sounds, std::vector<Qel::SE_PUZZLE>{Qel::SE_PUZZLE::SE_MENU_CANCEL});
    Finish(P::MaouRoomPhaseBookExplain);
}

TEST_F(BookEvolveTest, ForksSpreadTheirLanesAndALineOfOneOrABrokenShapeDrawsWhatItFound) {
    OpenRoom();
    struct Cell {
        int lane, row, id;
        float x, y;
        std::string pieces;
        bool pictured;
    };
    const struct {
        const char* what;
        int base, target;
        std::vector<int> ids;
        std::vector<Cell> cells;
    } cases[] = {
        // Two lanes sit at 70 and -70 beside a branch point that stays at 0. A line holds
        // only the first routes down from the viewed monster, so the other lane keeps only the
        // fork's filler.
        {"two lanes, first route", 10, 11, {10, 11, 12},
         {{0, 0, 10, 0, 0, "E", true}, {1, 0, -1, -70, 0, "V3H2", false},
          {0, 1, 11, 70, -165, "", true}}},
        {"two lanes, second route", 10, 12, {10, 11, 12},
         {{0, 0, 10, 0, 0, "E", true}, {1, 0, -1, -70, 0, "V3H2", false},
          {1, 1, 12, -70, -165, "", true}}},
        // Three lanes at 0, -140 and 140, unshifted; the fork's fillers bend in from the sides.
        {"three lanes", 20, 23, {20, 21, 22, 23},
         {{0, 0, 20, 0, 0, "E", true}, {1, 0, -1, -140, 0, "V3H2", false},
          {2, 0, -1, 140, 0, "V3H1", false}, {2, 1, 23, 140, -165, "", true}}},
        // A monster of no line: one cell.
        {"no line", -1, 50, {50}, {{0, 0, 50, 0, 0, "", true}}},
        // A line member without a book entry ends the walk there.
        {"missing entry", 1, 1, {1, 3, 4}, {{0, 0, 1, 0, 0, "V1", true}}},
        // Two roots, no confluence: each root down its lane beside the empty joint.
        {"two roots", 40, 40, {40, 42},
         {{0, 0, -1, 0, 0, "V3", false}, {1, 0, 40, -140, 0, "V2H2", true},
          {2, 0, 42, 140, 0, "V2H1", true}}},
        // No root at all: the line's base alone.
        {"no root", 60, 60, {60, 61}, {{0, 0, 60, 0, 0, "", true}}},
    };
    for (const auto& c : cases) {
        Show(c.base, c.target, c.ids, c.ids);
        size_t count = 0;
        for (const auto& lane : Diagram().Cells()) count += lane.size();
        EXPECT_EQ(count, c.cells.size()) << c.what;
        for (const Cell& want : c.cells) {
            const BookEvolveObjData* cell = Diagram().Cell(want.lane, want.row);
            ASSERT_NE(cell, nullptr) << c.what << " " << want.lane << "," << want.row;
            EXPECT_EQ(cell->GetID(), want.id) << c.what;
            EXPECT_EQ(At(cell), std::make_pair(want.x, want.y)) << c.what << " " << want.id;
            EXPECT_EQ(Pieces(cell), want.pieces) << c.what << " " << want.id;
            EXPECT_EQ(Pictured(cell), want.pictured) << c.what << " " << want.id;
        }
    }
    // The one cell of a monster of no line is marked, and closes the diagram, as a filler does.
    Show(10, 11, {10, 11, 12});
    Diagram().Cell(1, 0)->OnClick();
    Finish(P::MaouRoomPhaseBookExplain);
    Show(-1, 50, {50});
    EXPECT_TRUE(Selected(Diagram().Cell(0, 0)));
    EXPECT_FALSE(Diagram().Cell(0, 0)->IsMaterialButton());
    Diagram().Cell(0, 0)->OnClick();
    Finish(P::MaouRoomPhaseBookExplain);
}

TEST_F(BookEvolveTest, ARebuildWithFewerCellsHidesTheRestAndMakesNone) {
    OpenRoom();
    Show(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(Diagram().PoolSize(), 4);
    Show(10, 11, {10, 11, 12});
    EXPECT_EQ(Diagram().PoolSize(), 4);
    int shown = 0;
    for (eng::GameObject* c : Diagram().Cell(0, 0)->Object()->Parent()->Children())
        shown += c->ActiveSelf();
    EXPECT_EQ(shown, 3);
}

TEST_F(BookEvolveTest, OwnedCellsAreBrightAndForksAndJointsTakeTheirNeighboursColour) {
    OpenRoom();
    const eng::Color bright{30.f / 255.f, 100.f / 255.f, 90.f / 255.f, 1.f};
    const eng::Color dim{15.f / 255.f, 50.f / 255.f, 45.f / 255.f, 1.f};
    auto near = [](eng::Color a, eng::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
               std::abs(a.b - b.b) < 1e-4f && a.a == b.a;
    };
    Show(1, 1, {1, 2, 3, 4}, {1, 3});
    const BookEvolveObjData* owned = Diagram().Cell(0, 0);
    const BookEvolveObjData* other = Diagram().Cell(0, 1);
    EXPECT_TRUE(near(owned->Background()->GetColor(), bright));
    EXPECT_TRUE(near(other->Background()->GetColor(), dim));
    EXPECT_EQ(owned->GetImageTexture()->GetColor(), eng::Color::White());
    EXPECT_EQ(other->GetImageTexture()->GetColor(), eng::Color::Black());
    const auto* ver = other->Object()->Find("Lines/Ver")->Children()[0]->GetComponent<eng::ui::Sprite>();
    EXPECT_TRUE(near(ver->GetColor(), dim));
    const eng::ui::Button* b = owned->Button();
    EXPECT_TRUE(near(b->normal, bright));
    EXPECT_TRUE(near(b->hover, {bright.r * 0.8f, bright.g * 0.8f, bright.b * 0.8f, 1.f}));
    EXPECT_TRUE(near(b->pressed, {bright.r * 0.6f, bright.g * 0.6f, bright.b * 0.6f, 1.f}));
    EXPECT_TRUE(near(b->disabled, b->pressed));
    // The owned branch point colours the fillers of its row.
    Show(20, 21, {20, 21, 22, 23}, {20});
    EXPECT_TRUE(near(Diagram().Cell(1, 0)->Background()->GetColor(), bright));
    EXPECT_TRUE(near(Diagram().Cell(2, 0)->Background()->GetColor(), bright));
    EXPECT_TRUE(near(Diagram().Cell(0, 1)->Background()->GetColor(), dim));
    // A joint is bright when the lane beside it, or the one after, shows an owned monster.
    for (const auto& [owns, lit] : std::vector<std::pair<std::vector<int>, bool>>{
             {{40}, true}, {{42}, true}, {{}, false}}) {
        Show(40, 40, {40, 42}, owns);
        ASSERT_TRUE(Diagram().Cell(0, 0)->GetJointPoint());
        EXPECT_TRUE(near(Diagram().Cell(0, 0)->Background()->GetColor(), lit ? bright : dim))
            << owns.size();
    }
}

TEST_F(BookEvolveTest, TheMaterialsPageStacksOneBlockPerPreviousFormWithHeroesFirst) {
    OpenRoom();
    Show(1, 1, {1, 2, 3, 4}, {1, 2, 3, 4});
    auto open = [&](int row) {
        Enter(P::MaouRoomPhaseBookEvolve);
        Diagram().Cell(0, row)->OnClick();
    };
    auto shown = [](BookEvolveMaterialManager::BookEvolveMaterialData& block) {
        std::vector<std::string> out;
        for (int i = 0; i < block.SlotCount(); ++i) {
            auto& s = block.Slot(i);
            if (!s.Object()->ActiveSelf()) continue;
            out.push_back((s.HeroGroup()->ActiveSelf() ? "h" : "b") + std::to_string(s.ShownId()));
        }
        return out;
    };
    // One hero and two baits: one row, the content unmoved.
    open(1);
    ASSERT_EQ(Page().BlockCount(), 1);
    auto& first = Page().Block(0);
    EXPECT_EQ(first.Height(), 120);
    EXPECT_EQ(first.Background()->Height(), 120.f);
    EXPECT_EQ(shown(first), (std::vector<std::string>{"h501", "b601", "b602"}));
    EXPECT_EQ(first.Slot(0).Level()->Text(), "Lv.30");
    int stars = 0;
    for (const auto& s : first.Slot(1).Stars()) stars += s->ActiveSelf();
    EXPECT_EQ(stars, 4);
    EXPECT_EQ(first.Base()->LocalPosition().y, 0.f);
    EXPECT_EQ(Page().Main()->LocalPosition().y, 0.f);
    EXPECT_EQ(Page().NamePlate()->SpriteName(), "name_Square_green");
    // Four materials take two rows, the previous form centred on them.
    open(2);
    EXPECT_EQ(first.Height(), 240);
    EXPECT_EQ(first.Base()->LocalPosition().y, -60.f);
    EXPECT_EQ(shown(first), (std::vector<std::string>{"h501", "h502", "b601", "b602"}));
    // More than the slots: the heroes, then as many baits as fit. Block level none: white.
    open(3);
    EXPECT_EQ(shown(first),
              (std::vector<std::string>{"h501", "h502", "h503", "h504", "b601", "b602"}));
    EXPECT_EQ(Page().NamePlate()->SpriteName(), "BlockWhite");
    // A previous form that is no cell of the diagram gives no block.
    Show(30, 30, {30, 31, 32});
    open(2);
    EXPECT_EQ(Diagram().Cell(0, 2)->GetID(), 32);
    EXPECT_FALSE(first.Object()->ActiveSelf());
    EXPECT_EQ(Page().NameLabel()->Text(), "魔物32");
}

TEST_F(BookEvolveTest, BlocksAreClonedOnlyWhenMissingStackedAndTheContentCentredWhenTall) {
    OpenRoom();
    // Centring: below 360 none; three one-row blocks lift 60, four 120.
    for (const auto& [height, lift] :
         std::vector<std::pair<int, float>>{{240, 0.f}, {360, 60.f}, {480, 120.f}, {600, 180.f}}) {
        Page().AdjustPosition(height);
        EXPECT_EQ(Page().Main()->LocalPosition().y, lift) << height;
    }
    // Three blocks, then one: the surplus hidden, none made again.
    Page().AddMaterial(3);
    ASSERT_EQ(Page().BlockCount(), 3);
    Page().AddMaterial(2);
    EXPECT_EQ(Page().BlockCount(), 3);
    Show(1, 1, {1, 2, 3, 4}, {1, 2, 3, 4});
    Diagram().Cell(0, 1)->OnClick();
    EXPECT_EQ(Page().BlockCount(), 3);
    EXPECT_TRUE(Page().Block(0).Object()->ActiveSelf());
    EXPECT_FALSE(Page().Block(1).Object()->ActiveSelf());
    EXPECT_FALSE(Page().Block(2).Object()->ActiveSelf());
    EXPECT_EQ(Page().Block(1).SlotCount(), Page().Block(0).SlotCount());
}

}  // namespace
}  // namespace roomtest
