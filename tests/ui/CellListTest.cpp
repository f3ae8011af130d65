// The list-cell helper: rebuilding larger, smaller and equal in both modes (which cells are
// made again, which reused or hidden), the lists' names and grid places, the cap, the pool's
// budget per step and the scroll view's content bounds from the grid; cells from a template
// file placed by the parent's layout grid, and a missing template refused with an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "support/EngineHarness.h"
#include "ui/CellList.h"

namespace qeltest {
namespace {

using Qel::ui::CellGrid;
using Qel::ui::CellList;
using Qel::ui::CellMode;
using Qel::ui::CellNames;
using Qel::ui::CellPlacement;

// Offers one parent, one live template and a sprite list. The harness is declared before the list,
// so the list is destroyed while the harness still exists.
class CellListTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = eng::GameObject::Create("List");
        templ = eng::GameObject::Create("Template");
        auto* sprite = templ->AddComponent<eng::ui::Sprite>();
        sprite->SetSize(100.f, 40.f);
        // The doubled scale and the inactive state are there to be undone: cells must come out at
        // scale 1 and active even though their template is neither.
        templ->SetLocalScale({2.f, 2.f, 1.f});
        templ->SetActive(false);
        list.SetTemplate(templ);
        list.SetParent(parent);
    }
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        // Pooled cells stay under the parent while hidden, and destroyed ones remain until the
        // frame ends, so both are left out to get what a player would see.
        for (eng::GameObject* c : parent->Children())
            if (c->ActiveSelf() && !c->IsDestroyQueued()) names.push_back(c->Name());
        return names;
    }
    std::vector<eng::GameObject*> Objects() const {
        std::vector<eng::GameObject*> out;
        for (int i = 0; i < list.Size(); ++i) out.push_back(list.ObjectAt(i));
        return out;
    }

    EngineHarness h;
    eng::GameObject* parent = nullptr;
    eng::GameObject* templ = nullptr;
    CellList<eng::ui::Sprite> list;
};

TEST_F(CellListTest, RebuildsAndPoolsLargerSmallerAndEqual) {
    struct Case {
        CellMode mode;
        int first, second;
        int reused;  // cells of the first build still serving after the second
        std::vector<std::string> shown;
    };
    // Rebuild mode keeps its cells only when the count is unchanged; 2 then 3 makes all three
    // anew. Pool mode keeps the smaller of the two counts: 2 of 2 then 3, and 1 of 3 then 1.
    const std::vector<Case> cases = {
        {CellMode::Rebuild, 2, 3, 0, {"00", "01", "02"}},
        {CellMode::Rebuild, 3, 1, 0, {"00"}},
        {CellMode::Rebuild, 2, 2, 2, {"00", "01"}},
        {CellMode::Pool, 2, 3, 2, {"00", "01", "02"}},
        {CellMode::Pool, 3, 1, 1, {"00"}},
        {CellMode::Pool, 2, 2, 2, {"00", "01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == CellMode::Pool ? "pool " : "rebuild ")
                                        << c.first << " then " << c.second);
        // The cells of the previous case must be gone before the mode changes, or they would mix
        // with this case's names and reuse count.
        list.Clear();
        h.Step();
        list.SetMode(c.mode);
        std::vector<int> bound;
        list.Rebuild(c.first, [&](eng::ui::Sprite&, int i) { bound.push_back(i); });
        const std::vector<eng::GameObject*> before = Objects();
        // Cleared between the builds so that only the second one's calls are counted; reused cells
        // must be bound again too.
        bound.clear();
        EXPECT_EQ(list.Rebuild(c.second, [&](eng::ui::Sprite&, int i) { bound.push_back(i); }),
                  c.second);
        h.Step();  // destroyed cells go at the end of the frame
        EXPECT_EQ(ActiveNames(), c.shown);
        ASSERT_EQ(bound.size(), static_cast<size_t>(c.second));  // every shown cell bound again
        int reused = 0;
        // Counts cells by identity. The old cells live until the frame ends, after the new ones
        // were made, so a matching pointer means the same cell and not recycled memory.
        for (eng::GameObject* o : Objects())
            for (eng::GameObject* b : before) reused += o == b;
        EXPECT_EQ(reused, c.reused);
    }
}

TEST_F(CellListTest, CellsTakeTheListsNamesGridPlacesAndUnitScale) {
    list.SetNames(CellNames("Banner", 3));
    // Five columns, the step between cells, then the place of the first. Index 6 is column 1 of
    // row 1: x is -268 + 136 = -132 and y is 380 - 190 = 190.
    list.SetGrid(CellGrid{5, {136.f, -190.f}, {-268.f, 380.f}});
    list.Rebuild(7, nullptr);
    ASSERT_EQ(list.Size(), 7);
    const struct {
        int index;
        const char* name;
        float x, y;
    } expected[] = {{0, "Banner000", -268.f, 380.f},
                    {4, "Banner004", 276.f, 380.f},
                    {5, "Banner005", -268.f, 190.f},
                    {6, "Banner006", -132.f, 190.f}};
    for (const auto& e : expected) {
        eng::GameObject* o = list.ObjectAt(e.index);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Name(), e.name);
        EXPECT_FLOAT_EQ(o->LocalPosition().x, e.x) << e.name;
        EXPECT_FLOAT_EQ(o->LocalPosition().y, e.y) << e.name;
        EXPECT_FLOAT_EQ(o->LocalScale().x, 1.f);
        EXPECT_TRUE(o->ActiveSelf());
    }
    // The arguments are the prefix, the least number of digits and the number given to index 0.
    // Short numbers are padded with zeros, while 123 is not cut to two digits.
    EXPECT_EQ(CellNames("Item", 3)(7), "Item007");
    EXPECT_EQ(CellNames("", 2)(123), "123");
    EXPECT_EQ(CellNames("Tab_", 1, 1)(0), "Tab_1");
}

