// One pooled entry of the books: its widgets, the monster or hero it shows, its number padded
// to the book total's digits, its background by block level and the owned and unowned looks.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Domain::Collection {
class CollectionMonsterClass;
}

namespace Qel::Room {

class BookExplainData;
class MaouRoom;
class MaouRoomBookButton;

class BookData {
public:
    using CollectionMonsterClass = Domain::Collection::CollectionMonsterClass;
    static constexpr const char* m_sDefaultBG = "BlockWhite";
    static constexpr float m_cfDefaultColor = 130.f / 255.f;
    static constexpr float kDarkGrey = 0.35f;
    static constexpr float kUnknownNumberGrey = 0.75f;
    enum class Kind : int { None = 0, Hero = 1, Monster = 2 };

    // explain: the page a tap on the entry opens.
    BookData(eng::GameObject* obj, BookExplainData* explain);

    // collectionMonster for a monster entry (heroId -1), null for the hero heroId.
    void Initialize(MaouRoom* parent, bool getdate, int allNum,
                    const CollectionMonsterClass* collectionMonster, int heroId);
    void SetNumber(int allNum, int id);
    void InitImage(Kind kind, int id, const std::string& bgStr);
    void SetColorEnable(bool flag);

    // The number padded with zeros to the digit count of total ("007" of 250).
    static std::string PaddedNumber(int total, int number);
    // By block level 0 to 4; "BlockWhite" otherwise.
    static std::string BackgroundOf(int blockLv);
    static std::string NamePlateOf(int blockLv);
    // The name plate of a monster entry's page.
    std::string GetBgSpriteName() const;

    eng::GameObject* GetItemObj() const { return m_goItem.Get(); }
    int GetCollectHeroId() const { return _heroId; }
    const CollectionMonsterClass* GetCollectMonster() const { return _collectionMonster; }
    int GetAllNum() const { return _allNum; }
    int GetSortNo() const { return _sortNo; }
    Kind GetKind() const { return _kindId; }
    int GetObjectId() const { return _objectId; }
    const std::string& Background() const { return background_; }
    eng::ui::Button* Button() const { return m_ubButton.Get(); }
    eng::ui::TextureWidget* Image() const { return _imageTexture.Get(); }
    eng::ui::Label* IdLabel() const { return m_ulID.Get(); }
    eng::ui::Sprite* BG() const { return m_usBG.Get(); }
    BookExplainData* Explain() const { return explain_; }
    MaouRoom* Parent() const { return m_CmrParent.Get(); }

private:
    eng::Ref<MaouRoom> m_CmrParent;
    const CollectionMonsterClass* _collectionMonster = nullptr;
    int _heroId = -1;
    eng::Ref<MaouRoomBookButton> m_CMRBButton;
    eng::Ref<eng::GameObject> m_goItem;
    eng::Ref<eng::ui::Button> m_ubButton;
    eng::Ref<eng::ui::Sprite> m_usBG;
    eng::Ref<eng::ui::TextureWidget> _imageTexture;
    eng::Ref<eng::ui::Label> m_ulID;
    int _allNum = 0;
    Kind _kindId = Kind::None;
    int _objectId = 0;
    int _sortNo = 0;
    std::string background_ = m_sDefaultBG;
    BookExplainData* explain_ = nullptr;
};

}  // namespace Qel::Room
