/*
 * Builds the options list from a table of row specifications and carries each row's index into the
 * saved settings. Initialize copies a template once per row and shows the stored value, StartProc
 * places the rows and starts the fade-in, and Update then drives the fades and the taps. In the
 * waiting state the rows are processed first, then the back button is checked, then the changed
 * rows are applied and saved together. A row's position in the list is its Item number, and the
 * table, the list and the index conversions all depend on that.
 */
#include "title_home/home/OptionManager.h"

#include <algorithm>
#include <string>

#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "title_home/home/OptionItem.h"
#include "ui/BlurManager.h"
#include "ui/Color32.h"
#include "ui/MenuInfoManager.h"

namespace Qel {

namespace {

// Steps, not entries: ten steps make eleven values, 0% to 100%, and ten is also the highest index
// InitialIndex returns for a volume.
constexpr int kVolumeSteps = 10;
constexpr int kSlideSteps = 10;

std::vector<std::string> Volumes() {
    std::vector<std::string> values;
    for (int i = 0; i <= kVolumeSteps; ++i) values.push_back(std::to_string(i * 10) + "%");
    return values;
}

// Index 0 reads "5" and index 10 reads "15". The saved setting is the index, not the number shown.
std::vector<std::string> Slides() {
    std::vector<std::string> values;
    for (int i = 0; i <= kSlideSteps; ++i) values.push_back(std::to_string(i + 5));
    return values;
}

// values and descs share one index; a single description serves all the values through the clamp
// in OptionItem::SetDescIndex.
struct OptionRowSpec {
    const char* name;
    TextID title;
    std::vector<std::string> values;
    std::vector<TextID> descs;
    bool coloured;
};

// The order must match OptionManager::Item, since Initialize turns a row's position into its Item:
// "Slide" stands fifth because Item::Slide is 4. In the on/off rows "on" must stay at index 0, as
// InitialIndex and the Update methods convert by that.
std::vector<OptionRowSpec> RowSpecs() {
    const std::vector<std::string> onOff{"on", "off"};
    return {
        {"BGM", TextID::ID_MENU_OPTION_BGM, Volumes(), {TextID::ID_MENU_OPTION_BGM_VOLUME}, false},
        {"SE", TextID::ID_MENU_OPTION_SE, Volumes(), {TextID::ID_MENU_OPTION_SE_VOLUME}, false},
        {"LowPower",
         TextID::ID_MENU_OPTION_LOWPOWER,
         onOff,
         {TextID::ID_MENU_OPTION_LOWPOWER_ON, TextID::ID_MENU_OPTION_LOWPOWER_OFF},
         true},
        {"Voice",
         TextID::ID_MENU_OPTION_HERO_TELOP,
         onOff,
         {TextID::ID_MENU_OPTION_HERO_TELOP_ON, TextID::ID_MENU_OPTION_HERO_TELOP_OFF},
         true},
        {"Slide",
         TextID::ID_MENU_OPTION_SLIDE_VALUE,
         Slides(),
         {TextID::ID_MENU_OPTION_SLIDE_VALUE_DESC},
         false},
        {"Notification",
         TextID::ID_MENU_OPTION_NOTIFICATON,
         onOff,
         {TextID::ID_MENU_OPTION_NOTIFICATON_ON, TextID::ID_MENU_OPTION_NOTIFICATON_OFF},
         true},
    };
}

bool BlurAvailable() {
    BlurManager* blur = BlurManager::Instance();
    return blur && blur->IsBlurAvailable();
}

}  // namespace

void OptionManager::Initialize(MenuInfoManager* pMenu) {
    m_pGlobal = GlobalVariable::Instance();
    m_pMenuInfoManager = pMenu;
    eng::GameObject& self = Owner();
    m_pPanel = GetComponent<eng::ui::Panel>();
    // The template itself stays inactive and serves only to be copied; OptionItem::Initialize
    // switches each copy on.
    m_pItemBaseObj = eng::Instantiate(OptionItem::kTemplate, &self);
    if (eng::GameObject* base = m_pItemBaseObj.Get()) {
        base->SetLocalPosition({0, 0, 0});
        base->SetLocalScale({1, 1, 1});
        base->SetActive(false);
    } else {
        eng::Log::Error("OptionManager: no row template " + std::string(OptionItem::kTemplate));
    }
    // Index 0, "on", gets the teal and index 1, "off", the grey.
    const std::vector<Color32> colours{{20, 100, 110, 255}, {60, 60, 60, 255}};
    eng::GameObject* scrollObj = self.Find("ScrollPanel");
    eng::GameObject* grid = self.Find("ScrollPanel/Grid");
    m_pScrollView = scrollObj ? scrollObj->GetComponent<eng::ui::ScrollView>() : nullptr;
    if (eng::ui::ScrollView* scroll = m_pScrollView.Get()) scroll->ResetPosition();
    if (scrollObj) {
        scrollObj->SetLocalPosition({-50, 410, 0});
        if (auto* clip = scrollObj->GetComponent<eng::ui::Panel>()) {
            clip->SetClipOffset({0, -410});
            clip->SetClipRegion({0, -25}, {720, 978});
        }
    }
    const bool blur = BlurAvailable();
    m_pItemList.clear();
    for (const OptionRowSpec& spec : RowSpecs()) {
        eng::GameObject* base = m_pItemBaseObj.Get();
        eng::GameObject* obj = base && grid ? eng::Instantiate(*base, grid) : nullptr;
        OptionItem* row = obj ? obj->GetComponent<OptionItem>() : nullptr;
        // A row that could not be made is stored as null and not skipped, so the later rows keep
        // the positions that Row and StartProc read as Item numbers.
        m_pItemList.emplace_back(row);
        if (!row) continue;
        row->Initialize(spec.name, MenuScreen::Text(static_cast<int>(spec.title)));
        row->SetLabel(spec.values);
        std::vector<std::string> descs;
        for (TextID id : spec.descs) descs.push_back(MenuScreen::Text(static_cast<int>(id)));
        row->SetDesc(std::move(descs));
        if (spec.coloured) row->SetLabelColor(colours);
        // Comes after the values, descriptions and colours because it shows all three. The row
        // just added is at size() - 1, so the third row gives 2, Item::LowPower.
        row->UpdateLabelIndex(InitialIndex(static_cast<Item>(m_pItemList.size() - 1)));
    }
    // The hidden row keeps its place in the list, so the Item numbers after it still hold.
    if (OptionItem* lowPower = Row(Item::LowPower); lowPower && !blur) {
        lowPower->Owner().SetActive(false);
        if (eng::ui::ScrollView* scroll = m_pScrollView.Get()) scroll->SetDragEnabled(false);
    }
    self.SetActive(true);
    // The panel stays transparent and its rows take no taps until StartProc, since Update does
    // nothing in State::None.
    SetAlpha(0.f);
    m_eState = State::None;
    m_bInitialize = true;
}

// Turns a stored setting back into a row index, the reverse of the Update methods. A volume of 70
// gives 7, 75 also gives 7 by integer division, and 130 is clamped to 10. Without the settings
// object each row starts at 0.
int OptionManager::InitialIndex(Item item) const {
    const GlobalVariable* global = m_pGlobal.Get();
    if (!global) return 0;
    switch (item) {
        case Item::BGM:
            return std::clamp(global->GetBgmVolume() / 10, 0, kVolumeSteps);
        case Item::SE:
            return std::clamp(global->GetSeVolume() / 10, 0, kVolumeSteps);
        case Item::LowPower:
            // Any nonzero type shows as "off", so the index stays within the two values.
            return global->GetLowPowerType() != 0 ? 1 : 0;
        case Item::Voice:
            return global->GetHeroVoice() ? 0 : 1;
        case Item::Slide:
            return std::clamp(global->GetSlideParamIndex(), 0, kSlideSteps);
        case Item::Notification:
            return global->IsValidNotification() ? 0 : 1;
        case Item::Max:
            break;
    }
    return 0;
}

OptionItem* OptionManager::Row(Item item) const {
    const auto i = static_cast<size_t>(item);
    return i < m_pItemList.size() ? m_pItemList[i].Get() : nullptr;
}

void OptionManager::StartProc() {
    SetAlpha(0.f);
    Owner().SetActive(true);
    const bool blur = BlurAvailable();
    int k = 0;
    for (size_t i = 0; i < m_pItemList.size(); ++i) {
        OptionItem* row = m_pItemList[i].Get();
        if (!row) continue;
        // Filling a row with a stored volume of 70 moved its index from 0 to 7. Without this
        // reset, the first waiting frame would take that for a change by the player, apply it and
        // save.
        row->ResetItem();
        if (static_cast<Item>(i) == Item::LowPower && !blur) continue;
        // k counts only the rows that are placed, so a hidden row leaves no gap: Voice sits at
        // -576 with the low-power row and at -384 without it.
        row->SetPosY(-kRowStep * static_cast<float>(k++));
    }
    _WindowFadeIn();
}

void OptionManager::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(fVal);
}

