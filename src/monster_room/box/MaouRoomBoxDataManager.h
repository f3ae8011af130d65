// The pool of box cells of the room's grid: creates cells and row bars from their templates
// (never destroying them while the room lives), sizes the list's clipping panel and scroll
// bar for each kind of screen, and switches off the rows outside the visible band.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/CellList.h"

namespace eng {
class BoxCollider2D;
class GameObject;
namespace ui {
class Grid;
class Panel;
class ScrollView;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

class MaouRoom;

enum class BoxListSize : int { Normal = 0, OtherInit = 1, Compose = 2, Convert = 3 };

class MaouRoomBoxDataManager {
public:
    static constexpr const char* kItemData = "Prefab/MaouRoom/MaouRoomItemData";
    static constexpr const char* kItemDataBar = "Prefab/MaouRoom/MaouRoomItemDataBar";
    // Rows move at least this far before a culling pass runs again.
    static constexpr float kCullingStep = 40.f;
    // The scroll bar is this much shorter than the clip height.
    static constexpr float m_ciDefaultBarRevision = 10.f;
    // The pips' pitch in the cell template.
    static constexpr float kEvolvePipPitch = 12.f;
    struct Geometry {
        float clipCenterY, clipHeight, barY;
    };
    static Geometry GeometryOf(BoxListSize size);

    explicit MaouRoomBoxDataManager(MaouRoom& room) : m_pParent(room) {}
    ~MaouRoomBoxDataManager();

    // basePanel is the box phase panel: its "ItemListPanel" and "ItemListBarPanel".
    void Initialize(eng::GameObject* basePanel, eng::ui::Grid* grid, eng::ui::Grid* barGrid,
                    eng::ui::ScrollView* view);
    // Makes count more cells (and a bar per full row) in this frame.
    void CreateBoxItem(int count);
    int CellCount() const { return cells_.MadeCount(); }
    int BarCount() const { return bars_.Size(); }
    // The grid's cells in child order.
    std::vector<eng::GameObject*> BoxList() const;

    void SetBoxSizeCompose(BoxListSize size);
    void InitializeBoxCollider(float height);
    // The rows that flipped, or -1 when the list moved too little for a pass.
    int UpdateBoxCollider(const std::vector<eng::GameObject*>& transforms,
                          const std::vector<eng::Ref<eng::GameObject>>& objects);
    static bool UpdateBoxColliderData(const std::vector<eng::Ref<eng::GameObject>>& objects,
                                      int first, bool active);
    void ResetPrevPosition() { prevSet_ = false; }

    eng::ui::Panel* BoxPanel() const { return m_pBoxPanel.Get(); }
    eng::ui::Sprite* ScrollBar(int i) const { return m_usBoxScrollBar[i].Get(); }
    eng::BoxCollider2D* BarCollider() const { return m_pBoxBarCollider.Get(); }
    float StartPosition() const { return m_fStartPosition; }
    float EndPosition() const { return m_fEndPosition; }
    MaouRoom& Parent() const { return m_pParent; }

private:
    void SetItemObject(eng::GameObject& cell, int number);
    static void AddEvolveView(eng::GameObject& cell);

    MaouRoom& m_pParent;
    eng::Ref<eng::GameObject> m_pItemData, m_pItemDataBar;
    eng::Ref<eng::ui::Panel> m_pBoxPanel;
    eng::Ref<eng::ui::Sprite> m_usBoxScrollBar[2];
    eng::Ref<eng::BoxCollider2D> m_pBoxBarCollider;
    ui::CellList<eng::GameObject> cells_, bars_;
    eng::Ref<eng::ui::Grid> grid_;
    float m_fPrevPosition = 0.f;
    bool prevSet_ = false;
    float m_fStartPosition = 0.f, m_fEndPosition = 0.f;
};

}  // namespace Qel::Room
