/*
 * Builds and maintains the cell objects behind a scrolling grid. Initialize finds the panel, bar
 * and collider and arms two pooled lists, so it has to run before CreateBoxItem, which adds hidden
 * cells and the row bars. SetBoxSizeCompose fits the clip and scroll bar to a screen and, through
 * InitializeBoxCollider, stores the visible band as two world heights. UpdateBoxCollider then
 * tests the rows against that band as the panel moves and switches whole rows on or off.
 */
#include "monster_room/box/MaouRoomBoxDataManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/common/MaouRoomBoxValues.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
// Layout, bar count and culling share this row length: culling takes indices 0, kGridColumns, 2 *
// kGridColumns and so on as the heads of rows.
constexpr int kGridColumns = MaouRoomBoxValues::BoxColumns;
constexpr float kPitch = MaouRoomBoxValues::BoxItemSize;

// A template clone kept hidden beside the grid, out of its layout.
eng::GameObject* HiddenTemplate(const char* path, eng::GameObject* parent) {
    eng::GameObject* base = eng::Instantiate(path, parent);
    if (!base) {
        eng::Log::Error(fmt::format("MaouRoom: no template {}", path));
        return nullptr;
    }
    base->SetActive(false);
    return base;
}
}  // namespace

MaouRoomBoxDataManager::~MaouRoomBoxDataManager() = default;

// Normal, like a value outside the enum, ends at the last return. The clip is given by centre and
// height: Compose, with -265 and 628, reaches from y 49 down to -579.
MaouRoomBoxDataManager::Geometry MaouRoomBoxDataManager::GeometryOf(BoxListSize size) {
    switch (size) {
        case BoxListSize::OtherInit:
            return {-420.f, 920.f, -60.f};
        case BoxListSize::Compose:
            return {-265.f, 628.f, 95.f};
        case BoxListSize::Convert:
            return {-265.f, 620.f, 90.f};
        case BoxListSize::Normal:
            break;
    }
    return {-410.f, 920.f, -50.f};
}

void MaouRoomBoxDataManager::Initialize(eng::GameObject* basePanel, eng::ui::Grid* grid,
                                        eng::ui::Grid* barGrid, eng::ui::ScrollView* view) {
    if (!basePanel) return;
    if (eng::GameObject* list = basePanel->Find("ItemListPanel"))
        m_pBoxPanel = list->GetComponent<eng::ui::Panel>();
    // Templates are cloned only while their refs are empty, so a repeated Initialize reuses them
    // instead of leaving more hidden clones under basePanel.
    if (!m_pItemDataBar) m_pItemDataBar = HiddenTemplate(kItemDataBar, basePanel);
    if (!m_pItemData) m_pItemData = HiddenTemplate(kItemData, basePanel);
    if (eng::GameObject* bar = basePanel->Find("ItemListBarPanel")) {
        if (eng::GameObject* bg = bar->Find("Background")) {
            m_pBoxBarCollider = bg->GetComponent<eng::BoxCollider2D>();
            m_usBoxScrollBar[0] = bg->GetComponent<eng::ui::Sprite>();
        }
        if (eng::GameObject* fg = bar->Find("Foreground"))
            m_usBoxScrollBar[1] = fg->GetComponent<eng::ui::Sprite>();
    }
    grid_ = grid;
    // A mismatch is logged but does not stop the setup; culling would then group cells that do not
    // sit in one visual row.
    if (grid && grid->maxPerLine != kGridColumns)
        eng::Log::Error(fmt::format("MaouRoom: the box grid holds {} per row, {} expected",
                                    grid->maxPerLine, kGridColumns));
    cells_.SetMode(ui::CellMode::Pool);
    cells_.SetTemplate(m_pItemData.Get());
    cells_.SetParent(grid ? &grid->Owner() : nullptr);
    // The negative y pitch stacks the rows downward; the bars below use the same step in a single
    // column, which keeps them level with their rows.
    cells_.SetGrid({kGridColumns, {kPitch, -kPitch}, {}});
    cells_.SetNames(ui::CellNames("", 3));
    cells_.SetScrollView(view);
    bars_.SetMode(ui::CellMode::Pool);
    bars_.SetTemplate(m_pItemDataBar.Get());
    bars_.SetParent(barGrid ? &barGrid->Owner() : nullptr);
    bars_.SetGrid({1, {0.f, -kPitch}, {}});
    bars_.SetNames(ui::CellNames("", 3));
}

