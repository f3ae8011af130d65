// Touch input as every screen polls it: one state machine over the engine's touch reports
// (none, begun, moving, ended, pinch) with the position, start, drag offset and pinch
// ratio; positions through the UI camera for picking; the software keyboard. While a
// request is in flight or a screen switched touch off, every query says "no touch".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/InputGate.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SoftwareKeyboard.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace Qel {

enum class TouchState { None = 0, Begin = 1, Moved = 2, Ended = 3, Pinch = 4 };
enum class DragState { None = 0, Begin = 1, Drag = 2, Drop = 3 };

class InputManager : public eng::Component {
public:
    static constexpr const char* kTag = "InputManager";

    // Found by type; "InputManager Instance Error" and null when missing.
    static InputManager* Instance();

    // The input gate open for polling: this switch on and no request, dialog, fade or screen
    // holding it.
    bool IsEnable() const;
    // Switching off also ends the current sequence at once.
    void SetTouchEnable(bool isEnable);
    bool IsTouchEnableSwitch() const { return static_cast<bool>(_isTouchEnable); }
    // Ends the touch now going on (an owner that shuts touch out wants no half tap later).
    void EndTouch() { m_State = TouchState::None; }
    // Takes the camera of "UI Root/Camera" of the current scene.
    void Initialize();

    TouchState GetState() const { return m_State; }
    bool IsTouch() const;
    // None: any state; the others compare the state.
    bool IsTouch(TouchState stat) const;
    // Strictly inside: x < pos.x < x + w and y < pos.y < y + h.
    bool IsTouchRect(float x, float y, float w, float h, TouchState stat) const;
    bool IsTouchScreen(TouchState stat) const;
    bool IsTouchRect(float tchx, float tchy, float x, float y, float w, float h) const;
    // vCheck within the square of side fRange centred on vOrig (lower bounds included).
    static bool CheckVector3(eng::Vec3 vOrig, eng::Vec3 vCheck, float fRange);

    eng::Vec3 GetTouchPos() const { return m_vPos; }
    eng::Vec3 GetTouchOldPos() const { return m_vStartPos; }
    eng::Vec3 GetDragPos() const { return m_vDragPos; }
    // The touch position in UI world coordinates (the raw position without a UI camera).
    eng::Vec3 GetScreenPos() const;
    DragState GetDragState() const;
    float GetPinchValue() const { return m_fPinchDistance; }
    void SetTouchGUI(bool flag) { m_bTouchGUI = flag; }
    bool IsTouchGUI() const { return m_bTouchGUI; }
    eng::GameObject* RayTouchObject() const;

    void ShowKeyboard(const std::string& inputText, eng::KeyboardType eKeyboardType, bool secure);
    // A keyboard was opened and is still open (neither done nor cancelled).
    bool IsShowingKeyboard() const;
    // The text cut to at most length characters; nothing before a keyboard was opened.
    std::optional<std::string> GetKeyboardString(int length) const;
    void ReleaseKeyboard();

    float GetPointerPosX() const { return m_PointerPos.x; }
    float GetPointerPosY() const { return m_PointerPos.y; }
    eng::Vec3 GetPointerPos() const { return m_PointerPos; }
    void SetPointerPos(float x, float y) { m_PointerPos = {x, y, 0}; }
    bool IsHardwareState() const { return false; }
    void UpdatePointer() {}

    void Awake() override;
    void Update() override;

private:
    void SetPosition(eng::Vec2 p);
    void StartPinch(float distance);

    static inline eng::Ref<InputManager> instance;
    // The switch's own hold on the gate's polling; whatever else holds it stays in force.
    eng::GateSwitch _isTouchEnable{"InputManager switch", eng::InputGate::kPolling};
    eng::Ref<eng::Camera> m_pMainCamera2D;
    eng::Vec3 m_vStartPos;
    eng::Vec3 m_vPos;
    eng::Vec3 m_vDragPos;
    eng::Vec3 m_PointerPos{480, 272, 0};
    bool m_bTouchToPinchFlag = false;
    float m_fPinchStartDistance = 0.f;
    float m_fPinchDistance = 1.f;
    TouchState m_State = TouchState::None;
    bool m_bTouchGUI = false;
    std::shared_ptr<eng::SoftwareKeyboard> m_pKeyboard;
};

}  // namespace Qel
