// One object animated from a sprite sheet, with an optional touch area of one cell: the
// screen owns it and shows, hides or restarts it; the sheet runs by itself each frame.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class Texture;
namespace ui {
class TextureWidget;
}
}  // namespace eng

namespace Qel {

class AnimationInfo;

class SpriteAnimationClass {
public:
    // Sets the sheet up on the object's texture widget (added when missing), hidden and
    // stopped until Begin.
    SpriteAnimationClass(eng::GameObject* obj, std::shared_ptr<eng::Texture> pNewTexture, int count,
                         int speed, eng::Vec2 vHVNum, bool bResizeTex, int depth, bool bLoop);

    void SetPosition(eng::Vec3 vPos);
    void SetColliderSize(eng::Vec2 vSize);
    void SetColliderEnable(bool bVal);
    // Shows the object and plays from the first cell.
    void Begin();
    void SetDisp(bool bVal);
    bool IsEndAnimation() const;
    eng::GameObject* GetObject() const { return m_pObj.Get(); }
    AnimationInfo* GetAnimation() const { return m_pHeroAnim.Get(); }
    eng::ui::TextureWidget* GetTexture() const { return m_pUITexture.Get(); }
    void Update(float /*elapsedTime*/) {}

private:
    eng::Ref<eng::GameObject> m_pObj;
    eng::Ref<eng::ui::TextureWidget> m_pUITexture;
    eng::Ref<eng::BoxCollider2D> touchCollider;
    eng::Ref<AnimationInfo> m_pHeroAnim;
};

}  // namespace Qel
