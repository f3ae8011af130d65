// The room's box on its layout: the cells the answers make, their looks and names, the count
// label and box-full balloon, the panel geometry per screen kind, row culling, the look-ups
// and the per-phase selection rules, with the request the opening sends.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/EntityImageNames.h"
#include "domain/GlobalData.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/LoadTextureUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "support/FrameCapture.h"
#include "ui/boxcell/BoxObjData.h"

namespace roomtest {
namespace {

using Qel::Room::BoxListSize;
using Qel::Room::MaouRoomBox;
using Qel::Room::MaouRoomBoxSelect;
using Attr = Qel::Domain::Box::ItemAttribute;
using Balloon = MaouRoomPanelManager::BalloonType;

// count entries cycling monster, hero, item; every fourth a favourite.
std::string Entries(int count, int firstSeq = 1) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const char* kind = i % 3 == 0 ? "2" : i % 3 == 1 ? "1" : "3";
        out += fmt::format(
            R"({}{{"boxseq":"{}","boxkind":"{}","id":"1","lv":"1","favoriteflg":"{}"}})",
            i ? "," : "", firstSeq + i, kind, i % 4 == 3 ? "1" : "0");
    }
    return out;
}

std::vector<Qel::API::ResponseParam::BoxListClass> List(int count) {
    std::vector<Qel::API::ResponseParam::BoxListClass> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        list[static_cast<size_t>(i)].boxseq = std::to_string(i + 1);
        list[static_cast<size_t>(i)].boxkind = "2";
        list[static_cast<size_t>(i)].id = "1";
    }
    return list;
}

bool DisabledLook(const eng::GameObject& cell) {
    const auto* sprite = cell.GetComponent<eng::ui::Sprite>();
    const auto* button = cell.GetComponent<eng::ui::Button>();
    bool childrenHidden = true;
    for (const eng::GameObject* child : cell.Children()) childrenHidden &= !child->ActiveSelf();
    return sprite && sprite->GetColor() == MaouRoomBox::kDisabledColor && button &&
           !button->IsEnabled() && button->normal == MaouRoomBox::kDisabledColor &&
           button->hover == MaouRoomBox::kDisabledColor &&
           button->pressed == MaouRoomBox::kDisabledColor && childrenHidden;
}

// An entry the filter leaves out: its picture still shows, dimmed, and it takes no tap.
bool FilteredLook(const Qel::UI::BoxObjData& entry) {
    const eng::GameObject* cell = entry.GetItemObj();
    const eng::GameObject* image = cell->Find("Image");
    return entry.IsFilteredOut() && image && image->ActiveSelf() &&
           image->GetComponent<eng::ui::TextureWidget>()->GetColor() ==
               Qel::UI::BoxObjData::kDarkColor &&
           !cell->GetComponent<eng::ui::Button>()->IsEnabled();
}

class MaouRoomBoxTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Qel::Room::MaouRoomScreenFactories::Get().boxCells = [](MaouRoom& room) {
            return std::make_unique<MaouRoomBox>(room);
        };
    }
    ::testing::AssertionResult OpenWith(int num, int max, int entries) {
        Build();
        // A blank list, not the fixture's default two entries.
        const std::string list = entries ? Entries(entries) : " ";
        return Open(MaouRoomPanelManager::DestinationType::Top, BoxAnswer(num, max, list));
    }
    MaouRoomBox& Box() { return *dynamic_cast<MaouRoomBox*>(Room()->BoxCells()); }
    eng::GameObject* Grid() { return &Box().PanelManager()->ItemListGrid()->Owner(); }
    eng::GameObject* Bars() { return &Box().PanelManager()->ItemListBarGrid()->Owner(); }
    std::string Volume() { return Box().PanelManager()->VolumeValueLabel()->Text(); }
};

struct CellCase {
    int num, max, entries, cells;
    std::string volume;
    bool full;
};
class MaouRoomBoxCellTable : public MaouRoomBoxTest,
                             public ::testing::WithParamInterface<CellCase> {};

TEST_P(MaouRoomBoxCellTable, AnswersMakeWholeRowsOfCellsWithBarsCountAndBoxFullBalloon) {
    const CellCase& c = GetParam();
    ASSERT_TRUE(OpenWith(c.num, c.max, c.entries));
    EXPECT_EQ(Grid()->ChildCount(), c.cells);
    EXPECT_EQ(Bars()->ChildCount(), c.cells / 5);
    EXPECT_EQ(Bars()->Children().front()->Name(), "000");
    EXPECT_EQ(Bars()->Children().back()->Name(), fmt::format("{:03d}", c.cells / 5 - 1));
    EXPECT_EQ(Volume(), c.volume);
    EXPECT_EQ(manager->Balloon(Balloon::Box)->ActiveSelf(), c.full);
    EXPECT_EQ(Box().GetBoxObjData().size(), static_cast<size_t>(c.entries));
    const auto& cells = Box().MitigationList();
    ASSERT_EQ(cells.size(), static_cast<size_t>(c.cells));
    for (int i = c.entries; i < c.cells; ++i) EXPECT_TRUE(DisabledLook(*cells[i])) << i;
    if (c.entries) {
        EXPECT_FALSE(DisabledLook(*cells[0]));
    }
    EXPECT_EQ(MaouRoom::BoxNum, c.num);
    EXPECT_EQ(MaouRoom::BoxLimit, c.max);
}

