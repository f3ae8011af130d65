// The book's evolution diagram: the line of the monster whose page is open, laid out as
// lanes of cells joined by line pieces in a scroll view (owned monsters in colour on a
// bright ground, the others black on a dim one). Every walk of the layout ends where the
// monster it looks for is absent or already placed, so a table that breaks the line's shape
// draws the cells that were found and nothing else. Cell widgets are pooled: only missing
// ones are made, surplus ones hidden.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "monster_room/books/BookEvolveObjData.h"
#include "ui/CellList.h"

namespace eng::ui {
class Panel;
class ScrollBar;
class ScrollView;
}  // namespace eng::ui

namespace Qel::Room {

class MaouRoomBookButton;

class BookEvolveManager : public MaouRoomBookBase {
public:
    using CollectionMonsterClass = Domain::Collection::CollectionMonsterClass;
    using CollectionMonsterEvolve = Domain::Collection::CollectionMonsterEvolve;
    static constexpr const char* kPanel = "Prefab/MaouRoom/MaouRoomBookEvolvePanel";

    // One placed monster: its book entry, its line member and its first previous form.
    struct EvolveObjectData {
        const CollectionMonsterClass* _data = nullptr;
        const CollectionMonsterEvolve* _evolve = nullptr;
        const CollectionMonsterEvolve* _prevEvolve = nullptr;
    };
    // One slot of the layout grid; a slot without data carries only line pieces.
    struct EvolveDiagramData {
        std::vector<EvolveObjectData> data;
        int id = m_ciNoneID;
        bool even = false, cardinal = false;
        LineVertical lineV = LineVertical::None;
        LineHorizon lineH = LineHorizon::None;
    };
    using Grid = std::vector<std::vector<EvolveDiagramData>>;

    // obj: the diagram's layout ("Close", "Main/EvolveDiagramPanel", "Main/ItemListBarPanel",
    // "Main/EvolveMonster").
    explicit BookEvolveManager(eng::GameObject* obj);
    ~BookEvolveManager();

    void Close();
    void Initialize(MaouRoom* parent,
                    const std::vector<CollectionMonsterClass>& collectionMonsterClassList,
                    int baseID, int targetID);
    void ResetScrollView();
    void SetButtonEnabled(bool flag);
    // What the diagram's buttons do: close it, or open a cell's materials.
    void SetOnClose(std::function<void()> close) { onClose_ = std::move(close); }
    void SetOnMaterial(std::function<void(BookEvolveObjData&)> open) {
        onMaterial_ = std::move(open);
    }

    // The cells of the current diagram, lane by lane, row by row.
    const std::vector<std::vector<std::unique_ptr<BookEvolveObjData>>>& Cells() const {
        return m_CEvolveList;
    }
    BookEvolveObjData* Cell(int lane, int row) const;
    int PoolSize() const;
    eng::ui::ScrollView* ScrollView() const { return m_usvBook.Get(); }
    MaouRoomBookButton* CloseButton() const { return m_CMRBBClose.Get(); }

private:
    // The monsters not yet placed; a take removes the first of that id.
    struct Nodes;
    void SetEvolveItemNone(int targetID, Grid& grid) const;
    void SetEvolveItemSingle(int baseID, Nodes& nodes, Grid& grid) const;
    void SetEvolveItemMultiple(int baseID, int roots, Nodes& nodes, Grid& grid) const;
    void AddEvolveList(int targetID, const Grid& grid);
    void SetMaterialData(const Grid& grid, BookEvolveObjData& cell) const;
    void UpdateColors();
    void OnCell(BookEvolveObjData& cell, EvolveButton type);

    eng::Ref<MaouRoom> m_CmrParent;
    eng::Ref<MaouRoomBookButton> m_CMRBBClose;
    eng::Ref<eng::GameObject> m_goBaseMonster, m_upEvolveDiagram;
    ui::CellList<eng::GameObject> cells_;
    eng::Ref<eng::ui::ScrollView> m_usvBook;
    eng::Ref<eng::ui::ScrollBar> m_usvEvolveDiagram;
    std::vector<std::vector<std::unique_ptr<BookEvolveObjData>>> m_CEvolveList;
    std::vector<CollectionMonsterClass> m_pMonsterList;
    std::vector<CollectionMonsterEvolve> m_pEvolveList;
    std::function<void()> onClose_;
    std::function<void(BookEvolveObjData&)> onMaterial_;
};

}  // namespace Qel::Room
