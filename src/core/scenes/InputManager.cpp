/*
 * Turns the engine's touch reports into one polled state. Update steps the machine: None, Begin
 * for one update, Moved while held, Ended for one update, then None again, with Pinch entered when
 * a second finger is down. Update does nothing while the gate is closed, so the state stands still
 * unless SetTouchEnable or EndTouch clears it. The manager outlives scenes but takes its camera
 * from the current one, so Initialize has to be called again after a scene change.
 */
#include "core/scenes/InputManager.h"

#include <cmath>

#include "core/SingletonComponent.h"
#include "core/libdef.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputGate.h"
#include "engine/Physics2D.h"

namespace Qel {

namespace {

bool Held(eng::TouchPhase p) {
    return p == eng::TouchPhase::Began || p == eng::TouchPhase::Moved ||
           p == eng::TouchPhase::Stationary;
}

float Distance(const eng::Touch& a, const eng::Touch& b) {
    const float dx = a.position.x - b.position.x;
    const float dy = a.position.y - b.position.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Below this the fingers coincide and a ratio means nothing.
constexpr float kMinPinchDistance = 1e-3f;

}  // namespace

InputManager* InputManager::Instance() {
    return Qel::FindInstance(instance, "InputManager");
}

void InputManager::Awake() {
    // A second tagged object, such as a reloaded scene may bring, destroys itself and returns
    // before it is marked to survive.
    if (eng::GameObject::CountWithTag(kTag) > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
    m_bTouchToPinchFlag = false;
    m_fPinchStartDistance = 0.f;
    m_vPos = {};
    m_PointerPos = {480, 272, 0};
    m_State = TouchState::None;
}

bool InputManager::IsEnable() const {
    return eng::InputGate::IsOpen(eng::InputGate::kPolling);
}

void InputManager::SetTouchEnable(bool isEnable) {
    _isTouchEnable = isEnable;
    // Update stops while the gate is closed, so a touch left in Moved would otherwise go on when
    // input opens again.
    if (!isEnable) EndTouch();
}

void InputManager::Initialize() {
    eng::GameObject* cam = eng::GameObject::FindByPath("UI Root/Camera");
    m_pMainCamera2D = cam ? cam->GetComponent<eng::Camera>() : nullptr;
}

bool InputManager::IsTouch() const {
    return IsEnable() && m_State != TouchState::None;
}

bool InputManager::IsTouch(TouchState stat) const {
    if (!IsEnable()) return false;
    // "Any state" is what None asks for; a pinch is asked for like the other states.
    if (stat == TouchState::None) return true;
    return m_State == stat;
}

// With None for stat only the last position is tested, even with no finger down. Edges are
// outside: with x = 100 and w = 50, both 100 and 150 fail.
bool InputManager::IsTouchRect(float x, float y, float w, float h, TouchState stat) const {
    return IsEnable() && IsTouch(stat) && x < m_vPos.x && m_vPos.x < x + w && y < m_vPos.y &&
           m_vPos.y < y + h;
}

bool InputManager::IsTouchScreen(TouchState stat) const {
    return IsTouchRect(0, 0, static_cast<float>(Qel::libdef::SCREEN_W),
                       static_cast<float>(Qel::libdef::SCREEN_H), stat);
}

bool InputManager::IsTouchRect(float tchx, float tchy, float x, float y, float w, float h) const {
    return IsEnable() && x < tchx && tchx < x + w && y < tchy && tchy < y + h;
}

// Half open, so adjoining squares share no point: around 100 with range 20, x passes from 90 up to
// but not including 110. z is ignored.
bool InputManager::CheckVector3(eng::Vec3 vOrig, eng::Vec3 vCheck, float fRange) {
    const float half = fRange / 2.f;
    return vOrig.x - half <= vCheck.x && vCheck.x < vOrig.x + half && vOrig.y - half <= vCheck.y &&
           vCheck.y < vOrig.y + half;
}

eng::Vec3 InputManager::GetScreenPos() const {
    if (const eng::Camera* cam = m_pMainCamera2D.Get()) return cam->ScreenToWorldPoint(m_vPos.XY());
    return m_vPos;
}

// A pinch falls under default, so a second finger turns Drag into None without a Drop in between.
DragState InputManager::GetDragState() const {
    switch (m_State) {
        case TouchState::Begin:
            return DragState::Begin;
        case TouchState::Moved:
            return DragState::Drag;
        case TouchState::Ended:
            return DragState::Drop;
        default:
            return DragState::None;
    }
}

eng::GameObject* InputManager::RayTouchObject() const {
    const eng::Camera* cam = m_pMainCamera2D.Get();
    return cam ? eng::Physics2D::PickObject(*cam, m_vPos.XY()) : nullptr;
}

void InputManager::ShowKeyboard(const std::string& inputText, eng::KeyboardType eKeyboardType,
                                bool secure) {
    eng::SoftwareKeyboard::Options options;
    options.type = eKeyboardType;
    options.autocorrection = false;
    options.multiline = false;
    options.secure = secure;
    m_pKeyboard = eng::SoftwareKeyboard::Open(inputText, options);
}

bool InputManager::IsShowingKeyboard() const {
    return m_pKeyboard && m_pKeyboard->Active();
}

// The text is UTF-8, where bytes of the form 10xxxxxx continue a character. With length 2 and
// characters of 1, 3 and 1 bytes, pos goes to 1, then 4, and four bytes are returned.
std::optional<std::string> InputManager::GetKeyboardString(int length) const {
    if (!m_pKeyboard) return std::nullopt;
    const std::string& text = m_pKeyboard->Text();
    // Characters are code points; never cut inside one.
    size_t pos = 0;
    for (int n = 0; n < length && pos < text.size(); ++n) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    }
    return text.substr(0, length <= 0 ? 0 : pos);
}

// Deactivated first, since the pointer is shared and dropping it alone need not close the
// keyboard. GetKeyboardString has nothing to return afterwards, so read the text before this.
void InputManager::ReleaseKeyboard() {
    if (m_pKeyboard) m_pKeyboard->SetActive(false);
    m_pKeyboard.reset();
}

// The drag offset is the total since the touch began, not the step of one frame: start (100, 200)
// and now (130, 190) give (30, -10).
void InputManager::SetPosition(eng::Vec2 p) {
    const eng::Vec3 pos(p, 0.f);
    m_vDragPos = pos - m_vStartPos;
    m_vPos = pos;
}

void InputManager::StartPinch(float distance) {
    m_fPinchStartDistance = distance;
    m_fPinchDistance = 1.f;
    m_bTouchToPinchFlag = true;
    m_State = TouchState::Pinch;
}

void InputManager::Update() {
    if (!IsEnable()) return;
    const int n = eng::Input::TouchCount();
    // Each use below checks n first, so a report without a finger is never acted on.
    const eng::Touch& t0 = eng::Input::GetTouch(0);
    switch (m_State) {
        case TouchState::None:
            if (n >= 1 && Held(t0.phase)) {
                m_State = TouchState::Begin;
                m_vStartPos = {};
                SetPosition(t0.position);
                // Only this state sets the start position. A touch that passes through a pinch
                // keeps it, so its drag offset still counts from the first contact.
                m_vStartPos = m_vPos;
                m_vDragPos = {};
            }
            break;
        case TouchState::Begin:
        case TouchState::Moved:
            if (n == 0) {
                m_State = TouchState::Ended;
                break;
            }
            m_State = TouchState::Moved;
            if (Held(t0.phase)) {
                if (n >= 2)
                    StartPinch(Distance(t0, eng::Input::GetTouch(1)));
                else
                    SetPosition(t0.position);
            } else if (t0.phase == eng::TouchPhase::Ended) {
                m_State = TouchState::Ended;
            } else {
                m_State = TouchState::Ended;
                SetPosition(t0.position);
            }
            break;
        case TouchState::Ended:
            if (n >= 2) {
                // The pinch starts from the fingers now down, not from a distance left over.
                StartPinch(Distance(t0, eng::Input::GetTouch(1)));
            } else {
                m_bTouchGUI = false;
                m_bTouchToPinchFlag = false;
                m_fPinchStartDistance = 1.f;
                m_fPinchDistance = 1.f;
                // A finger already down here begins a new touch only on the next update, so
                // pollers see None between two touches.
                m_State = TouchState::None;
            }
            break;
        case TouchState::Pinch:
            if (n >= 2) {
                const float d = Distance(t0, eng::Input::GetTouch(1));
                // The ratio is start over current, so spreading shrinks it: going from 100 to 200
                // apart gives 0.5, from 100 to 50 gives 2. If the fingers meet later, the last
                // ratio is kept.
                if (d > kMinPinchDistance && m_fPinchStartDistance > kMinPinchDistance)
                    m_fPinchDistance = m_fPinchStartDistance / d;
                else if (m_fPinchStartDistance <= kMinPinchDistance)
                    m_fPinchStartDistance = d;  // the pinch began with coinciding fingers
            } else if (n == 1) {
                m_State = TouchState::Moved;
            } else {
                m_State = TouchState::Ended;
            }
            break;
    }
}

}  // namespace Qel
