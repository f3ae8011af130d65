// The hero's speech bubble: his face and a line of text on a background sized to them. It
// darts in at the right edge of the field and drifts across to leave on the left, at one of
// six heights. Its label shows texts whole (no typing). Shown only while hero speech is on,
// unless made for a viewer.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Battle {

class HeroAnimTexture;

class DungeonMessage {
public:
    static constexpr const char* kFallbackLabel =
        "UI Root/Camera/Panel/Introduction/HeroPanel/CommentLabel";
    static constexpr const char* kBoardPanel = "UI Root/Camera/Panel/Puzzle";
    // How far beyond the field the bubble starts and ends, and its two legs' frames.
    static constexpr float kOutside = 37.f;
    static constexpr int kDartFrames = 15;
    static constexpr int kDriftFrames = 120;

    DungeonMessage(eng::GameObject* msgObj, bool bDebug);

    void SetIcon(const HeroAnimTexture* tex);
    // index: a height slot 0 to 5, -1 for a random one, -2 to keep the current height.
    void Begin(const std::string& text, int index, eng::Color color, bool bLeft);
    void Update(float elapsedTime);
    void Stop();
    bool IsProcess() const { return !moveAnimX.IsSuspend() || !moveAnimY.IsSuspend(); }

    eng::GameObject* MessageObject() const { return MessageObj.Get(); }
    eng::ui::Label* Label() const { return CommentLabel.Get(); }
    eng::ui::Sprite* Background() const { return BackGroundTex.Get(); }
    float CenterPos() const { return centerPos; }
    eng::Vec2 PanelRange() const { return panelRange; }

private:
    bool m_bDebug;
    eng::Ref<eng::GameObject> MessageObj;
    eng::Ref<eng::ui::Label> CommentLabel;
    eng::Ref<eng::ui::TextureWidget> IconTex;
    eng::Ref<eng::ui::Sprite> BackGroundTex;
    float centerPos = 0.f;
    eng::Vec2 panelRange;
    AnimationProc moveAnimX{3, true, false, 0}, moveAnimY{3, true, false, 0};
};

}  // namespace Qel::Battle
