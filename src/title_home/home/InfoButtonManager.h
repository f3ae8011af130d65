// The column of info buttons on the home's mine screen (news, presents, decorations, bingo,
// missions, menu), each with its badge: the enabled ones close up 105 apart below the first,
// and a touch is reported once. The home decides what a touch does.
#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
}

namespace Qel {

class MenuButton;
class BadgeClass;

enum class MainMenuItemButton : int {
    News = 0,
    Present = 1,
    Deco = 2,
    Bingo = 3,
    Mission = 4,
    Menu = 5,
    Max = 6
};

class InfoButtonManager {
public:
    static constexpr float kButtonSpacing = 105.f;
    static constexpr int kCount = static_cast<int>(MainMenuItemButton::Max);

    // Finds the buttons "News" ... "Menu" under baseObj and their "Badge" children.
    void Initialize(eng::GameObject* baseObj);
    void SetActive(bool active);
    void SetPosition(eng::Vec3 position);
    // A disabled button hides its badge as well.
    void SetButtonEnable(MainMenuItemButton type, bool enable);
    // Bingo is off while no bingo event is open or the main tutorial has not ended.
    void SetButtonEnable();
    void SetBadgeNum(MainMenuItemButton type, int num);
    // True once per touch: the button is reset when it reports one.
    bool IsTouch(int index);
    void Process();
    void Reposition();

    MenuButton* Button(MainMenuItemButton type) const;
    BadgeClass* Badge(MainMenuItemButton type) const;
    bool IsActive() const;

private:
    eng::Ref<eng::GameObject> m_pInfoBtnBaseObj;
    std::array<eng::Ref<MenuButton>, kCount> m_pInfoBtn;
    std::array<eng::Ref<BadgeClass>, kCount> m_pInfoBtnBadge;
};

}  // namespace Qel