TEST_F(CellListTest, CapBoundsTheCellsAndPoolBudgetSpreadsThemOverSteps) {
    list.SetCap(100);
    // The return value is the number of cells made, not the number asked for.
    EXPECT_EQ(list.Rebuild(20000, nullptr), 100);
    EXPECT_EQ(parent->Children().size(), 100u);

    list.Clear();
    // The second list shares this parent, so the hundred cells must really be gone before it
    // starts.
    h.Step();
    CellList<eng::GameObject> pool;
    pool.SetTemplate(templ);
    pool.SetParent(parent);
    pool.SetMode(CellMode::Pool);
    pool.SetBudget(4);
    int bound = 0;
    // Ten cells at four a time stand at 4 after Rebuild, 8 after the first Step and 10 after the
    // second, which is the first to report completion. A further Step has nothing left and still
    // returns true.
    EXPECT_EQ(pool.Rebuild(10, [&](eng::GameObject&, int) { ++bound; }), 4);
    EXPECT_FALSE(pool.Step());
    EXPECT_TRUE(pool.Step());
    EXPECT_EQ(pool.Size(), 10);
    EXPECT_EQ(bound, 10);
    EXPECT_TRUE(pool.Step());
}

TEST_F(CellListTest, ScrollViewTakesTheGridsExtentAsItsContent) {
    parent->AddComponent<eng::ui::Panel>();
    auto* view = parent->AddComponent<eng::ui::ScrollView>();
    list.SetScrollView(view);
    // One column, so each cell moves down a row: centres at 0, -50, -100 and -150. Half a sprite's
    // height, 20, is added at the top and bottom.
    list.SetGrid(CellGrid{1, {0.f, -50.f}, {0.f, 0.f}});
    list.Rebuild(4, nullptr);
    // A sprite of 100 by 40 about its centre, rows 50 apart: from y -170 to 20.
    auto [lo, hi] = view->ContentBounds();
    EXPECT_FLOAT_EQ(lo.x, -50.f);
    EXPECT_FLOAT_EQ(hi.x, 50.f);
    EXPECT_FLOAT_EQ(lo.y, -170.f);
    EXPECT_FLOAT_EQ(hi.y, 20.f);
    list.Clear();
    auto [vlo, vhi] = view->ContentBounds();
    // With no cells left the content falls back to the view's own vertical range and does not keep
    // the old extent.
    EXPECT_EQ(view->ViewBounds().first.y, vlo.y);
    EXPECT_EQ(view->ViewBounds().second.y, vhi.y);
}

TEST_F(CellListTest, CellsFromATemplateFileArePlacedByTheParentsGrid) {
    auto* grid = parent->AddComponent<eng::ui::Grid>();
    // With ParentGrid the list gives no positions of its own, so the x values below come from this
    // width: 0, 80 and 160.
    grid->cellWidth = 80.f;
    CellList<eng::GameObject> cells;
    cells.SetTemplatePath("Prefab/UI/BlurMask");
    cells.SetParent(parent);
    cells.SetPlacement(CellPlacement::ParentGrid);
    cells.SetNames(CellNames("", 1));
    cells.SetMode(CellMode::Pool);
    ASSERT_EQ(cells.Rebuild(3, nullptr), 3);
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* o = cells.ObjectAt(i);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Name(), std::to_string(i));
        EXPECT_TRUE(o->ActiveSelf()) << "the template file's top object starts hidden";
        EXPECT_FLOAT_EQ(o->LocalPosition().x, 80.f * static_cast<float>(i));
    }
    // Shrunk and grown back: the hidden cell leaves the grid and takes its place again.
    cells.Rebuild(2, nullptr);
    // MadeAt also reaches cells that the pool has hidden, whereas the shrunken list no longer
    // counts this one among its shown cells.
    EXPECT_FALSE(cells.MadeAt(2)->ActiveSelf());
    cells.Rebuild(3, nullptr);
    EXPECT_FLOAT_EQ(cells.ObjectAt(2)->LocalPosition().x, 160.f);
}

TEST_F(CellListTest, AMissingTemplateMakesNoCellAndSaysWhich) {
    const struct {
        const char* what;
        bool byPath;
        const char* logged;
    } cases[] = {{"a template file that is not there", true, "Prefab/UI/NoSuchCell"},
                 {"a live template already destroyed", false, "no template"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        CellList<eng::GameObject> cells;
        cells.SetParent(parent);
        cells.SetNames(CellNames("Cell", 1));
        eng::GameObject* gone = eng::GameObject::Create("Gone");
        if (c.byPath) {
            cells.SetTemplatePath("Prefab/UI/NoSuchCell");
        } else {
            cells.SetTemplate(gone);
            eng::Destroy(gone);
            // Destruction takes effect at the end of the frame. After this step the list still has
            // its template set, but the object behind it is gone.
            h.Step();
        }
        EXPECT_EQ(cells.Rebuild(2, nullptr), 0);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Joined();
        // The error must name the first cell that could not be made, so that the failing list can
        // be recognised in a log.
        EXPECT_TRUE(log.Contains("Cell0")) << log.Joined();
        // The direct helper returns null for a null template; the cast gives the argument the
        // pointer type the call needs.
        EXPECT_EQ(Qel::ui::MakeCell(static_cast<const eng::GameObject*>(nullptr), parent, "X"),
                  nullptr);
    }
}

}  // namespace
}  // namespace qeltest
