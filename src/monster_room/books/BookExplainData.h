// The explanation page of one owned monster or captured hero, opened from a book: number,
// name plate, portrait, centre labels, skills (a monster's on its skill page beside its
// profile page), stars and evolution pips. The page's ids are read when the evolution
// diagram is prepared.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {
class PassiveSkillIconView;
}

namespace Qel::Domain::Collection {
class CollectionMonsterClass;
}

namespace Qel::Room {

class MaouRoom;
class MaouRoomBookButton;
class MonsterEvolveView;

// Construct it once on the page's root, then call Initialize for each entry to show. Arrays split
// by kind use 0 for the monster and 1 for the hero.
class BookExplainData {
public:
    using CollectionMonsterClass = Domain::Collection::CollectionMonsterClass;
    // The values index m_goButtonList and m_goPageList, so they must stay 0 and 1.
    enum class BottomPage : int { Skill = 0, Profile = 1 };
    enum class ImageType : int { Monster = 0, Hero = 1, Max = 2 };
    // The values are positions in the label list, in the order of the path table in the source
    // file. A new label needs an entry before Max here and a path at the same place there.
    enum class CenterLabelMonster : int { Level = 0, Group, Racial, Attribute, Attack, Max };
    // Not interchangeable with the monster's enum: 3 is Type here and Attribute there. The
    // overloads of CenterLabel pick the list by enum type.
    enum class CenterLabelHero : int { Level = 0, Hp, Defense, Type, Attribute, Max };
    // Same pairing with a path table as the centre labels; Explain is the profile text, AExplain
    // the active skill's.
    enum class BottomLabelMonster : int {
        PName = 0, PExplain, AName, ALevel, ACount, AExplain, Explain, Max
    };
    enum class BottomLabelHero : int { Skill = 0, Explain, Max };
    static constexpr const char* kHeroNamePlate = "name_Square_black";

    // obj: the page's root, whose children carry the page's paths.
    explicit BookExplainData(eng::GameObject* obj);

    // heroId counts only when collectionMonster is null. An empty bgSpriteName gives a hero
    // kHeroNamePlate, while a monster takes the name as passed.
    void Initialize(MaouRoom* parent, int allNum, const std::string& bgSpriteName, int heroId,
                    const CollectionMonsterClass* collectionMonster);
    void SetNumber(int allNum, int id);
    void ChangePage(BottomPage page);
    // Reads the state ChangePage last stored, not the visibility of the objects.
    bool IsProfilePage() const { return m_ePage == BottomPage::Profile; }
    int GetID() const { return m_iID; }
    int GetBaseID() const { return m_iBaseID; }
    // The Close button's action (the room's close of the page).
    void SetOnClose(std::function<void()> close) { onClose_ = std::move(close); }
    // Does nothing until SetOnClose has been called; calling an empty std::function would throw.
    void Close() const {
        if (onClose_) onClose_();
    }

    // "[00ff00](最大:10)[-]"; "掘" after str when turn.
    static std::string GetMaxText(eng::Color color, const std::string& str, bool turn = false);
    static int CharacterCount(const std::string& utf8);

    // Read by tests and the window checks.
    eng::ui::Label* CenterLabel(CenterLabelMonster l) const { return Center(0, static_cast<int>(l)); }
    eng::ui::Label* CenterLabel(CenterLabelHero l) const { return Center(1, static_cast<int>(l)); }
    eng::ui::Label* BottomLabel(BottomLabelMonster l) const { return Bottom(0, static_cast<int>(l)); }
    eng::ui::Label* BottomLabel(BottomLabelHero l) const { return Bottom(1, static_cast<int>(l)); }
    eng::ui::Label* NoLabel() const { return m_ulNo.Get(); }
    eng::ui::Label* NameLabel() const { return m_ulName.Get(); }
    eng::ui::Label* RankLabel() const { return m_ulRank.Get(); }
    eng::ui::Sprite* NamePlate() const { return m_usName.Get(); }
    PassiveSkillIconView* PassiveSkillIcons() const { return _passiveSkillIconView.Get(); }
    eng::GameObject* Star() const { return m_goStar.Get(); }
    eng::GameObject* ButtonObject(BottomPage page) const;
    eng::GameObject* PageObject(BottomPage page) const;
    eng::ui::TextureWidget* Portrait(ImageType type) const;
    MaouRoomBookButton* CloseButton() const { return m_CmrbbClose.Get(); }
    // Returns the button's component, where ButtonObject returns the scene object that ChangePage
    // shows or hides. Any value other than Skill gives the profile button.
    MaouRoomBookButton* PageButton(BottomPage page) const {
        return page == BottomPage::Skill ? m_CmrbbSkill.Get() : m_CmrbbProfile.Get();
    }
    MaouRoomBookButton* EvolveButton() const { return m_CmrbbEvolve.Get(); }

private:
    eng::ui::Label* Center(int list, int i) const;
    eng::ui::Label* Bottom(int list, int i) const;
    // sprite and imageTexture are outputs. Both branches fill them, so Initialize can finish plate
    // and portrait in one place.
    void InitializeMonster(int monsterId, const CollectionMonsterClass& monster,
                           std::string& sprite, eng::ui::TextureWidget*& imageTexture);
    void InitializeHero(int id, std::string& sprite, eng::ui::TextureWidget*& imageTexture);
    void InitImage(int kindId, int id, eng::ui::TextureWidget* imageTexture,
                   const std::string& bgSpriteName);
    void SetAttributeImage(int value, int fontSize, int length, eng::ui::Sprite* image);
    void ShowGroup(int group, bool shown);

    eng::Ref<MaouRoom> m_CmrParent;
    eng::Ref<MaouRoomBookButton> m_CmrbbEvolve, m_CmrbbSkill, m_CmrbbProfile, m_CmrbbClose;
    eng::Ref<eng::GameObject> m_goStar, m_pClose;
    std::array<eng::Ref<eng::GameObject>, 2> m_goButtonList, m_goPageList;
    // The three parents of each kind (top, centre right, bottom), switched together by ShowGroup.
    std::array<std::vector<eng::Ref<eng::GameObject>>, 2> m_goTypeList;
    eng::Ref<eng::ui::Sprite> m_usName;
    eng::Ref<eng::ui::Label> m_ulName, m_ulNo, m_ulRank;
    eng::Ref<eng::ui::Sprite> m_usAttributeMonster, m_usAttributeHero;
    std::array<eng::Ref<eng::ui::TextureWidget>, 2> _imageTextures;
    eng::Ref<PassiveSkillIconView> _passiveSkillIconView;
    // Outer index is the kind, inner index the matching label enum.
    std::array<std::vector<eng::Ref<eng::ui::Label>>, 2> m_ulCenterList, m_ulBottomList;
    BottomPage m_ePage = BottomPage::Profile;
    eng::Ref<MonsterEvolveView> _monsterEvolveView;
    // Both stay -1 until a monster has been shown.
    int m_iID = -1;
    int m_iBaseID = -1;
    std::function<void()> onClose_;
};

}  // namespace Qel::Room
