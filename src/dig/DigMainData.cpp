/*
 * Drives one slot's view from a server record and then from the clock. Initialize turns the record
 * into a state and passes it to UpdateDigData, which switches the child objects, labels, button
 * bindings and colours and stores the state in _colorType. Process then runs the countdown of a
 * digging slot, or the rental text of a free one, and changes the state through UpdateDigData when
 * time runs out. Taps go back to the page through guarded bindings. While the start clip plays,
 * _isStartAnimation and _itemDataInvisible hold the countdown and item panels back until
 * EndStartAnimation restores them.
 */
#include "dig/DigMainData.h"

#include <fmt/format.h>

#include "core/TextID.h"
#include "core/libdef.h"
#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "dig/DigMain.h"
#include "dig/DigShared.h"
#include "dig/buttons/GachaMainButton.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "title_home/home/RemainingTimeLimit.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {

constexpr const char* kRentalLabel = "残り時間";
// Shown in place of the real countdown until the tutorial has ended, however much time is left.
constexpr const char* kTutorialTimer = "00:00:01";
// Compared with the skill name handed in: only this value gets kSkillPrefix put before it.
constexpr const char* kNoSkill = "なし";
constexpr const char* kSkillPrefix = "スキル：";
constexpr const char* kExpandPadding = "　　　";
// What a tap on the right part does, on the placeholder art.
constexpr const char* kSendTeamCaption = "チームを送る";
constexpr const char* kRentCaption = "レンタルする";

using DigShared::TutorialEnded;

// The start of a dig: the party springs in, then the countdown and its items appear.
eng::ui::AnimationClip StartClip() {
    // The keys end at 0.8 s but the clip is 1.2 s long, and the slot counts as animating for as
    // long as the player reports the clip as playing. The track paths are relative to the slot and
    // must match the objects that SetAnimation hides and EndStartAnimation restores.
    eng::ui::AnimationClip clip;
    clip.name = DigMainData::kStartClip;
    clip.length = 1.2f;
    clip.tracks = {
        {"Right/DigObject", "active", {{0.f, {1.f}}}},
        {"Right/DigObject/Heros", "scale", {{0.f, {0.4f, 0.4f}}, {0.35f, {1.15f, 1.15f}}, {0.5f, {1.f, 1.f}}}},
        {"Center/DigObject", "active", {{0.f, {0.f}}, {0.6f, {1.f}}}},
        {"Center/DigObject", "scale", {{0.6f, {1.2f, 1.2f}}, {0.8f, {1.f, 1.f}}}},
    };
    return clip;
}

// Alpha is kept, since in the item panels it carries the cross-fade and must not darken with the
// tint.
eng::Color Scaled(eng::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A guarded slot button: acts only when the page allows slot actions, then the OK sound.
void Bind(GachaMainButton* button, DigMain* page, std::function<void(DigMain&)> action) {
    // A slot without this button is skipped. The page is held by Ref and looked up on each tap, so
    // a binding that outlives the page does nothing.
    if (!button) return;
    eng::Ref<DigMain> ref(page);
    button->BindGuarded(
        [ref] {
            DigMain* p = ref.Get();
            return p && p->IsSlotActionValid();
        },
        [ref, action = std::move(action)] {
            if (DigMain* p = ref.Get()) {
                action(*p);
                Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            }
        });
}

void InitMainDigFree(GachaMainButton* b, DigMain* page, int gridId) {
    Bind(b, page, [gridId](DigMain& p) { p.CallGachaSelect(gridId); });
}
void InitMainDigEndAtOnce(GachaMainButton* b, DigMain* page, int gridId) {
    Bind(b, page, [gridId](DigMain& p) { p.CallGachaShopItemList(gridId); });
}
void InitMainItemDialog(GachaMainButton* b, DigMain* page, int gridId) {
    Bind(b, page, [gridId](DigMain& p) { p.DialogPanelFadeIn(gridId); });
}
void InitMainDigFinish(GachaMainButton* b, DigMain* page, int gridId) {
    Bind(b, page, [gridId](DigMain& p) { p.SetGachaEndData(gridId); });
}
void InitMainDigExpand(GachaMainButton* b, DigMain* page, int expandIndex) {
    Bind(b, page, [expandIndex](DigMain& p) {
        // The index is stored before the dialog is opened because the call itself carries only the
        // page type.
        if (GlobalVariable* global = GlobalVariable::Instance())
            global->SetRentalMiningExpandIndex(expandIndex);
        p.CallGachaDialog(ShopMenuType::MiningSizeUp);
    });
}
void InitMainDigExpandMax(GachaMainButton* b, DigMain* page, int expandIndex) {
    Bind(b, page, [expandIndex](DigMain& p) {
        if (GlobalVariable* global = GlobalVariable::Instance())
            global->SetRentalMiningExpandIndex(expandIndex);
        p.CallGachaExpandMaxDialog();
    });
}

}  // namespace