void OptionManager::_WindowFadeIn() {
    m_pFadeAnim.Start(0.f, 1.f);
    m_eState = State::FadeIn;
}

void OptionManager::_WindowFadeOut() {
    m_pFadeAnim.Start(1.f, 0.f);
    m_eState = State::FadeOut;
}

// Hands out a change once: the reset makes a second call return null until the index moves again.
OptionItem* OptionManager::TakeChange(Item item) {
    OptionItem* row = Row(item);
    if (!row || !row->IsItemChange()) return nullptr;
    row->ResetItem();
    return row;
}

bool OptionManager::UpdateBGM() {
    OptionItem* row = TakeChange(Item::BGM);
    GlobalVariable* global = m_pGlobal.Get();
    if (!row) return false;
    const int volume = row->GetItemIndex() * 10;
    if (global) global->SetBgmVolume(volume);
    // Volume 0 stops the music outright, so coming back from 0 needs a fresh start; the same
    // PlayBGM call serves every nonzero volume.
    if (SoundManager* sound = SoundManager::Instance()) {
        if (volume == 0)
            sound->StopBGM(0.f);
        else
            sound->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM, true, false, 0.f);
    }
    return true;
}

bool OptionManager::UpdateSE() {
    OptionItem* row = TakeChange(Item::SE);
    GlobalVariable* global = m_pGlobal.Get();
    if (!row) return false;
    const int volume = row->GetItemIndex() * 10;
    if (global) global->SetSeVolume(volume);
    if (volume == 0) {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopSE();
    } else {
        // The tap's own sound was played in OptionItem::Process, before the new volume was stored.
        // This one follows the store.
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    }
    return true;
}

