// The widget components of the party editor: the holders its layouts fill (the edit panel,
// the pager part, a party page and its five slots), the page and pager buttons, the slot
// card's button (a tap starts a member change, a half-second press opens the member's
// status sheet), the change confirmation's yes and no, and two small resources of the room.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
class Texture;
namespace ui {
class Button;
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {
class PassiveSkillIconView;
}

namespace Qel::Room {

class MaouRoom;
class MaouRoomEdit;
class MaouRoomEditCheck;
class MaouRoomMonsterSelect;
class MaouRoomPartySelect;

// The pager part of the edit panel.
class MaouRoomPartyPanel final : public eng::Component {
public:
    static void DescribeProperties(eng::PropertyTable& t);
    // The pager's clipping panel, which also carries its scroll view.
    eng::Ref<eng::ui::Panel> partyScroll;
    // The grid that holds the five pages and carries the centring component.
    eng::Ref<eng::ui::Grid> partyScrollCenter;
    std::vector<eng::Ref<MaouRoomPartySelect>> pagerButtonArray;
};

// On the edit phase panel.
class MaouRoomEditionPanel final : public eng::Component {
public:
    static void DescribeProperties(eng::PropertyTable& t);
    eng::Ref<MaouRoomPartyPanel> partyPanel;
};

// One slot of a page; EntryData binds it by child paths when the pages are built.
class MaouRoomPartyDataMonsterGridItem final : public eng::Component {
public:
    void EntryData();

    eng::Ref<MaouRoomMonsterSelect> maouRoomMonsterSelect;
    eng::Ref<eng::GameObject> status;
    eng::Ref<eng::ui::Sprite> statusBG;
    eng::Ref<eng::ui::TextureWidget> statusLeftMonster;
    eng::Ref<eng::ui::Sprite> statusNameAttribute;
    std::vector<eng::GameObject*> statusLeftStarGridArray;
    eng::Ref<eng::ui::Label> statusName;
    eng::Ref<eng::ui::Label> statusCostValue;
    eng::Ref<eng::ui::Label> statusAttackValue;
    eng::Ref<eng::ui::Label> statusLevelValue;
    eng::Ref<eng::GameObject> skill;
    eng::Ref<eng::ui::Sprite> skillBGT;
    eng::Ref<eng::ui::Sprite> skillBGB;
    eng::Ref<eng::ui::Label> skillPassiveSkillFix;
    eng::Ref<eng::ui::Label> skillActiveSkillFix;
    eng::Ref<eng::ui::Label> skillActiveSkillName;
    eng::Ref<eng::ui::Label> skillActiveSkillLevelValue;
    eng::Ref<eng::ui::Label> skillActiveSkillTurnValue;
    eng::Ref<eng::ui::Label> skillPassiveSkillName;
    eng::Ref<eng::GameObject> skillActiveSkillLevel;
    eng::Ref<eng::GameObject> skillActiveSkillTurn;
    eng::Ref<PassiveSkillIconView> passiveSkillIconView;
};

// The root of the page template "Prefab/MaouRoom/MaouRoomPartyData".
class MaouRoomPartyData final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/MaouRoom/MaouRoomPartyData";
    static void DescribeProperties(eng::PropertyTable& t);
    eng::Ref<MaouRoomPartySelect> nameButton;
    eng::Ref<MaouRoomPartySelect> changeButton;
    eng::Ref<eng::ui::Label> changeText;
    eng::Ref<eng::ui::Label> nameText;
    eng::Ref<eng::ui::Label> statusAttackValue;
    eng::Ref<eng::ui::Label> statusCostValue;
    // Index = block level.
    std::vector<eng::Ref<MaouRoomPartyDataMonsterGridItem>> monsterGridItems;
};

// A pager button, a page's name button or its change button; acts only in the editor.
class MaouRoomPartySelect final : public eng::Component {
public:
    enum class Type : int { Num = 0, Name = 1, Change = 2 };
    static void DescribeProperties(eng::PropertyTable& t);

    Type ButtonType = Type::Num;
    int ButtonNum = 0;

    void Init(MaouRoom* granparent, MaouRoomEdit* parent, eng::GameObject* center);
    void SetEventNum(eng::GameObject* baseObj);
    void SetEventName(eng::GameObject* baseObj);
    void SetEventChange();
    void CenterOn(eng::GameObject* obj);
    bool CheckPhase() const;
    // The pager buttons follow the current page.
    void Update() override;
    void OnClickNum();
    void OnClickName();
    void OnClickChange();

private:
    eng::ui::Button* SetClick(void (MaouRoomPartySelect::*handler)());

    eng::Ref<MaouRoom> m_CmParent;
    MaouRoomEdit* m_CmeParent = nullptr;
    eng::Ref<eng::GameObject> TargetCenterObj;
    eng::Ref<eng::ui::Button> uiButton;
    eng::Ref<eng::ui::Label> nameLabel;
};

// A slot card's button: a tap starts the member change, a press held longer than Interval
// opens the member's status sheet (also while the main lesson runs).
class MaouRoomMonsterSelect final : public eng::Component {
public:
    float Interval = 0.5f;
    int ButtonNum = 0;

    // The slot's block level and page, the room and the edit panel; binds the card's
    // click, press and release.
    void Init(MaouRoom* granparent, MaouRoomEdit* parent, int num, int page);
    void _OnClick();
    void _OnPressStart();
    void _OnPressEnd();
    void Update() override;
    bool IsPressed() const { return mIsPressed; }

private:
    bool CheckPhase() const;

    eng::Ref<MaouRoom> m_CmParent;
    MaouRoomEdit* m_CmeParent = nullptr;
    int page_ = 0;
    bool mIsPressed = false;
    float nextTime = 0.f;
};

// The change confirmation's yes ("ButtonYes") or no ("ButtonNo"); acts in the
// confirmation's phase only.
class MaouRoomEditButton final : public eng::Component {
public:
    void Init(MaouRoom* grandParent, MaouRoomEditCheck* parent);
    bool CheckPhase() const;
    void OnClickYes();
    void OnClickNo();

private:
    eng::Ref<MaouRoom> m_pGrandParent;
    MaouRoomEditCheck* m_pParent = nullptr;
};

// A texture preloader: for each (colour, monster name) pair the panel, walk and attack
// pictures, one a frame, each key kept once.
class MaouRoomMonsterList final : public eng::Component {
public:
    using Pairs = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // One step of the routine: false while pictures are left to load.
    class Routine {
    public:
        Routine(MaouRoomMonsterList& owner, Pairs pairs);
        bool Step();

    private:
        MaouRoomMonsterList& owner_;
        Pairs pairs_;
        size_t list_ = 0;
        int part_ = 0;
    };
    Routine CreateTexture(Pairs dictionary) { return Routine(*this, std::move(dictionary)); }

    std::map<std::string, std::shared_ptr<eng::Texture>> TexList;
    bool LoadFlag = false;
};

class MaouRoomHeroList final : public eng::Component {};

void RegisterMaouRoomPartyComponents();

}  // namespace Qel::Room
