// The caption viewer of a debug build: the scene "HeroTelopViewer" pages through the heroes
// of one rarity at a time and plays the current hero's eight battle captions in speech
// bubbles, his still pose as their icon. Reached only by starting the scene directly.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "debug/ViewerCommon.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
}
}  // namespace eng

namespace Qel {
class MenuInfoManager;
class PuzzleButton;
namespace Battle {
class DungeonHeroList;
class DungeonMessage;
class HeroAnimTexture;
}  // namespace Battle
}  // namespace Qel

namespace Qel::Debug {

class HeroTelopViewer final : public eng::Component {
public:
    static constexpr const char* kSceneName = "HeroTelopViewer";
    static constexpr const char* kPanelTemplate = "Prefab/Hero/MsgPanel";
    static constexpr int kFadeMs = 500;
    static constexpr int kPanelCount = 10;
    static constexpr int kCaptionCount = 8;

    enum class State : int {
        None = 0,
        FadeIn = 1,
        Download = 2,
        Wait = 3,
        FadeOut = 4,
        Error = 5,
        End = 6,
        Max = 7
    };
    using EndType = ViewerEnd;
    enum class Button : int {
        Zako = 0,
        Rare = 1,
        SRare = 2,
        Boss = 3,
        Left = 4,
        Right = 5,
        Left10 = 6,
        Right10 = 7,
        Play = 8,
        Max = 9
    };

    // The rarity a rarity button selects (a HeroRarityType); none for the other buttons.
    static std::optional<int> RarityOf(Button button);
    // id moved by step within the rarity's ids first .. first + count - 1, wrapping to the
    // other end.
    static int Step(int id, int step, int first, int count);
    // Each caption's colour, panel by panel.
    static eng::Color CaptionColor(int panel);
    // Where caption panel i sits under "Panel".
    static float PanelY(int i) { return 350.f - 100.f * static_cast<float>(i); }

    HeroTelopViewer();
    ~HeroTelopViewer() override;

    void Awake() override;
    void Update() override;

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    int CharaIndex() const { return m_iCharaIndex; }
    int Rarity() const { return _heroRarityType; }
    bool IsPlay() const { return m_bPlay; }
    const Battle::DungeonMessage* Panel(int i) const;

private:
    void Initialize();
    void ChangeHero();
    void UpdateDownload();
    void StartCaptions();
    void UpdateCaptions();
    void UpdateButtons();
    void UpdateMenuBar();

    bool detoured_ = false;
    State m_eState = State::None;
    EndType m_eEndType = EndType::None;
    int m_iCharaIndex = 1;
    int m_iLoadIndex = 0;
    bool m_bPlay = true;
    bool loading_ = false;
    eng::Ref<eng::ui::Label> m_pCharaName;
    eng::Ref<eng::GameObject> m_pPanelObj;
    std::array<std::unique_ptr<Battle::DungeonMessage>, kPanelCount> m_pMsgPanel;
    std::array<eng::Ref<PuzzleButton>, static_cast<int>(Button::Max)> m_pButtonList;
    eng::Ref<MenuInfoManager> m_pMenuInfoMng;
    eng::Ref<Battle::DungeonHeroList> loader_;
    std::unique_ptr<Battle::HeroAnimTexture> m_pHeroTex;
    std::unique_ptr<Battle::HeroAnimTexture> loaded_;
    int _heroRarityType = 0;
};

}  // namespace Qel::Debug

#endif
