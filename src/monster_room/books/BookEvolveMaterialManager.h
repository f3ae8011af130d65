// The materials page a cell of the evolution diagram opens: one block per previous form with
// the heroes and baits its evolution takes; blocks are pooled, surplus ones hidden.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "monster_room/books/BookEvolveObjData.h"
#include "ui/CellList.h"

namespace eng::ui {
class Label;
class Panel;
}  // namespace eng::ui

namespace Qel::Room {

class MaouRoomBookButton;

// Wraps a layout it is given and keeps references into it. The constructor binds the widgets, and
// Initialize can then be called for each cell to be shown.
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
        // The id last given to SetHero or SetItem, -1 before the first. Hiding the slot doesn't
        // reset it, so it doesn't tell whether the slot is visible.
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
        // Height of one row of materials; a block is one or two of these high.
        static constexpr int m_ciDefaultBG = 120;
        // The most materials that fit in one row: a third keeps the block at 120, a fourth makes
        // it 240.
        static constexpr int m_ciLineBreak = 3;
        explicit BookEvolveMaterialData(eng::GameObject* obj);
        // Either list may be null, which counts as empty. The lists are only read during the call.
        void Initialize(int prevMonsterId, const std::vector<NeedHero>* heroList,
                        const std::vector<NeedItem>* itemList);
        // One row until Initialize has run, then the height for the materials last shown.
        int Height() const { return m_iHeight; }
        eng::GameObject* Object() const { return obj_.Get(); }
        eng::GameObject* Base() const { return m_goBase.Get(); }
        eng::ui::Sprite* Background() const { return m_pBG.Get(); }
        // Not range checked: i must lie between 0 and SlotCount() - 1.
        MaterialObjects& Slot(int i) { return m_pMaterialList[static_cast<size_t>(i)]; }
        int SlotCount() const { return static_cast<int>(m_pMaterialList.size()); }

    private:
        // Both fillers take count as the first free slot and leave it just past the last one they
        // used.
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
    // Only adds blocks; it neither fills nor hides them, so UpdateMaterial has to follow.
    void AddMaterial(int materialCount);
    void UpdateMaterial(int materialCount, const BookEvolveObjData& cell);
    // Expects the summed height of the visible blocks and lifts the main object by half of what
    // exceeds two rows.
    void AdjustPosition(int height);
    void SetOnClose(std::function<void()> close) { onClose_ = std::move(close); }

    // Counts hidden blocks too, so it can be larger than the number of forms on the page.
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
    // Entry 0 wraps the layout's own block and entry i + 1 wraps clone i of extraBlocks_. Entries
    // are held by pointer, so a reference from Block stays valid when more are added.
    std::vector<std::unique_ptr<BookEvolveMaterialData>> m_CbemdMaterial;
    ui::CellList<eng::GameObject> extraBlocks_;
    // May be empty; the close button then does nothing through it.
    std::function<void()> onClose_;
};

}  // namespace Qel::Room