eng::Color DigMainData::BgColor(ColorType type, BGType part) {
    // One row for each ColorType in enum order (Free, Dig, End, Expand), the side colour first and
    // then the centre. A new state needs a row here and a wider clamp below, which keeps Max (4)
    // on row 3.
    static constexpr uint8_t kColors[4][2][3] = {{{50, 135, 120}, {25, 110, 95}},
                                                 {{25, 110, 95}, {0, 85, 70}},
                                                 {{180, 95, 140}, {150, 65, 100}},
                                                 {{120, 120, 120}, {80, 80, 80}}};
    const int t = std::clamp(static_cast<int>(type), 0, 3);
    const auto& c = kColors[t][static_cast<int>(part)];
    return eng::Color::FromBytes(c[0], c[1], c[2]);
}

std::string DigMainData::TimerText(TimeSpan remaining) {
    // A passed end reads as zero: -500 ms gives "00:00:00". The day count is put in front only
    // when it is above zero.
    if (remaining.millis < 0) remaining.millis = 0;
    const std::string hms = fmt::format("{:02d}:{:02d}:{:02d}", remaining.Hours(),
                                        remaining.Minutes(), remaining.Seconds());
    return remaining.Days() > 0 ? fmt::format("{}日 {}", remaining.Days(), hms) : hms;
}

// Returns null for a path that does not exist. The helpers built on it then do nothing, so a
// misspelt path shows up only as a part that never changes.
eng::GameObject* DigMainData::Part(const char* path) const {
    return Owner().Find(path);
}

eng::ui::Label* DigMainData::LabelAt(const char* path) const {
    eng::GameObject* obj = Part(path);
    return obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
}

void DigMainData::SetLabel(const char* path, const std::string& text) const {
    if (eng::ui::Label* label = LabelAt(path)) label->SetText(text);
}

void DigMainData::Show(const char* path, bool shown) const {
    if (eng::GameObject* obj = Part(path)) obj->SetActive(shown);
}

GachaMainButton* DigMainData::DigButton() const {
    eng::GameObject* obj = Part("Right");
    return obj ? obj->GetComponent<GachaMainButton>() : nullptr;
}
GachaMainButton* DigMainData::FinishButton() const {
    eng::GameObject* obj = Part("Center/EndObject/FinishButton");
    return obj ? obj->GetComponent<GachaMainButton>() : nullptr;
}
// --- Item panels ---

DigMainData::ItemData::ItemData() : _alphaAnim(5, true, true, 0) {
    // Held until Initialize has filled in the five keys.
    _alphaAnim.Suspend();
}

void DigMainData::ItemData::Setup(eng::GameObject* items, eng::ui::Label* timer) {
    _items = items;
    _timer = timer;
}

eng::GameObject* DigMainData::ItemData::Panel(PanelType type) const {
    eng::GameObject* items = _items.Get();
    if (!items) return nullptr;
    return items->Find(type == PanelType::Shortening ? "Shortening" : "Rewardup");
}

GachaMainButton* DigMainData::ItemData::Button(PanelType type) const {
    eng::GameObject* panel = Panel(type);
    eng::GameObject* button = panel ? panel->Find("Button") : nullptr;
    return button ? button->GetComponent<GachaMainButton>() : nullptr;
}

float DigMainData::ItemData::PanelAlpha(PanelType type) const {
    return _alpha[type == PanelType::Shortening ? 0 : 1];
}

