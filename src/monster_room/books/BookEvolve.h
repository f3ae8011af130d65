// The book's evolution diagram: the line of the monster whose page is open, laid out as
// lanes of cells joined by line pieces in a scroll view (owned monsters in colour on a
// bright ground, the others black on a dim one), and the materials page a cell opens: one
// block per previous form with the heroes and baits its evolution takes. Every walk of the
// layout ends where the monster it looks for is absent or already placed, so a table that
// breaks the line's shape draws the cells that were found and nothing else. Cell widgets and
// material blocks are pooled: only missing ones are made, surplus ones hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_room/books/CollectionMonster.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
class Panel;
class ScrollBar;
class ScrollView;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

class MaouRoom;
class MaouRoomBookButton;

// The diagram's vocabulary and spacing.
struct MaouRoomBookBase {
    static constexpr int m_ciNoneID = -1;
    static constexpr float m_ciIntervalX = 140.f;
    static constexpr float m_ciIntervalY = -165.f;
    enum class EvolveButton : int { Close = 0, Material = 1 };
    enum class LineVertical : int { None = 0, Normal, HalfTop, HalfBottom, BoreDown, Bore };
    enum class LineHorizon : int { None = 0, Left, Right };
};

class BookEvolveObjData : public MaouRoomBookBase {
public:
    using CollectionMonsterClass = Domain::Collection::CollectionMonsterClass;
    using NeedHero = Domain::Collection::CollectionMonsterEvolveNeedHero;
    using NeedItem = Domain::Collection::CollectionMonsterEvolveNeedItem;
    static inline const eng::Color kOwnedBG{30.f / 255.f, 100.f / 255.f, 90.f / 255.f, 1.f};

    // The cell opens the materials page (Material) or closes the diagram (Close).
    using Action = std::function<void(EvolveButton)>;
    void Initialize(MaouRoom* parent, eng::GameObject* obj, int x, int y, bool select,
                    bool button, bool evenFlag, bool cardinalFlag, LineVertical lineV,
                    LineHorizon lineH, const CollectionMonsterClass* data, const Action& action);
    void Close();
    void UpdateButtonEnabled(bool flag);
    void SetMaterial(std::vector<int> prevMonsterIdList, std::vector<std::vector<NeedHero>> hero,
                     std::vector<std::vector<NeedItem>> item);
    void SetColorBG(bool flag);
    void SetColorEnable(bool flag);

    int GetID() const { return m_iID; }
    const std::string& GetName() const { return m_sName; }
    eng::ui::TextureWidget* GetImageTexture() const { return _imageTexture.Get(); }
    bool GetDataSet() const { return m_bDataSet; }
    bool GetBranchPoint() const { return m_bCardinal; }
    bool GetJointPoint() const {
        return m_eLineV == LineVertical::HalfBottom && m_eLineH == LineHorizon::None;
    }
    bool GetLineOnly() const {
        return m_iID == m_ciNoneID && m_eLineH != LineHorizon::None &&
               (m_eLineV == LineVertical::BoreDown || m_eLineV == LineVertical::Bore);
    }
    const std::vector<int>& GetPrevMonsterIdList() const { return _prevMonsterIdList; }
    const std::vector<std::vector<NeedHero>>& GetMaterialHero() const { return m_pMaterialHero; }
    const std::vector<std::vector<NeedItem>>& GetMaterialItem() const { return m_pMaterialItem; }
    LineVertical GetLineV() const { return m_eLineV; }
    LineHorizon GetLineH() const { return m_eLineH; }
    bool IsMaterialButton() const { return m_bButton; }
    eng::GameObject* Object() const { return m_goItem.Get(); }
    eng::ui::Button* Button() const { return m_ubButton.Get(); }
    eng::ui::Sprite* Background() const { return m_usBG.Get(); }
    // The tap a player makes on the cell.
    void OnClick();

private:
    void Bind(eng::GameObject* obj);
    void InitImage(eng::ui::TextureWidget* imageTexture, int monsterId);

    eng::Ref<MaouRoom> m_CmrParent;
    eng::Ref<eng::GameObject> m_goItem, m_goSelect, m_goLineEven;
    eng::Ref<eng::ui::Button> m_ubButton;
    eng::Ref<MaouRoomBookButton> m_CmrbbEvolve;
    eng::Ref<eng::ui::Sprite> m_usBG;
    eng::Ref<eng::ui::TextureWidget> _imageTexture;
    std::vector<eng::Ref<eng::ui::Sprite>> m_goLineEvenList, m_goLineV, m_goLineH;
    int m_iID = m_ciNoneID;
    std::string m_sName;
    bool m_bDataSet = false, m_bCardinal = false, m_bButton = false;
    LineVertical m_eLineV = LineVertical::None;
    LineHorizon m_eLineH = LineHorizon::None;
    std::vector<int> _prevMonsterIdList;
    std::vector<std::vector<NeedHero>> m_pMaterialHero;
    std::vector<std::vector<NeedItem>> m_pMaterialItem;
};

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
    void Initialize(MaouRoom* parent, const std::vector<CollectionMonsterClass>& collectionMonsterClassList,
                    int baseID, int targetID);
    void ResetScrollView();
    void SetButtonEnabled(bool flag);
    // What the diagram's buttons do: close it, or open a cell's materials.
    void SetOnClose(std::function<void()> close) { onClose_ = std::move(close); }
    void SetOnMaterial(std::function<void(BookEvolveObjData&)> open) { onMaterial_ = std::move(open); }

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
    eng::Ref<eng::ui::ScrollView> m_usvBook;
    eng::Ref<eng::ui::ScrollBar> m_usvEvolveDiagram;
    std::vector<std::vector<std::unique_ptr<BookEvolveObjData>>> m_CEvolveList;
    std::vector<CollectionMonsterClass> m_pMonsterList;
    std::vector<CollectionMonsterEvolve> m_pEvolveList;
    std::function<void()> onClose_;
    std::function<void(BookEvolveObjData&)> onMaterial_;
};

