// The full-screen fade and wait indicator of every scene: a covering window sprite whose
// opacity ramps over a time in milliseconds, a circle wipe from a sprite sheet, and the
// walking demon lord with a now-loading or connecting label while a scene waits. The end
// callback runs once, on the first update after the fade stopped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
class Texture;
namespace ui {
class Sprite;
class TextureWidget;
class TweenAlpha;
}  // namespace ui
}  // namespace eng

namespace Qel {

class SpriteAnimationClass;

// The sprites of one fade overlay, set on its template.
class FadeObject : public eng::Component {
public:
    eng::Ref<eng::ui::Sprite> Window;
    eng::Ref<eng::ui::Sprite> NowLoading;
    eng::Ref<eng::ui::Sprite> Connecting;
    eng::Ref<eng::ui::Sprite> MaouSprite;
    eng::Ref<eng::ui::Sprite> MaouMask;
    eng::Ref<eng::ui::TextureWidget> CircleObj;

    void ReadLayout(const eng::Properties& props) override;
};

enum class WaitSpriteType { None = 0, NowLoading = 1, Connecting = 2 };

class FadeTask : public eng::Component {
public:
    enum FadeState { FADE_STOP = 0, FADE_IN = 1, FADE_OUT = 2, FADE_CIRCLE = 3 };
    using Callback = std::function<void()>;
    static constexpr const char* kTemplate = "FadeObject";
    static constexpr const char* kCircleTexture = "UI/Etc/fade_out";
    static constexpr int kDefaultFadeMs = 500;
    static constexpr int kConnectingDelayFrames = 30;

    FadeTask();
    ~FadeTask() override;

    // Found by type; "FadeTask Instance Error" and null when missing.
    static FadeTask* Instance();

    // Covered, stopped; the overlay from fadeObj, else made from the template under parent.
    // False when no overlay with a window sprite could be had.
    bool Initialize(eng::GameObject* parent, FadeObject* fadeObj);
    bool Initialize(const std::string& strHierarchyPos);

    // Times in milliseconds; 0 changes the screen at once.
    void fadeout(int sec, Callback callback);
    void fadeout(Callback callback) { fadeout(kDefaultFadeMs, std::move(callback)); }
    void fadein(int sec, Callback callback);
    void fadein(Callback callback) { fadein(kDefaultFadeMs, std::move(callback)); }
    void fadeCircle(Callback callback);
    bool isFade() const { return m_step != FADE_STOP; }
    bool isHide() const { return m_step == FADE_STOP && m_alpha == 1.f; }
    bool isShow() const { return m_step == FADE_STOP && m_alpha == 0.f; }

    void ShowWaitSprite(WaitSpriteType eType);
    void ShowCircleSprite(bool bLoadingSprite);
    void ReleaseCircleSprite();
    void DisableWaitSprite(int setTimer);
    void ResetWaitSpriteTimer(int setTimer) { m_iConnectingTimer = setTimer; }
    // Once per frame while a reply is awaited: the connecting indicator after 30 calls.
    void UpdateShowIcon();
    bool IsDispCircleLoadingSprite() const { return m_bShowMaou; }
    void showLoading(bool flg);

    float Level() const { return m_alpha; }
    FadeState State() const { return m_step; }
    int ConnectingTimer() const { return m_iConnectingTimer; }
    int WalkIndex() const { return m_iMaouWalkIndex; }
    FadeObject* Overlay() const { return fadeObject_.Get(); }

    void Update() override;

private:
    void LoadOverlay(eng::GameObject* parent, FadeObject* fadeObj);
    void StartRamp(FadeState state, int sec, float windowAlpha);
    void AdvanceWalk();
    void ApplyWindowAlpha();

    static inline eng::Ref<FadeTask> instance;
    float m_alpha = 1.f;
    FadeState m_step = FADE_STOP;
    float m_fadetime = 0.f;
    eng::Ref<eng::GameObject> m_pFadeBaseObject;
    eng::Ref<FadeObject> fadeObject_;
    eng::Ref<eng::ui::Sprite> m_pFadeSprite, m_pNowLoadingSprite, m_pConnectingSprite,
        m_pMaouWalkSprite, m_pMaouMaskSprite;
    eng::Ref<eng::ui::TweenAlpha> m_pNowLoadingTweenAlpha, m_pConnectingTweenAlpha,
        m_pMaouTweenAlpha, m_pMaouMaskTweenAlpha;
    eng::Ref<eng::ui::TextureWidget> m_pCircleObj;
    std::shared_ptr<eng::Texture> m_pCircleTex;
    std::unique_ptr<SpriteAnimationClass> m_pCircleAnim;
    bool m_bShowMaou = false;
    int m_iMaouWalkIndex = 0;
    int m_iMaouWalkTime = 0;
    int m_iConnectingTimer = 0;
    Callback _fadeEndCallback;
};

}  // namespace Qel
