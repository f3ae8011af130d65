// The touch feedback of the board and the mine map: a pickaxe icon that follows the finger
// and swings once when the finger is lifted. The icon object belongs to the scene that made
// it (SceneInit); the manager itself is persistent.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Sprite;
}
namespace Qel {
class InputManager;
}  // namespace Qel

class TouchIconManager final : public eng::Component {
public:
    enum class State { None = 0, Wait = 1, Begin = 2, Move = 3, AnimWait = 4 };
    static constexpr const char* kTag = "TouchIconManager";
    static constexpr const char* kTemplate = "TouchIcon";

    static TouchIconManager* Instance();

    void Initialize();
    void SceneInit(eng::GameObject* parentObj);
    void SceneInit(const std::string& strHierarchyPos);
    void ChangeIcon();
    void ShowTouchIcon();

    State GetState() const { return m_eState; }
    eng::GameObject* IconRoot() const { return m_pPickIconBaseObj.Get(); }
    eng::GameObject* AnimObj() const { return m_pPickAnimObj.Get(); }
    eng::ui::Sprite* Icon() const { return m_pPickIcon.Get(); }

    void Awake() override;
    void Update() override;

private:
    static inline eng::Ref<TouchIconManager> instance;
    State m_eState = State::None;
    eng::Ref<Qel::InputManager> m_pInputMng;
    eng::Ref<eng::GameObject> m_pParentObj;
    eng::Ref<eng::GameObject> m_pPickIconBaseObj;
    eng::Ref<eng::GameObject> m_pPickAnimObj;
    eng::Ref<eng::ui::Sprite> m_pPickIcon;
    std::unique_ptr<Qel::AnimationProc> m_pMoveX, m_pMoveY, m_pRotZ;
    eng::Vec3 m_vDefaultPos{20, 35, 0};
    float m_vDefaultRot = -35.f;
};