void DigMainData::ItemData::SetPanelAlpha(PanelType type, float alpha, bool force) {
    // The value is recorded even when the panel object is missing. The initial values 1 and 0
    // equal what Initialize asks for, so without force its first call would return early and leave
    // the widgets and colliders untouched.
    float& shown = _alpha[type == PanelType::Shortening ? 0 : 1];
    // The panels hold still most frames: only a change walks their widgets.
    if (!force && shown == alpha) return;
    shown = alpha;
    eng::GameObject* panel = Panel(type);
    if (!panel) return;
    // Widgets on a button's own object are skipped: their alpha goes through the four state
    // colours below.
    for (auto* widget : panel->GetComponentsInChildren<eng::ui::Widget>(true))
        if (!widget->Owner().GetComponent<eng::ui::Button>()) widget->SetAlpha(alpha);
    for (auto* button : panel->GetComponentsInChildren<eng::ui::Button>(true)) {
        for (eng::Color* c : {&button->normal, &button->hover, &button->pressed, &button->disabled})
            c->a = alpha;
        // Sets the enabled state to what it already is, so that the button takes up the edited
        // colours without changing its state.
        button->SetEnabled(button->IsEnabled());
    }
    // Only the panel in front takes taps: the two lie on one place.
    for (auto* collider : panel->GetComponentsInChildren<eng::BoxCollider2D>(true))
        collider->SetEnabled(alpha >= 0.5f);
}

void DigMainData::ItemData::SetButtonColor(PanelType type, eng::Color color) const {
    eng::GameObject* panel = Panel(type);
    eng::GameObject* obj = panel ? panel->Find("Button") : nullptr;
    auto* button = obj ? obj->GetComponent<eng::ui::Button>() : nullptr;
    if (!button) return;
    // The colour's own alpha is replaced by the panel's current one, so recolouring a faded panel
    // does not make it reappear. For ColorBGEnabled, 200/90/130, hover becomes 160/72/104 and
    // pressed 120/54/78.
    const float alpha = PanelAlpha(type);
    button->normal = color;
    button->hover = Scaled(color, m_cfColorHover);
    button->pressed = button->disabled = Scaled(color, m_cfColorPresse);
    for (eng::Color* c : {&button->normal, &button->hover, &button->pressed, &button->disabled})
        c->a = alpha;
    button->SetEnabled(button->IsEnabled());
}

// The button has two faces: "Default" alone while no shortening runs, or "Title" with "Value"
// while one does.
void DigMainData::ItemData::ShowShorteningText(bool inUse) const {
    eng::GameObject* panel = Panel(PanelType::Shortening);
    if (!panel) return;
    if (eng::GameObject* o = panel->Find("Button/Default")) o->SetActive(!inUse);
    if (eng::GameObject* o = panel->Find("Button/Title")) o->SetActive(inUse);
    if (eng::GameObject* o = panel->Find("Button/Value")) o->SetActive(inUse);
}