class BookEvolveMaterialManager {
public:
    using NeedHero = Domain::Collection::CollectionMonsterEvolveNeedHero;
    using NeedItem = Domain::Collection::CollectionMonsterEvolveNeedItem;
    static constexpr const char* kPanel = "Prefab/MaouRoom/MaouRoomBookEvolveMaterialPanel";

    // One material slot of a block: a hero with its level or a bait with its stars.
    class MaterialObjects {
    public:
        explicit MaterialObjects(eng::GameObject* baseObj);
        void SetDisplay(bool display);
        void SetHero(int id, int level);
        void SetItem(int id, int star);
        eng::GameObject* Object() const { return m_pMain.Get(); }
        eng::GameObject* HeroGroup() const { return m_pHero.Get(); }
        eng::GameObject* ItemGroup() const { return m_pItem.Get(); }
        eng::ui::Label* Level() const { return m_pLevel.Get(); }
        const std::vector<eng::Ref<eng::GameObject>>& Stars() const { return m_pStarList; }
        int ShownId() const { return shownId_; }

    private:
        eng::Ref<eng::GameObject> m_pMain, m_pHero, m_pItem;
        eng::Ref<eng::ui::TextureWidget> _heroImageTexture, _itemImageTexture;
        eng::Ref<eng::ui::Label> m_pLevel;
        std::vector<eng::Ref<eng::GameObject>> m_pStarList;
        int shownId_ = -1;
    };

    // One block: one previous form.
    class BookEvolveMaterialData {
    public:
        static constexpr int m_ciDefaultBG = 120;
        static constexpr int m_ciLineBreak = 3;
        explicit BookEvolveMaterialData(eng::GameObject* obj);
        void Initialize(int prevMonsterId, const std::vector<NeedHero>* heroList,
                        const std::vector<NeedItem>* itemList);
        int Height() const { return m_iHeight; }
        eng::GameObject* Object() const { return obj_.Get(); }
        eng::GameObject* Base() const { return m_goBase.Get(); }
        eng::ui::Sprite* Background() const { return m_pBG.Get(); }
        MaterialObjects& Slot(int i) { return m_pMaterialList[static_cast<size_t>(i)]; }
        int SlotCount() const { return static_cast<int>(m_pMaterialList.size()); }

    private:
        void SetMaterialHero(const std::vector<NeedHero>* heroList, int& count);
        void SetMaterialItem(const std::vector<NeedItem>* itemList, int& count);

        eng::Ref<eng::GameObject> obj_, m_goBase;
        eng::Ref<eng::ui::TextureWidget> _prevImageTexture;
        eng::Ref<eng::ui::Sprite> m_pBG;
        std::vector<MaterialObjects> m_pMaterialList;
        int m_iHeight = m_ciDefaultBG;
    };

    // obj: the page's layout ("Close", "Main/Evolve/Monster", "Main/Evolve/Name",
    // "Main/Materials/Material").
    explicit BookEvolveMaterialManager(eng::GameObject* obj);
    ~BookEvolveMaterialManager();
    void Initialize(MaouRoom* parent, const BookEvolveObjData& cell);
    void AddMaterial(int materialCount);
    void UpdateMaterial(int materialCount, const BookEvolveObjData& cell);
    void AdjustPosition(int height);
    void SetOnClose(std::function<void()> close) { onClose_ = std::move(close); }

    int BlockCount() const { return static_cast<int>(m_CbemdMaterial.size()); }
    BookEvolveMaterialData& Block(int i) { return *m_CbemdMaterial[static_cast<size_t>(i)]; }
    eng::GameObject* Main() const { return m_goMainObject.Get(); }
    eng::ui::Sprite* NamePlate() const { return m_usName.Get(); }
    eng::ui::Label* NameLabel() const { return m_ulName.Get(); }
    MaouRoomBookButton* CloseButton() const { return m_CMRBButton.Get(); }

private:
    eng::Ref<MaouRoom> m_CmrParent;
    eng::Ref<MaouRoomBookButton> m_CMRBButton;
    eng::Ref<eng::GameObject> m_goMainObject, m_goMaterialMain, m_goMaterial;
    eng::Ref<eng::ui::TextureWidget> _imageTexure;
    eng::Ref<eng::ui::Sprite> m_usName;
    eng::Ref<eng::ui::Label> m_ulName;
    std::vector<std::unique_ptr<BookEvolveMaterialData>> m_CbemdMaterial;
    std::function<void()> onClose_;
};

}  // namespace Qel::Room
