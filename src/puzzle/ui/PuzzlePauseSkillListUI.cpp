/*
 * Fills the five rows of the pause screen and its single detail card with the skills of the block
 * levels, and runs the fade between list and card. Initialize comes first: it finds the rows,
 * hooks their taps, binds the card's widgets and makes the card transparent. A tap on a row fills
 * the card and starts the fade in, and the next touch end starts the fade out. The state field
 * decides which of these inputs counts, and a fade only moves on while Process is called. Rows and
 * card read the same skill data, so both show a level alike.
 */
#include "puzzle/ui/PuzzlePauseSkillListUI.h"

#include "core/libdef.h"
#include "core/scenes/InputManager.h"
#include "core/sound/SoundManager.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterSkillUtility.h"
#include "domain/SkillInfo.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/EventListener.h"

namespace Qel::Puzzle {

namespace {
using Domain::Monster::MonsterSkillData;
using Domain::Monster::MonsterSkillUtility;
using Domain::Skill::SkillInfo;

// The entity is fetched anew on every call and may be null. The three helpers below turn a null
// into "no skill" or level 0, so their callers test only the skill pointer.
const Domain::Monster::MonsterSkillEntity* Skills() {
    return Domain::Core::GlobalData::Instance().MonsterSkillEntity();
}
const SkillInfo* PassiveOf(int level) {
    const auto* skills = Skills();
    return skills ? skills->GetBlockTypePassiveSkillInfo(level) : nullptr;
}
const SkillInfo* ActiveOf(int level) {
    const auto* skills = Skills();
    return skills ? skills->GetBlockTypeActiveSkillInfo(level) : nullptr;
}
int SkillLevelOf(int level) {
    const auto* skills = Skills();
    return skills ? skills->GetBlockTypeSkillLevel(level) : 0;
}

// Gives null both when the path finds no object and when the object lacks the component. The
// setters below accept null, so a layout without one of the widgets simply leaves that part out.
template <class W>
W* Child(eng::GameObject& root, const char* path) {
    eng::GameObject* object = root.Find(path);
    return object ? object->GetComponent<W>() : nullptr;
}
void SetText(eng::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
// An empty icon name hides the icon: a sprite without a frame would draw a flat square.
void SetSprite(eng::ui::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    sprite->SetEnabled(!name.empty());
}
void SetColorKeepAlpha(eng::ui::Widget* widget, eng::Color color, float alpha) {
    if (!widget) return;
    // The alpha argument replaces the one in the colour, and the widget's current alpha is not
    // read.
    color.a = alpha;
    widget->SetColor(color);
}

// The icons of a passive skill's three effect slots; empty names for empty slots or no skill.
std::array<std::string, 3> PassiveIcons(const SkillInfo* passive, int level) {
    // Slots keep their place. With effects in slots 0 and 2 only, icons[1] stays empty, so the
    // middle sprite is hidden and the third does not move up.
    std::array<std::string, 3> icons;
    if (!passive) return icons;
    for (int slot = 0; slot < 3; ++slot) {
        const auto* effect = passive->GetSkillEffect(slot);
        if (effect && !effect->IsEmpty())
            icons[static_cast<size_t>(slot)] =
                MonsterSkillUtility::GetPassiveIconName(effect->GetEffectID(), level);
    }
    return icons;
}

void PlayMenuOk() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SE_PUZZLE::SE_MENU_OK);
}
}  // namespace

// --- The card ---

const std::array<PauseSkillLevelColors, PuzzlePauseSkillListDetail::kLevels>&
PuzzlePauseSkillListDetail::DefaultColors() {
    using eng::Color;
    // Indexed by block level, each entry running from light to dark as top, bottom, title. A card
    // copies this table into _levelColors, while the list's rows read it directly, so colours set
    // on a card do not reach the rows.
    static const std::array<PauseSkillLevelColors, kLevels> colors{{
        {Color::FromBytes(177, 204, 41), Color::FromBytes(111, 128, 26),
         Color::FromBytes(44, 51, 10)},
        {Color::FromBytes(61, 61, 204), Color::FromBytes(38, 38, 128),
         Color::FromBytes(15, 15, 51)},
        {Color::FromBytes(179, 59, 36), Color::FromBytes(128, 42, 26),
         Color::FromBytes(51, 16, 10)},
        {Color::FromBytes(36, 179, 179), Color::FromBytes(26, 128, 128),
         Color::FromBytes(10, 51, 51)},
        {Color::FromBytes(180, 61, 204), Color::FromBytes(113, 38, 128),
         Color::FromBytes(45, 15, 51)},
    }};
    return colors;
}

