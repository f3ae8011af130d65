// The character viewer of a debug build: the scene "CharaViewer" pages through every monster
// and every hero of the master tables and plays all animations of the current one at once,
// one a cell of a four by four grid, with its ids, rarity, name and portrait. Reached only by
// starting the scene directly.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debug/ViewerCommon.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {
class AnimationInfo;
class MenuInfoManager;
class MonsterAnimTexture;
class PuzzleButton;
namespace Battle {
class HeroAnimTexture;
}
}  // namespace Qel

namespace Qel::Debug {

// One cell of the viewer: a sheet picture with its animator, and a caption.
class DebugCharaItem final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/DebugChara";

    void Initialize();
    // On shows the picture with an empty caption; off hides it, captions "---" and forgets the
    // sheet. Both stop the animation.
    void SetEnable(bool on);
    void SetMonsterTexture(MonsterAnimTexture* tex);
    void SetHeroTexture(Battle::HeroAnimTexture* tex);
    void SetName(const std::string& name);
    eng::ui::TextureWidget* GetCharaSprite() const { return m_pCharaSprite.Get(); }
    AnimationInfo* GetHeroAnim() const { return m_pHeroAnimInfo.Get(); }

private:
    eng::Ref<eng::GameObject> m_pCharaSpriteObj;
    eng::Ref<eng::ui::TextureWidget> m_pCharaSprite;
    eng::Ref<AnimationInfo> m_pHeroAnimInfo;
    eng::Ref<eng::ui::Label> m_pCharaName;
    MonsterAnimTexture* m_pMonsterTex = nullptr;
    Battle::HeroAnimTexture* m_pHeroTex = nullptr;
};

class CharaViewer final : public eng::Component {
public:
    static constexpr const char* kSceneName = "CharaViewer";
    static constexpr int kFadeMs = 500;
    static constexpr int kCellCount = 16;
    static constexpr int kMonsterAnimations = 6;
    static constexpr int kHeroAnimations = 14;

    enum class State : int {
        Init = 0,
        FadeIn = 1,
        Change = 2,
        Wait = 3,
        FadeOut = 4,
        Loading = 5,
        End = 6
    };
    enum class Mode : int { Monster = 0, Hero = 1, Max = 2 };
    enum class Button : int {
        Monster = 0,
        Hero = 1,
        Left = 2,
        Right = 3,
        Left10 = 4,
        Right10 = 5,
        Left100 = 6,
        Right100 = 7,
        Max = 8
    };

    static eng::Vec2 CellPosition(int i);
    // Positions count from 1 and stand for the entry before them: position p shows entry
    // p - 1 of the id list, so that every one of count entries is reachable.
    static int StepHero(int position, int step, int count);
    // The next position whose monster isEnable; the old position when a whole round finds
    // none.
    static int StepMonster(int position, int step, const std::vector<int>& ids,
                           const std::function<bool(int id)>& isEnable);
    static const char* HeroCaption(int animation);
    static const char* MonsterCaption(int animation);

    CharaViewer();
    ~CharaViewer() override;

    void Awake() override;
    void Update() override;

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    Mode GetMode() const { return m_eSelectMode; }
    int CharaIndex() const { return m_iCharaIndex; }
    // The id the current position shows; 0 when there is none.
    int CurrentId() const;
    const std::vector<int>& HeroIds() const { return _heroIds; }
    const std::vector<int>& MonsterIds() const { return _monsterIds; }

private:
    void Initialize();
    void ChangeChara();
    void UpdateButtons();
    void DisableCells();
    eng::Routine LoadMonster();
    eng::Routine LoadHero();

    bool detoured_ = false;
    State m_eState = State::Init;
    Mode m_eSelectMode = Mode::Monster;
    ViewerEnd m_eEndType = ViewerEnd::None;
    int m_iCharaIndex = 1;
    int m_iLoadIndex = 0;
    std::array<eng::Ref<PuzzleButton>, static_cast<int>(Button::Max)> m_pButtonList;
    eng::Ref<eng::ui::Label> m_pCharaID, m_pCharaRare, m_pCharaName;
    std::array<eng::Ref<DebugCharaItem>, kCellCount> m_pCharaList;
    eng::Ref<eng::ui::TextureWidget> m_pCharaIconMonster, m_pCharaIconHero;
    eng::Ref<MenuInfoManager> m_pMenuInfoMng;
    std::vector<int> _heroIds;
    std::vector<int> _monsterIds;
    std::unique_ptr<MonsterAnimTexture> monsterTex_;
    std::unique_ptr<Battle::HeroAnimTexture> heroTex_;
};

}  // namespace Qel::Debug

#endif