INSTANTIATE_TEST_SUITE_P(Answers, MaouRoomBoxCellTable,
                         ::testing::Values(CellCase{0, 100, 0, 100, "0/100", false},
                                           CellCase{103, 100, 103, 105, "103/100", true},
                                           CellCase{37, 100, 37, 100, "37/100", false}));

TEST_F(MaouRoomBoxTest, CellsAreNamedByNumberWithTheirHandlerOffUntilAScreenBindsIt) {
    ASSERT_TRUE(OpenWith(2, 100, 2));
    eng::GameObject* cell = Grid()->Find("007");
    ASSERT_NE(cell, nullptr);
    auto* select = cell->GetComponent<MaouRoomBoxSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->Enabled());
    EXPECT_EQ(select->Num(), 7);
    EXPECT_EQ(select->Room(), Room());
    EXPECT_EQ(cell->GetComponent<eng::ui::Sprite>()->SpriteName(), "BlockWhite");
}

TEST_F(MaouRoomBoxTest, HiddenKindsKeepTheirViewModelsGreyedAfterTheShownEntries) {
    ASSERT_TRUE(OpenWith(6, 100, 6));
    Box().Filter().SetFilterState(Qel::Room::BoxFilterType::Monster,
                                  Qel::Room::BoxFilterState::Off);
    Box().UpdateBoxObjectDataWithSort(Room()->GetPhase());
    const auto& list = Box().GetBoxObjData();
    ASSERT_EQ(list.size(), 6u);
    // Entries 1, 2, 4, 5 are heroes and items, sorted as shown (items before heroes); the
    // monsters 0 and 3 follow, greyed.
    std::vector<std::string> seqs;
    for (const auto& m : list) seqs.push_back(m->GetBoxSeq());
    EXPECT_EQ(seqs, (std::vector<std::string>{"3", "6", "2", "5", "1", "4"}));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->IsDefaultBgSprite(), i >= 4);
        EXPECT_EQ(Grid()->Children()[i], list[i]->GetItemObj());
        EXPECT_EQ(Box().MitigationList()[i].Get(), list[i]->GetItemObj());
        EXPECT_FALSE(DisabledLook(*list[i]->GetItemObj())) << "an entry never looks empty";
        EXPECT_EQ(FilteredLook(*list[i]), i >= 4);
    }
}

TEST_F(MaouRoomBoxTest, TheHeldAnswerAgainChangesNothingAndAGrowthAnswerPatchesIt) {
    ASSERT_TRUE(OpenWith(2, 100, 2));
    Room()->Connect().Set(Qel::Room::ConnectData::BoxUpdate, false);
    Room()->EndApiBoxData(&*Room()->BoxData());
    EXPECT_FALSE(Room()->GetBoxUpdate());
    Room()->EndApiBoxData(nullptr);  // a failed request: still the same answer
    EXPECT_EQ(Room()->BoxData()->GetBoxCount(), 2);

    // More entries than cells: the missing cells come first, one view model per entry.
    Room()->ResetItemBoxData("103", "100", List(103));
    EXPECT_EQ(Box().GetBoxObjData().size(), 103u);
    EXPECT_EQ(Grid()->ChildCount(), 105);
    EXPECT_EQ(Volume(), "103/100");
    EXPECT_TRUE(Room()->GetBoxUpdate());
    // A lower capacity keeps the cells as spare ones.
    Room()->ResetItemBoxData("3", "50", List(3));
    EXPECT_EQ(Grid()->ChildCount(), 105);
    EXPECT_EQ(Box().MitigationList().size(), 105u);
    EXPECT_TRUE(DisabledLook(*Box().MitigationList()[3]));
    EXPECT_EQ(Volume(), "3/50");
}

TEST_F(MaouRoomBoxTest, EachListSizeSetsClipScrollBarAndItsColliderTenShorter) {
    ASSERT_TRUE(OpenWith(2, 100, 2));
    struct Case {
        BoxListSize size;
        float centre, height, bar;
    };
    auto& data = Box().BoxDataManager();
    for (const Case& c :
         {Case{BoxListSize::Normal, -410, 920, -50}, Case{BoxListSize::OtherInit, -420, 920, -60},
          Case{BoxListSize::Compose, -265, 628, 95}, Case{BoxListSize::Convert, -265, 620, 90}}) {
        SCOPED_TRACE(static_cast<int>(c.size));
        Box().SetBoxSizeCompose(c.size);
        EXPECT_FLOAT_EQ(data.BoxPanel()->clipCenter.y, c.centre);
        EXPECT_FLOAT_EQ(data.BoxPanel()->clipSize.y, c.height);
        EXPECT_FLOAT_EQ(data.BarCollider()->Size().y, c.height - 10);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(data.ScrollBar(i)->Owner().LocalPosition().y, c.bar);
            EXPECT_FLOAT_EQ(data.ScrollBar(i)->Height(), c.height - 10);
        }
        // The band: from a row above the window to a row below it, in world units.
        const float scale = data.BoxPanel()->Owner().Parent()->TransformPoint({0, 1, 0}).y -
                            data.BoxPanel()->Owner().Parent()->TransformPoint({0, 0, 0}).y;
        EXPECT_NEAR(data.StartPosition() - data.EndPosition(), (360 + c.height) * scale, 1e-3);
    }
}

