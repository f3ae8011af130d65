// The one persistent service that blurs or darkens what lies behind a menu panel: it drives
// the blur of the scene's UI camera (a whole number of iterations) and a full-screen dark
// mask panel. Blur or mask is chosen by a frame-rate check at start-up and by the
// low-power option. Scenes rebind the camera and the mask on every entry.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class CameraView;
namespace ui {
class Panel;
}
}  // namespace eng

namespace Qel {

class AnimationProc;

enum class BlurType { Blur = 0, Mask = 1, Max = 2 };

class BlurManager : public eng::Component {
public:
    enum class State {
        None = 0,
        CheckMode = 1,
        FadeIn = 2,
        FadeOut = 3,
        ChangeFadeIn = 4,
        ChangeFadeOut = 5,
        Max = 6
    };

    static constexpr const char* kTag = "BlurManager";
    static constexpr int32_t FPS_LOW_NUM = 15;
    // Mask alpha targets, in 0..255.
    static constexpr float kBlurMaskAlpha = 76.f;
    static constexpr float kDarkMaskAlpha = 165.f;
    // Box-blur radius per blur iteration of the camera.
    static constexpr int kBlurRadiusPerIteration = 2;

    BlurManager();
    ~BlurManager() override;

    // The stored instance, else the first one in the scene; "BlurManager Instance Error"
    // and null when there is none.
    static BlurManager* Instance();

    // Forgets the scene's camera and mask and the fades; keeps the mode and the check result.
    void Initialize();
    void SetCameraBlur(std::string_view strHierarchyPos);
    void SetMaskPanel(std::string_view strHierarchyPos);
    bool IsMaskPanel() const;
    // Starts the three-second frame-rate check with the blur switched on.
    void CheckBlurStart();
    bool IsCheckBlur() const { return m_eState == State::CheckMode; }
    // Fades over time frames. A fade asked for while the opposite fade runs turns back from
    // where that one stands.
    void BlurFadeIn(int time);
    void BlurFadeOut(int time);
    // Fades out, switches between blur and mask, fades back in.
    void BlurModeChange();
    bool IsBlurAnimEnd() const;
    bool IsBlurAvailable() const { return m_bBlurUse; }
    // What the frame-rate check would find (tests, and a run that skips the check).
    void SetBlurAvailable(bool use) { m_bBlurUse = use; }

    // One step by elapsed milliseconds; the per-frame update passes the frame time.
    void Step(float elapsedMs);

    State GetState() const { return m_eState; }
    BlurType GetBlurType() const { return m_eBlurType; }
    void SetBlurType(BlurType type) { m_eBlurType = type; }
    bool IsCameraBlurOn() const { return cameraBlurOn_; }
    int GetBlurIterations() const { return blurIterations_; }

    void Awake() override;
    void Update() override;

private:
    void CreateAnimations();
    void SetCameraBlurOn(bool on);
    void SetBlurIterations(int iterations);
    void ApplyCameraBlur();
    void SetMaskAlpha(float alpha01);
    void ShowMaskPanel(bool show);
    // Arms a two-keyframe animation from one value to another over frames.
    static void Arm(AnimationProc& anim, float from, float to, int frames);

    static inline eng::Ref<BlurManager> instance;
    State m_eState = State::None;
    BlurType m_eBlurType = BlurType::Blur;
    bool m_bBlurUse = false;
    eng::Ref<eng::ui::Panel> m_pMaskPanel;
    std::unique_ptr<AnimationProc> m_pBlurAnim;
    std::unique_ptr<AnimationProc> m_pMaskAnim;
    eng::Ref<eng::CameraView> m_pCameraBlur;
    int32_t m_iFpsCount = 0;
    float m_fElapsedTime = 0.f;
    bool cameraBlurOn_ = false;
    int blurIterations_ = 0;
};

}  // namespace Qel