// Grows the pool by count, not to count: with 30 cells made, a call with 20 reserves 50 and
// prepares only numbers 30 to 49. The bars follow the new total by integer division, so a
// part-filled last row gets its bar only once later cells complete it.
void MaouRoomBoxDataManager::CreateBoxItem(int count) {
    if (count <= 0) return;
    // Made hidden: the culling pass after the sort shows the rows in the band, so the cells
    // of a long box are never all switched on at once.
    const int first = cells_.MadeCount();
    cells_.Reserve(first + count);
    for (int i = first; i < cells_.MadeCount(); ++i)
        if (eng::GameObject* cell = cells_.MadeAt(i)) SetItemObject(*cell, i);
    bars_.Rebuild(cells_.MadeCount() / kGridColumns, nullptr);
}

// One-time setup of a new cell; number is its index in the pool. m_pParent is a reference, so its
// address handed to Init is that of the room itself.
void MaouRoomBoxDataManager::SetItemObject(eng::GameObject& cell, int number) {
    AddEvolveView(cell);
    if (auto* sprite = cell.GetComponent<eng::ui::Sprite>())
        sprite->SetSpriteName(UI::BoxObjData::m_sDefaultBG);
    // Off until a screen binds its taps.
    if (auto* select = cell.GetComponent<MaouRoomBoxSelect>()) {
        select->Init(&m_pParent, number);
        select->SetEnabled(false);
    }
}

// The shared cell template knows no room type: the pips' view joins each new cell here, on
// "EvoGrid" with a grid packing its four pips in a row, before any entry binds the cell.
void MaouRoomBoxDataManager::AddEvolveView(eng::GameObject& cell) {
    eng::GameObject* evo = cell.Find("EvoGrid");
    // A cell that already has the view is left alone, so a second call cannot add the components
    // twice.
    if (!evo || evo->GetComponent<MonsterEvolveView>()) return;
    auto* grid = evo->GetComponent<eng::ui::Grid>();
    // A grid already present in the template keeps its own cell size; only one added here gets the
    // 12-unit pitch.
    if (!grid) {
        grid = evo->AddComponent<eng::ui::Grid>();
        grid->cellWidth = kEvolvePipPitch;
        grid->cellHeight = kEvolvePipPitch;
    }
    auto* view = evo->AddComponent<MonsterEvolveView>();
    view->_grid = grid;
    // Pips are matched by name from Evo0 up, so a missing one leaves just its own slot unassigned
    // and the others keep their index.
    for (int i = 0; i < MonsterEvolveView::EVOLVE_OBJECT_NUM; ++i)
        if (eng::GameObject* pip = evo->Find(fmt::format("Evo{}", i)))
            view->_evolveSprites[static_cast<size_t>(i)] = pip->GetComponent<eng::ui::Sprite>();
}

// Collected anew on each call, with switched-off cells included; empty when the grid is unset or
// gone. The pointers are plain and do not keep the cells alive.
std::vector<eng::GameObject*> MaouRoomBoxDataManager::BoxList() const {
    const eng::ui::Grid* grid = grid_.Get();
    if (!grid) return {};
    std::vector<eng::GameObject*> out;
    // The hidden template clones are not the grid's; every child is a cell.
    for (eng::GameObject* child : grid->Owner().Children()) out.push_back(child);
    return out;
}

