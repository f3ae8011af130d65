/*
 * Binds the party editor's widgets and turns taps and presses on them into calls on the edit
 * panel, the room and its screens. Each button component gets its room and parent through Init,
 * which installs handlers that check the room's phase before they act, so a tap that arrives in
 * another phase is dropped. A slot card tells a tap from a long press by timing the press in
 * Update. The texture routine stands apart: it loads one picture per step into its owner's map.
 */
#include "monster_room/party/MaouRoomPartyComponents.h"

#include "monster_room/status/MaouRoomStatusScreen.h"

#include "core/assets/ResourcesLoadManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/party/MaouRoomEdit.h"
#include "monster_room/party/MaouRoomEditCheck.h"
#include "monster_room/party/MaouRoomEditPartyName.h"
#include "monster_room/party/MaouRoomEditScreen.h"
#include "monster_room/party/MaouRoomPartyWidgets.h"
#include "monster_room/status/MaouRoomStatusScreen.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/ScreenServices.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;

// A room that has gone counts as not being in the editor, so callers that pass this test may use
// the room pointer without testing it again.
bool InEditor(const eng::Ref<MaouRoom>& room) {
    const MaouRoom* r = room.Get();
    return r && r->GetPhase() == P::MaouRoomPhaseEdit;
}
}  // namespace

// --- Holders ---

void MaouRoomPartyPanel::DescribeProperties(eng::PropertyTable& t) {
    using M = MaouRoomPartyPanel;
    t.Ref("partyScroll", &M::partyScroll);
    t.Ref("partyScrollCenter", &M::partyScrollCenter);
    t.Ref("pagerButtonArray", &M::pagerButtonArray);
}

void MaouRoomEditionPanel::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("partyPanel", &MaouRoomEditionPanel::partyPanel);
}

void MaouRoomPartyData::DescribeProperties(eng::PropertyTable& t) {
    using M = MaouRoomPartyData;
    t.Ref("nameButton", &M::nameButton);
    t.Ref("changeButton", &M::changeButton);
    t.Ref("changeText", &M::changeText);
    t.Ref("nameText", &M::nameText);
    t.Ref("statusAttackValue", &M::statusAttackValue);
    t.Ref("statusCostValue", &M::statusCostValue);
    t.Ref("monsterGridItems", &M::monsterGridItems);
}

// Paths are relative to three roots: the slot itself, its Status child and its Skill child.
// ChildAt accepts a null root, so a slot without a Skill child ends up with empty skill refs and
// nothing else changes. The picture is the exception among the status fields, as it hangs directly
// under the slot.
void MaouRoomPartyDataMonsterGridItem::EntryData() {
    eng::GameObject* slot = &Owner();
    maouRoomMonsterSelect = slot->GetComponent<MaouRoomMonsterSelect>();
    eng::GameObject* s = ChildAt<eng::GameObject>(slot, "Status");
    eng::GameObject* k = ChildAt<eng::GameObject>(slot, "Skill");
    status = s;
    statusBG = ChildAt<eng::ui::Sprite>(s, "BG");
    statusLeftMonster = ChildAt<eng::ui::TextureWidget>(slot, "Monster");
    statusNameAttribute = ChildAt<eng::ui::Sprite>(s, "Name/Attribute");
    // Cleared first so that binding again does not keep stars from before. The entries are plain
    // pointers, so they hold only as long as the StarGrid children exist.
    statusLeftStarGridArray.clear();
    if (eng::GameObject* stars = ChildAt<eng::GameObject>(s, "Left/StarGrid"))
        statusLeftStarGridArray = stars->Children();
    statusName = ChildAt<eng::ui::Label>(s, "Name");
    statusCostValue = ChildAt<eng::ui::Label>(s, "Cost/Value");
    statusAttackValue = ChildAt<eng::ui::Label>(s, "Attack/Value");
    statusLevelValue = ChildAt<eng::ui::Label>(s, "Level/Value");
    skill = k;
    skillBGT = ChildAt<eng::ui::Sprite>(k, "BGT");
    skillBGB = ChildAt<eng::ui::Sprite>(k, "BGB");
    skillPassiveSkillFix = ChildAt<eng::ui::Label>(k, "PSkill/Fix");
    skillActiveSkillFix = ChildAt<eng::ui::Label>(k, "ASkill/Fix");
    skillActiveSkillName = ChildAt<eng::ui::Label>(k, "ASkill/Name");
    skillActiveSkillLevelValue = ChildAt<eng::ui::Label>(k, "ASkill/Level/Value");
    skillActiveSkillTurnValue = ChildAt<eng::ui::Label>(k, "ASkill/Turn/Value");
    skillPassiveSkillName = ChildAt<eng::ui::Label>(k, "PSkill/Name");
    skillActiveSkillLevel = ChildAt<eng::GameObject>(k, "ASkill/Level");
    skillActiveSkillTurn = ChildAt<eng::GameObject>(k, "ASkill/Turn");
    passiveSkillIconView = ChildAt<PassiveSkillIconView>(k, "PSkill/Icon/PassiveSkillIconView");
}

