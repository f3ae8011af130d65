// The options screen of the menu panel: six rows (music and effect volume, low-power
// display, hero voice, slide threshold, notifications) that take effect at once; the
// settings are saved in the frame a row changed, never otherwise. Without the camera blur
// the low-power row is left out and the list stands still.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuScreenParts.h"

namespace eng::ui {
class Panel;
class ScrollView;
}  // namespace eng::ui

namespace Qel {

class GlobalVariable;
class MenuInfoManager;
class OptionItem;

class OptionManager final : public eng::Component {
public:
    enum class State : int { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, Max = 4 };
    enum class Item : int {
        BGM = 0,
        SE = 1,
        LowPower = 2,
        Voice = 3,
        Slide = 4,
        Notification = 5,
        Max = 6
    };
    static constexpr float kRowStep = 192.f;

    void Initialize(MenuInfoManager* pMenu);
    void StartProc();
    void SetAlpha(float fVal);
    bool IsEnd() const { return m_eState == State::None || m_eState == State::FadeOut; }
    void _WindowFadeIn();
    void _WindowFadeOut();

    bool UpdateBGM();
    bool UpdateSE();
    bool UpdateLowPower();
    bool UpdateVoice();
    bool UpdateSlide();
    bool UpdateNotification();

    State GetState() const { return m_eState; }
    OptionItem* Row(Item item) const;
    eng::ui::ScrollView* Scroll() const { return m_pScrollView.Get(); }

    void Update() override;

private:
    // The initial value of each row from the saved settings.
    int InitialIndex(Item item) const;
    // The row when it has changed, acknowledged; else null.
    OptionItem* TakeChange(Item item);

    eng::Ref<GlobalVariable> m_pGlobal;
    State m_eState = State::None;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::GameObject> m_pItemBaseObj;
    std::vector<eng::Ref<OptionItem>> m_pItemList;
    MenuScreen::PanelFade m_pFadeAnim;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<eng::ui::ScrollView> m_pScrollView;
    bool m_bInitialize = false;
};

}  // namespace Qel