// Rebinds and recolours both panels from the effect numbers and restarts the alternation from the
// shortening panel. It also lifts the wait set by InvisiblePanel, so calling it makes hidden
// panels visible again.
void DigMainData::ItemData::Initialize(DigMain* page, DigEffects effects, int gridId) {
    _shorteningEffectValue = effects.shortening;
    _rewardupEffectValue = effects.rewardup;
    _isProcessWait = false;
    _isTextChange = false;
    // Alphas come before the colours, because SetButtonColor reads the panel's current alpha.
    // Force is needed after InvisiblePanel and on the first call alike.
    SetPanelAlpha(PanelType::Shortening, 1.f, true);
    SetPanelAlpha(PanelType::Rewardup, 0.f, true);
    // The reward-up panel shows only while its item runs: always in the in-use colour.
    SetButtonColor(PanelType::Rewardup, ColorBGEnabled);
    auto setValue = [this](PanelType type, const std::string& text) {
        eng::GameObject* panel = Panel(type);
        eng::GameObject* value = panel ? panel->Find("Button/Value") : nullptr;
        if (auto* label = value ? value->GetComponent<eng::ui::Label>() : nullptr)
            label->SetText(text);
    };
    if (effects.shortening < 1 && effects.rewardup < 1) {
        // A slot that ran items before still finishes at once, not into an empty dialog.
        InitMainDigEndAtOnce(Button(PanelType::Shortening), page, gridId);
        if (eng::ui::Label* timer = _timer.Get()) timer->SetColor(eng::Color::White());
        ShowShorteningText(false);
        SetButtonColor(PanelType::Shortening, ColorBGDisabled);
    } else {
        // Only a reward-up starts the alternation; with shortening alone the first panel simply
        // stays.
        _isTextChange = effects.rewardup > 0;
        if (eng::ui::Label* timer = _timer.Get()) timer->SetColor(ColorTimerUse);
        // Reward-up without shortening: the timer is in its in-use colour, yet the shortening
        // panel keeps its finish-at-once button and only the reward-up panel opens the item
        // dialog.
        if (effects.shortening < 1) {
            InitMainDigEndAtOnce(Button(PanelType::Shortening), page, gridId);
            ShowShorteningText(false);
            SetButtonColor(PanelType::Shortening, ColorBGDisabled);
        } else {
            // The label shows the rest to a hundred: an effect of 30 reads "70％".
            setValue(PanelType::Shortening, fmt::format("{}％", 100 - effects.shortening));
            InitMainItemDialog(Button(PanelType::Shortening), page, gridId);
            ShowShorteningText(true);
            SetButtonColor(PanelType::Shortening, ColorBGEnabled);
        }
        if (effects.rewardup > 0) {
            // The label shows one more than the effect number: an effect of 1 reads "2倍".
            setValue(PanelType::Rewardup, fmt::format("{}倍", effects.rewardup + 1));
            InitMainItemDialog(Button(PanelType::Rewardup), page, gridId);
        }
    }
    _alphaAnim.Reset();
    _alphaAnim.Resume();
    const int fade = libdef::FADE_TIME;
    // Pairs of value and frames, where the value is the reward-up panel's alpha: held at 0, raised
    // to 1, held at 1, lowered to 0. With a FADE_TIME of 7 this gives 105 and 14 frames, the
    // figures of kShowFrames and kFadeFrames. The number of pairs must match the 5 given to
    // _alphaAnim in the constructor.
    const std::pair<float, int> keys[] = {
        {0.f, fade * 15}, {0.f, fade * 2}, {1.f, fade * 15}, {1.f, fade * 2}, {0.f, 0}};
    for (int i = 0; i < 5; ++i) _alphaAnim.SetFrame(i, keys[i].first, keys[i].second);
    _alphaAnim.SetForward();
}

void DigMainData::ItemData::Process() {
    if (!_isTextChange || _isProcessWait) return;
    _alphaAnim.Process();
    // The two alphas always add up to 1: at 0.25 for reward-up, the shortening panel is at 0.75
    // and is the one that takes taps.
    const float v = _alphaAnim.GetNowValue();
    SetPanelAlpha(PanelType::Rewardup, v);
    SetPanelAlpha(PanelType::Shortening, 1.f - v);
}

// An alpha of 0 also switches the panels' colliders off, so hidden buttons take no taps. The wait
// flag stops Process from fading them back in; Initialize is what clears it.
void DigMainData::ItemData::InvisiblePanel() {
    SetPanelAlpha(PanelType::Shortening, 0.f, true);
    SetPanelAlpha(PanelType::Rewardup, 0.f, true);
    _isProcessWait = true;
}

void DigMainData::ItemData::ResetData() {
    _isTextChange = false;
    _shorteningEffectValue = 0;
    _rewardupEffectValue = 0;
    SetButtonColor(PanelType::Shortening, ColorBGDisabled);
    InvisiblePanel();
}