// --- Page and pager buttons ---

void MaouRoomPartySelect::DescribeProperties(eng::PropertyTable& t) {
    using M = MaouRoomPartySelect;
    t.Value(
        "ButtonType", &M::ButtonType,
        eng::ByName<Type>({{"Num", Type::Num}, {"Name", Type::Name}, {"Change", Type::Change}}));
    t.Value("ButtonNum", &M::ButtonNum);
}

// Needs uiButton, which Init sets before it chooses the event; without a button nothing is bound
// and null comes back. The handler tests its Ref on each click, so a click does nothing once the
// component has gone.
eng::ui::Button* MaouRoomPartySelect::SetClick(void (MaouRoomPartySelect::*handler)()) {
    eng::ui::Button* button = uiButton.Get();
    if (!button) return nullptr;
    eng::Ref<MaouRoomPartySelect> self(this);
    button->onClick.Set([self, handler] {
        if (MaouRoomPartySelect* s = self.Get()) (s->*handler)();
    });
    return button;
}

// What center stands for depends on ButtonType: a Num button keeps it as the object to scroll to,
// a Name button looks for its Name/Text label under it, and a Change button ignores it.
void MaouRoomPartySelect::Init(MaouRoom* granparent, MaouRoomEdit* parent,
                               eng::GameObject* center) {
    m_CmParent = granparent;
    m_CmeParent = parent;
    uiButton = Owner().GetComponent<eng::ui::Button>();
    switch (ButtonType) {
        case Type::Num:
            SetEventNum(center);
            break;
        case Type::Name:
            SetEventName(center);
            break;
        case Type::Change:
            SetEventChange();
            break;
    }
}

void MaouRoomPartySelect::SetEventNum(eng::GameObject* baseObj) {
    TargetCenterObj = baseObj;
    SetClick(&MaouRoomPartySelect::OnClickNum);
}

void MaouRoomPartySelect::SetEventName(eng::GameObject* baseObj) {
    nameLabel = ChildAt<eng::ui::Label>(baseObj, "Name/Text");
    SetClick(&MaouRoomPartySelect::OnClickName);
}

void MaouRoomPartySelect::SetEventChange() {
    SetClick(&MaouRoomPartySelect::OnClickChange);
}

void MaouRoomPartySelect::CenterOn(eng::GameObject* obj) {
    if (eng::ui::CenterOnChild* centre = m_CmeParent ? m_CmeParent->CenterChild() : nullptr)
        centre->CenterOn(obj);
}

bool MaouRoomPartySelect::CheckPhase() const {
    return InEditor(m_CmParent);
}

// Disables the pager button of the current page: with page 2 current, button 2 is off and the
// other Num buttons are on. Outside the editor the buttons keep their last state.
void MaouRoomPartySelect::Update() {
    if (ButtonType != Type::Num || !m_CmeParent || !CheckPhase()) return;
    if (eng::ui::Button* button = uiButton.Get())
        button->SetEnabled(ButtonNum != m_CmeParent->PartyIndex());
}

void MaouRoomPartySelect::OnClickNum() {
    if (!CheckPhase() || !m_CmeParent) return;
    // The scroll and the index are separate steps: CenterOn does nothing without a centring
    // component, yet the page index is still set.
    CenterOn(TargetCenterObj.Get());
    m_CmeParent->SetPartyIndex(ButtonNum);
}

