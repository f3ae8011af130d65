/*
 * Runs the menu bar: player figures, pick recovery, buttons with badges, and the glow that marks a
 * button in a lesson. Initialize must come first, because it fills the lists indexed by
 * MenuButtonType and sets the state that lets Process work. InitPlayerInfo then loads the login
 * data, and the per-frame Process counts recovered picks, polls the buttons and keeps the chosen
 * one until ResetSelectButton. A running bar animation or the rank talk takes over Process and
 * pauses that polling. Reminders go through Booker, so the default booker can be replaced.
 */
#include "ui/MenuInfoManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "api/records/RecordNumbers.h"
#include "core/ConvertClass.h"
#include "core/CoreHooks.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {
namespace {

using API::LenientInt;
using API::LenientUint;

// Positive when the first argument really is the later one and negative otherwise; callers use the
// sign. The division cuts to whole milliseconds, so a smaller difference becomes zero.
TimeSpan Between(const BinaryDateTime& later, const BinaryDateTime& earlier) {
    return TimeSpan{(later.ticks - earlier.ticks) / BinaryDateTime::kTicksPerMilli};
}

void SetLabel(eng::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ShowLabel(eng::ui::Label* label, bool on) {
    if (label) label->SetEnabled(on);
}

// Back to idle, a selection still pending from the back key included: a press the bar
// discarded must not come back as a selection in a later frame.
void Drop(MenuButton* b) {
    // Called for its side effect alone: it clears the forced flag, which Reset leaves set.
    b->IsSelect();
    b->Reset();
}

// The core reservation table, found when it is needed (it may come and go with scenes).
class CoreNotificationBooker final : public MenuNotificationBooker {
public:
    using Kind = LocalNotificationManager::Kind;
    // The kind arrives as a plain number and is cast, so the interface's constants must match the
    // values of Kind. With no manager present, the request is dropped.
    void ReserveRegister(int kind, BinaryDateTime when, int grid, int leader) override {
        if (auto* m = LocalNotificationManager::Instance())
            m->ReserveRegister(static_cast<Kind>(kind), when, grid, leader);
    }
    // The cast to int selects the overload that takes a delay instead of a date, so the delay has
    // to fit an int.
    void ReserveRegisterDelay(int kind, int64_t delaySeconds) override {
        if (auto* m = LocalNotificationManager::Instance())
            m->ReserveRegister(static_cast<Kind>(kind), static_cast<int>(delaySeconds));
    }
    void RegisterAll() override {
        if (auto* m = LocalNotificationManager::Instance()) m->RegisterAll();
    }
    void CancelAll() override {
        if (auto* m = LocalNotificationManager::Instance()) m->CancelAll();
    }
};

}  // namespace

// A booker supplied from elsewhere wins over the one made in the constructor. Callers use the
// result without a null test.
MenuNotificationBooker* MenuInfoManager::Booker() const {
    return notifications_ ? notifications_ : defaultBooker_.get();
}

// The normal button colours given here are fallbacks, since Look prefers the plate colours that
// Initialize records. The held colours have no such replacement.
MenuInfoManager::MenuInfoManager()
    : _disableButtonColor{35, 35, 35, 255},
      _defaultLabelColor{255, 255, 255, 255},
      _selectSpriteColor{245, 220, 255, 255},
      _defaultBackSpriteColor{125, 64, 155, 255},
      _defaultPlusSpriteColor{125, 64, 155, 255},
      _defaultHomeSpriteColor{125, 64, 155, 255},
      _defaultDungeonSpriteColor{159, 67, 144, 255},
      _selectDungeonSpriteColor{255, 218, 249, 255},
      _defaultMaouRoomSpriteColor{184, 154, 93, 255},
      _selectMaouRoomSpriteColor{255, 242, 217, 255},
      _defaultDigSpriteColor{182, 197, 105, 255},
      _selectDigSpriteColor{248, 255, 214, 255},
      _defaultGachaSpriteColor{97, 189, 158, 255},
      _selectGachaSpriteColor{214, 255, 241, 255},
      _defaultShopSpriteColor{91, 168, 183, 255},
      _selectShopSpriteColor{226, 250, 255, 255},
      defaultBooker_(std::make_unique<CoreNotificationBooker>()) {}

MenuInfoManager::~MenuInfoManager() = default;

// The strings are the names the property table knows these references by. They keep their own
// spelling and do not follow a renamed field.
void MenuInfoManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("infoCont", &MenuInfoManager::_infoCont);
    t.Ref("btnCont", &MenuInfoManager::_btnCont);
    t.Ref("infoInfomation", &MenuInfoManager::_infoInfomation);
    t.Ref("btnButton", &MenuInfoManager::_btnButton);
    t.Ref("infoRankLabel", &MenuInfoManager::_infoRankLabel);
    t.Ref("infoRankSlider", &MenuInfoManager::_infoRankSlider);
    t.Ref("infoRankButton", &MenuInfoManager::_infoRankButton);
    t.Ref("infoPowerLabel", &MenuInfoManager::_infoPowerLabel);
    t.Ref("infoPickIcon", &MenuInfoManager::_infoPickIcon);
    t.Ref("infoPickLabel", &MenuInfoManager::_infoPickLabel);
    t.Ref("infoPickTimeTitle", &MenuInfoManager::_infoPickTimeTitle);
    t.Ref("infoPickTimeLabel", &MenuInfoManager::_infoPickTimeLabel);
    t.Ref("infoPickSliderTimeSlider", &MenuInfoManager::_infoPickSliderTimeSlider);
    t.Ref("infoGoldStoneLabel", &MenuInfoManager::_infoGoldStoneLabel);
    t.Ref("infoSilverStoneLabel", &MenuInfoManager::_infoSilverStoneLabel);
    t.Ref("infoBackBtn", &MenuInfoManager::_infoBackBtn);
    t.Ref("infoGoldStonePlusBtn", &MenuInfoManager::_infoGoldStonePlusBtn);
    t.Ref("buttonHome", &MenuInfoManager::_buttonHome);
    t.Ref("buttonDungeon", &MenuInfoManager::_buttonDungeon);
    t.Ref("buttonMaouRoom", &MenuInfoManager::_buttonMaouRoom);
    t.Ref("buttonGacha", &MenuInfoManager::_buttonGacha);
    t.Ref("buttonShop", &MenuInfoManager::_buttonShop);
    t.Ref("buttonDig", &MenuInfoManager::_buttonDig);
    t.Ref("infoBackBtnBadge", &MenuInfoManager::_infoBackBtnBadge);
    t.Ref("buttonHomeBadge", &MenuInfoManager::_buttonHomeBadge);
    t.Ref("buttonDungeonBadgeBadge", &MenuInfoManager::_buttonDungeonBadgeBadge);
    t.Ref("buttonMaouRoomBadge", &MenuInfoManager::_buttonMaouRoomBadge);
    t.Ref("buttonGachaBadge", &MenuInfoManager::_buttonGachaBadge);
    t.Ref("buttonShopBadge", &MenuInfoManager::_buttonShopBadge);
    t.Ref("buttonDigBadge", &MenuInfoManager::_buttonDigBadge);
}