// Only the panel comes from the layout; the other widgets are found by path in EditorSet.
void PuzzlePauseSkillListDetail::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_panel", &PuzzlePauseSkillListDetail::_panel);
}

void PuzzlePauseSkillListDetail::EditorSet() {
    eng::GameObject& root = Owner();
    using eng::ui::Label;
    using eng::ui::Sprite;
    // A panel bound by the layout is kept; the card's own component is just the fallback.
    if (!_panel) _panel = root.GetComponent<eng::ui::Panel>();
    // The paths must match the child names in the scene. One that finds nothing leaves its
    // reference null, and SetData and SetColor then pass over that widget.
    _monsterTexture = Child<eng::ui::TextureWidget>(root, "Info/Texture");
    _monsterNameLabel = Child<Label>(root, "Info/Name");
    _monsterlvLabel = Child<Label>(root, "Info/Level");
    _infoWindowSprite = Child<Sprite>(root, "Info/Window");
    _infoBlockSprite = Child<Sprite>(root, "Info/Block");
    _passiveSkillName = Child<Label>(root, "Pskill/Top/Name");
    _passiveSkillIconSprite0 = Child<Sprite>(root, "Pskill/Top/Sprite0");
    _passiveSkillIconSprite1 = Child<Sprite>(root, "Pskill/Top/Sprite1");
    _passiveSkillIconSprite2 = Child<Sprite>(root, "Pskill/Top/Sprite2");
    _passiveSkillTopWindowSprite = Child<Sprite>(root, "Pskill/Top/Window");
    _passiveSkillTopTitleLabel0 = Child<Label>(root, "Pskill/Top/Title00");
    _passiveSkillTopTitleLabel1 = Child<Label>(root, "Pskill/Top/Title01");
    _passiveSkillTextLabel = Child<Label>(root, "Pskill/Bottom/Label");
    _passiveSkillBottomWindowSprite = Child<Sprite>(root, "Pskill/Bottom/Window");
    _activeSkillNameLabel = Child<Label>(root, "Askill/Top/Name");
    _activeSkillLvLabel = Child<Label>(root, "Askill/Top/Level/Label");
    _activeSkillLvNumLabel = Child<Label>(root, "Askill/Top/Level/Num");
    _activeSkillTurnLabel = Child<Label>(root, "Askill/Top/Turn/Label");
    _activeSkillTurnNumLabel = Child<Label>(root, "Askill/Top/Turn/Num");
    _activeSkillTopTitleLabel0 = Child<Label>(root, "Askill/Top/Title00");
    _activeSkillTopTitleLabel1 = Child<Label>(root, "Askill/Top/Title01");
    _activeSkillTopWindowSprite = Child<Sprite>(root, "Askill/Top/Window");
    _activeSkillTextLabel = Child<Label>(root, "Askill/Bottom/Label");
    _activeSkillBottomWindowSprite = Child<Sprite>(root, "Askill/Bottom/Window");
}

// The picture, name and level follow monsterID, but both skills follow blockType, so the caller
// must pass the monster that belongs to that level.
void PuzzlePauseSkillListDetail::SetData(int monsterID, int blockType) {
    // The load is asynchronous, so the texts below are set without waiting for the picture.
    if (_monsterTexture)
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(
            monsterID, _monsterTexture.Get(), false, nullptr);
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    SetText(_monsterNameLabel.Get(), monsters ? monsters->GetMonsterName(monsterID) : "");
    SetText(_monsterlvLabel.Get(), monsters ? std::to_string(monsters->GetLv(monsterID)) : "");

    const SkillInfo* passive = PassiveOf(blockType);
    const auto icons = PassiveIcons(passive, blockType);
    // Without a passive skill the card leaves the name blank and puts the "none" text in the
    // description; the list's rows put it in the name instead.
    SetText(_passiveSkillName.Get(), passive ? passive->GetName() : "");
    SetSprite(_passiveSkillIconSprite0.Get(), icons[0]);
    SetSprite(_passiveSkillIconSprite1.Get(), icons[1]);
    SetSprite(_passiveSkillIconSprite2.Get(), icons[2]);
    SetText(_passiveSkillTextLabel.Get(), passive ? passive->GetSkillText() : kNoSkillText);

    const SkillInfo* active = ActiveOf(blockType);
    SetText(_activeSkillNameLabel.Get(), active ? active->GetName() : "");
    SetText(_activeSkillLvNumLabel.Get(), active ? std::to_string(SkillLevelOf(blockType)) : "");
    SetText(_activeSkillTurnNumLabel.Get(),
            active ? std::to_string(MonsterSkillUtility::GetSkillTurnCount(blockType)) : "");
    // With no active skill the numbers above are empty, so their captions are switched off too.
    // Enabling them again for the next level brings the captions back, as their text was not
    // touched.
    for (eng::ui::Label* caption : {_activeSkillLvLabel.Get(), _activeSkillTurnLabel.Get()})
        if (caption) caption->SetEnabled(active != nullptr);
    SetText(_activeSkillTextLabel.Get(), active ? active->GetSkillText() : kNoSkillText);
}