// Can be run again on a slot that is already set up: the clip is added only once, and the
// start-clip flags are cleared before the first UpdateDigData so that no old animation is finished
// on the new state.
void DigMainData::Initialize(DigMain* page, const Record& record, int expandIndex, int gridId) {
    _page = page;
    _gridID = gridId;
    _expandIndex = expandIndex;
    _itemData.Setup(Part("Center/DigObject/Items"), LabelAt("Center/DigObject/Timer"));
    eng::ui::ClipPlayer* player = Owner().GetComponent<eng::ui::ClipPlayer>();
    if (!player) player = Owner().AddComponent<eng::ui::ClipPlayer>();
    if (!player->Find(kStartClip)) player->AddClip(StartClip());
    player->Stop();
    _isStartAnimation = false;
    _itemDataInvisible = false;
    InitMainDigEndAtOnce(_itemData.Button(ItemData::PanelType::Shortening), page, gridId);
    _titleCall = 0;
    _isInitialized = true;
    // A negative end time means not rented; zero already counts as a rental.
    _rentalEndTime = record.GetRentalEndTime();
    _isRental = _rentalEndTime >= 0;
    // Any number other than RENTAL is taken as NORMAL, so an unknown type never locks a slot.
    _digExpandType = record.GetDigExpandType() == static_cast<int>(DigExpandType::RENTAL)
                         ? DigExpandType::RENTAL
                         : DigExpandType::NORMAL;
    // A rentable slot without a rental is locked whatever dig its record holds; the rest of the
    // record is not read.
    if (_digExpandType == DigExpandType::RENTAL && !_isRental) {
        UpdateDigData(ColorType::Expand);
        return;
    }
    _isUseShortningItem = record.IsUseShorteningItem();
    std::vector<int> heroes;
    if (record.herolist)
        for (const auto& h : *record.herolist) heroes.push_back(h.GetID());
    // Without an end date in the record this stays empty, and UpdateDigData then keeps the end
    // time the slot already had.
    std::optional<BinaryDateTime> end;
    if (auto e = record.GetEndDate()) end = BinaryDateTime::FromBinary(*e);
    // Passed on at the end only if the slot came out as digging, which includes an ended dig held
    // as Dig during the tutorial.
    const DigEffects effects{record.GetShorteningEffectNum(), record.GetRewardupEffectNum()};
    switch (static_cast<DigStatus>(record.GetDigStatus())) {
        case DigStatus::Dig:
            UpdateDigData(ColorType::Dig, end, record.GetRank(), record.GetGrade(),
                          record.GetSkillName(), 0, &heroes);
            break;
        case DigStatus::End:
            // During the main tutorial an ended dig waits for the lesson's finish at once.
            if (TutorialEnded() || _isUseShortningItem)
                UpdateDigData(ColorType::End, std::nullopt, record.GetRank(), record.GetGrade(),
                              record.GetSkillName(), 0, &heroes);
            else
                UpdateDigData(ColorType::Dig, end, record.GetRank(), record.GetGrade(),
                              record.GetSkillName(), 0, &heroes);
            break;
        default:
            UpdateDigData(ColorType::Free);
            break;
    }
    if (_colorType == ColorType::Dig) SetEffects(effects);
}

// The effects are also kept in _effects, because EndStartAnimation sets the panels up again from
// there. For a new dig, call this before SetAnimation: it makes the panels visible, and
// SetAnimation hides them.
void DigMainData::SetEffects(DigEffects effects) {
    _effects = effects;
    _itemData.Initialize(_page.Get(), effects, _gridID);
}

eng::ui::ClipPlayer* DigMainData::StartPlayer() const {
    return Owner().GetComponent<eng::ui::ClipPlayer>();
}

bool DigMainData::IsPlayingAnimation() const {
    const eng::ui::ClipPlayer* player = StartPlayer();
    // A clip on a slot that is not active in the hierarchy does not count, so a hidden slot cannot
    // block the page's buttons.
    return player && player->IsPlaying(kStartClip) && Owner().ActiveInHierarchy();
}

void DigMainData::SetAnimation() {
    eng::ui::ClipPlayer* player = StartPlayer();
    // Only a digging slot animates, so the state must be set through UpdateDigData first; that
    // call also stores _skillHeroIndex, which decides the glow below.
    if (!player || _colorType != ColorType::Dig) return;
    // Both parts are hidden before the clip starts, so the finished layout does not flash up; the
    // clip's "active" tracks bring them back.
    Show("Center/DigObject", false);
    Show("Right/DigObject", false);
    for (int n = 0; n < kHeroPlaces; ++n)
        Show(fmt::format("Right/DigObject/Heros/{}/SkillEffect", n).c_str(), _skillHeroIndex != 0);
    _itemData.InvisiblePanel();
    // _isStartAnimation marks the dig as new for RestartAnimation; _itemDataInvisible makes
    // Process wait for the clip. EndStartAnimation clears both.
    _isStartAnimation = true;
    _itemDataInvisible = true;
    player->Play(kStartClip);
}

// The dig counts as new until EndStartAnimation has run, so a clip interrupted halfway plays again
// from its beginning. In the other case the slot is put into its finished look if items were still
// held back.
void DigMainData::RestartAnimation() {
    if (_isStartAnimation && _colorType == ColorType::Dig) {
        SetAnimation();
        return;
    }
    if (eng::ui::ClipPlayer* player = StartPlayer(); player && player->IsPlaying(kStartClip))
        player->Stop();
    if (_itemDataInvisible) EndStartAnimation();
}