bool MenuInfoManager::IsEndMainTutorial() const {
    const auto& hook = CoreHooks::Get().isEndMainTutorial;
    // No hook and a hook without an answer both count as an unfinished tutorial, which leaves the
    // back key off and the rank talk silent.
    return hook && hook().value_or(false);
}

// Takes the table's entry and replaces only its normal colour with the recorded plate colour, if
// there is one. Before Initialize has recorded any, the table colour is used.
MenuInfoManager::ButtonLook MenuInfoManager::Look(MenuButtonType type) const {
    ButtonLook look = TableLook(type);
    const int i = static_cast<int>(type);
    if (i > 0 && i < kButtonCount)
        if (const auto& plate = plateColors_[static_cast<size_t>(i)]) look.def = *plate;
    return look;
}

MenuInfoManager::ButtonLook MenuInfoManager::TableLook(MenuButtonType type) const {
    switch (type) {
        case MenuButtonType::Back:
            return {_defaultBackSpriteColor, _selectSpriteColor, "headerbutton_back_02"};
        case MenuButtonType::Plus:
            return {_defaultPlusSpriteColor, _selectSpriteColor, "headerbutton_plus"};
        case MenuButtonType::Home:
            return {_defaultHomeSpriteColor, _selectSpriteColor, "footerbutton_lock_01"};
        case MenuButtonType::Dungeon:
            return {_defaultDungeonSpriteColor, _selectDungeonSpriteColor, "footerbutton_lock_02"};
        case MenuButtonType::MaouRoom:
            return {_defaultMaouRoomSpriteColor, _selectMaouRoomSpriteColor,
                    "footerbutton_lock_03"};
        case MenuButtonType::Dig:
            return {_defaultDigSpriteColor, _selectDigSpriteColor, "footerbutton_lock_04"};
        case MenuButtonType::Gacha:
            return {_defaultGachaSpriteColor, _selectGachaSpriteColor, "footerbutton_lock_05"};
        case MenuButtonType::Shop:
            return {_defaultShopSpriteColor, _selectShopSpriteColor, "footerbutton_lock_06"};
        default:
            return {_defaultLabelColor, _defaultLabelColor, ""};
    }
}

// The enum value is the list index. A type out of range and a slot without a button both give
// null, so callers need only one test.
MenuButton* MenuInfoManager::Button(MenuButtonType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kButtonCount ? m_pButtonList[static_cast<size_t>(i)].Get() : nullptr;
}

BadgeClass* MenuInfoManager::Badge(MenuButtonType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kButtonCount ? m_pBadgeList[static_cast<size_t>(i)].Get() : nullptr;
}