void MaouRoomPartySelect::OnClickName() {
    if (!CheckPhase()) return;
    if (MaouRoom* room = m_CmParent.Get())
        if (MaouRoomEditPartyName* entry = MaouRoomEditPartyName::Of(*room))
            entry->OnClickPartyName(nameLabel.Get());
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomPartySelect::OnClickChange() {
    if (!CheckPhase() || !m_CmeParent) return;
    m_CmeParent->UpdateDisplay();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// --- Slot cards ---

void MaouRoomMonsterSelect::Init(MaouRoom* granparent, MaouRoomEdit* parent, int num, int page) {
    // The number and page are stored because CheckPhase asks the edit panel about exactly this
    // slot on each click, press and frame.
    ButtonNum = num;
    page_ = page;
    m_CmParent = granparent;
    m_CmeParent = parent;
    eng::Ref<MaouRoomMonsterSelect> self(this);
    if (auto* button = Owner().GetComponent<eng::ui::Button>())
        button->onClick.Set([self] {
            if (MaouRoomMonsterSelect* s = self.Get()) s->_OnClick();
        });
    // A press and a click both reach this component for one touch. When the hold has opened the
    // status sheet the phase is no longer the editor's, so a click on release fails CheckPhase and
    // does not also start a member change.
    eng::ui::EventListener::Get(Owner()).onPress.Set([self](eng::GameObject&, bool down) {
        MaouRoomMonsterSelect* s = self.Get();
        if (!s) return;
        if (down)
            s->_OnPressStart();
        else
            s->_OnPressEnd();
    });
}

bool MaouRoomMonsterSelect::CheckPhase() const {
    // A slot the last party list did not carry takes no input.
    return InEditor(m_CmParent) && m_CmeParent && m_CmeParent->IsSlotFilled(page_, ButtonNum);
}

void MaouRoomMonsterSelect::_OnClick() {
    if (!CheckPhase()) return;
    // CheckPhase has already shown that both the room and the edit panel exist, so neither is
    // tested here.
    MaouRoom* room = m_CmParent.Get();
    // The slot becomes the current block level first, because ShowCurrentMember takes no argument
    // and works from the current selection.
    m_CmeParent->SetBlockLevel(ButtonNum);
    room->SetDecision(true);
    if (MaouRoomEditScreen* screen = MaouRoomEditScreen::Of(*room)) screen->ShowCurrentMember();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomMonsterSelect::_OnPressStart() {
    if (!CheckPhase()) return;
    mIsPressed = true;
    // The frame of the press counts towards the hold. With frames of 0.2 s the time starts at 0.2,
    // the first Update makes it 0.4 and the second 0.6, which passes an Interval of 0.5.
    nextTime = eng::Time::DeltaTime();
}

void MaouRoomMonsterSelect::_OnPressEnd() {
    if (!CheckPhase()) return;
    mIsPressed = false;
    nextTime = 0.f;
}

void MaouRoomMonsterSelect::Update() {
    if (!mIsPressed || !CheckPhase()) return;
    nextTime += eng::Time::DeltaTime();
    if (nextTime <= Interval) return;
    // The press is ended here and not left to _OnPressEnd: after the phase changes below, the
    // release fails CheckPhase and would leave mIsPressed set, so the hold would carry on when the
    // editor returns.
    mIsPressed = false;
    nextTime = 0.f;
    MaouRoom* room = m_CmParent.Get();
    // Until a screen owns the status sheet's phase the press opens nothing, so the editor
    // never waits in a phase nobody runs.
    if (!room->Table().Find(P::MaouRoomPhaseEditStatusInit)) return;
    room->SetPrevPhase(P::MaouRoomPhaseEdit);
    room->SetPhase(P::MaouRoomPhaseEditStatusInit);
    const ItemObjects* card = nullptr;
    // GetItemObjects answers for the current block level, so the pressed slot is selected just for
    // the lookup and the old level is put back. A long press thus leaves the player's selection as
    // it was.
    const int keep = m_CmeParent->BlockLevel();
    m_CmeParent->SetBlockLevel(ButtonNum);
    card = m_CmeParent->GetItemObjects();
    m_CmeParent->SetBlockLevel(keep);
    room->SetStatusObjects(card ? card->boxseq : std::string(), ButtonNum);
    // The sheet shows the party's own record of the member.
    MaouRoomEditScreen* edit = MaouRoomEditScreen::Of(*room);
    MaouRoomStatusScreen* status = MaouRoomStatusScreen::Of(*room);
    // The sheet is opened with the party's record only when both screens and the record exist; the
    // phase change above has happened either way.
    if (edit && status)
        if (auto* record = edit->MemberRecord(m_CmeParent->PartyIndex(), ButtonNum))
            status->OpenParty(record);
}

// --- The change confirmation's buttons ---

void MaouRoomEditButton::Init(MaouRoom* grandParent, MaouRoomEditCheck* parent) {
    m_pGrandParent = grandParent;
    m_pParent = parent;
    auto* button = Owner().GetComponent<eng::ui::Button>();
    if (!button) return;
    // The object's name is read once, here. A button with a name other than ButtonYes acts as a
    // no.
    const bool yes = Owner().Name() == "ButtonYes";
    eng::Ref<MaouRoomEditButton> self(this);
    button->onClick.Set([self, yes] {
        MaouRoomEditButton* s = self.Get();
        if (!s) return;
        if (yes)
            s->OnClickYes();
        else
            s->OnClickNo();
    });
}

// Once an answer has moved the room to another phase, further taps on either button are ignored.
bool MaouRoomEditButton::CheckPhase() const {
    const MaouRoom* room = m_pGrandParent.Get();
    return room && room->GetPhase() == P::MaouRoomPhaseEditChangeCheck;
}

void MaouRoomEditButton::OnClickYes() {
    if (!CheckPhase() || !m_pParent) return;
    // Yes and no make the same fade call and differ only in the second argument, which carries the
    // answer.
    m_pParent->SetTargetPanelFade(false, true);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomEditButton::OnClickNo() {
    if (!CheckPhase() || !m_pParent) return;
    m_pParent->SetTargetPanelFade(false, false);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// --- The texture preloader ---

MaouRoomMonsterList::Routine::Routine(MaouRoomMonsterList& owner, Pairs pairs)
    : owner_(owner), pairs_(std::move(pairs)) {}

// Each call handles one picture, three calls per pair, and true comes only on the call after the
// last one: two valid pairs give six times false, then true. Entries with fewer than two values
// are skipped without using up a call. The owner is held by reference and must outlive the
// routine.
bool MaouRoomMonsterList::Routine::Step() {
    static constexpr const char* kParts[] = {"_panel", "_walk_h", "_attack_h"};
    static constexpr const char* kKeys[] = {"", "-walk", "-attack"};
    while (list_ < pairs_.size() && pairs_[list_].second.size() < 2) ++list_;
    if (list_ >= pairs_.size()) return true;
    const auto& values = pairs_[list_].second;
    // The values are colour first, then name; the pair's own first string is not read. For colour
    // "red" and name "slime" the walk picture is kept under "slime-red-walk".
    const std::string& colour = values[0];
    const std::string& name = values[1];
    const std::string palette;
    const std::string path = "Monster/" + name + palette + "/" + name;
    const std::string key = name + "-" + colour + kKeys[part_];
    // A pair listed twice keeps its first pictures.
    if (!owner_.TexList.count(key))
        owner_.TexList.emplace(key, ResourcesLoadManager::Load(path + kParts[part_], 1));
    // The 3 is the length of kParts and kKeys, which run in parallel; a further picture kind needs
    // an entry in both and a new count here.
    if (++part_ == 3) {
        part_ = 0;
        ++list_;
    }
    return false;
}

// The registry finds a type by the string given here, so changing one breaks whatever still asks
// for the component by its old name.
void RegisterMaouRoomPartyComponents() {
    eng::ComponentRegistry::Register<MaouRoomEditionPanel>("MaouRoomEditionPanel");
    eng::ComponentRegistry::Register<MaouRoomPartyPanel>("MaouRoomPartyPanel");
    eng::ComponentRegistry::Register<MaouRoomPartyData>("MaouRoomPartyData");
    eng::ComponentRegistry::Register<MaouRoomPartyDataMonsterGridItem>(
        "MaouRoomPartyDataMonsterGridItem");
    eng::ComponentRegistry::Register<MaouRoomPartySelect>("MaouRoomPartySelect");
    eng::ComponentRegistry::Register<MaouRoomMonsterSelect>("MaouRoomMonsterSelect");
    eng::ComponentRegistry::Register<MaouRoomEditButton>("MaouRoomEditButton");
    eng::ComponentRegistry::Register<MaouRoomMonsterList>("MaouRoomMonsterList");
    eng::ComponentRegistry::Register<MaouRoomHeroList>("MaouRoomHeroList");
}

}  // namespace Qel::Room