void DigMainData::EndStartAnimation() {
    if (eng::ui::ClipPlayer* player = StartPlayer()) player->Stop();
    // The flags are cleared and the parts restored from _colorType, so a caller that is changing
    // the state must set _colorType first, as UpdateDigData does.
    _isStartAnimation = false;
    _itemDataInvisible = false;
    // A clip cut short leaves the slot as its end would have.
    Show("Center/DigObject", _colorType == ColorType::Dig);
    Show("Right/DigObject", _colorType == ColorType::Dig || _colorType == ColorType::End);
    for (const char* path : {"Center/DigObject", "Right/DigObject/Heros"})
        if (eng::GameObject* obj = Part(path)) obj->SetLocalScale(eng::Vec3::One());
    // The skill glow belongs to the start alone.
    for (int n = 0; n < kHeroPlaces; ++n)
        Show(fmt::format("Right/DigObject/Heros/{}/SkillEffect", n).c_str(), false);
    // The panels were hidden by SetAnimation and return only through Initialize; in any other
    // state they stay hidden.
    if (_colorType == ColorType::Dig) _itemData.Initialize(_page.Get(), _effects, _gridID);
}

// Counted against GlobalVariable's clock, in milliseconds. Without a GlobalVariable, a default
// time stands in for now.
TimeSpan DigMainData::RemainingTime() const {
    GlobalVariable* global = GlobalVariable::Instance();
    const BinaryDateTime now = global ? global->GetNowTime() : BinaryDateTime{};
    return {(_digEndTime.ticks - now.ticks) / BinaryDateTime::kTicksPerMilli};
}

void DigMainData::UpdateDigData(ColorType type, std::optional<BinaryDateTime> endDate,
                                const std::string& rank, int grade, const std::string& skill,
                                int skillHero, const std::vector<int>* heroIds) {
    // Leaving Dig during the start clip finishes the clip first. The new state is stored
    // beforehand, so EndStartAnimation shows the right parts and does not bring the item panels
    // back.
    if (type != ColorType::Dig && (_isStartAnimation || _itemDataInvisible)) {
        _colorType = type;
        EndStartAnimation();
    }
    TimeSpan remaining{};
    if (type == ColorType::Dig) {
        // A call without an end date goes on counting to the stored end.
        if (endDate) _digEndTime = *endDate;
        remaining = RemainingTime();
    }
    Show("Center/RentalTimer", false);
    Show("Center/DigObject", type == ColorType::Dig);
    Show("Center/EndObject", type == ColorType::End);
    Show("Right/DigObject", type == ColorType::Dig || type == ColorType::End);
    Show("Center/GoldObject", type == ColorType::Expand);
    auto* right = Part("Right") ? Part("Right")->GetComponent<eng::ui::Button>() : nullptr;
    // Writes to the digging and the ended view alike, so a later change to End without a hero list
    // finds rank and skill already filled in.
    auto showDetails = [&] {
        SetLabel("Center/DigObject/Rank", rank);
        SetLabel("Center/EndObject/Rank", rank);
        SetLabel("Center/DigObject/Grade", std::to_string(grade));
        // "なし" becomes "スキル：なし"; other names are shown as given.
        const std::string skillText = skill == kNoSkill ? std::string(kSkillPrefix) + skill : skill;
        SetLabel("Center/DigObject/Skill", skillText);
        SetLabel("Center/EndObject/Skill", skillText);
        _skillHeroIndex = skillHero;
    };
    switch (type) {
        case ColorType::Free:
            // Wipes the effects and hides the item panels, so nothing of the previous dig shows on
            // the next one.
            _itemData.ResetData();
            SetLabel("Center/Status", Screen::Text(TextID::ID_MENU_GATSHA_STATUS_FREE));
            HideHeroes();
            InitMainDigFree(DigButton(), _page.Get(), _gridID);
            if (right) right->SetEnabled(true);
            break;
        case ColorType::Dig:
            SetLabel("Center/Status", "");
            HideHeroes();
            if (TutorialEnded())
                ShowTimer(TimerText(remaining), remaining.TotalSeconds());
            else
                ShowTimer(kTutorialTimer, -1);
            showDetails();
            // Pictures are loaded at once here, so the party is there when the start clip shows
            // it; an ended slot loads them asynchronously. A null list leaves the places empty, as
            // HideHeroes has already run.
            if (heroIds) ShowHeroes(*heroIds, false);
            if (right) right->SetEnabled(false);
            break;
        case ColorType::End:
            SetLabel("Center/Status", "");
            InitMainDigFinish(FinishButton(), _page.Get(), _gridID);
            // The toolkit button would tint its face white, under the white caption.
            if (GachaMainButton* finish = FinishButton()) finish->SetEnabled(true);
            // Without a hero list the party, rank and skill already shown stay.
            if (heroIds) {
                HideHeroes();
                showDetails();
                ShowHeroes(*heroIds, true);
            }
            if (right) right->SetEnabled(false);
            break;
        case ColorType::Expand:
            SetLabel("Center/Status",
                     kExpandPadding + Screen::Text(TextID::ID_MENU_GATSHA_STATUS_EXPAND));
            HideHeroes();
            // Grid ids 1 to 5 open the size-up shop page; 6 and above open the expand-max dialog.
            // Both pass the expand index, not the grid id.
            if (_gridID > m_ciMaxGrid)
                InitMainDigExpandMax(DigButton(), _page.Get(), _expandIndex);
            else
                InitMainDigExpand(DigButton(), _page.Get(), _expandIndex);
            if (right) right->SetEnabled(true);
            break;
        default:
            break;
    }
    Show("Right/Caption", type == ColorType::Free || type == ColorType::Expand);
    SetLabel("Right/Caption", type == ColorType::Expand ? kRentCaption : kSendTeamCaption);
    SetLabel("Left/Number", fmt::format("{:02d}", _gridID));
    // Stored before the two calls below, since both read the state from _colorType.
    _colorType = type;
    ApplyColors();
    // May lock the slot from within: if the rental has run out, it calls UpdateDigData with
    // Expand, and that call's own pass through here returns at once because _isRental is cleared
    // by then. Nothing that depends on `type` should follow this line.
    UpdateRentalTime();
}