// Fills gaps only: a dig button or badge already bound is kept, and otherwise the child named Menu
// and its Badge are used. It must run before Initialize copies these members into the lists.
void MenuInfoManager::SetDigButtonByPuzzleScene() {
    eng::GameObject* menu = _btnButton.Get() ? _btnButton.Get()->Find("Menu") : nullptr;
    if (!_buttonDig.Get() && menu) _buttonDig = menu->GetComponent<MenuButton>();
    if (!_buttonDigBadge.Get() && _buttonDig.Get()) {
        eng::GameObject* badge = _buttonDig.Get()->Owner().Find("Badge");
        if (badge) _buttonDigBadge = badge->GetComponent<BadgeClass>();
    }
}

void MenuInfoManager::Initialize(MenuButtonType /*eDefaultSelect*/, PuzzleMessage* pAdvWnd,
                                 bool bDisp) {
    SetDigButtonByPuzzleScene();
    m_pGlobal = GlobalVariable::Instance();
    m_pInputMng = InputManager::Instance();
    m_pAdviceWindow = pAdvWnd;
    if (auto* escape = EscapeButtonManager::Instance()) {
        escape->SetEnableEscape(IsEndMainTutorial());
        // The reset comes before the buttons are set up, because the Back button registers with
        // this manager during its own Init below.
        escape->ResetAll();
    }
    m_pUserRankBtn = _infoRankButton.Get();
    if (MenuButton* rank = m_pUserRankBtn.Get()) rank->Init();

    // The order must match MenuButtonType, since an index is turned into a type, and back, by a
    // cast. Slot 0 stands for None and stays empty; Plus has a button but no badge.
    m_pButtonList = {nullptr,           _infoBackBtn.Get(),   _infoGoldStonePlusBtn.Get(),
                     _buttonHome.Get(), _buttonDungeon.Get(), _buttonMaouRoom.Get(),
                     _buttonDig.Get(),  _buttonGacha.Get(),   _buttonShop.Get()};
    m_pBadgeList = {nullptr,
                    _infoBackBtnBadge.Get(),
                    nullptr,
                    _buttonHomeBadge.Get(),
                    _buttonDungeonBadgeBadge.Get(),
                    _buttonMaouRoomBadge.Get(),
                    _buttonDigBadge.Get(),
                    _buttonGachaBadge.Get(),
                    _buttonShopBadge.Get()};

    for (int i = 0; i < kButtonCount; ++i) {
        const auto type = static_cast<MenuButtonType>(i);
        // Back is registered for the back key only if the bar starts out shown.
        // SettingEscapeButton can register it later.
        if (MenuButton* b = m_pButtonList[static_cast<size_t>(i)].Get())
            b->Init(type == MenuButtonType::Back && bDisp);
        if (BadgeClass* badge = m_pBadgeList[static_cast<size_t>(i)].Get()) {
            badge->Initialize();
            badge->SetDisp(false);
        }
    }
    for (int i = 1; i < kButtonCount; ++i) {
        MenuButton* b = m_pButtonList[static_cast<size_t>(i)].Get();
        if (!b) continue;
        // This has to sit between Init, which takes the colour from the layout or the window, and
        // SetSpriteColor, which overwrites it.
        plateColors_[static_cast<size_t>(i)] = b->ActiveColor();
        const ButtonLook look = Look(static_cast<MenuButtonType>(i));
        b->SetSpriteColor(look.def, look.sel);
        b->SetDisabledIconName(look.disabledIcon);
    }
    SetMenuButtonDefaultSpriteAll();

    if (!bDisp) SetDisp(false);
    expAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    pickAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    // A suspended expAnim means no animation is running, both to Process and to IsEndAnimation.
    // Left resumed, it would keep Process from polling the buttons.
    expAnim->Suspend();
    pickAnim->Suspend();
    // Process, IsTouch and OnApplicationPause do nothing in state None, so the state changes only
    // once what they use is in place.
    m_eState = State::Wait;
}

// Falls back to the global instance while nothing is cached, which allows calls before Initialize.
// Without either, the result is a default date.
BinaryDateTime MenuInfoManager::Now() const {
    const GlobalVariable* g = m_pGlobal.Get();
    if (!g) g = GlobalVariable::Instance();
    return g ? g->GetNowTime() : BinaryDateTime{};
}

void MenuInfoManager::SetDisp(bool disp) {
    disp_ = disp;
    if (auto* o = _infoCont.Get()) o->SetActive(disp);
    if (auto* o = _btnCont.Get()) o->SetActive(disp);
}