void PuzzlePauseSkillListDetail::SetColor(int blockType) {
    // A level outside 0 to 4 would index past the table; the card then keeps the colours it had.
    if (blockType < 0 || blockType >= kLevels) return;
    const PauseSkillLevelColors& c = _levelColors[static_cast<size_t>(blockType)];
    for (eng::ui::Widget* w : {static_cast<eng::ui::Widget*>(_passiveSkillTopWindowSprite.Get()),
                               static_cast<eng::ui::Widget*>(_activeSkillTopWindowSprite.Get()),
                               static_cast<eng::ui::Widget*>(_infoBlockSprite.Get())})
        SetColorKeepAlpha(w, c.top, 1.f);
    for (eng::ui::Widget* w : {static_cast<eng::ui::Widget*>(_passiveSkillBottomWindowSprite.Get()),
                               static_cast<eng::ui::Widget*>(_activeSkillBottomWindowSprite.Get()),
                               static_cast<eng::ui::Widget*>(_infoWindowSprite.Get())})
        SetColorKeepAlpha(w, c.bottom, 1.f);
    for (eng::ui::Label* l : {_passiveSkillTopTitleLabel0.Get(), _passiveSkillTopTitleLabel1.Get(),
                              _activeSkillTopTitleLabel0.Get(), _activeSkillTopTitleLabel1.Get()})
        SetColorKeepAlpha(l, c.title, 1.f);
}

void PuzzlePauseSkillListDetail::SetAlpha(float value) {
    if (_panel) _panel->SetAlpha(value);
}

// A card without a panel reads as fully transparent.
float PuzzlePauseSkillListDetail::Alpha() const {
    return _panel ? _panel->Alpha() : 0.f;
}

// --- The list ---

void PuzzlePauseSkillListUI::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_detailPanel", &PuzzlePauseSkillListUI::_detailPanel);
}

// Null means either a level outside 0 to 4 or a row that Initialize did not find.
eng::GameObject* PuzzlePauseSkillListUI::Row(int level) const {
    if (level < 0 || level >= kLevels) return nullptr;
    return m_pItemList[static_cast<size_t>(level)].Get();
}

// The host is kept as a plain pointer and not owned, so it must outlive the list's use of it. With
// a null host the rows are still filled, but taps on them do nothing.
void PuzzlePauseSkillListUI::Initialize(PauseSkillListHost* pParent) {
    m_pEndlessMain = pParent;
    m_pBaseObject = &Owner();
    const auto& colors = PuzzlePauseSkillListDetail::DefaultColors();
    for (int level = 0; level < kLevels; ++level) {
        // Object names count from one: level 0 is "Level1" and level 4 is "Level5".
        eng::GameObject* row = Owner().Find("Level" + std::to_string(level + 1));
        m_pItemList[static_cast<size_t>(level)] = row;
        // The null is already stored, so the later loops over the rows skip this level while the
        // others still work.
        if (!row) continue;
        const SkillInfo* passive = PassiveOf(level);
        SetText(Child<eng::ui::Label>(*row, "Pskill/Name"),
                passive ? passive->GetName() : PuzzlePauseSkillListDetail::kNoSkillText);
        const auto icons = PassiveIcons(passive, level);
        SetSprite(Child<eng::ui::Sprite>(*row, "Pskill/Sprite0"), icons[0]);
        SetSprite(Child<eng::ui::Sprite>(*row, "Pskill/Sprite1"), icons[1]);
        SetSprite(Child<eng::ui::Sprite>(*row, "Pskill/Sprite2"), icons[2]);
        const PauseSkillLevelColors& c = colors[static_cast<size_t>(level)];
        // kRowAlpha is out of 255, so the window is drawn at 153 / 255 = 0.6, whereas the card's
        // windows use full alpha.
        SetColorKeepAlpha(Child<eng::ui::Sprite>(*row, "Pskill/Window"), c.top, kRowAlpha / 255.f);

        const SkillInfo* active = ActiveOf(level);
        SetText(Child<eng::ui::Label>(*row, "Askill/Name"),
                active ? active->GetName() : PuzzlePauseSkillListDetail::kNoSkillText);
        SetText(Child<eng::ui::Label>(*row, "Askill/Level/Num"),
                active ? std::to_string(SkillLevelOf(level)) : "");
        SetText(Child<eng::ui::Label>(*row, "Askill/Turn/Num"),
                active ? std::to_string(MonsterSkillUtility::GetSkillTurnCount(level)) : "");
        // The captions are hidden, not emptied, so a list filled again shows them.
        for (const char* caption : {"Askill/Level/Label", "Askill/Turn/Label"})
            if (auto* label = Child<eng::ui::Label>(*row, caption)) label->SetEnabled(active);
        SetColorKeepAlpha(Child<eng::ui::Sprite>(*row, "Askill/Window"), c.bottom,
                          kRowAlpha / 255.f);
        // One handler serves all rows; OnClickItem finds the level from the tapped object. It
        // captures this, so the list must live as long as the row can still be tapped.
        eng::ui::EventListener::Get(*row).onClick.Set(
            [this](eng::GameObject& obj) { OnClickItem(obj); });
    }
    // The widgets have to be bound before a tap calls SetData, and alpha 0 hides the card until
    // the first fade in.
    if (_detailPanel) {
        _detailPanel->EditorSet();
        _detailPanel->SetAlpha(0.f);
    }
    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_eState = State::ListWait;
}