// Must run before ShowHeroes, which only switches places on: without it, a party of two after one
// of four would leave two old heroes standing. It also clears heroIds_, so the list given to
// UpdateDigData must not be this slot's own HeroIds().
void DigMainData::HideHeroes() {
    heroIds_.clear();
    for (int n = 0; n < kHeroPlaces; ++n)
        Show(fmt::format("Right/DigObject/Heros/{}", n).c_str(), false);
}

void DigMainData::ShowHeroes(const std::vector<int>& heroIds, bool async) {
    // Only the first kHeroPlaces ids are kept: of six ids, four are shown and reported by
    // HeroIds().
    heroIds_.assign(heroIds.begin(),
                    heroIds.begin() + std::min<size_t>(heroIds.size(), kHeroPlaces));
    auto& images = Domain::Hero::HeroLoadTexture::Instance();
    for (size_t n = 0; n < heroIds_.size(); ++n) {
        const std::string path = fmt::format("Right/DigObject/Heros/{}", n);
        eng::GameObject* place = Part(path.c_str());
        if (!place) continue;
        place->SetActive(true);
        auto* texture = place->GetComponent<eng::ui::TextureWidget>();
        eng::GameObject* white = place->Find("SkillEffect/WhiteHero");
        auto* whiteTexture = white ? white->GetComponent<eng::ui::TextureWidget>() : nullptr;
        if (eng::GameObject* effect = place->Find("SkillEffect")) effect->SetActive(false);
        if (async) {
            // A loaded picture takes its own size: it is fitted back to its place.
            auto fitted = [](eng::ui::TextureWidget* widget) -> Domain::Core::TextureCallback {
                if (!widget) return nullptr;
                // The size is taken now, before the load can change it. The widget is held by Ref
                // because the picture may arrive after the slot is gone.
                return [ref = eng::Ref<eng::ui::TextureWidget>(widget), w = widget->width,
                        h = widget->height](const Domain::Core::TexturePtr&) {
                    if (eng::ui::TextureWidget* t = ref.Get()) {
                        t->width = w;
                        t->height = h;
                    }
                };
            };
            images.LoadTextureAsync(heroIds_[n], texture, false, fitted(texture));
            if (whiteTexture)
                images.LoadTextureAsync(heroIds_[n], whiteTexture, false, fitted(whiteTexture));
        } else if (auto image = images.LoadTexture(heroIds_[n])) {
            if (texture) texture->SetTexture(image);
            if (whiteTexture) whiteTexture->SetTexture(image);
        }
    }
}