void MenuInfoManager::InitPlayerInfo(const LoginUserInfo& pInfo) {
    m_iPowerNum = LenientUint(pInfo.power);
    m_iPickNum = LenientUint(pInfo.axe);
    m_iPickPlusNum = LenientUint(pInfo.axe_plus);
    // A maximum that is not a number must not stop the header: the last good one stays.
    int32_t maxPick = 0;
    if (pInfo.maxaxe && ConvertClass::ParseInt(*pInfo.maxaxe, maxPick) && maxPick >= 0)
        m_iMaxPickNum = static_cast<uint32_t>(maxPick);
    else
        eng::Log::Warning("MenuInfoManager: maxaxe is not a number; the previous maximum stays");
    m_iRank = LenientUint(pInfo.lv);
    const uint32_t exp = LenientUint(pInfo.exp);
    const uint32_t prev = LenientUint(pInfo.exp_prev);
    const uint32_t next = pInfo.GetExpNext();
    uint32_t add = LenientUint(pInfo.axerecoverynum);
    const int32_t minutes = LenientInt(pInfo.axerecoverytime);
    const int32_t pickLevel = LenientInt(pInfo.axelv);

    // A date that is absent or cannot be parsed leaves the previous one in force.
    if (pInfo.axerecoverydate)
        if (auto t = BinaryDateTime::Parse(*pInfo.axerecoverydate)) m_tPickRecoveryTime = *t;
    if (pInfo.maxaxerecoverydate) {
        if (auto t = BinaryDateTime::Parse(*pInfo.maxaxerecoverydate)) {
            m_tPickAllRecoveryTime = *t;
            // A reminder is reserved only for a moment still ahead. RegisterAll is called later,
            // when the application pauses.
            if (Between(*t, Now()).TotalSeconds() > 0)
                Booker()->ReserveRegister(MenuNotificationBooker::kMaxAxeRecovery, *t,
                                          MenuNotificationBooker::kDigGridNone,
                                          MenuNotificationBooker::kDigLeaderHeroNone);
        }
    }
    // Widened to 64 bits before multiplying, so a large number of minutes cannot overflow. A value
    // of 5 gives 300 seconds.
    m_tPickRecoveryInterval = TimeSpan::FromSeconds(int64_t{minutes} * 60);

    SetLabel(_infoRankLabel.Get(), std::to_string(m_iRank));
    // Signed and clamped: an experience below the rank's start, or a rank whose span is
    // empty, must not overflow the bar or divide by zero.
    const int64_t span = static_cast<int64_t>(next) - static_cast<int64_t>(prev);
    const int64_t done = static_cast<int64_t>(exp) - static_cast<int64_t>(prev);
    // For a rank that runs from 100 to 300, an experience of 150 gives 50 / 200 = 0.25. At 80 the
    // result would be negative and is clamped to 0.
    const float fraction =
        span > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(span), 0.f, 1.f) : 0.f;
    if (auto* bar = _infoRankSlider.Get()) bar->SetValue(fraction);

    // With zero, recovery steps would pass without adding a pick, so a step is worth at least one.
    if (add == 0) add = 1;
    m_iPickAddNum = add;
    SetLabel(_infoPowerLabel.Get(), std::to_string(m_iPowerNum));
    // WritePicks empties the timer label, so the timer has to be written after it, and only while
    // picks are missing.
    WritePicks();
    if (m_iPickNum < m_iMaxPickNum) WriteTimer(Now());

    // The level is padded to two digits: level 3 selects PickelSmall_03.
    if (auto* icon = _infoPickIcon.Get())
        icon->SetSpriteName(fmt::format("PickelSmall_{:02}", pickLevel));
    // Both stone counts come from the global data and not from pInfo, so that data should be up to
    // date before this call.
    if (const GlobalVariable* g = m_pGlobal.Get() ? m_pGlobal.Get() : GlobalVariable::Instance()) {
        SetLabel(_infoGoldStoneLabel.Get(), std::to_string(g->GetGold()));
        SetLabel(_infoSilverStoneLabel.Get(), std::to_string(g->GetSilver()));
    }
    // Kept for the rank talk in Process, which reports the difference between the two.
    m_iNowExp = exp;
    m_iNextExp = next;

    // The badge takes a count or a flag. For the flags, -1 makes BadgeClass show an exclamation
    // mark and 0 hides the badge.
    SetBadgeNum(MenuButtonType::Home, pInfo.GetPresentNum() + pInfo.GetNoticeNum());
    SetBadgeNum(MenuButtonType::MaouRoom, LenientInt(pInfo.boxfull) == 1 ? -1 : 0);
    SetBadgeNum(MenuButtonType::Dig, pInfo.GetDigCnt());
    SetBadgeNum(MenuButtonType::Shop, LenientInt(pInfo.salelimitcnt) == 1 ? -1 : 0);
}