// The base object is set in Initialize, so an earlier call has no effect.
void PuzzlePauseSkillListUI::SetDisp(bool bFlag) {
    if (m_pBaseObject) m_pBaseObject->SetActive(bFlag);
}

// Switches the rows alone; the detail card and the state stay as they are.
void PuzzlePauseSkillListUI::SetLevelListDisp(bool bFlag) {
    for (auto& row : m_pItemList)
        if (row) row->SetActive(bFlag);
}

void PuzzlePauseSkillListUI::StartFade(float from, float to, State state) {
    // The same two-key animation serves both directions, so its keys are rewritten and it is reset
    // for every fade.
    if (!m_pFadeAnim) m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pFadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    m_pFadeAnim->SetFrame(1, to, 0);
    m_pFadeAnim->Reset();
    m_eState = state;
}

void PuzzlePauseSkillListUI::OnClickItem(eng::GameObject& obj) {
    // Requiring ListWait drops taps that arrive during a fade or while the card is open, so a
    // running fade is not restarted and the card's content does not change under the player.
    if (m_eState != State::ListWait || !m_pEndlessMain || !m_pEndlessMain->IsPauseWait()) return;
    for (int level = 0; level < kLevels; ++level) {
        // Rows are matched by object identity; an object that is no row ends the loop without any
        // effect.
        if (m_pItemList[static_cast<size_t>(level)].Get() != &obj) continue;
        // The card is filled while still transparent, so the previous level's content does not
        // show as it fades in.
        InitDetail(level);
        StartFade(0.f, 1.f, State::FadeIn);
        m_pEndlessMain->ShowPauseButton(false);
        PlayMenuOk();
        return;
    }
}

void PuzzlePauseSkillListUI::InitDetail(int index) {
    if (!_detailPanel) return;
    // Without a host the monster ID is 0, which the host interface also uses for "none".
    _detailPanel->SetData(m_pEndlessMain ? m_pEndlessMain->GetMonsterId(index) : 0, index);
    _detailPanel->SetColor(index);
}

void PuzzlePauseSkillListUI::SetDetailAlpha(float value) {
    if (_detailPanel) _detailPanel->SetAlpha(value);
}

// The elapsed time is not used: a fade advances by one animation step per call.
void PuzzlePauseSkillListUI::Process(float /*elapsedTime*/) {
    switch (m_eState) {
        case State::FadeIn:
        case State::FadeOut:
            // The animation exists here, since only StartFade enters the two fade states and it
            // creates the animation when needed.
            m_pFadeAnim->Process();
            // The value is applied before the end test, so the last step of the fade still reaches
            // the card.
            SetDetailAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation())
                m_eState = m_eState == State::FadeIn ? State::DetailWait : State::ListWait;
            break;
        case State::DetailWait: {
            InputManager* input = InputManager::Instance();
            // Touches are polled only in this state, so a release during the fade in does not
            // close the card.
            if (!input || !input->IsTouch(TouchState::Ended)) break;
            StartFade(1.f, 0.f, State::FadeOut);
            // The pause button returns as the fade out starts, but IsSkillList stays false until
            // the fade has ended.
            if (m_pEndlessMain) m_pEndlessMain->ShowPauseButton(true);
            PlayMenuOk();
            break;
        }
        // ListWait needs no stepping; it is left through OnClickItem.
        default:
            break;
    }
}

}  // namespace Qel::Puzzle
