/*
 * Turns one server dungeon record into a list entry and runs its slide-in and its two buttons.
 * Initialize has to run first: it looks up the child widgets that SetData fills, and it raises the
 * flag without which SetMove and Update return at once. SetMove starts the slide, and Update
 * carries it through IntervalAnim and MoveAnim to Wait, where the buttons are processed. Taps are
 * not pushed out: the owner of the list polls IsSelect and IsHeroBtnSelect and clears them with
 * the two reset methods.
 */
#include "stage_select/DungeonItem.h"

#include <array>

#include "core/ConvertClass.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "stage_select/WorldMapItem.h"
#include "ui/Color32.h"
#include "ui/MenuButton.h"

namespace Qel {

namespace {

constexpr Color32 kBodyNormal{160, 65, 145, 255};
constexpr Color32 kBodyDark{95, 70, 190, 255};
constexpr Color32 kHeroButton{90, 103, 200, 255};
constexpr Color32 kDungeonWhite{255, 255, 255, 255};

struct DayColours {
    Color32 body, hero;
};
// Monday to Sunday.
constexpr std::array<DayColours, 7> kDayColours = {{
    {{160, 65, 115, 153}, {200, 95, 150, 153}},
    {{220, 80, 80, 153}, {250, 120, 120, 153}},
    {{70, 110, 170, 153}, {90, 160, 210, 153}},
    {{100, 160, 50, 153}, {180, 210, 90, 153}},
    {{200, 150, 50, 153}, {250, 210, 65, 153}},
    {{120, 80, 210, 153}, {160, 120, 220, 153}},
    {{180, 100, 60, 153}, {240, 150, 90, 153}},
}};

// A missing button is skipped, so SetData can pass its refs without checking them first.
void Paint(MenuButton* button, Color32 colour) {
    if (!button) return;
    button->SetSpriteColor(colour, colour);
    button->SetSpriteColor(colour);
}

}  // namespace

DungeonItem::DungeonItem() = default;
DungeonItem::~DungeonItem() = default;

void DungeonItem::Initialize() {
    eng::GameObject& self = Owner();
    m_pPanel = self.GetComponent<eng::ui::Panel>();
    m_pNewIcon = self.Find("NewIcon");
    m_pWindowButton = self.GetComponent<MenuButton>();
    if (MenuButton* body = m_pWindowButton.Get()) body->Init();
    if (eng::GameObject* label = self.Find("ClearLabel"))
        m_pClearLabel = label->GetComponent<eng::ui::Label>();
    if (eng::GameObject* hero = self.Find("HeroBtn"))
        m_pHeroButton = hero->GetComponent<MenuButton>();
    if (MenuButton* hero = m_pHeroButton.Get()) {
        hero->Init();
        // A bare percentage on a button says nothing: its second line names what it counts.
        hero->SetTextPos({0.f, 10.f, 0.f});
        if (eng::ui::Label* caption = hero->TextSubLabel()) {
            caption->SetText(kHeroShareCaption);
            caption->Owner().SetLocalPosition({0.f, -22.f, 0.f});
            caption->SetEnabled(true);
        }
    }
    // Raised last, once the refs are looked up; a child that was not found leaves its ref empty,
    // and later uses test for that.
    m_bInitialize = true;
}

void DungeonItem::SetData(const ServerDungeonItem& item, bool hardMode, DailyType dailyType) {
    // The whole record is kept because the getters read it later. GetServerDungeonItem hands out
    // its address, so the next SetData changes what an earlier caller sees.
    m_pServerDungeonItem = item;
    if (eng::GameObject* icon = m_pNewIcon.Get())
        if (auto* sprite = icon->GetComponent<eng::ui::Sprite>()) sprite->SetEnabled(true);
    if (MenuButton* body = m_pWindowButton.Get())
        body->SetText(GlobalVariable::ConvertBase64ToString(item.dungeonname));
    if (eng::ui::Label* clear = m_pClearLabel.Get())
        clear->SetText(std::string(kClearCaption) + std::to_string(item.ClearPercent()) + "%");
    if (MenuButton* hero = m_pHeroButton.Get()) hero->SetText(item.GetHeroNumPercent());
    // This active flag is also what IsNew reports later.
    if (eng::GameObject* icon = m_pNewIcon.Get()) icon->SetActive(item.IsNewFlag());

    Color32 body = hardMode ? kBodyDark : kBodyNormal;
    Color32 hero = kHeroButton;
    const int day = static_cast<int>(dailyType);
    // A day from 1 to 7 overrides the hardMode colour. Day 3 reads index 2, so the body becomes
    // {70, 110, 170, 153}. Day 0 keeps the colours chosen above, and any other value paints both
    // buttons white.
    if (day >= 1 && day <= 7) {
        body = kDayColours[static_cast<size_t>(day - 1)].body;
        hero = kDayColours[static_cast<size_t>(day - 1)].hero;
    } else if (day != 0) {
        body = hero = kDungeonWhite;
    }
    Paint(m_pWindowButton.Get(), body);
    Paint(m_pHeroButton.Get(), hero);
}

void DungeonItem::SetMove(int intervalFrame) {
    if (!m_bInitialize) return;
    slide_.Start(Owner(), intervalFrame);
    m_eState = State::IntervalAnim;
}

// Reads the icon's own active flag, not the record, so an entry without an icon counts as not new.
bool DungeonItem::IsNew() const {
    const eng::GameObject* icon = m_pNewIcon.Get();
    return icon && icon->ActiveSelf();
}

std::string DungeonItem::GetDungeonID() const {
    return m_pServerDungeonItem.dungeonid.value_or("");
}

int DungeonItem::GetEventID() const {
    return m_pServerDungeonItem.GetEventID();
}

std::string DungeonItem::GetDungeonName() const {
    return GlobalVariable::ConvertBase64ToString(m_pServerDungeonItem.dungeonname);
}

bool DungeonItem::IsSelect() {
    MenuButton* body = m_pWindowButton.Get();
    return body && body->IsSelect();
}

bool DungeonItem::IsHeroBtnSelect() {
    MenuButton* hero = m_pHeroButton.Get();
    return hero && hero->IsSelect();
}

// Clears the body button only; the hero button keeps its state until ResetHeroBtnSelect.
void DungeonItem::Reset() {
    if (MenuButton* body = m_pWindowButton.Get()) body->Reset();
}

void DungeonItem::ResetHeroBtnSelect() {
    if (MenuButton* hero = m_pHeroButton.Get()) hero->Reset();
}

void DungeonItem::Update() {
    if (!m_bInitialize) return;
    switch (m_eState) {
        case State::IntervalAnim:
            // One state is handled per call, so the move starts no earlier than the Update after
            // the interval ends.
            if (slide_.StepInterval()) m_eState = State::MoveAnim;
            break;
        case State::MoveAnim:
            if (slide_.StepMove(Owner())) m_eState = State::Wait;
            break;
        case State::Wait:
            if (MenuButton* body = m_pWindowButton.Get()) body->Process();
            if (MenuButton* hero = m_pHeroButton.Get()) hero->Process();
            break;
        case State::End:
            break;
    }
}

}  // namespace Qel