// Extra picks are added to the number shown and colour it: 5 picks, 3 extra and a maximum of 10
// read as 8 / 10. The bar leaves the extras out and stands at 5 / 10 = 0.5. The sum is made in 64
// bits so that it cannot wrap.
void MenuInfoManager::WritePicks() {
    std::string text = m_iPickPlusNum != 0
                           ? fmt::format("[00FF00]{}[-] / {}",
                                         uint64_t{m_iPickNum} + m_iPickPlusNum, m_iMaxPickNum)
                           : fmt::format("{} / {}", m_iPickNum, m_iMaxPickNum);
    SetLabel(_infoPickLabel.Get(), std::move(text));
    ShowLabel(_infoPickTimeTitle.Get(), false);
    SetLabel(_infoPickTimeLabel.Get(), "");
    float value = 1.f;
    // This also protects the division: with a maximum of 0 the test is false, and the bar stays
    // full with no timer title.
    if (m_iPickNum < m_iMaxPickNum) {
        ShowLabel(_infoPickTimeTitle.Get(), true);
        value = static_cast<float>(m_iPickNum) / static_cast<float>(m_iMaxPickNum);
    }
    if (auto* bar = _infoPickSliderTimeSlider.Get()) bar->SetValue(value);
}

void MenuInfoManager::WriteTimer(const BinaryDateTime& now) {
    // A due time already passed (no interval to move it on) shows as zero, not negative.
    TimeSpan left = Between(m_tPickRecoveryTime, now);
    if (left.millis < 0) left = TimeSpan{};
    SetLabel(_infoPickTimeLabel.Get(), GlobalVariable::GetTimeString(left));
}

// Brings the pick count up to the present from the due time of the next step. It runs in each Wait
// frame and on return from a pause, so a long absence is made up in a single call.
void MenuInfoManager::_CheckPickNum() {
    if (!m_pGlobal.Get() || m_iPickNum >= m_iMaxPickNum) return;
    const BinaryDateTime now = Now();
    // Converted to ticks, the unit of the due time, so the arithmetic below stays in whole
    // numbers.
    const int64_t intervalTicks = m_tPickRecoveryInterval.millis * BinaryDateTime::kTicksPerMilli;
    if (m_tPickRecoveryTime.ticks < now.ticks) {
        if (intervalTicks <= 0) {
            // Without a step length there is nothing to count: the server's next answer
            // brings the picks.
            if (!warnedNoInterval_)
                eng::Log::Warning(
                    "MenuInfoManager: no pick recovery interval; recovery waits for the server");
            warnedNoInterval_ = true;
        } else {
            // Every step that fell due while away, in one go: as many as fit before now.
            const int64_t late = now.ticks - m_tPickRecoveryTime.ticks;
            // Rounded up, because the due step itself counts. With an interval of 300 seconds and
            // a due time 700 seconds ago, this gives 3 steps and moves the due time 900 seconds
            // on, to 200 seconds from now. At exactly 600 seconds late it gives 2, and the new due
            // time equals now.
            const int64_t steps = (late + intervalTicks - 1) / intervalTicks;
            const uint64_t gained = static_cast<uint64_t>(steps) * m_iPickAddNum;
            // Added in 64 bits and capped: 7 picks plus 5 gained with a maximum of 10 gives 10.
            // The result therefore fits the 32-bit count again.
            const uint64_t picks = std::min<uint64_t>(uint64_t{m_iPickNum} + gained, m_iMaxPickNum);
            m_iPickNum = static_cast<uint32_t>(picks);
            // The cap keeps the moved date within the tick range that BinaryDateTime can hold.
            m_tPickRecoveryTime.ticks =
                std::min<int64_t>(m_tPickRecoveryTime.ticks + steps * intervalTicks,
                                  static_cast<int64_t>(BinaryDateTime::kTicksMask));
            WritePicks();
        }
    }
    // Tested again because the steps above may have filled the picks. In that case WritePicks has
    // cleared the timer label and it must stay empty.
    if (m_iPickNum < m_iMaxPickNum) WriteTimer(now);
}

void MenuInfoManager::Update() {
    PulseLessonGlows(eng::Time::DeltaTime() * 1000.f);
    Process(eng::Time::DeltaTime() * 1000.f);
}

void MenuInfoManager::Process(float /*elapsedMs*/) {
    if (m_eState == State::None) return;
    // While the rank bar moves, nothing else is done: no picks are counted and no button is polled
    // until the animation suspends itself.
    if (expAnim && !expAnim->IsSuspend()) {
        ConvertAnimation();
        return;
    }
    if (m_eState == State::MaouTalk) {
        const InputManager* input = m_pInputMng.Get();
        // The touch that ends the talk only changes the state. The buttons are polled again from
        // the next frame on.
        if (input && input->GetState() != TouchState::None) m_eState = State::Wait;
        return;
    }
    if (m_eState != State::Wait) return;
    _CheckPickNum();
    for (int i = 0; i < kButtonCount; ++i) {
        MenuButton* b = m_pButtonList[static_cast<size_t>(i)].Get();
        if (!b) continue;
        // The first button in list order that reports OK wins. The selection is stored and then
        // all the buttons are dropped, so a second one pressed in the same frame cannot follow it
        // later.
        if (b->Process() == ButtonState::ButtonStateOK) {
            m_eSelectButton = static_cast<MenuButtonType>(i);
            for (auto& other : m_pButtonList)
                if (MenuButton* o = other.Get()) Drop(o);
            break;
        }
    }
    MenuButton* rank = m_pUserRankBtn.Get();
    if (!rank) return;
    rank->Process();
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    // IsTouch is already true while the button is held down, so the talk starts on the press and
    // not on the finished click.
    if (rank->IsTouch() && advice && IsEndMainTutorial()) {
        // Only a new press can set the button to Down again, so a finger that stays on it does not
        // start the talk a second time.
        rank->Reset();
        // The figures are unsigned, so the comparison is needed: an experience at or beyond the
        // next rank gives 0 and not a huge number.
        const uint32_t left = m_iNextExp > m_iNowExp ? m_iNextExp - m_iNowExp : 0;
        std::string text;
        if (const PuzzleTextResource* texts = PuzzleTextResource::Instance())
            text = texts->GetText(TextID::ID_MAOU_TALK_NEXT_RANK, std::to_string(left));
        advice->BeginMessage(text, PuzzleMessage::FaceTypeMaou1, false, 30.f, false);
        m_eState = State::MaouTalk;
    }
}

