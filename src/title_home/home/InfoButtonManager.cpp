/*
 * Wires a column of menu buttons and their badges to objects found by name under one base object,
 * then lets the owner switch, badge, poll and stack them by MainMenuItemButton value. Initialize
 * comes first, since the other methods work on the references it stores and skip those that are
 * empty. Switching a button does not move the column, so Reposition has to follow for the gaps to
 * close.
 */
#include "title_home/home/InfoButtonManager.h"

#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/MenuButton.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {
// Indexed by the enum's value, so the order has to match MainMenuItemButton: Deco is 2 and Bingo 3
// here, although kInitOrder sets Bingo up before Deco.
constexpr const char* kNames[InfoButtonManager::kCount] = {"News",  "Present", "Deco",
                                                           "Bingo", "Mission", "Menu"};
// The buttons are set up in this order, the badges in index order.
constexpr MainMenuItemButton kInitOrder[] = {
    MainMenuItemButton::News, MainMenuItemButton::Present, MainMenuItemButton::Bingo,
    MainMenuItemButton::Deco, MainMenuItemButton::Mission, MainMenuItemButton::Menu};
}  // namespace

void InfoButtonManager::Initialize(eng::GameObject* baseObj) {
    m_pInfoBtnBaseObj = baseObj;
    if (!baseObj) {
        eng::Log::Error("InfoButtonManager: no button column");
        return;
    }
    for (MainMenuItemButton type : kInitOrder) {
        const int i = static_cast<int>(type);
        eng::GameObject* obj = baseObj->Find(kNames[i]);
        m_pInfoBtn[i] = obj ? obj->GetComponent<MenuButton>() : nullptr;
        if (MenuButton* button = m_pInfoBtn[i].Get()) button->Init();
    }
    for (int i = 0; i < kCount; ++i) {
        eng::GameObject* obj = baseObj->Find(std::string(kNames[i]) + "/Badge");
        m_pInfoBtnBadge[i] = obj ? obj->GetComponent<BadgeClass>() : nullptr;
        if (BadgeClass* badge = m_pInfoBtnBadge[i].Get()) {
            badge->Initialize();
            badge->SetDisp(false);
        }
    }
    // Runs after the Init calls, because the layout depends on which buttons report themselves
    // enabled.
    Reposition();
}

void InfoButtonManager::SetActive(bool active) {
    if (eng::GameObject* base = m_pInfoBtnBaseObj.Get()) base->SetActive(active);
}

bool InfoButtonManager::IsActive() const {
    const eng::GameObject* base = m_pInfoBtnBaseObj.Get();
    return base && base->ActiveSelf();
}

void InfoButtonManager::SetPosition(eng::Vec3 position) {
    if (eng::GameObject* base = m_pInfoBtnBaseObj.Get()) base->SetLocalPosition(position);
}

void InfoButtonManager::SetButtonEnable(MainMenuItemButton type, bool enable) {
    if (MenuButton* button = Button(type)) button->setEnable(enable);
    if (BadgeClass* badge = Badge(type)) {
        badge->SetDisp(enable);
        badge->SetEnable(enable);
    }
}

// Can only switch Bingo off; when both conditions hold, the button is left as it was. Missing
// event data counts as no open event, whereas a missing tutorial manager counts as a finished
// tutorial.
void InfoButtonManager::SetButtonEnable() {
    auto* events = Domain::Core::GlobalData::Instance().EventEntity();
    const bool bingoOpen =
        events && events->GetEventByEventKind(Domain::Event::EventKind::Bingo) != nullptr;
    const TutorialManager* tutorial = TutorialManager::Instance();
    const bool tutorialEnded = !tutorial || tutorial->IsEndMainTutorial();
    if (!bingoOpen || !tutorialEnded) SetButtonEnable(MainMenuItemButton::Bingo, false);
}

void InfoButtonManager::SetBadgeNum(MainMenuItemButton type, int num) {
    if (BadgeClass* badge = Badge(type)) badge->SetNum(num);
}

bool InfoButtonManager::IsTouch(int index) {
    if (index < 0 || index >= kCount) return false;
    MenuButton* button = m_pInfoBtn[index].Get();
    if (!button || !button->IsTouch()) return false;
    button->Reset();
    return true;
}

void InfoButtonManager::Process() {
    for (auto& ref : m_pInfoBtn)
        if (MenuButton* button = ref.Get()) button->Process();
}

// Counts enabled buttons rather than indices: with only Deco (2) off, Bingo (3) gets k = 2 and
// sits at y = -210 instead of -315. A disabled button takes no slot and keeps its old position.
void InfoButtonManager::Reposition() {
    int k = 0;
    for (auto& ref : m_pInfoBtn) {
        MenuButton* button = ref.Get();
        if (!button || !button->IsEnable()) continue;
        button->ChangeWindowPos({0.f, -kButtonSpacing * static_cast<float>(k), 0.f});
        ++k;
    }
}

// Max and values outside 0 to 5 give null, as does a button that was not found.
MenuButton* InfoButtonManager::Button(MainMenuItemButton type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? m_pInfoBtn[i].Get() : nullptr;
}

BadgeClass* InfoButtonManager::Badge(MainMenuItemButton type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? m_pInfoBtnBadge[i].Get() : nullptr;
}

}  // namespace Qel
