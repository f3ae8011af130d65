/*
 * Lays out a monster's evolution line as a grid of lanes and rows and turns the grid into pooled
 * cells. Initialize copies the line's monsters and evolutions into members, pairs them as nodes
 * and picks a layout: one slot alone, a single root that may fork, or several roots that meet. The
 * layouts take nodes out of a shared list as they place them, so no node is placed twice.
 * AddEvolveList then makes a cell for each slot and, once all exist, gives them materials and
 * colours, since both steps look at other cells. Nodes point into the member lists, which must not
 * change meanwhile.
 */
#include "monster_room/books/BookEvolve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "domain/GlobalData.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/books/BookEvolveDraw.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/common/RoomChildRefs.h"
#include "ui/BlockBGClass.h"

namespace Qel::Room {

namespace {
using BookDraw::LoadPicture;
using BookDraw::Show;
using Domain::Collection::CollectionMonsterEvolve;
using LineV = MaouRoomBookBase::LineVertical;
using LineH = MaouRoomBookBase::LineHorizon;
constexpr int kNoEvolveId = MaouRoomBookBase::m_ciNoneID;

// The target of route `index` (0 for route 1), kNoEvolveId when the route leads nowhere.
int RouteTarget(const CollectionMonsterEvolve* e, int index) {
    const auto* d = e ? e->GetDestination(index) : nullptr;
    return d ? d->MonsterId() : kNoEvolveId;
}
int Branches(const CollectionMonsterEvolve* e) {
    return e ? e->GetEvolveBranch() : 0;
}
}  // namespace

// --- BookEvolveManager: the layout ---

struct BookEvolveManager::Nodes {
    std::vector<EvolveObjectData> list;
    // Removes and returns the first node with this id. A line that loops back on itself ends here,
    // because its nodes are already gone, and a monster listed several times can be collected by
    // calling until nothing comes back.
    std::optional<EvolveObjectData> Take(int id) {
        auto it = std::find_if(list.begin(), list.end(), [id](const EvolveObjectData& n) {
            return n._evolve->MonsterId() == id;
        });
        if (it == list.end()) return std::nullopt;
        EvolveObjectData n = *it;
        list.erase(it);
        return n;
    }
};

namespace {
using Slot = BookEvolveManager::EvolveDiagramData;
using Node = BookEvolveManager::EvolveObjectData;
Slot MakeSlot(std::vector<Node> data, int id, bool even, bool cardinal, LineV v, LineH h) {
    return Slot{std::move(data), id, even, cardinal, v, h};
}
// A slot without a monster: it carries only a connecting line, or nothing when both lines are
// None, and keeps the lane's rows level with its neighbours.
Slot Filler(bool even, LineV v, LineH h) {
    return MakeSlot({}, kNoEvolveId, even, false, v, h);
}
// Lanes 1 and 3 get Right, lanes 2 and 4 get Left. Callers do not ask for lane 0, which is the
// centre.
LineH Side(size_t lane) {
    return lane % 2 ? LineH::Right : LineH::Left;
}
}  // namespace

void BookEvolveManager::SetEvolveItemNone(int targetID, Grid& grid) const {
    // AddEvolveList reads a node's evolution without a null check, so a lone monster gets this
    // empty one. It is static because the node still holds its address after this function
    // returns.
    static const CollectionMonsterEvolve kEmpty;
    std::vector<EvolveObjectData> data;
    for (const auto& m : m_pMonsterList)
        if (m.GetId() == targetID) {
            data.push_back({&m, &kEmpty, &kEmpty});
            break;
        }
    grid.assign(1, {MakeSlot(std::move(data), targetID, false, false, LineV::None, LineH::None)});
}

// Draws a line with one root. Say 1 evolves to 2, and 2 forks to 3 and 4: there are two lanes.
// Lane 0 holds 1, 2 and 3; lane 1 holds a blank, a half line beside 2, then 4. The trunk loop
// fills rows 0 and 1, the lane loop row 2.
void BookEvolveManager::SetEvolveItemSingle(int baseID, Nodes& nodes, Grid& grid) const {
    int laneCount = 0;
    for (const auto& n : nodes.list) laneCount = std::max(laneCount, Branches(n._evolve));
    // A line in which nobody evolves is the trunk alone, unshifted.
    laneCount = std::max(laneCount, 1);
    const bool evenFlag = laneCount % 2 == 0;
    grid.assign(static_cast<size_t>(laneCount), {});
    // The trunk, down to the first fork or the end.
    int rowCount = 0;
    for (int id = baseID; id != kNoEvolveId;) {
        std::optional<Node> node = nodes.Take(id);
        if (!node) break;
        const int routes = Branches(node->_evolve);
        Slot slot = MakeSlot({*node}, id, evenFlag, false, LineV::None, LineH::None);
        if (routes >= 1) {
            slot.lineV = LineV::Normal;
            slot.even = routes == 1 ? false : evenFlag;
            slot.cardinal = routes > 1;
            // The other lanes get a slot for this row too, so that the first monster of each
            // branch lands in the row right under the fork.
            for (size_t lane = 1; lane < grid.size(); ++lane)
                grid[lane].push_back(routes > 1 ? Filler(evenFlag, LineV::HalfBottom, Side(lane))
                                                : Filler(false, LineV::None, LineH::None));
        }
        grid[0].push_back(std::move(slot));
        id = routes == 1 ? RouteTarget(node->_evolve, 0) : kNoEvolveId;
        ++rowCount;
    }
    if (laneCount <= 1 || grid[0].empty()) return;
    // The branches of the fork, each down its own lane.
    const CollectionMonsterEvolve* fork = grid[0].back().data.front()._evolve;
    // Lane number and route index are the same here: lane 1 starts at the fork's second route.
    // Below its first monster a lane follows only first routes.
    for (size_t lane = 0; lane < grid.size(); ++lane) {
        for (int id = RouteTarget(fork, static_cast<int>(lane)); id != kNoEvolveId;) {
            std::optional<Node> node = nodes.Take(id);
            if (!node) break;
            // A monster with several evolution entries still takes one slot, which keeps them all
            // so that the cell can list the materials of each.
            Slot slot = MakeSlot({*node}, id, evenFlag, false, LineV::None, LineH::None);
            while (std::optional<Node> more = nodes.Take(id)) slot.data.push_back(*more);
            id = kNoEvolveId;
            if (Branches(node->_evolve) > 0) {
                slot.lineV = LineV::Normal;
                id = RouteTarget(node->_evolve, 0);
            }
            grid[lane].push_back(std::move(slot));
        }
    }
    // A fork further down lane 0 joins the lanes of its other routes, where they hold the
    // route's target just below; any other shape is drawn as it stands.
    for (size_t r = static_cast<size_t>(rowCount); r < grid[0].size(); ++r) {
        // rowCount is the first row below the trunk, whose own fork already has its fillers. This
        // reference stays valid during the inserts because they touch only lanes 1 to 3.
        const Slot& at = grid[0][r];
        if (at.data.empty() || Branches(at.data.front()._evolve) <= 1) continue;
        const CollectionMonsterEvolve* e = at.data.front()._evolve;
        for (int j = 2; j <= 4; ++j) {
            const size_t lane = static_cast<size_t>(j - 1);
            const int target = RouteTarget(e, j - 1);
            if (lane >= grid.size() || target == kNoEvolveId) continue;
            auto& l = grid[lane];
            auto held = [&](size_t row) { return row < l.size() && l[row].id == target; };
            // With the fork in row 2 and the target also in row 2 of lane 1, the insert moves the
            // target to row 3 and leaves a line-only slot beside the fork.
            if (held(r))
                l.insert(l.begin() + static_cast<long>(r),
                         Filler(evenFlag, LineV::Bore, LineH::None));
            if (!held(r + 1)) continue;
            l[r].lineH = Side(lane);
        }
    }
}

// Draws a line with several roots that run together. With chains 1, 3, 5 and 2, 4, 3, 5 the
// confluence is 3: lane 1 holds 1 and a bent line, lane 2 holds 2 and 4, and lane 0 holds two
// fillers, then 3 and 5. A line with no root at all also comes here; it has no chains, and the
// drawing starts at baseID.
void BookEvolveManager::SetEvolveItemMultiple(int baseID, int roots, Nodes& nodes,
                                              Grid& grid) const {
    const size_t R = static_cast<size_t>(roots);
    const bool odd = R % 2 == 1;
    // An odd number puts the first chain in the centre lane; an even number leaves the centre
    // without monsters until the confluence, so two roots need three lanes.
    grid.assign(odd ? R : R + 1, {});
    const size_t first = odd ? 0 : 1;
    // The chains from each root, by their first previous forms.
    std::vector<std::vector<int>> chains;
    for (const auto& n : nodes.list) {
        if (n._evolve->GetPrevId(0) != 0) continue;
        std::vector<int> chain{n._evolve->MonsterId()};
        const CollectionMonsterEvolve* last = n._evolve;
        // The bound ends the walk when previous forms run in a circle, since nothing is taken from
        // the list here.
        while (chain.size() <= nodes.list.size()) {
            auto next = std::find_if(nodes.list.begin(), nodes.list.end(), [&](const Node& m) {
                return m._evolve->GetPrevId(0) == chain.back();
            });
            if (next == nodes.list.end()) break;
            chain.push_back(next->_evolve->MonsterId());
            last = next->_evolve;
            if (Branches(last) == 0) break;
        }
        chains.push_back(std::move(chain));
    }
    // The confluence: the first monster of chain 0 that another chain holds; each chain
    // joins where it holds one of chain 0's monsters (a chain that never does runs out).
    int confluence = baseID;
    // join[c] is how many monsters chain c may draw in its own lane; it starts at the full length,
    // for a chain that meets no other.
    std::vector<size_t> join(chains.size());
    for (size_t c = 0; c < chains.size(); ++c) join[c] = chains[c].size();
    if (!chains.empty()) {
        std::vector<bool> joined(chains.size(), false);
        size_t found = 0;
        for (size_t p = 0; p < chains[0].size() && found < chains.size(); ++p) {
            for (size_t c = 1; c < chains.size(); ++c) {
                if (joined[c]) continue;
                auto at = std::find(chains[c].begin(), chains[c].end(), chains[0][p]);
                if (at == chains[c].end()) continue;
                if (!joined[0]) {
                    confluence = chains[0][p];
                    join[0] = p;
                    joined[0] = true;
                    ++found;
                }
                join[c] = static_cast<size_t>(at - chains[c].begin());
                joined[c] = true;
                ++found;
            }
        }
    }
    // Before the confluence, each chain down its lane.
    size_t jointMax = 0;
    for (size_t c = 0; c < chains.size() && first + c < grid.size(); ++c) {
        auto& lane = grid[first + c];
        for (size_t p = 0; p < join[c]; ++p) {
            std::optional<Node> node = nodes.Take(chains[c][p]);
            if (!node) break;
            lane.push_back(
                MakeSlot({*node}, chains[c][p], false, false, LineV::Normal, LineH::None));
        }
        // jointMax becomes the row of the confluence: the lanes in use are brought to this length
        // before it is placed.
        jointMax = std::max(jointMax, lane.size());
    }
    // Up to the confluence row: the chains bend in towards the centre lane.
    if (!odd && jointMax > 0) {
        grid[0].assign(jointMax, Filler(false, LineV::None, LineH::None));
        grid[0].back().lineV = LineV::HalfBottom;
    }
    for (size_t c = 0; c < chains.size() && first + c < grid.size(); ++c) {
        const size_t laneIndex = first + c;
        auto& lane = grid[laneIndex];
        const bool centre = odd && c == 0;
        // A lane of full length bends inwards from its last monster; a shorter one is first filled
        // with plain lines, and its last filler makes the bend. In the example above, the lane
        // with only monster 1 gets one filler, which becomes BoreDown.
        if (lane.size() == jointMax) {
            if (lane.empty()) continue;
            lane.back().lineV = centre ? LineV::Normal : LineV::HalfTop;
            lane.back().lineH = centre ? LineH::None : Side(laneIndex);
            continue;
        }
        while (lane.size() < jointMax) lane.push_back(Filler(false, LineV::Bore, LineH::None));
        if (!centre) {
            lane.back().lineV = LineV::BoreDown;
            lane.back().lineH = Side(laneIndex);
        }
    }
    // The confluence and the line after it, down the centre lane.
    Slot slot = MakeSlot({}, confluence, false, false, LineV::None, LineH::None);
    while (std::optional<Node> n = nodes.Take(confluence)) slot.data.push_back(*n);
    if (slot.data.empty()) return;
    int next = kNoEvolveId;
    for (const auto& n : slot.data)
        if (Branches(n._evolve) > 0) slot.lineV = LineV::Normal;
    // The confluence is followed only when it has exactly one route; the monsters after it follow
    // their first route.
    if (Branches(slot.data.front()._evolve) == 1) next = RouteTarget(slot.data.front()._evolve, 0);
    grid[0].push_back(std::move(slot));
    while (next != kNoEvolveId) {
        std::optional<Node> node = nodes.Take(next);
        if (!node) break;
        Slot s = MakeSlot({*node}, next, false, false, LineV::None, LineH::None);
        next = kNoEvolveId;
        if (Branches(node->_evolve) >= 1) {
            s.lineV = LineV::Normal;
            next = RouteTarget(node->_evolve, 0);
        }
        grid[0].push_back(std::move(s));
    }
}

// --- BookEvolveManager ---

BookEvolveManager::BookEvolveManager(eng::GameObject* obj) {
    m_CMRBBClose = At<MaouRoomBookButton>(obj, "Close");
    m_upEvolveDiagram = ObjectAt(obj, "Main/EvolveDiagramPanel");
    m_usvBook = At<eng::ui::ScrollView>(obj, "Main/EvolveDiagramPanel");
    m_usvEvolveDiagram = At<eng::ui::ScrollBar>(obj, "Main/ItemListBarPanel");
    m_goBaseMonster = ObjectAt(obj, "Main/EvolveMonster");
    Show(m_goBaseMonster.Get(), false);
    cells_.SetMode(ui::CellMode::Pool);
    cells_.SetTemplate(m_goBaseMonster.Get());
    cells_.SetParent(m_upEvolveDiagram.Get());
    cells_.SetNames(ui::CellNames("", 1));
    Close();
}

BookEvolveManager::~BookEvolveManager() = default;

// Hides the cell objects without destroying them, so the pool can use them again for the next
// diagram.
void BookEvolveManager::Close() {
    if (eng::GameObject* panel = m_upEvolveDiagram.Get())
        for (eng::GameObject* c : panel->Children()) Show(c, false);
    for (auto& lane : m_CEvolveList)
        for (auto& cell : lane) cell->Close();
}

void BookEvolveManager::Initialize(
    MaouRoom* parent, const std::vector<CollectionMonsterClass>& collectionMonsterClassList,
    int baseID, int targetID) {
    m_CmrParent = parent;
    // Close works on the old cells, so it comes before the list is cleared.
    Close();
    m_CEvolveList.clear();
    const auto lines =
        Domain::Collection::CollectionMonsterEvolveFactory::CreateCollectionMonsterEvolves(
            targetID);
    m_pMonsterList.clear();
    for (const auto& m : collectionMonsterClassList)
        if (m.IsBaseID(baseID)) m_pMonsterList.push_back(m);
    m_pEvolveList.clear();
    if (baseID != kNoEvolveId)
        for (const auto& line : lines)
            if (line.CheckBaseID(baseID)) {
                m_pEvolveList = line.GetMonsterEvolves();
                break;
            }
    Grid grid;
    if (baseID == kNoEvolveId) {
        SetEvolveItemNone(targetID, grid);
    } else {
        Nodes nodes;
        int roots = 0;
        for (const auto& e : m_pEvolveList) {
            auto entry = std::find_if(
                m_pMonsterList.begin(), m_pMonsterList.end(),
                [&](const CollectionMonsterClass& m) { return m.GetId() == e.MonsterId(); });
            // An evolution whose monster is not in the filtered list is left out and does not
            // count as a root, so each node has a monster.
            if (entry == m_pMonsterList.end()) continue;
            const CollectionMonsterEvolve* prev = nullptr;
            if (e.MonsterId() > 0)
                for (const auto& p : m_pEvolveList)
                    if (p.MonsterId() == e.GetPrevId(0)) {
                        prev = &p;
                        break;
                    }
            nodes.list.push_back({&*entry, &e, prev});
            if (e.GetPrevId(0) == 0) ++roots;
        }
        if (roots == 1)
            SetEvolveItemSingle(baseID, nodes, grid);
        else
            SetEvolveItemMultiple(baseID, roots, nodes, grid);
    }
    AddEvolveList(targetID, grid);
    ResetScrollView();
    // The action reads onClose_ at the tap, so the callback may be set later; it also holds this,
    // so the manager must outlive it.
    if (MaouRoomBookButton* close = m_CMRBBClose.Get())
        close->InitAction(parent, MaouRoomPhase::MaouRoomPhaseBookEvolve, false, [this] {
            if (onClose_) onClose_();
        });
}

void BookEvolveManager::AddEvolveList(int targetID, const Grid& grid) {
    int count = 0;
    for (const auto& lane : grid) count += static_cast<int>(lane.size());
    // Initialize has emptied the outer list, so this yields empty lanes and each push_back below
    // lands at its own row.
    m_CEvolveList.resize(grid.size());
    // Each cell places itself by its lane and row when it is initialised.
    cells_.Reserve(count);
    // Cells left over from a larger diagram stay in the pool, hidden.
    for (int i = count; i < cells_.MadeCount(); ++i) Show(cells_.MadeAt(i), false);
    int child = 0;
    for (size_t lane = 0; lane < grid.size(); ++lane) {
        for (size_t row = 0; row < grid[lane].size(); ++row, ++child) {
            const EvolveDiagramData& slot = grid[lane][row];
            const CollectionMonsterClass* monster =
                slot.data.empty() ? nullptr : slot.data.front()._data;
            const bool select = monster && monster->GetId() == targetID;
            // True for a monster with a previous form; fillers and roots have no materials to
            // show.
            const bool button = !slot.data.empty() && slot.data.back()._evolve->GetPrevId(0) > 0;
            eng::GameObject* obj = cells_.MadeAt(child);
            const int l = static_cast<int>(lane), r = static_cast<int>(row);
            // Captures lane and row because the cell does not exist yet; Cell finds it at the tap.
            const BookEvolveObjData::Action action = [this, l, r](EvolveButton type) {
                if (BookEvolveObjData* c = Cell(l, r)) OnCell(*c, type);
            };
            auto cell = std::make_unique<BookEvolveObjData>();
            cell->Initialize(m_CmrParent.Get(), obj, static_cast<int>(lane), static_cast<int>(row),
                             select, button, slot.even, slot.cardinal, slot.lineV, slot.lineH,
                             monster, action);
            m_CEvolveList[lane].push_back(std::move(cell));
        }
    }
    // SetMaterialData searches the placed cells for previous forms, so it cannot run inside the
    // loop above.
    for (auto& lane : m_CEvolveList)
        for (auto& cell : lane)
            if (cell->GetID() != kNoEvolveId) SetMaterialData(grid, *cell);
    UpdateColors();
}

void BookEvolveManager::SetMaterialData(const Grid& grid, BookEvolveObjData& cell) const {
    const std::vector<EvolveObjectData>* nodes = nullptr;
    for (const auto& lane : grid)
        for (const auto& slot : lane)
            if (!slot.data.empty() && slot.id == cell.GetID()) nodes = &slot.data;
    // The three lists run in parallel: index i in each belongs to the same previous form, so an
    // entry without a route still adds empty lists.
    std::vector<int> prevIds;
    std::vector<std::vector<BookEvolveObjData::NeedHero>> heroes;
    std::vector<std::vector<BookEvolveObjData::NeedItem>> items;
    for (const EvolveObjectData& n : nodes ? *nodes : std::vector<EvolveObjectData>{}) {
        const int prevId = n._evolve->GetPrevId(0);
        if (prevId == 0) continue;
        bool placed = false;
        for (const auto& lane : m_CEvolveList)
            for (const auto& c : lane) placed = placed || c->GetID() == prevId;
        if (!placed) continue;
        // The route of the previous form that leads here; its first when none names it.
        const Domain::Collection::CollectionMonsterEvolveDestination* route = nullptr;
        if (n._prevEvolve) {
            // If monster 2 evolves to 3 and 4, the cell of 4 takes the heroes and baits of the
            // second route.
            for (const auto& d : n._prevEvolve->GetDestinations())
                if (d.MonsterId() == n._evolve->MonsterId()) {
                    route = &d;
                    break;
                }
            if (!route) route = n._prevEvolve->GetDestination(0);
        }
        prevIds.push_back(prevId);
        heroes.push_back(route ? route->GetNeedHeros()
                               : std::vector<BookEvolveObjData::NeedHero>{});
        items.push_back(route ? route->GetNeedBaits() : std::vector<BookEvolveObjData::NeedItem>{});
    }
    cell.SetMaterial(std::move(prevIds), std::move(heroes), std::move(items));
}

// Passes brightness on to neighbours: a fork sets the other cells of its row, a joint looks at the
// next two lanes, and a line-only cell follows the cell above it. Lanes differ in length, so a
// missing neighbour is null.
void BookEvolveManager::UpdateColors() {
    const size_t lanes = m_CEvolveList.size();
    auto at = [&](size_t lane, size_t row) -> BookEvolveObjData* {
        return lane < lanes && row < m_CEvolveList[lane].size() ? m_CEvolveList[lane][row].get()
                                                                : nullptr;
    };
    for (size_t lane = 0; lane < lanes; ++lane) {
        for (size_t row = 0; row < m_CEvolveList[lane].size(); ++row) {
            BookEvolveObjData& cell = *m_CEvolveList[lane][row];
            if (cell.GetBranchPoint()) {
                for (size_t other = 0; other < lanes; ++other)
                    if (other != lane)
                        if (BookEvolveObjData* c = at(other, row)) c->SetColorBG(cell.GetDataSet());
            } else if (cell.GetJointPoint()) {
                // Without lanes beside it the joint stays dim.
                BookEvolveObjData* next = at(lane + 1, row);
                BookEvolveObjData* after = at(lane + 2, row);
                const bool bright = (next && next->GetDataSet()) || (after && after->GetDataSet());
                cell.SetColorBG(bright);
            } else if (cell.GetLineOnly() && row > 0) {
                cell.SetColorBG(m_CEvolveList[lane][row - 1]->GetDataSet());
            }
        }
    }
}

// Any button type other than Material closes the diagram.
void BookEvolveManager::OnCell(BookEvolveObjData& cell, EvolveButton type) {
    if (type == EvolveButton::Material) {
        if (onMaterial_) onMaterial_(cell);
    } else if (onClose_) {
        onClose_();
    }
}

void BookEvolveManager::ResetScrollView() {
    if (eng::ui::ScrollView* view = m_usvBook.Get()) view->ResetPosition();
}

void BookEvolveManager::SetButtonEnabled(bool flag) {
    if (eng::ui::ScrollView* view = m_usvBook.Get()) view->SetDragEnabled(flag);
    for (auto& lane : m_CEvolveList)
        for (auto& cell : lane) cell->UpdateButtonEnabled(flag);
}

BookEvolveObjData* BookEvolveManager::Cell(int lane, int row) const {
    if (lane < 0 || row < 0 || static_cast<size_t>(lane) >= m_CEvolveList.size()) return nullptr;
    const auto& l = m_CEvolveList[static_cast<size_t>(lane)];
    return static_cast<size_t>(row) < l.size() ? l[static_cast<size_t>(row)].get() : nullptr;
}

// Counts hidden cells too, so it can exceed the number of slots in the current diagram.
int BookEvolveManager::PoolSize() const {
    return cells_.MadeCount();
}

}  // namespace Qel::Room