TEST_F(MaouRoomBoxTest, CullingWaitsForFortyUnitsAndTouchesOnlyRowsThatFlip) {
    ASSERT_TRUE(OpenWith(100, 100, 100));
    auto& data = Box().BoxDataManager();
    Box().SetBoxSizeCompose(BoxListSize::Normal);
    data.ResetPrevPosition();
    ASSERT_GE(Box().UpdateBoxCollider(), 0);
    const auto& cells = Box().MitigationList();
    auto states = [&] {
        std::vector<bool> rows;
        for (size_t i = 0; i < cells.size(); i += 5) rows.push_back(cells[i]->ActiveSelf());
        return rows;
    };
    // The band holds the window's rows and one more on each side, not the whole box.
    std::vector<bool> before = states();
    EXPECT_TRUE(before.front());
    EXPECT_FALSE(before.back());
    eng::GameObject& panel = data.BoxPanel()->Owner();
    const eng::Vec3 start = panel.LocalPosition();
    panel.SetLocalPosition(start + eng::Vec3{0, 39, 0});
    EXPECT_EQ(Box().UpdateBoxCollider(), -1);
    for (float moved : {40.f, 400.f, 1300.f}) {
        SCOPED_TRACE(moved);
        panel.SetLocalPosition(start + eng::Vec3{0, moved, 0});
        const int flipped = Box().UpdateBoxCollider();
        const std::vector<bool> after = states();
        int changed = 0;
        for (size_t r = 0; r < after.size(); ++r) changed += after[r] != before[r];
        EXPECT_EQ(flipped, changed);
        if (moved > 40.f) {
            EXPECT_GT(flipped, 0);
        }
        before = after;
    }
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->ActiveSelf(), cells[i - i % 5]->ActiveSelf()) << i;
}

TEST_F(MaouRoomBoxTest, ACrossFadeToTheBoxStartsItsListOverAndOneToEvolveRefreshesItsRows) {
    ASSERT_TRUE(OpenWith(100, 100, 100));
    Box().SetBoxSizeCompose(BoxListSize::Normal);
    Box().BoxDataManager().ResetPrevPosition();
    ASSERT_GE(Box().UpdateBoxCollider(), 0);
    const auto& cells = Box().MitigationList();
    eng::ui::ScrollView* view = Box().PanelManager()->ItemListScrollView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(cells.front()->ActiveSelf());
    ASSERT_FALSE(cells.back()->ActiveSelf());
    // Scrolled down to the last rows while no culling pass ran (20 rows of 180 in 920).
    view->SetScrollPosition(2600.f);
    Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEvolve,
                                     P::MaouRoomPhaseEvolve);
    EXPECT_FLOAT_EQ(view->ScrollPosition(), 2600.f);
    EXPECT_FALSE(cells.front()->ActiveSelf());
    EXPECT_TRUE(cells.back()->ActiveSelf());
    // Other panels leave the list and its rows as they are.
    view->SetScrollPosition(0.f);
    Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBook,
                                     P::MaouRoomPhaseMonsterBook);
    EXPECT_FALSE(cells.front()->ActiveSelf());
    view->SetScrollPosition(2600.f);
    Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                     P::MaouRoomPhaseBox);
    EXPECT_NEAR(view->ScrollPosition(), 0.f, 0.5f);
    EXPECT_TRUE(cells.front()->ActiveSelf());
    EXPECT_FALSE(cells.back()->ActiveSelf());
}

TEST_F(MaouRoomBoxTest, LookUpsBySequenceKindAndIdSkipAbsentEntriesAndFavourites) {
    ASSERT_TRUE(OpenWith(8, 100, 8));
    // Sorted: the monsters 1, 4, 7, the items 3, 6, the heroes 2, 5, 8.
    EXPECT_EQ(Box().SearchBoxDataIndex("5"), 6);
    EXPECT_EQ(Box().SearchBoxDataIndex("99"), -1);
    EXPECT_EQ(Box().GetBoxData("99"), nullptr);
    EXPECT_EQ(Box().GetBoxData(8), nullptr);
    EXPECT_EQ(Box().GetBoxData("7")->GetBoxSeq(), "7");
    // Monsters are entries 0, 3, 6 (sequences 1, 4, 7); sequence 4 is a favourite.
    EXPECT_EQ(Box().GetBoxItemCount(static_cast<int>(Attr::ItemAttributeMonster), 1), 2);
    EXPECT_EQ(Box().GetBoxItemCount(static_cast<int>(Attr::ItemAttributeMonster), 2), 0);
    EXPECT_EQ(MaouRoomBox::GetItemAttribute("1"), Attr::ItemAttributeHero);
    EXPECT_EQ(MaouRoomBox::GetItemAttribute("3"), Attr::ItemAttributeItem);
    EXPECT_EQ(MaouRoomBox::GetItemAttribute("4"), Attr::None);
    EXPECT_EQ(MaouRoomBox::GetItemAttribute(std::nullopt), Attr::None);
}

