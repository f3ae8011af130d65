#include "monster_room/books/BookEvolve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "domain/GlobalData.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/common/RoomChildRefs.h"
#include "ui/BlockBGClass.h"

namespace Qel::Room {

namespace {
using Domain::Collection::CollectionMonsterEvolve;
using LineV = MaouRoomBookBase::LineVertical;
using LineH = MaouRoomBookBase::LineHorizon;
constexpr int kNone = MaouRoomBookBase::m_ciNoneID;

void Show(eng::GameObject* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}
template <class T>
void Show(const eng::Ref<T>& c, bool shown) {
    if (T* t = c.Get()) Show(&t->Owner(), shown);
}
eng::Color Scaled(eng::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The sprites of the children of a group, in child order.
std::vector<eng::Ref<eng::ui::Sprite>> SpritesUnder(eng::GameObject* group) {
    std::vector<eng::Ref<eng::ui::Sprite>> out;
    if (!group) return out;
    for (eng::GameObject* c : group->Children()) out.emplace_back(c->GetComponent<eng::ui::Sprite>());
    return out;
}

void LoadPicture(ItemKindID kind, int id, eng::ui::TextureWidget* texture) {
    if (!texture) return;
    texture->SetTexture(std::shared_ptr<eng::Texture>());
    Domain::Core::LoadTextureUtility::LoadTextureAsync(kind, id, texture, false, nullptr);
}

// The target of route `index` (0 for route 1), kNone when the route leads nowhere.
int RouteTarget(const CollectionMonsterEvolve* e, int index) {
    const auto* d = e ? e->GetDestination(index) : nullptr;
    return d ? d->MonsterId() : kNone;
}
int Branches(const CollectionMonsterEvolve* e) { return e ? e->GetEvolveBranch() : 0; }
}  // namespace

// --- BookEvolveObjData ---

void BookEvolveObjData::Bind(eng::GameObject* obj) {
    if (m_goItem.Get() == obj) return;
    m_goItem = obj;
    m_ubButton = eng::Ref<eng::ui::Button>(obj ? obj->GetComponent<eng::ui::Button>() : nullptr);
    m_CmrbbEvolve = eng::Ref<MaouRoomBookButton>(obj ? obj->GetComponent<MaouRoomBookButton>() : nullptr);
    m_usBG = At<eng::ui::Sprite>(obj, "BG");
    _imageTexture = At<eng::ui::TextureWidget>(obj, "Monster");
    m_goSelect = ObjectAt(obj, "Select");
    m_goLineEven = ObjectAt(obj, "Lines/Even");
    m_goLineEvenList = SpritesUnder(m_goLineEven.Get());
    m_goLineV = SpritesUnder(obj ? obj->Find("Lines/Ver") : nullptr);
    m_goLineH = SpritesUnder(obj ? obj->Find("Lines/Hor") : nullptr);
}

void BookEvolveObjData::Initialize(MaouRoom* parent, eng::GameObject* obj, int x, int y,
                                   bool select, bool button, bool evenFlag, bool cardinalFlag,
                                   LineVertical lineV, LineHorizon lineH,
                                   const CollectionMonsterClass* data, const Action& action) {
    m_CmrParent = parent;
    Bind(obj);
    m_bCardinal = cardinalFlag;
    m_eLineV = lineV;
    m_eLineH = lineH;
    m_bButton = button;
    if (!obj) return;
    // Slots 0, 1, 2, 3, 4 sit at 0, -140, 140, -280, 280; a lane beside an even fork shifts
    // half a column.
    const float half = std::ceil(static_cast<float>(x) / 2.f);
    float px = (x % 2 == 0 ? m_ciIntervalX : -m_ciIntervalX) * half;
    if (evenFlag && !cardinalFlag) px += m_ciIntervalX / 2.f;
    obj->SetLocalPosition({px, m_ciIntervalY * static_cast<float>(y), 0.f});
    obj->SetActive(true);
    if (MaouRoomBookButton* b = m_CmrbbEvolve.Get()) {
        const EvolveButton type = button ? EvolveButton::Material : EvolveButton::Close;
        // The widget may outlive this cell: the action finds its cell again when tapped.
        b->InitAction(parent, MaouRoomPhase::MaouRoomPhaseBookEvolve, button, [action, type] {
            if (action) action(type);
        });
    }
    Show(m_goSelect.Get(), select);
    for (const auto& s : m_goLineV) Show(s, false);
    for (const auto& s : m_goLineH) Show(s, false);
    Show(m_goLineEven.Get(), cardinalFlag);
    if (!cardinalFlag) {
        const auto v = static_cast<size_t>(lineV), h = static_cast<size_t>(lineH);
        if (lineV != LineVertical::None && v - 1 < m_goLineV.size()) Show(m_goLineV[v - 1], true);
        if (lineH != LineHorizon::None && h - 1 < m_goLineH.size()) Show(m_goLineH[h - 1], true);
    }
    _prevMonsterIdList.clear();
    m_pMaterialHero.clear();
    m_pMaterialItem.clear();
    if (data) {
        m_iID = data->GetId();
        m_bDataSet = data->IsGotMonster();
        m_sName = data->GetName();
        InitImage(_imageTexture.Get(), m_iID);
        SetColorEnable(m_bDataSet);
    } else {
        m_iID = m_ciNoneID;
        m_bDataSet = false;
        m_sName.clear();
    }
    Show(m_usBG, data != nullptr);
    Show(_imageTexture, data != nullptr);
}

void BookEvolveObjData::InitImage(eng::ui::TextureWidget* imageTexture, int monsterId) {
    LoadPicture(ItemKindID::Monster, monsterId, imageTexture);
}

void BookEvolveObjData::Close() { Show(m_goItem.Get(), false); }

void BookEvolveObjData::UpdateButtonEnabled(bool flag) {
    eng::ui::TextureWidget* image = _imageTexture.Get();
    if (!image || !image->Owner().ActiveSelf()) return;
    if (eng::ui::Button* b = m_ubButton.Get()) b->SetEnabled(flag);
}

void BookEvolveObjData::SetMaterial(std::vector<int> prevMonsterIdList,
                                    std::vector<std::vector<NeedHero>> hero,
                                    std::vector<std::vector<NeedItem>> item) {
    _prevMonsterIdList = std::move(prevMonsterIdList);
    m_pMaterialHero = std::move(hero);
    m_pMaterialItem = std::move(item);
}

void BookEvolveObjData::SetColorEnable(bool flag) {
    if (eng::ui::TextureWidget* t = _imageTexture.Get())
        t->SetColor(flag ? eng::Color::White() : eng::Color::Black());
    SetColorBG(flag);
}

void BookEvolveObjData::SetColorBG(bool flag) {
    const eng::Color base = flag ? kOwnedBG : Scaled(kOwnedBG, 0.5f);
    auto paint = [&](const eng::Ref<eng::ui::Sprite>& s) {
        if (eng::ui::Sprite* sprite = s.Get()) sprite->SetColor(base);
    };
    paint(m_usBG);
    for (const auto& s : m_goLineV) paint(s);
    for (const auto& s : m_goLineH) paint(s);
    for (const auto& s : m_goLineEvenList) paint(s);
    if (eng::ui::Button* b = m_ubButton.Get()) {
        b->normal = base;
        b->hover = Scaled(base, 0.8f);
        b->pressed = Scaled(base, 0.6f);
        b->disabled = Scaled(base, 0.6f);
    }
}

void BookEvolveObjData::OnClick() {
    if (MaouRoomBookButton* b = m_CmrbbEvolve.Get()) b->OnClick();
}

// --- BookEvolveManager: the layout ---

struct BookEvolveManager::Nodes {
    std::vector<EvolveObjectData> list;
    std::optional<EvolveObjectData> Take(int id) {
        auto it = std::find_if(list.begin(), list.end(),
                               [id](const EvolveObjectData& n) { return n._evolve->MonsterId() == id; });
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
Slot Filler(bool even, LineV v, LineH h) { return MakeSlot({}, kNone, even, false, v, h); }
LineH Side(size_t lane) { return lane % 2 ? LineH::Right : LineH::Left; }
}  // namespace

void BookEvolveManager::SetEvolveItemNone(int targetID, Grid& grid) const {
    static const CollectionMonsterEvolve kEmpty;
    std::vector<EvolveObjectData> data;
    for (const auto& m : m_pMonsterList)
        if (m.GetId() == targetID) {
            data.push_back({&m, &kEmpty, &kEmpty});
            break;
        }
    grid.assign(1, {MakeSlot(std::move(data), targetID, false, false, LineV::None, LineH::None)});
}

void BookEvolveManager::SetEvolveItemSingle(int baseID, Nodes& nodes, Grid& grid) const {
    int laneCount = 0;
    for (const auto& n : nodes.list) laneCount = std::max(laneCount, Branches(n._evolve));
    // A line in which nobody evolves is the trunk alone, unshifted.
    laneCount = std::max(laneCount, 1);
    const bool evenFlag = laneCount % 2 == 0;
    grid.assign(static_cast<size_t>(laneCount), {});
    // The trunk, down to the first fork or the end.
    int rowCount = 0;
    for (int id = baseID; id != kNone;) {
        std::optional<Node> node = nodes.Take(id);
        if (!node) break;
        const int routes = Branches(node->_evolve);
        Slot slot = MakeSlot({*node}, id, evenFlag, false, LineV::None, LineH::None);
        if (routes >= 1) {
            slot.lineV = LineV::Normal;
            slot.even = routes == 1 ? false : evenFlag;
            slot.cardinal = routes > 1;
            for (size_t lane = 1; lane < grid.size(); ++lane)
                grid[lane].push_back(routes > 1 ? Filler(evenFlag, LineV::HalfBottom, Side(lane))
                                                : Filler(false, LineV::None, LineH::None));
        }
        grid[0].push_back(std::move(slot));
        id = routes == 1 ? RouteTarget(node->_evolve, 0) : kNone;
        ++rowCount;
    }
    if (laneCount <= 1 || grid[0].empty()) return;
    // The branches of the fork, each down its own lane.
    const CollectionMonsterEvolve* fork = grid[0].back().data.front()._evolve;
    for (size_t lane = 0; lane < grid.size(); ++lane) {
        for (int id = RouteTarget(fork, static_cast<int>(lane)); id != kNone;) {
            std::optional<Node> node = nodes.Take(id);
            if (!node) break;
            Slot slot = MakeSlot({*node}, id, evenFlag, false, LineV::None, LineH::None);
            while (std::optional<Node> more = nodes.Take(id)) slot.data.push_back(*more);
            id = kNone;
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
        const Slot& at = grid[0][r];
        if (at.data.empty() || Branches(at.data.front()._evolve) <= 1) continue;
        const CollectionMonsterEvolve* e = at.data.front()._evolve;
        for (int j = 2; j <= 4; ++j) {
            const size_t lane = static_cast<size_t>(j - 1);
            const int target = RouteTarget(e, j - 1);
            if (lane >= grid.size() || target == kNone) continue;
            auto& l = grid[lane];
            auto held = [&](size_t row) { return row < l.size() && l[row].id == target; };
            if (held(r)) l.insert(l.begin() + static_cast<long>(r), Filler(evenFlag, LineV::Bore, LineH::None));
            if (!held(r + 1)) continue;
            l[r].lineH = Side(lane);
        }
    }
}

void BookEvolveManager::SetEvolveItemMultiple(int baseID, int roots, Nodes& nodes, Grid& grid) const {
    const size_t R = static_cast<size_t>(roots);
    const bool odd = R % 2 == 1;
    grid.assign(odd ? R : R + 1, {});
    const size_t first = odd ? 0 : 1;
    // The chains from each root, by their first previous forms.
    std::vector<std::vector<int>> chains;
    for (const auto& n : nodes.list) {
        if (n._evolve->GetPrevId(0) != 0) continue;
        std::vector<int> chain{n._evolve->MonsterId()};
        const CollectionMonsterEvolve* last = n._evolve;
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
            lane.push_back(MakeSlot({*node}, chains[c][p], false, false, LineV::Normal, LineH::None));
        }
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
    int next = kNone;
    for (const auto& n : slot.data)
        if (Branches(n._evolve) > 0) slot.lineV = LineV::Normal;
    if (Branches(slot.data.front()._evolve) == 1) next = RouteTarget(slot.data.front()._evolve, 0);
    grid[0].push_back(std::move(slot));
    while (next != kNone) {
        std::optional<Node> node = nodes.Take(next);
        if (!node) break;
        Slot s = MakeSlot({*node}, next, false, false, LineV::None, LineH::None);
        next = kNone;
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
    Close();
}

BookEvolveManager::~BookEvolveManager() = default;

void BookEvolveManager::Close() {
    if (eng::GameObject* panel = m_upEvolveDiagram.Get())
        for (eng::GameObject* c : panel->Children()) Show(c, false);
    for (auto& lane : m_CEvolveList)
        for (auto& cell : lane) cell->Close();
}

void BookEvolveManager::Initialize(MaouRoom* parent,
                                   const std::vector<CollectionMonsterClass>& collectionMonsterClassList,
                                   int baseID, int targetID) {
    m_CmrParent = parent;
    Close();
    m_CEvolveList.clear();
    const auto lines = Domain::Collection::CollectionMonsterEvolveFactory::CreateCollectionMonsterEvolves(targetID);
    m_pMonsterList.clear();
    for (const auto& m : collectionMonsterClassList)
        if (m.IsBaseID(baseID)) m_pMonsterList.push_back(m);
    m_pEvolveList.clear();
    if (baseID != kNone)
        for (const auto& line : lines)
            if (line.CheckBaseID(baseID)) {
                m_pEvolveList = line.GetMonsterEvolves();
                break;
            }
    Grid grid;
    if (baseID == kNone) {
        SetEvolveItemNone(targetID, grid);
    } else {
        Nodes nodes;
        int roots = 0;
        for (const auto& e : m_pEvolveList) {
            auto entry = std::find_if(m_pMonsterList.begin(), m_pMonsterList.end(),
                                      [&](const CollectionMonsterClass& m) { return m.GetId() == e.MonsterId(); });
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
    if (MaouRoomBookButton* close = m_CMRBBClose.Get())
        close->InitAction(parent, MaouRoomPhase::MaouRoomPhaseBookEvolve, false, [this] {
            if (onClose_) onClose_();
        });
}

void BookEvolveManager::AddEvolveList(int targetID, const Grid& grid) {
    eng::GameObject* panel = m_upEvolveDiagram.Get();
    size_t count = 0;
    for (const auto& lane : grid) count += lane.size();
    m_CEvolveList.resize(grid.size());
    if (panel) {
        eng::GameObject* source = m_goBaseMonster.Get();
        while (source && panel->Children().size() < count) {
            eng::GameObject* made = eng::Instantiate(*source, panel);
            if (!made) break;
            made->SetName(std::to_string(panel->Children().size() - 1));
            made->SetLocalPosition({0.f, 0.f, 0.f});
            made->SetLocalScale({1.f, 1.f, 1.f});
        }
        for (size_t i = count; i < panel->Children().size(); ++i) Show(panel->Children()[i], false);
    }
    size_t child = 0;
    for (size_t lane = 0; lane < grid.size(); ++lane) {
        for (size_t row = 0; row < grid[lane].size(); ++row, ++child) {
            const EvolveDiagramData& slot = grid[lane][row];
            const CollectionMonsterClass* monster = slot.data.empty() ? nullptr : slot.data.front()._data;
            const bool select = monster && monster->GetId() == targetID;
            const bool button = !slot.data.empty() && slot.data.back()._evolve->GetPrevId(0) > 0;
            eng::GameObject* obj =
                panel && child < panel->Children().size() ? panel->Children()[child] : nullptr;
            const int l = static_cast<int>(lane), r = static_cast<int>(row);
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
    for (auto& lane : m_CEvolveList)
        for (auto& cell : lane)
            if (cell->GetID() != kNone) SetMaterialData(grid, *cell);
    UpdateColors();
}

void BookEvolveManager::SetMaterialData(const Grid& grid, BookEvolveObjData& cell) const {
    const std::vector<EvolveObjectData>* nodes = nullptr;
    for (const auto& lane : grid)
        for (const auto& slot : lane)
            if (!slot.data.empty() && slot.id == cell.GetID()) nodes = &slot.data;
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
            for (const auto& d : n._prevEvolve->GetDestinations())
                if (d.MonsterId() == n._evolve->MonsterId()) {
                    route = &d;
                    break;
                }
            if (!route) route = n._prevEvolve->GetDestination(0);
        }
        prevIds.push_back(prevId);
        heroes.push_back(route ? route->GetNeedHeros() : std::vector<BookEvolveObjData::NeedHero>{});
        items.push_back(route ? route->GetNeedBaits() : std::vector<BookEvolveObjData::NeedItem>{});
    }
    cell.SetMaterial(std::move(prevIds), std::move(heroes), std::move(items));
}

void BookEvolveManager::UpdateColors() {
    const size_t lanes = m_CEvolveList.size();
    auto at = [&](size_t lane, size_t row) -> BookEvolveObjData* {
        return lane < lanes && row < m_CEvolveList[lane].size() ? m_CEvolveList[lane][row].get() : nullptr;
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

int BookEvolveManager::PoolSize() const {
    const eng::GameObject* panel = m_upEvolveDiagram.Get();
    return panel ? static_cast<int>(panel->Children().size()) : 0;
}

// --- BookEvolveMaterialManager ---

BookEvolveMaterialManager::MaterialObjects::MaterialObjects(eng::GameObject* baseObj)
    : m_pMain(baseObj) {
    m_pHero = ObjectAt(baseObj, "Hero");
    _heroImageTexture = At<eng::ui::TextureWidget>(baseObj, "Hero/Image");
    m_pLevel = At<eng::ui::Label>(baseObj, "Hero/Level");
    m_pItem = ObjectAt(baseObj, "Item");
    _itemImageTexture = At<eng::ui::TextureWidget>(baseObj, "Item/Image");
    if (eng::GameObject* stars = baseObj ? baseObj->Find("Item/StarList") : nullptr)
        for (eng::GameObject* s : stars->Children()) m_pStarList.emplace_back(s);
}

void BookEvolveMaterialManager::MaterialObjects::SetDisplay(bool display) { Show(m_pMain.Get(), display); }

void BookEvolveMaterialManager::MaterialObjects::SetHero(int id, int level) {
    SetDisplay(true);
    Show(m_pHero.Get(), true);
    Show(m_pItem.Get(), false);
    shownId_ = id;
    LoadPicture(ItemKindID::Hero, id, _heroImageTexture.Get());
    if (eng::ui::Label* l = m_pLevel.Get()) l->SetText(fmt::format("Lv.{}", level));
}

void BookEvolveMaterialManager::MaterialObjects::SetItem(int id, int star) {
    SetDisplay(true);
    Show(m_pHero.Get(), false);
    Show(m_pItem.Get(), true);
    shownId_ = id;
    LoadPicture(ItemKindID::Item, id, _itemImageTexture.Get());
    std::vector<eng::GameObject*> stars;
    for (const auto& s : m_pStarList) stars.push_back(s.Get());
    MaouRoom::SortStar(star, stars);
}

BookEvolveMaterialManager::BookEvolveMaterialData::BookEvolveMaterialData(eng::GameObject* obj)
    : obj_(obj) {
    m_goBase = ObjectAt(obj, "Base");
    _prevImageTexture = At<eng::ui::TextureWidget>(obj, "Base/Monster");
    m_pBG = At<eng::ui::Sprite>(obj, "BG");
    if (eng::GameObject* slots = obj ? obj->Find("Materials") : nullptr)
        for (eng::GameObject* s : slots->Children()) m_pMaterialList.emplace_back(s);
}

void BookEvolveMaterialManager::BookEvolveMaterialData::Initialize(
    int prevMonsterId, const std::vector<NeedHero>* heroList, const std::vector<NeedItem>* itemList) {
    LoadPicture(ItemKindID::Monster, prevMonsterId, _prevImageTexture.Get());
    int count = 0;
    SetMaterialHero(heroList, count);
    SetMaterialItem(itemList, count);
    for (int i = count; i < SlotCount(); ++i) Slot(i).SetDisplay(false);
    const bool oneRow = count <= m_ciLineBreak;
    m_iHeight = oneRow ? m_ciDefaultBG : 2 * m_ciDefaultBG;
    if (eng::GameObject* base = m_goBase.Get())
        base->SetLocalPosition({0.f, oneRow ? 0.f : -m_ciDefaultBG / 2.f, 0.f});
    if (eng::ui::Sprite* bg = m_pBG.Get()) bg->SetSize(bg->Width(), static_cast<float>(m_iHeight));
}

namespace {
// Fills the slots from count on with the list, as far as they go; count follows.
template <class Block, class List, class Fill>
void FillSlots(Block& block, const List* list, int& count, Fill fill) {
    if (!list) return;
    for (const auto& material : *list) {
        if (count >= block.SlotCount()) return;
        fill(block.Slot(count++), material);
    }
}
}  // namespace

void BookEvolveMaterialManager::BookEvolveMaterialData::SetMaterialHero(
    const std::vector<NeedHero>* heroList, int& count) {
    FillSlots(*this, heroList, count,
              [](MaterialObjects& slot, const NeedHero& h) { slot.SetHero(h.HeroId(), h.GetLv()); });
}

void BookEvolveMaterialManager::BookEvolveMaterialData::SetMaterialItem(
    const std::vector<NeedItem>* itemList, int& count) {
    FillSlots(*this, itemList, count,
              [](MaterialObjects& slot, const NeedItem& i) { slot.SetItem(i.BaitId(), i.GetRank()); });
}

BookEvolveMaterialManager::BookEvolveMaterialManager(eng::GameObject* obj) {
    m_CMRBButton = At<MaouRoomBookButton>(obj, "Close");
    m_goMainObject = ObjectAt(obj, "Main");
    _imageTexure = At<eng::ui::TextureWidget>(obj, "Main/Evolve/Monster");
    m_usName = At<eng::ui::Sprite>(obj, "Main/Evolve/Name");
    m_ulName = At<eng::ui::Label>(obj, "Main/Evolve/Name/Name");
    m_goMaterialMain = ObjectAt(obj, "Main/Materials");
    m_goMaterial = ObjectAt(obj, "Main/Materials/Material");
    m_CbemdMaterial.push_back(std::make_unique<BookEvolveMaterialData>(m_goMaterial.Get()));
}

BookEvolveMaterialManager::~BookEvolveMaterialManager() = default;

void BookEvolveMaterialManager::Initialize(MaouRoom* parent, const BookEvolveObjData& cell) {
    m_CmrParent = parent;
    LoadPicture(ItemKindID::Monster, cell.GetID(), _imageTexure.Get());
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    if (eng::ui::Sprite* plate = m_usName.Get())
        plate->SetSpriteName(BlockBGClass::GetSprite(monsters ? monsters->GetBlockLv(cell.GetID()) : -1));
    if (eng::ui::Label* name = m_ulName.Get()) name->SetText(cell.GetName());
    if (MaouRoomBookButton* close = m_CMRBButton.Get())
        close->InitAction(parent, MaouRoomPhase::MaouRoomPhaseBookEvolveMaterial, false, [this] {
            if (onClose_) onClose_();
        });
    const int materialCount = static_cast<int>(cell.GetMaterialItem().size());
    AddMaterial(materialCount);
    UpdateMaterial(materialCount, cell);
}

void BookEvolveMaterialManager::AddMaterial(int materialCount) {
    eng::GameObject* source = m_goMaterial.Get();
    eng::GameObject* parent = m_goMaterialMain.Get();
    while (source && parent && BlockCount() < materialCount) {
        eng::GameObject* made = eng::Instantiate(*source, parent);
        if (!made) return;
        made->SetLocalPosition({0.f, 0.f, 0.f});
        made->SetLocalScale({1.f, 1.f, 1.f});
        m_CbemdMaterial.push_back(std::make_unique<BookEvolveMaterialData>(made));
    }
}

void BookEvolveMaterialManager::UpdateMaterial(int materialCount, const BookEvolveObjData& cell) {
    float y = 0.f;
    int total = 0;
    for (int i = 0; i < BlockCount(); ++i) {
        BookEvolveMaterialData& block = Block(i);
        eng::GameObject* obj = block.Object();
        if (i >= materialCount) {
            Show(obj, false);
            continue;
        }
        const auto at = static_cast<size_t>(i);
        Show(obj, true);
        if (obj) obj->SetLocalPosition({0.f, y, 0.f});
        const auto& prevIds = cell.GetPrevMonsterIdList();
        const auto& heroes = cell.GetMaterialHero();
        block.Initialize(at < prevIds.size() ? prevIds[at] : kNone,
                         at < heroes.size() ? &heroes[at] : nullptr, &cell.GetMaterialItem()[at]);
        y -= static_cast<float>(block.Height());
        total += block.Height();
    }
    AdjustPosition(total);
}

void BookEvolveMaterialManager::AdjustPosition(int height) {
    eng::GameObject* main = m_goMainObject.Get();
    if (!main) return;
    const float lift = height < 360 ? 0.f : static_cast<float>(height - height % 120 - 240) / 2.f;
    main->SetLocalPosition({0.f, lift, 0.f});
}

}  // namespace Qel::Room