// Forgets the stored choice and also idles the buttons, so that a press made in the meantime is
// not taken as the next choice.
void MenuInfoManager::ResetSelectButton() {
    m_eSelectButton = MenuButtonType::None;
    for (auto& b : m_pButtonList)
        if (MenuButton* button = b.Get()) Drop(button);
}

bool MenuInfoManager::IsTouch() {
    if (m_eState == State::None) return false;
    bool any = false;
    // IsSelect stands on the left so that it runs for each button even after a hit. It uses up
    // forced selections, and stopping early would leave some pending.
    for (auto& b : m_pButtonList)
        if (MenuButton* button = b.Get()) any = button->IsSelect() || any;
    return any;
}

void MenuInfoManager::SetFooterTouch(bool on) {
    for (MenuButtonType t : {MenuButtonType::Back, MenuButtonType::Home, MenuButtonType::Dungeon,
                             MenuButtonType::MaouRoom, MenuButtonType::Dig, MenuButtonType::Gacha,
                             MenuButtonType::Shop, MenuButtonType::Plus})
        if (MenuButton* b = Button(t)) b->SetEnableTouch(on);
}

// The buttons stay off while at least one key holds them. A key counts once: taking it twice still
// needs only one release, and the first owner name is kept.
void MenuInfoManager::HoldFooter(const void* key, const char* owner) {
    if (!HoldsFooter(key)) footerHolds_.emplace_back(key, owner);
    // Each take switches the buttons off again: a screen may have switched one on meanwhile.
    SetFooterTouch(false);
}

void MenuInfoManager::ReleaseFooter(const void* key) {
    const auto held = std::erase_if(footerHolds_, [key](const auto& h) { return h.first == key; });
    // Only the release that empties the list turns touch on. With keys A and B held, releasing A
    // changes nothing and releasing B does. An unknown key removes nothing, so it cannot switch
    // the buttons on by itself.
    if (held && footerHolds_.empty()) SetFooterTouch(true);
}

bool MenuInfoManager::HoldsFooter(const void* key) const {
    return std::any_of(footerHolds_.begin(), footerHolds_.end(),
                       [key](const auto& h) { return h.first == key; });
}

void MenuInfoManager::ChangeMenuButtonOff(MenuButtonType type) {
    MenuButton* b = Button(type);
    // A button put out is no lesson's lit one any more.
    if (b && LessonGlow(type)) SetLessonGlow(type, false);
    // A button whose touch is off is left as it is. SetDisabledIcon below turns touch off, so
    // calling this twice does not repeat the change.
    if (!b || !b->IsEnableTouch()) return;
    b->SetDisabledIcon();
    b->SetSpriteColor(_disableButtonColor);
    // Plus has its icon tinted in addition to its plate; ChangeMenuButtonOn sets that icon back to
    // the label colour.
    if (type == MenuButtonType::Plus) b->SetIconColor(_disableButtonColor.ToColor());
}

void MenuInfoManager::ChangeMenuButtonOff() {
    for (int i = 1; i < kButtonCount; ++i) ChangeMenuButtonOff(static_cast<MenuButtonType>(i));
}

// Back is left out, so the player can still leave the screen.
void MenuInfoManager::ChengeMenuButtonOffOtherBack() {
    for (MenuButtonType t :
         {MenuButtonType::Home, MenuButtonType::Dungeon, MenuButtonType::MaouRoom,
          MenuButtonType::Dig, MenuButtonType::Gacha, MenuButtonType::Shop, MenuButtonType::Plus})
        ChangeMenuButtonOff(t);
}

// Undoes ChangeMenuButtonOff without asking whether the button was off. The plate colour can
// return because the one-colour SetSpriteColor does not touch the active colour, and setEnable
// turns touch on as well as showing the widgets.
void MenuInfoManager::ChangeMenuButtonOn(MenuButtonType type) {
    MenuButton* b = Button(type);
    if (!b) return;
    b->SetDefaultSprite();
    b->SetDefaultIconSprite();
    b->SetSpriteDefaultColor();
    b->SetTextLabelColor(_defaultLabelColor.ToColor());
    b->setEnable(true);
    if (type == MenuButtonType::Plus) b->SetIconColor(_defaultLabelColor.ToColor());
}