void DigMainData::ApplyColors() {
    // Reads _colorType, so it shows the new colours only after the state has been stored.
    const eng::Color side = BgColor(_colorType, BGType::Side);
    const eng::Color center = BgColor(_colorType, BGType::Center);
    for (const char* path : {"Left/Bg", "Right/Bg"})
        if (eng::GameObject* obj = Part(path))
            if (auto* sprite = obj->GetComponent<eng::ui::Sprite>()) sprite->color = side;
    if (eng::GameObject* obj = Part("Center/Bg"))
        if (auto* sprite = obj->GetComponent<eng::ui::Sprite>()) sprite->color = center;
    _rightButtonHoverColor = Scaled(side, m_cfColorHover);
    if (eng::GameObject* obj = Part("Right"))
        if (auto* button = obj->GetComponent<eng::ui::Button>()) {
            button->normal = side;
            // The right part is disabled while digging or ended, so its button takes this darker
            // shade there: Dig's side 25/110/95 becomes 15/66/57.
            button->pressed = button->disabled = Scaled(side, m_cfColorPresse);
            button->SetEnabled(button->IsEnabled());
        }
}

void DigMainData::UpdateRentalTime() {
    // Once cleared, _isRental is set again only by Initialize, so a slot whose rental ran out
    // stays locked until it gets a new record.
    if (!_isRental) return;
    // The rental is looked at only while the slot is free: a dig under way is not cut off when the
    // rental ends, and the slot is locked once it is free again.
    if (_colorType != ColorType::Free) {
        Show("Center/RentalTimer", false);
        rentalShownAt_ = -1;
        return;
    }
    const std::string text =
        RentalMiningDateTime().GetRemainingTimeLimitText(_rentalEndTime, kRentalLabel);
    // An empty text is the sign that no rental time is left.
    if (text.empty()) {
        // The rental has run out: the slot is locked again.
        _isRental = false;
        UpdateDigData(ColorType::Expand);
        Show("Center/RentalTimer", false);
        return;
    }
    Show("Center/RentalTimer", true);
    SetLabel("Center/RentalTimer", text);
}

void DigMainData::Process() {
    if (_colorType != ColorType::Dig) {
        UpdateRentalTime();
        return;
    }
    if (_itemDataInvisible) {
        // The countdown waits for the clip, and so does the end of the dig: a dig that runs out
        // during the clip turns to End only after it.
        if (eng::ui::ClipPlayer* player = StartPlayer(); player && player->IsPlaying(kStartClip))
            return;
        // Reached once, on the first frame after the clip has stopped; it clears the flag tested
        // above and brings the item panels back.
        EndStartAnimation();
    }
    _itemData.Process();
    _updateTimeSpan = RemainingTime();
    // The whole remaining time decides, so a dig with days left is never taken as ended.
    if (IsEnded(_updateTimeSpan)) {
        // Before the tutorial has ended, the slot stays digging at the fixed text even when its
        // time is up. Otherwise no hero list is passed, so the party, rank and skill on show
        // remain.
        if (TutorialEnded())
            UpdateDigData(ColorType::End);
        else
            ShowTimer(kTutorialTimer, -1);
        return;
    }
    if (!TutorialEnded()) {
        // -1 marks the tutorial's text as already shown. No running countdown has that value, so
        // the first frame after the tutorial replaces the text.
        if (shownSeconds_ != -1) ShowTimer(kTutorialTimer, -1);
        return;
    }
    // The label changes once a second: the frames between make no text.
    const int64_t seconds = _updateTimeSpan.TotalSeconds();
    // Below 1000 ms the dig has already ended above, so the last text of a countdown is
    // "00:00:01".
    if (seconds != shownSeconds_) ShowTimer(TimerText(_updateTimeSpan), seconds);
}

void DigMainData::ShowTimer(const std::string& text, int64_t seconds) {
    // Kept together with the label: writing the timer label elsewhere would leave the old text
    // standing until the next change of second.
    shownSeconds_ = seconds;
    SetLabel("Center/DigObject/Timer", text);
}

void DigMainData::SetMasks(bool left, bool center, bool right) {
    Show("Left/DarkMask", left);
    Show("Center/DarkMask", center);
    Show("Right/DarkMask", right);
}

}  // namespace Qel