bool OptionManager::UpdateLowPower() {
    OptionItem* row = TakeChange(Item::LowPower);
    if (!row) return false;
    // Index 0 ("on") keeps the full blur, 1 the dark mask: the stored value is what the
    // blur's start-up check reads.
    if (GlobalVariable* global = m_pGlobal.Get()) global->SetLowPowerType(row->GetItemIndex());
    if (BlurManager* blur = BlurManager::Instance()) blur->BlurModeChange();
    return true;
}

bool OptionManager::UpdateVoice() {
    OptionItem* row = TakeChange(Item::Voice);
    if (!row) return false;
    // Index 0 is "on", so the setting is true for 0 and false for 1.
    if (GlobalVariable* global = m_pGlobal.Get()) global->SetHeroVoice(row->GetItemIndex() == 0);
    return true;
}

bool OptionManager::UpdateSlide() {
    OptionItem* row = TakeChange(Item::Slide);
    if (!row) return false;
    // Stores the index as it is: a row showing "8" saves 3.
    if (GlobalVariable* global = m_pGlobal.Get()) global->SetSlideParamIndex(row->GetItemIndex());
    return true;
}

bool OptionManager::UpdateNotification() {
    OptionItem* row = TakeChange(Item::Notification);
    if (!row) return false;
    if (GlobalVariable* global = m_pGlobal.Get()) global->SetNotification(row->GetItemIndex() == 0);
    return true;
}

void OptionManager::Update() {
    if (!m_bInitialize) return;
    // The frame time is in seconds and the fade is stepped in milliseconds: 0.016 becomes 16.
    const float ms = eng::Time::DeltaTime() * 1000.f;
    eng::ui::Panel* panel = m_pPanel.Get();
    switch (m_eState) {
        case State::FadeIn:
            if (m_pFadeAnim.Step(ms, panel)) m_eState = State::Wait;
            break;
        case State::FadeOut:
            if (m_pFadeAnim.Step(ms, panel)) m_eState = State::None;
            break;
        case State::Wait: {
            // While the blur is still animating, the whole step is skipped, the back button
            // included.
            if (BlurManager* blur = BlurManager::Instance(); blur && !blur->IsBlurAnimEnd()) break;
            for (const auto& ref : m_pItemList)
                if (OptionItem* row = ref.Get()) row->Process();
            if (MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                _WindowFadeOut();
                break;
            }
            // Every row is applied: one frame may change several; the save is once.
            bool changed = UpdateBGM();
            // The call stands to the left of ||, because "changed || UpdateSE()" would skip the
            // call once an earlier row had changed.
            changed = UpdateSE() || changed;
            changed = UpdateLowPower() || changed;
            changed = UpdateVoice() || changed;
            changed = UpdateSlide() || changed;
            changed = UpdateNotification() || changed;
            if (changed)
                if (GlobalVariable* global = m_pGlobal.Get()) global->SaveSystemData();
            break;
        }
        case State::None:
        case State::Max:
            break;
    }
}

}  // namespace Qel