namespace {
constexpr const char* kLessonGlow = "LessonGlow";
constexpr float kGlowMargin = 10.f;
constexpr float kGlowPeriodMs = 900.f;
}  // namespace

// Reports only a glow that is switched on. A child left inactive by an earlier lesson counts as
// none.
eng::GameObject* MenuInfoManager::LessonGlow(MenuButtonType type) const {
    MenuButton* b = Button(type);
    eng::GameObject* glow = b ? b->Owner().Find(kLessonGlow) : nullptr;
    return glow && glow->ActiveSelf() ? glow : nullptr;
}

void MenuInfoManager::SetLessonGlow(MenuButtonType type, bool on) {
    MenuButton* b = Button(type);
    if (!b) return;
    eng::GameObject* glow = b->Owner().Find(kLessonGlow);
    if (!on) {
        if (glow) glow->SetActive(false);
        return;
    }
    const eng::ui::Sprite* face = b->WindowSprite();
    // The ring is created the first time a button is lit and only switched on and off after that.
    if (!glow) {
        glow = eng::GameObject::Create(kLessonGlow, &b->Owner());
        auto* ring = glow->AddComponent<eng::ui::Sprite>();
        ring->SetAtlas("Atlas/UIButtons");
        ring->SetSpriteName("window");
        ring->type = eng::ui::SpriteType::Sliced;
        ring->SetColor(eng::Color::FromBytes(255, 214, 64, 255));
        // Under the face: only the margin around the button shows.
        ring->SetDepth(face ? face->Depth() - 0.5f : 0.f);
    }
    // Size and place are set on each call, so a reused ring follows a button that was resized
    // since. The margin counts on both sides: a face of 100 by 80 gets a ring of 120 by 100.
    if (auto* ring = glow->GetComponent<eng::ui::Sprite>(); ring && face)
        ring->SetSize(face->Width() + 2.f * kGlowMargin, face->Height() + 2.f * kGlowMargin);
    glow->SetLocalPosition(face ? face->Owner().LocalPosition() : eng::Vec3{});
    glow->SetActive(true);
    // One clock drives all the glows, so lighting a button restarts the pulse of those already
    // lit, and they stay in step.
    glowClock_ = 0.f;
}

void MenuInfoManager::PulseLessonGlows(float elapsedMs) {
    glowClock_ += elapsedMs;
    const float phase = std::fmod(glowClock_, kGlowPeriodMs) / kGlowPeriodMs;
    // The alpha swings between 0.2 and 1.0 around 0.6. With a period of 900 ms it starts at 0.6,
    // peaks after 225 ms and is lowest after 675 ms.
    const float alpha = 0.6f + 0.4f * std::sin(phase * 6.2831853f);
    for (int i = 1; i < kButtonCount; ++i)
        if (eng::GameObject* glow = LessonGlow(static_cast<MenuButtonType>(i)))
            if (auto* ring = glow->GetComponent<eng::ui::Sprite>()) ring->SetAlpha(alpha);
}

void MenuInfoManager::ChangeMenuButtonOn() {
    for (int i = 1; i < kButtonCount; ++i) ChangeMenuButtonOn(static_cast<MenuButtonType>(i));
}

// Puts the normal and held colours back into the buttons. Nothing is painted here; the stored
// colours reach the window when a button is next repainted.
void MenuInfoManager::ResetMenuButtonColor() {
    for (int i = 1; i < kButtonCount; ++i) {
        MenuButton* b = Button(static_cast<MenuButtonType>(i));
        if (!b) continue;
        const ButtonLook look = Look(static_cast<MenuButtonType>(i));
        b->SetSpriteColor(look.def, look.sel);
    }
    SetMenuButtonDefaultSpriteAll();
}

void MenuInfoManager::SetMenuButtonDefaultSpriteAll() {
    for (MenuButtonType t : {MenuButtonType::Back, MenuButtonType::Home, MenuButtonType::Dungeon,
                             MenuButtonType::MaouRoom, MenuButtonType::Dig, MenuButtonType::Gacha,
                             MenuButtonType::Shop})
        if (MenuButton* b = Button(t)) b->SetDefaultSprite();
}

void MenuInfoManager::SettingEscapeButton() {
    auto* escape = EscapeButtonManager::Instance();
    if (!escape) return;
    escape->SetEnableEscape(IsEndMainTutorial());
    escape->ResetAll();
    // Registered after ResetAll, as in Initialize, so that the reset does not come after the new
    // entry.
    if (MenuButton* back = Button(MenuButtonType::Back)) escape->EntryMenuButton(back);
}