void MaouRoomBoxDataManager::SetBoxSizeCompose(BoxListSize size) {
    eng::ui::Panel* panel = m_pBoxPanel.Get();
    if (!panel) return;
    const Geometry g = GeometryOf(size);
    // For Compose the clip height 628 gives a bar of 618, used for the collider and both sprites.
    const float barHeight = g.clipHeight - m_ciDefaultBarRevision;
    panel->SetClipRegion({panel->clipCenter.x, g.clipCenterY}, {panel->clipSize.x, g.clipHeight});
    if (eng::BoxCollider2D* collider = m_pBoxBarCollider.Get())
        collider->SetSize({collider->Size().x, barHeight});
    // The band depends on the clip height, so it is measured again with each change of size.
    InitializeBoxCollider(g.clipHeight);
    eng::ui::Sprite* first = m_usBoxScrollBar[0].Get();
    // Both bar sprites take the width of the background, cut to a whole number.
    const float width = first ? std::trunc(first->Width()) : 0.f;
    for (auto& ref : m_usBoxScrollBar)
        if (eng::ui::Sprite* sprite = ref.Get()) {
            eng::GameObject& o = sprite->Owner();
            o.SetLocalPosition({o.LocalPosition().x, g.barY, o.LocalPosition().z});
            sprite->SetSize(width, std::trunc(barHeight));
        }
}

// Sets the band in which rows stay on: the clip height plus one cell of margin above and one
// below, so a row is switched on before it scrolls into view. The ends are stored in world units,
// so a later move or rescale of the panel's parent calls for another run.
void MaouRoomBoxDataManager::InitializeBoxCollider(float height) {
    eng::ui::Panel* panel = m_pBoxPanel.Get();
    if (!panel) return;
    const eng::Vec3 local = panel->Owner().LocalPosition();
    const float top = local.y + panel->ClipOffset().y + kPitch;
    m_fPrevPosition = top;
    prevSet_ = true;
    // Through the panel's parent, whose scale the band must share with the cells.
    auto worldY = [&](float y) {
        const eng::Vec3 p{local.x, y, local.z};
        const eng::GameObject* parent = panel->Owner().Parent();
        return parent ? parent->TransformPoint(p).y : y;
    };
    m_fStartPosition = worldY(top);
    m_fEndPosition = worldY(top - (2.f * kPitch + height));
}

// Both lists must share one order, since index i reads the height from transforms and switches the
// cell in objects. A result of 0 means a pass ran and no row changed, unlike -1.
int MaouRoomBoxDataManager::UpdateBoxCollider(
    const std::vector<eng::GameObject*>& transforms,
    const std::vector<eng::Ref<eng::GameObject>>& objects) {
    const eng::ui::Panel* panel = m_pBoxPanel.Get();
    if (!panel) return -1;
    const float y = panel->Owner().LocalPosition().y;
    // The stored position changes only when a pass runs, so small moves add up: from 100, a panel
    // at 139 is skipped and one at 140 runs. After a change that does not move the panel,
    // ResetPrevPosition is what lets the next call through.
    if (prevSet_ && y > m_fPrevPosition - kCullingStep && y < m_fPrevPosition + kCullingStep)
        return -1;
    m_fPrevPosition = y;
    prevSet_ = true;
    int flipped = 0;
    for (size_t i = 0; i < transforms.size(); i += kGridColumns) {
        if (!transforms[i]) continue;
        // The first cell speaks for its row, and its height is a world one like the band's ends;
        // both ends count as inside.
        const float h = transforms[i]->Position().y;
        const bool active = m_fEndPosition <= h && h <= m_fStartPosition;
        if (UpdateBoxColliderData(objects, static_cast<int>(i), active)) ++flipped;
    }
    return flipped;
}

// Switches one row, starting at index first, and tells whether it changed. The head's own state
// decides, so the cells of a row have to be switched together: if the head already matches, the
// rest are not looked at.
bool MaouRoomBoxDataManager::UpdateBoxColliderData(
    const std::vector<eng::Ref<eng::GameObject>>& objects, int first, bool active) {
    if (first < 0 || static_cast<size_t>(first) >= objects.size()) return false;
    eng::GameObject* head = objects[static_cast<size_t>(first)].Get();
    if (!head || head->ActiveSelf() == active) return false;
    // The size check lets the last row be shorter than kGridColumns.
    for (int i = first; i < first + kGridColumns && static_cast<size_t>(i) < objects.size(); ++i)
        if (eng::GameObject* o = objects[static_cast<size_t>(i)].Get()) o->SetActive(active);
    return true;
}

}  // namespace Qel::Room
