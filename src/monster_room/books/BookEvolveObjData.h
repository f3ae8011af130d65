// One cell of the book's evolution diagram: a monster of the line with its picture, its
// ground and the line pieces that join it to its neighbours, and the materials page it opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_room/books/CollectionMonster.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

class MaouRoom;
class MaouRoomBookButton;

// The diagram's vocabulary and spacing.
struct MaouRoomBookBase {
    // Stands for "no monster in this cell". It is the starting value of m_iID and the value
    // GetLineOnly tests for.
    static constexpr int m_ciNoneID = -1;
    static constexpr float m_ciIntervalX = 140.f;
    static constexpr float m_ciIntervalY = -165.f;
    enum class EvolveButton : int { Close = 0, Material = 1 };
    // The cell combines this with LineHorizon to answer what role it plays: HalfBottom with no
    // horizontal piece is a joint, while BoreDown or Bore with a horizontal piece can be a cell of
    // lines alone.
    enum class LineVertical : int { None = 0, Normal, HalfTop, HalfBottom, BoreDown, Bore };
    enum class LineHorizon : int { None = 0, Left, Right };
};

class BookEvolveObjData : public MaouRoomBookBase {
public:
    using CollectionMonsterClass = Domain::Collection::CollectionMonsterClass;
    using NeedHero = Domain::Collection::CollectionMonsterEvolveNeedHero;
    using NeedItem = Domain::Collection::CollectionMonsterEvolveNeedItem;
    // Channels are fractions of 1, hence the division: 30, 100 and 90 out of 255 give about 0.12,
    // 0.39 and 0.35, fully opaque.
    static inline const eng::Color kOwnedBG{30.f / 255.f, 100.f / 255.f, 90.f / 255.f, 1.f};

    // The cell opens the materials page (Material) or closes the diagram (Close).
    using Action = std::function<void(EvolveButton)>;
    // Four bools stand side by side in the order select, button, evenFlag, cardinalFlag, so a
    // swapped pair still compiles. The line arguments are distinct enum classes and can't be
    // swapped unnoticed. No member of the class holds the action.
    void Initialize(MaouRoom* parent, eng::GameObject* obj, int x, int y, bool select,
                    bool button, bool evenFlag, bool cardinalFlag, LineVertical lineV,
                    LineHorizon lineH, const CollectionMonsterClass* data, const Action& action);
    void Close();
    void UpdateButtonEnabled(bool flag);
    // The lists are taken by value, so a caller can move its own in or pass a copy and keep them.
    void SetMaterial(std::vector<int> prevMonsterIdList, std::vector<std::vector<NeedHero>> hero,
                     std::vector<std::vector<NeedItem>> item);
    void SetColorBG(bool flag);
    void SetColorEnable(bool flag);

    int GetID() const { return m_iID; }
    const std::string& GetName() const { return m_sName; }
    eng::ui::TextureWidget* GetImageTexture() const { return _imageTexture.Get(); }
    bool GetDataSet() const { return m_bDataSet; }
    // Reports the stored flag; unlike the joint and line-only tests below, it isn't worked out
    // from the line pieces.
    bool GetBranchPoint() const { return m_bCardinal; }
    // HalfBottom with None is a joint; HalfBottom with Left is not.
    bool GetJointPoint() const {
        return m_eLineV == LineVertical::HalfBottom && m_eLineH == LineHorizon::None;
    }
    // All three conditions must hold. Id -1 with Bore and Right is a line-only cell; the same
    // lines with id 12, or Normal in place of Bore, are not.
    bool GetLineOnly() const {
        return m_iID == m_ciNoneID && m_eLineH != LineHorizon::None &&
               (m_eLineV == LineVertical::BoreDown || m_eLineV == LineVertical::Bore);
    }
    // This and the two material getters return references to the cell's own lists, so a caller
    // must not keep them beyond the cell's life.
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
    // With these defaults a new cell has no monster and no lines, so both GetJointPoint and
    // GetLineOnly answer false.
    int m_iID = m_ciNoneID;
    std::string m_sName;
    bool m_bDataSet = false, m_bCardinal = false, m_bButton = false;
    LineVertical m_eLineV = LineVertical::None;
    LineHorizon m_eLineH = LineHorizon::None;
    std::vector<int> _prevMonsterIdList;
    std::vector<std::vector<NeedHero>> m_pMaterialHero;
    std::vector<std::vector<NeedItem>> m_pMaterialItem;
};

}  // namespace Qel::Room