void MenuInfoManager::SetBadgeNum(MenuButtonType type, int num) {
    // The comparison relies on the enum order, with Home to Shop as one unbroken range. None, Back
    // and Plus are ignored.
    if (type < MenuButtonType::Home || type > MenuButtonType::Shop) return;
    if (BadgeClass* badge = Badge(type)) badge->SetNum(num);
}

void MenuInfoManager::SetPower(uint32_t value) {
    m_iPowerNum = value;
    const std::string text = std::to_string(value);
    SetLabel(_infoPowerLabel.Get(), text);
    GlobalVariable* g = m_pGlobal.Get() ? m_pGlobal.Get() : GlobalVariable::Instance();
    if (!g || !g->GetLoginUserInfo()) return;  // no status stored yet
    // The stored status is copied, changed and set again as a whole, so its other fields stay as
    // they were. A later reader of the global data then finds the same power as the label shows.
    LoginUserInfo info = *g->GetLoginUserInfo();
    info.power = text;
    g->SetLoginUserInfo(std::move(info));
}

void MenuInfoManager::UpdatePower(int value) {
    // The sum is made in 64 bits and clamped, as the count is unsigned: a power of 50 changed by
    // -80 becomes 0 and does not wrap.
    const int64_t sum = int64_t{m_iPowerNum} + value;
    SetPower(static_cast<uint32_t>(std::clamp<int64_t>(sum, 0, UINT32_MAX)));
}

void MenuInfoManager::SetGold(int64_t value) {
    // A negative value leaves the label as it was. Only the label is written; the global data is
    // not changed.
    if (value >= 0) SetLabel(_infoGoldStoneLabel.Get(), std::to_string(value));
}

void MenuInfoManager::SetSilver(int64_t value) {
    if (value >= 0) SetLabel(_infoSilverStoneLabel.Get(), std::to_string(value));
}

// Returns the bar's position, which InitPlayerInfo keeps between 0 and 1, and not a number up to
// 100.
float MenuInfoManager::GetExpPercent() const {
    const auto* bar = _infoRankSlider.Get();
    return bar ? bar->Value() : 0.f;
}

// Moves the rank bar from where it stands now to the given fraction. Process plays the animation
// and does not poll the buttons until it ends; before Initialize the call has no effect.
void MenuInfoManager::SetConvertAnimation(float value) {
    if (!expAnim) return;
    expAnim->SetFrame(0, GetExpPercent(), libdef::FADE_TIME);
    expAnim->SetFrame(1, value, 0);
    expAnim->SetForward();
    expAnim->Resume();
    // An exact comparison: the pick bar is filled only when the target is precisely 1. A value of
    // 0.99 moves the rank bar alone.
    if (value == 1.0f && pickAnim) {
        const auto* bar = _infoPickSliderTimeSlider.Get();
        pickAnim->SetFrame(0, bar ? bar->Value() : 0.f, libdef::FADE_TIME);
        pickAnim->SetFrame(1, 1.0f, 0);
        pickAnim->SetForward();
        pickAnim->Resume();
    }
}

// Looks at the rank bar alone. That is enough because the pick bar is started together with it and
// given the same frame time.
bool MenuInfoManager::IsEndAnimation() const {
    return !expAnim || expAnim->IsSuspend();
}

void MenuInfoManager::ConvertAnimation() {
    // The rank bar goes first and may suspend itself in this step. The pick bar still gets its own
    // last step in the same call, which matters because Process does not come back here once
    // expAnim is suspended.
    ConvertExpAnimation();
    if (pickAnim && !pickAnim->IsSuspend()) ConvertPickAnimation();
}

void MenuInfoManager::ConvertExpAnimation() {
    expAnim->Process();
    if (auto* bar = _infoRankSlider.Get()) bar->SetValue(expAnim->GetNowValue());
    // Suspending at the end is what returns Process to normal work and makes IsEndAnimation true.
    if (expAnim->IsEndAnimation()) expAnim->Suspend();
}

void MenuInfoManager::ConvertPickAnimation() {
    pickAnim->Process();
    if (auto* bar = _infoPickSliderTimeSlider.Get()) bar->SetValue(pickAnim->GetNowValue());
    if (pickAnim->IsEndAnimation()) pickAnim->Suspend();
}

void MenuInfoManager::OnApplicationPause(bool isPause) {
    if (m_eState == State::None) return;
    const GlobalVariable* g = m_pGlobal.Get();
    // Without global data, notifications count as not allowed, so nothing is registered or
    // cancelled.
    const bool allowed = g && g->IsValidNotification();
    if (isPause) {
        if (allowed) {
            // The reservation is made before RegisterAll so that it is part of what gets
            // registered.
            Booker()->ReserveRegisterDelay(MenuNotificationBooker::kTimeElapsedFromLogout,
                                           MenuNotificationBooker::kTimeElapsedFromLogoutDelayTime);
            Booker()->RegisterAll();
        }
        return;
    }
    // Called directly because Process may be in the rank talk or an animation, where picks are not
    // counted.
    _CheckPickNum();
    if (allowed) Booker()->CancelAll();
}

}  // namespace Qel