TEST_F(MaouRoomBoxTest, APhasesSelectionRulesRunAfterTheRebuildAndOnlyForItsPhase) {
    ASSERT_TRUE(OpenWith(3, 100, 3));
    int composeRuns = 0;
    size_t seenEntries = 0;
    EXPECT_TRUE(Box().SetSelectionRule(P::MaouRoomPhaseComposeMonster, [&] {
        ++composeRuns;
        seenEntries = Box().GetBoxObjData().size();
        Box().SetAllBoxDataListDisabled();
    }));
    EXPECT_FALSE(Box().SetSelectionRule(P::MaouRoomPhaseBoxInit, [] {}));
    Box().UpdateBoxObjectDataWithSort(P::MaouRoomPhaseEvolveBox);
    EXPECT_EQ(composeRuns, 0);
    Box().UpdateBoxObjectDataWithSort(P::MaouRoomPhaseComposeMonster);
    EXPECT_EQ(composeRuns, 1);
    EXPECT_EQ(seenEntries, 3u);
    Box().GuideBoxDataList(static_cast<int>(Attr::ItemAttributeHero), 1);
    EXPECT_FALSE(Box().GetBoxData(0)->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
    // Sorted: the monster, the item, the hero.
    EXPECT_FALSE(Box().GetBoxData(1)->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
    EXPECT_TRUE(Box().GetBoxData(2)->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
}

TEST_F(MaouRoomBoxTest, ShownCellsDrawTheirRanksStarsAndAHeroNone) {
    // The monster's rarity comes from the entity over the loaded tables.
    Qel::Domain::Core::GlobalData::Instance().Initilize();
    ASSERT_TRUE(OpenWith(3, 100, 3));  // a monster, a hero and a bait
    eng::ui::Panel* panel = Room()->PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    panel->Owner().SetActive(true);
    panel->SetAlpha(1.f);
    Box().SetBoxSizeCompose(BoxListSize::Normal);
    Box().BoxDataManager().ResetPrevPosition();
    Box().UpdateBoxCollider();
    h.Step(2);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    auto isStar = [](eng::Color c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.3f; };
    for (int i = 0; i < 3; ++i) {
        const Qel::UI::BoxObjData& model = *Box().GetBoxData(i);
        const int stars = model.GetItemAttribute() == Attr::ItemAttributeHero ? 0 : model.GetRank();
        SCOPED_TRACE(fmt::format("cell {} kind {} stars {}", i, model.GetItemKindId(), stars));
        const std::string cell = model.GetItemObj()->HierarchyPath();
        EXPECT_EQ(stars > 0, model.GetItemAttribute() != Attr::ItemAttributeHero);
        if (stars > 0) {
            const auto last = shot.AtObject(cell + fmt::format("/StarGrid/Star{}", stars - 1));
            ASSERT_TRUE(last);
            EXPECT_TRUE(isStar(*last));
        }
        if (stars < 5) {
            EXPECT_FALSE(
                model.GetItemObj()->Find(fmt::format("StarGrid/Star{}", stars))->ActiveSelf());
        }
        const auto face = shot.AtObject(cell + "/StarGrid/Star0");
        if (stars == 0 && face) {
            EXPECT_FALSE(isStar(*face));
        }
    }
}

// A box longer than the cells made in one frame: monsters and heroes alternating, each with
// a level and id of its own sequence, so a cell's label, background and picture tell which
// entry it shows.
class MaouRoomLongBoxTest : public MaouRoomBoxTest {
protected:
    static constexpr int kEntries = 730;
    static int LevelOf(const std::string& seq) { return 1 + std::stoi(seq) % 9; }
    static int IdOf(const std::string& seq) { return 1 + std::stoi(seq) / 2 % 3; }
    static std::string LongList() {
        std::string out;
        for (int i = 0; i < kEntries; ++i)
            out += fmt::format(
                R"({}{{"boxseq":"{}","boxkind":"{}","id":"{}","lv":"{}","favoriteflg":"0"}})",
                i ? "," : "", i + 1, i % 2 ? "1" : "2", IdOf(std::to_string(i + 1)),
                LevelOf(std::to_string(i + 1)));
        return out;
    }
    virtual std::string List() const { return LongList(); }
    void SetUp() override {
        MaouRoomBoxTest::SetUp();
        Build();
        // Pictures at hand as the loaders keep them (held here: the caches hold them weakly),
        // at the sample art's sizes: a monster's portrait of 80 pixels, a hero's of 128.
        auto& heroes = Qel::Domain::Hero::HeroLoadTexture::Instance();
        auto& monsters = Qel::Domain::Monster::MonsterLoadTexture::Instance();
        for (int id = 1; id <= 3; ++id) {
            pictures_.push_back(eng::Texture::Solid(128, 128, eng::Color::White()));
            heroes.EntryCacheTexture(
                Qel::Domain::Core::EntityImageNames::HeroFileName(heroes.GetTextureId(id)),
                pictures_.back());
            pictures_.push_back(eng::Texture::Solid(80, 80, eng::Color::White()));
            monsters.EntryCacheTexture(
                Qel::Domain::Core::EntityImageNames::MonsterFileName(monsters.GetTextureId(id)),
                pictures_.back());
        }
        ASSERT_TRUE(Open(MaouRoomPanelManager::DestinationType::Top,
                         BoxAnswer(kEntries, kEntries, List())));
        Box().SetBoxSizeCompose(BoxListSize::Normal);
        top_ = ListPanel().LocalPosition();
    }
    void TearDown() override {
        MaouRoomBoxTest::TearDown();
        Qel::Domain::Hero::HeroLoadTexture::DestroyInstance();
        Qel::Domain::Monster::MonsterLoadTexture::DestroyInstance();
    }
    eng::GameObject& ListPanel() { return Box().BoxDataManager().BoxPanel()->Owner(); }
    // The list scrolled by dy from the top, the culling pass run.
    void ScrollTo(float dy) {
        ListPanel().SetLocalPosition(top_ + eng::Vec3{0, dy, 0});
        Box().BoxDataManager().ResetPrevPosition();
        Box().UpdateBoxCollider();
    }
    // Scrolled to each offset in turn, every cell shown there with its entry; returns how many.
    template <class Check>
    int CheckShownCells(std::initializer_list<float> offsets, Check check) {
        int shown = 0;
        for (const float dy : offsets) {
            ScrollTo(dy);
            for (const auto& m : Box().GetBoxObjData()) {
                const eng::GameObject* cell = m->GetItemObj();
                if (!cell->ActiveSelf()) continue;
                SCOPED_TRACE(fmt::format("entry {} scrolled {}", m->GetBoxSeq(), dy));
                check(*m, *cell);
                ++shown;
            }
        }
        return shown;
    }
    // Every entry in display order sits in its own cell at its own grid place, and each
    // shown cell's label is that entry's level: what the player reads is the entry tapped.
    void ExpectCellsShowTheirEntries() {
        const auto& models = Box().GetBoxObjData();
        ASSERT_EQ(models.size(), static_cast<size_t>(kEntries));
        std::set<const eng::GameObject*> cells;
        int shownCells = 0;
        for (size_t i = 0; i < models.size(); ++i) {
            const Qel::UI::BoxObjData& m = *models[i];
            eng::GameObject* cell = m.GetItemObj();
            SCOPED_TRACE(fmt::format("entry {} at {}", m.GetBoxSeq(), i));
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cells.insert(cell).second);
            EXPECT_EQ(Box().MitigationList()[i].Get(), cell);
            const eng::Vec3 at = cell->LocalPosition();
            EXPECT_FLOAT_EQ(at.x, static_cast<float>(i % 5) * 180.f);
            EXPECT_FLOAT_EQ(at.y, -static_cast<float>(i / 5) * 180.f);
            EXPECT_EQ(m.GetLv(), LevelOf(m.GetBoxSeq()));
            if (!cell->ActiveSelf() || DisabledLook(*cell)) continue;
            ++shownCells;
            const auto* label = cell->Find("Level")->GetComponent<eng::ui::Label>();
            EXPECT_EQ(label->Text(), fmt::format("Lv.{}", m.GetLv()));
            const bool hero = m.GetItemAttribute() == Attr::ItemAttributeHero;
            EXPECT_EQ(m.GetID(), IdOf(m.GetBoxSeq()));
            EXPECT_EQ(cell->Find("Rarity")->ActiveSelf(), hero);
            EXPECT_EQ(cell->GetComponent<eng::ui::Sprite>()->SpriteName(),
                      hero ? m.GetBGHero() : m.GetBGMonster());
            const auto picture = Qel::Domain::Core::LoadTextureUtility::LoadTexture(
                static_cast<Qel::ItemKindID>(m.GetItemKindId()), m.GetID());
            const auto* image = cell->Find("Image")->GetComponent<eng::ui::TextureWidget>();
            EXPECT_EQ(image->GetTexture(), picture.get());
            // Every picture within its cell's plate, a hero's larger one as a monster's.
            if (picture) {
                const auto* plate = cell->GetComponent<eng::ui::Sprite>();
                const eng::Vec3 scale = image->Owner().LocalScale();
                const eng::Vec3 at = image->Owner().LocalPosition();
                EXPECT_LE(image->width * scale.x / 2 + std::abs(at.x), plate->width / 2 + 1);
                EXPECT_LE(image->height * scale.y / 2 + std::abs(at.y), plate->height / 2 + 1);
                heroPictures += hero;
            }
        }
        EXPECT_GT(shownCells, 0);
    }
    eng::Vec3 top_;
    int heroPictures = 0;  // hero cells whose picture was measured against its plate
    std::vector<std::shared_ptr<eng::Texture>> pictures_;
};

TEST_F(MaouRoomLongBoxTest, EveryCellShowsItsOwnEntryAfterScrollSortAndFilter) {
    ScrollTo(0);
    ExpectCellsShowTheirEntries();
    ScrollTo(20 * 180.f);
    ExpectCellsShowTheirEntries();

    Qel::GlobalVariable* saved = Qel::GlobalVariable::Instance();
    const int savedType = saved->GetBoxSortType();
    saved->SetBoxSortType(static_cast<int>(Qel::UI::BoxObjData::SortType::Level));
    Box().ItemBoxSort();
    saved->SetBoxSortType(savedType);
    ScrollTo(20 * 180.f);
    ExpectCellsShowTheirEntries();
    // The monsters in level order.
    const auto& models = Box().GetBoxObjData();
    std::vector<int> monsterLevels;
    for (const auto& m : models)
        if (m->GetItemAttribute() == Attr::ItemAttributeMonster)
            monsterLevels.push_back(m->GetLv());
    EXPECT_TRUE(std::is_sorted(monsterLevels.begin(), monsterLevels.end()) ||
                std::is_sorted(monsterLevels.rbegin(), monsterLevels.rend()));

    // The monsters off: the heroes rebound to the first cells, the monsters greyed behind.
    Box().SwitchFilterButton(Qel::Room::BoxFilterType::Monster);
    ScrollTo(0);
    ExpectCellsShowTheirEntries();
    for (size_t i = 0; i < models.size(); ++i) {
        const bool hero = models[i]->GetItemAttribute() == Attr::ItemAttributeHero;
        EXPECT_EQ(hero, i < kEntries / 2) << i;
        EXPECT_FALSE(DisabledLook(*models[i]->GetItemObj())) << i;
        EXPECT_EQ(FilteredLook(*models[i]), !hero) << i;
    }
    EXPECT_GT(heroPictures, 0) << "a hero's picture measured";
    Box().SwitchFilterButton(Qel::Room::BoxFilterType::Monster);
    ScrollTo(0);
    ExpectCellsShowTheirEntries();
    EXPECT_FALSE(DisabledLook(*models.front()->GetItemObj()));
    EXPECT_FALSE(FilteredLook(*models.front()));
}

// A rebuild under a sort that relabels the cells: the rows scrolled in afterwards were bound
// off screen, and still read the sort's label, not the level.
TEST_F(MaouRoomLongBoxTest, RowsScrolledInAfterARebuildReadTheSortsLabel) {
    Qel::GlobalVariable* global = Qel::GlobalVariable::Instance();
    const int savedType = global->GetBoxSortType();
    global->SetBoxSortType(static_cast<int>(Qel::UI::BoxObjData::SortType::Cost));
    Box().SwitchFilterButton(Qel::Room::BoxFilterType::Hero);
    Box().SwitchFilterButton(Qel::Room::BoxFilterType::Hero);
    global->SetBoxSortType(savedType);
    const int checked = CheckShownCells(
        {0.f, 40 * 180.f, 100 * 180.f},
        [](const Qel::UI::BoxObjData& m, const eng::GameObject& cell) {
            const bool hero = m.GetItemAttribute() == Attr::ItemAttributeHero;
            EXPECT_EQ(cell.Find("Level")->GetComponent<eng::ui::Label>()->Text(),
                      hero ? fmt::format("Lv.{}", m.GetLv()) : fmt::format("コ：{}", m.GetCost()));
            EXPECT_EQ(cell.Find("Image")->GetComponent<eng::ui::TextureWidget>()->GetTexture(),
                      Qel::Domain::Core::LoadTextureUtility::LoadTexture(
                          static_cast<Qel::ItemKindID>(m.GetItemKindId()), m.GetID())
                          .get());
        });
    EXPECT_GT(checked, 30);
}

// A phase's rules and a filter over the whole long box, then rows far down scrolled in: each
// cell that shows there for the first time since reads its own entry's marks and dimming,
// not the state of the band that was on screen when the rules ran, nor that of a rule gone.
TEST_F(MaouRoomLongBoxTest, RowsScrolledInAfterRulesAndAFilterShowTheirEntrysMarks) {
    // Marked and lit by sequence, so a cell showing another entry's state reads wrong.
    const auto marked = [](const Qel::UI::BoxObjData& m) {
        return std::stoi(m.GetBoxSeq()) % 7 == 0;
    };
    const auto lit = [](const Qel::UI::BoxObjData& m) { return std::stoi(m.GetBoxSeq()) % 3 != 0; };
    ASSERT_TRUE(Box().SetSelectionRule(P::MaouRoomPhaseComposeMonster, [&] {
        for (const auto& m : Box().GetBoxObjData()) {
            m->ClearDisplay();
            m->SetButtonEnabled(lit(*m));
            m->SetCheckActive(marked(*m));
            m->SetActiveLimit(!lit(*m));
        }
    }));
    struct Step {
        const char* what;
        bool rules, heroesOff;
    };
    const Step steps[] = {{"the rules", true, false},
                          {"the heroes filtered off under the rules", true, true},
                          {"a rebuild without the rules", false, true},
                          {"the heroes back, the rules again", true, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ScrollTo(0);
        if (step.heroesOff != !Box().Filter().IsShow(Attr::ItemAttributeHero))
            Box().Filter().SwitchFilterButton(Qel::Room::BoxFilterType::Hero);
        Box().UpdateBoxObjectDataWithSort(step.rules ? P::MaouRoomPhaseComposeMonster
                                                     : P::MaouRoomPhaseEvolveBox);
        const int farCells = CheckShownCells(
            {60 * 180.f, 110 * 180.f, 140 * 180.f},
            [&](const Qel::UI::BoxObjData& m, const eng::GameObject& cell) {
                const bool hero = m.GetItemAttribute() == Attr::ItemAttributeHero;
                const bool out = step.heroesOff && hero;
                EXPECT_EQ(m.IsFilteredOut(), out);
                EXPECT_EQ(cell.Find("Check")->ActiveSelf(), step.rules && marked(m));
                EXPECT_EQ(cell.Find("Limit")->ActiveSelf(), step.rules && !lit(m));
                const bool enabled = step.rules ? lit(m) : !out;
                EXPECT_EQ(cell.GetComponent<eng::ui::Button>()->IsEnabled(), enabled);
                const auto* image = cell.Find("Image")->GetComponent<eng::ui::TextureWidget>();
                const bool dark = step.rules ? !lit(m) : out;
                EXPECT_EQ(image->GetColor(),
                          dark ? Qel::UI::BoxObjData::kDarkColor : eng::Color::White());
                EXPECT_EQ(cell.Find("Level")->GetComponent<eng::ui::Label>()->Text(),
                          fmt::format("Lv.{}", m.GetLv()));
            });
        EXPECT_GT(farCells, 30);
    }
    ScrollTo(0);
    if (!Box().Filter().IsShow(Attr::ItemAttributeHero))
        Box().Filter().SwitchFilterButton(Qel::Room::BoxFilterType::Hero);
}

// What the box holds, in display order, read without binding any cell.
struct Held {
    std::string seq;
    Attr kind;
    int kindId, id, lv;
    bool favorite;
};
std::vector<Held> HeldEntries(const MaouRoomBox& box) {
    std::vector<Held> out;
    box.ForEachEntry([&](const Qel::Domain::Box::BoxEntryModel& m) {
        out.push_back({m.GetBoxSeq(), m.GetItemAttribute(), m.GetItemKindId(), m.GetID(), m.GetLv(),
                       m.IsFavorite()});
    });
    return out;
}

// A rebuild binds the rows in view and leaves the rest to the frames after; a scroll far down
// in the very next frame shows rows not bound yet, which read their own entries, marks and
// dimming in the frame they show. The look-ups answer for every entry all the while.
TEST_F(MaouRoomLongBoxTest, RowsAScrollShowsBeforeTheirTurnAreRightInTheFrameTheyShow) {
    const auto marked = [](const std::string& seq) { return std::stoi(seq) % 7 == 0; };
    const auto lit = [](const std::string& seq) { return std::stoi(seq) % 3 != 0; };
    ASSERT_TRUE(
        Box().SetEntrySelectionRule(P::MaouRoomPhaseComposeMonster, [&](Qel::UI::BoxObjData& m) {
            m.ClearDisplay();
            m.SetButtonEnabled(lit(m.GetBoxSeq()));
            m.SetCheckActive(marked(m.GetBoxSeq()));
            m.SetActiveLimit(!lit(m.GetBoxSeq()));
        }));
    ScrollTo(0);
    Box().Filter().SwitchFilterButton(Qel::Room::BoxFilterType::Hero);
    Box().UpdateBoxObjectDataWithSort(P::MaouRoomPhaseComposeMonster);
    ASSERT_TRUE(Box().CellsPending()) << "every cell bound in the action's own frame";

    const std::vector<Held> held = HeldEntries(Box());
    ASSERT_EQ(held.size(), static_cast<size_t>(kEntries));
    for (const int i : {0, kEntries / 2, kEntries - 1}) {
        EXPECT_EQ(Box().GetBoxSeq(i), held[static_cast<size_t>(i)].seq) << i;
        EXPECT_EQ(Box().SearchBoxDataIndex(held[static_cast<size_t>(i)].seq), i) << i;
    }
    const auto monsterOne = std::count_if(held.begin(), held.end(), [](const Held& e) {
        return e.kind == Attr::ItemAttributeMonster && e.id == 1 && !e.favorite;
    });
    EXPECT_EQ(Box().GetBoxItemCount(static_cast<int>(Attr::ItemAttributeMonster), 1), monsterOne);

    // The next frame far down, then the list's end some frames on.
    for (const float dy : {110 * 180.f, 140 * 180.f}) {
        ScrollTo(dy);
        const std::vector<eng::GameObject*> cells = Box().BoxDataManager().BoxList();
        int shown = 0;
        for (size_t i = 0; i < held.size(); ++i) {
            const eng::GameObject* cell = cells[i];
            if (!cell->ActiveSelf()) continue;
            const Held& e = held[i];
            SCOPED_TRACE(fmt::format("entry {} at {} scrolled {}", e.seq, i, dy));
            EXPECT_EQ(cell->Find("Level")->GetComponent<eng::ui::Label>()->Text(),
                      fmt::format("Lv.{}", e.lv));
            const auto* image = cell->Find("Image")->GetComponent<eng::ui::TextureWidget>();
            EXPECT_EQ(image->GetTexture(), Qel::Domain::Core::LoadTextureUtility::LoadTexture(
                                               static_cast<Qel::ItemKindID>(e.kindId), e.id)
                                               .get());
            EXPECT_EQ(cell->Find("Check")->ActiveSelf(), marked(e.seq));
            EXPECT_EQ(cell->Find("Limit")->ActiveSelf(), !lit(e.seq));
            EXPECT_EQ(cell->GetComponent<eng::ui::Button>()->IsEnabled(), lit(e.seq));
            EXPECT_EQ(image->GetColor(),
                      lit(e.seq) ? eng::Color::White() : Qel::UI::BoxObjData::kDarkColor);
            ++shown;
        }
        EXPECT_GT(shown, 30);
    }
    ScrollTo(0);
    Box().Filter().SwitchFilterButton(Qel::Room::BoxFilterType::Hero);
}

// The box's first opening binds most cells after its sorts ran: each cell's tap still names
// its own place, so the entry a tap opens is the one the cell shows.
TEST_F(MaouRoomLongBoxTest, EveryCellsTapNamesItsPlaceOnceTheFirstOpeningsCellsAreBound) {
    // A frame's budget of bindings is the frame's, however many culling passes it runs.
    for (int frame = 0; frame < 60 && Box().CellsPending(); ++frame) {
        ScrollTo(0);
        h.Step(1);
    }
    ASSERT_FALSE(Box().CellsPending());
    const std::vector<eng::GameObject*> cells = Box().BoxDataManager().BoxList();
    ASSERT_GE(cells.size(), static_cast<size_t>(kEntries));
    for (int i = 0; i < kEntries; ++i)
        EXPECT_EQ(cells[static_cast<size_t>(i)]->GetComponent<MaouRoomBoxSelect>()->Num(), i);
}

// Every monster at its level cap, so every level label cycles its colours.
class MaouRoomCappedBoxTest : public MaouRoomLongBoxTest {
protected:
    std::string List() const override {
        std::string out;
        for (int i = 0; i < kEntries; ++i) {
            const std::string seq = std::to_string(i + 1);
            out += fmt::format(
                R"({}{{"boxseq":"{}","boxkind":"2","id":"{}","lv":"{}","lvlimit":"{}","favoriteflg":"0"}})",
                i ? "," : "", seq, IdOf(seq), LevelOf(seq), LevelOf(seq));
        }
        return out;
    }
};

// A cell bound frames after the rebuild (scrolled to before its turn) cycles its level's
// colours and blinks its evolvable mark at the same point as a like cell bound at once.
TEST_F(MaouRoomCappedBoxTest, CellsBoundLaterCycleAndBlinkInStepWithTheRest) {
    ASSERT_TRUE(Box().SetEntrySelectionRule(
        P::MaouRoomPhaseEvolveBox, [](Qel::UI::BoxObjData& m) { m.SetActiveEvolvable(true); }));
    ScrollTo(0);
    Box().UpdateBoxObjectDataWithSort(P::MaouRoomPhaseEvolveBox);
    ASSERT_TRUE(Box().CellsPending());
    const auto frame = [&](float dy) {
        ScrollTo(dy);
        Box().UpdateBoxParameterColor(70.f);
        Box().UpdateBoxEvolvableAlpha(70.f);
    };
    frame(0);
    frame(0);
    // Cells of the first row, bound in the rebuild's frame, one per monster.
    const std::vector<eng::GameObject*> cells = Box().BoxDataManager().BoxList();
    const std::vector<Held> held = HeldEntries(Box());
    std::map<int, const eng::GameObject*> firstOf;
    for (size_t i = 0; i < 30; ++i) firstOf.emplace(held[i].id, cells[i]);
    const auto level = [](const eng::GameObject* cell) {
        return cell->Find("Level")->GetComponent<eng::ui::Label>()->GetColor();
    };
    const auto blink = [](const eng::GameObject* cell) {
        return cell->Find("Evolvable")->GetComponent<eng::ui::Sprite>()->Alpha();
    };
    std::set<std::string> levelColours;
    int compared = 0;
    for (int f = 0; f < 16; ++f) {
        frame(130 * 180.f);
        for (size_t i = 0; i < held.size(); ++i) {
            if (!cells[i]->ActiveSelf()) continue;
            const auto first = firstOf.find(held[i].id);
            if (first == firstOf.end()) continue;
            SCOPED_TRACE(fmt::format("entry {} frame {}", held[i].seq, f));
            const eng::GameObject* like = first->second;
            EXPECT_EQ(level(cells[i]), level(like));
            EXPECT_EQ(blink(cells[i]), blink(like));
            const eng::Color c = level(cells[i]);
            levelColours.insert(fmt::format("{} {} {}", c.r, c.g, c.b));
            ++compared;
        }
    }
    EXPECT_GT(compared, 150);
    EXPECT_GT(levelColours.size(), 3u) << "the colours cycled";
}

TEST_F(MaouRoomLongBoxTest, TheLastEntryIsReachableAtTheEndOfTheList) {
    EXPECT_EQ(Box().MitigationList().size(), static_cast<size_t>(kEntries));
    const int rows = (kEntries + 4) / 5;
    ScrollTo(static_cast<float>(rows - 4) * 180.f);
    const Qel::UI::BoxObjData& last = *Box().GetBoxObjData().back();
    EXPECT_TRUE(last.GetItemObj()->ActiveSelf());
    EXPECT_FALSE(Box().GetBoxObjData().front()->GetItemObj()->ActiveSelf());
    ExpectCellsShowTheirEntries();
    // The scroll view's extent takes in the last row's cell.
    eng::ui::ScrollView* view = Box().PanelManager()->ItemListScrollView();
    ASSERT_NE(view, nullptr);
    const float lastY = Grid()->LocalPosition().y + last.GetItemObj()->LocalPosition().y;
    EXPECT_LE(view->ContentBounds().first.y, lastY - 90.f);
}

TEST_F(MaouRoomBoxTest, TheOpeningAsksTheRoomsBoxAndAFailureWaitsUntilRetry) {
    Build();
    h.Lose(Kind::BoxData);
    h.Answer(Kind::BoxData, BoxAnswer(2, 100, Entries(2)));
    manager->SetDestination(MaouRoomPanelManager::DestinationType::Top);
    manager->SetDisp(true);
    manager->SetFadeOut(true);
    driver->opening = true;
    h.Step(2);
    auto* view = Qel::API::View::ApiView::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return view->Dialog() && view->Dialog()->IsShown(); }, 600,
                            "error dialog"));
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseLoading);
    EXPECT_FALSE(Room()->BoxData());
    const auto sent = h.LastSent(Kind::BoxData);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Json(), R"({"boxkind":"1","blocktype":"0"})");
    h.Step(30);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseLoading);
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(h.StepUntil([&] { return driver->ready; }, 600, "room ready"));
    EXPECT_EQ(Box().GetBoxObjData().size(), 2u);
}

}  // namespace
}  // namespace roomtest
