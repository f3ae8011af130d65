/*
 * Runs one tile of the world map: its pictures, texts and touch state, the zoom between its place
 * and the full backdrop, and the turn that swaps its look. Initialize has to come first, since it
 * finds the widgets and creates the animations that the other methods use. Setters mostly store
 * state, which ChangeStageIcon turns into pictures and colours. The Start methods only arm
 * animations; Update advances them each frame, a zoom before a turn, and handles presses only
 * while neither runs. SavePos must have recorded the tile's place before a zoom.
 */
#include "stage_select/WorldMapItem.h"

#include "core/ConvertClass.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "engine/ui/HorizontalTurn.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "stage_select/StageSelectShared.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

using namespace StageSelect;

namespace {

using eng::Color;

// Day names by the server's day kind, Monday (1) to Sunday (7).
constexpr const char* kDayByKind[] = {"月", "火", "水", "木", "金", "土", "日"};
// By the calendar's weekday, Sunday (0) to Saturday (6).
constexpr const char* kDayByWeekday[] = {"日", "月", "火", "水", "木", "金", "土"};

// The last byte is the alpha: 153 gives 0.6 and 102 gives 0.4. StartSelectAnim remembers the
// background's alpha, so a tile at 0.4 can return to it after being a backdrop.
constexpr Color kConstructionTint = Color::FromBytes(0, 200, 0, 153);
constexpr Color kEmptyTile = Color::FromBytes(40, 210, 195, 102);
constexpr Color kTutorialGrey = Color::FromBytes(50, 50, 50, 102);
constexpr Color kSwitchNormal = Color::FromBytes(200, 65, 65, 102);
constexpr Color kSwitchDark = Color::FromBytes(50, 90, 230, 102);

std::unique_ptr<AnimationProc> TwoKeys() {
    return std::make_unique<AnimationProc>(2, true, false, 0);
}

// Two keys make one run: the value goes from the first to the second over the given number of
// frames. Reset comes first so that an animation that has already ended can be used again.
void Arm(AnimationProc& anim, float from, float to, int frames) {
    anim.Reset();
    anim.SetFrame(0, from, frames);
    anim.SetFrame(1, to, 0);
    anim.SetForward();
    anim.Resume();
}

}  // namespace

WorldMapItem::WorldMapItem() = default;
WorldMapItem::~WorldMapItem() = default;

// Parts the layout lacks leave their reference unset, which is why the users of these members test
// them first. The turn component is the exception and is added when absent.
void WorldMapItem::FindWidgets() {
    eng::GameObject& self = Owner();
    auto texture = [&](const char* path) -> eng::ui::TextureWidget* {
        eng::GameObject* obj = self.Find(path);
        return obj ? obj->GetComponent<eng::ui::TextureWidget>() : nullptr;
    };
    m_pBG = texture("BG/BG");
    m_pLand = texture("BG/Land");
    m_pFord = texture("BG/Ford");
    m_pInfo = self.Find("Info");
    if (eng::GameObject* window = self.Find("Info/Window"))
        m_pWindow = window->GetComponent<eng::ui::Sprite>();
    if (eng::GameObject* name = self.Find("Info/Name"))
        m_pName = name->GetComponent<eng::ui::Label>();
    if (eng::GameObject* label = self.Find("Info/Label"))
        m_pLabel = label->GetComponent<eng::ui::Label>();
    m_pConstruction = self.Find("Construction");
    m_pPanel = self.GetComponent<eng::ui::Panel>();
    m_pCollider = self.GetComponent<eng::BoxCollider2D>();
    turn_ = self.GetComponent<eng::ui::HorizontalTurn>();
    if (!turn_) turn_ = self.AddComponent<eng::ui::HorizontalTurn>();
}

void WorldMapItem::Initialize(int landID, WorldType worldType, WorldBlockSize blockSize,
                              std::string dataKind, std::string name, std::string subName) {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    FindWidgets();
    // Only the first call switches the collider off; a repeated Initialize leaves it as it stands.
    if (!hasType_) SetTouchMode(false);
    hasType_ = true;
    m_iLandID = landID;
    m_eWorldType = worldType;
    SetBlockSize(blockSize);
    m_strDataKind = std::move(dataKind);
    m_strDailyID = "0";
    m_eDailyType = DailyType::None;
    m_strSubName = std::move(subName);
    m_bEnableSelect = true;
    SetConstructionIcon(false);
    // Has to follow the storing of m_strSubName: SetName hides the information box when both texts
    // are empty, and would otherwise judge by the old one.
    SetName(std::move(name), true);
    if (m_pLabel) m_pLabel->SetText(m_strSubName);

    // The pulse of the Ford layer: alpha 0 to 1 and back to 0, each way over twice libdef::SECOND.
    // Equal first and last keys let it join up without a jump.
    m_pFordAnim = std::make_unique<AnimationProc>(3, true, true, 0);
    m_pFordAnim->SetFrame(0, 0.f, libdef::SECOND * 2);
    m_pFordAnim->SetFrame(1, 1.f, libdef::SECOND * 2);
    m_pFordAnim->SetFrame(2, 0.f, 0);
    m_pFordAnim->SetForward();
    m_pFordAnim->Resume();
    m_pSelectPosXAnim = TwoKeys();
    m_pSelectPosYAnim = TwoKeys();
    m_pSelectScaleAnim = TwoKeys();
    m_pSelectAlphaAnim = TwoKeys();
    m_pRotationWaitAnim = TwoKeys();
    m_pRotationFirstAnim = TwoKeys();
    m_pRotationSecondAnim = TwoKeys();
    // The animations above are new and not yet armed, so a zoom or turn left over from before must
    // not go on with them.
    m_bSelectAnim = m_bNonSelectAnim = m_bRotation = false;
    m_iRotationProc = 0;
    m_bDarkstage = m_bDarkstageOpen = false;
    // Set only after the animations exist, because Update and the Start methods use them without a
    // null check once this is true.
    m_bInitialize = true;

    // The mode switch can be tapped at once and takes its texts from the mode, not from the
    // arguments. As m_bDarkstage was just cleared, it starts with "表" and "裏ダンジョンへ".
    if (m_eWorldType == WorldType::World_ModeChange) {
        if (m_pName) m_pName->SetText("");
        if (m_pLabel) m_pLabel->SetText("");
        if (m_pCollider) m_pCollider->SetEnabled(true);
        UpdateDarkstageModeString();
    }
}

// The three layers and the collider get the same square, so the tap area matches the picture. The
// information box moves down with the larger size, from y -85 to -198.
void WorldMapItem::SetBlockSize(WorldBlockSize size) {
    m_eBlockSize = size;
    const bool large = size == WorldBlockSize::Type2x2;
    const float side = large ? kLargeSize : kSmallSize;
    for (eng::ui::TextureWidget* layer : {m_pBG.Get(), m_pLand.Get(), m_pFord.Get()})
        if (layer) layer->SetSize(side, side);
    if (m_pCollider) m_pCollider->SetSize({side, side});
    if (m_pInfo) m_pInfo->SetLocalPosition({0, large ? -198.f : -85.f, 0});
    if (m_pWindow) m_pWindow->SetSize(side, m_pWindow->Height());
}

// A tile whose land is -1 stays untouchable even when asked to be touchable.
void WorldMapItem::SetTouchMode(bool touchable) {
    m_bEnableSelect = touchable && m_iLandID != -1;
    if (m_pCollider) m_pCollider->SetEnabled(m_bEnableSelect);
}

// Clears the previous state first, so it can be called repeatedly. Only an event tile shows the
// Construction object; a normal land just keeps the flag, which ChangeStageIcon turns into the
// green tint.
void WorldMapItem::SetConstructionIcon(bool on) {
    if (m_pWindow) m_pWindow->Owner().SetActive(true);
    m_bConstructionIcon = false;
    if (m_pConstruction) m_pConstruction->SetActive(false);
    if (!on) return;
    if (m_eWorldType == WorldType::World_Event && m_pConstruction) m_pConstruction->SetActive(true);
    m_bConstructionIcon = true;
}

// Without force the name is stored but the label keeps its old text. ProcessRotation writes it
// when the tile is edge-on, so a name can be set ahead of a turn without showing early.
void WorldMapItem::SetName(std::string name, bool force) {
    m_strName = std::move(name);
    if (force) {
        if (m_pName) m_pName->SetText(m_strName);
        SetInfoShown(true);
    }
    if (m_strName.empty() && m_strSubName.empty()) SetInfoShown(false);
}

// The small label tells the side now shown and the name tells where a tap leads: in dark mode they
// read "裏" and "表ダンジョンへ". Both stored texts are overwritten.
void WorldMapItem::UpdateDarkstageModeString() {
    if (m_eWorldType != WorldType::World_ModeChange) return;
    m_strSubName = m_bDarkstage ? "裏" : "表";
    m_strName = m_bDarkstage ? "表ダンジョンへ" : "裏ダンジョンへ";
    if (m_pLabel) m_pLabel->SetText(m_strSubName);
    if (m_pName) m_pName->SetText(m_strName);
    SetInfoShown(true);
}

// Each tile stores the mode, but only a normal land not under construction changes its touch
// state: on, unless dark mode is set and its dark stage is not open. m_bDarkstageOpen must
// therefore be set before this call. The picture waits for ChangeStageIcon.
void WorldMapItem::SetDarkstage(bool dark) {
    m_bDarkstage = dark;
    if (m_eWorldType != WorldType::World_Normal || m_bConstructionIcon) return;
    SetTouchMode(true);
    if (dark && !m_bDarkstageOpen) SetTouchMode(false);
}

void WorldMapItem::SetDayOfWeekName() {
    GlobalVariable* global = GlobalVariable::Instance();
    const int64_t utc = global ? global->GetNowTime().UnixMillis() : eng::Device().UtcNowMillis();
    // The offset is asked for this very instant, since it can differ over the year with daylight
    // saving. The weekday is then the local one: a Wednesday gives 3, which is "水".
    const auto local =
        DateTimeOffset::FromUnixMillis(utc, eng::Device().LocalUtcOffsetSeconds(utc));
    m_strSubName = kDayByWeekday[local.DayOfWeek()];
    if (m_pLabel) m_pLabel->SetText(m_strSubName);
}

void WorldMapItem::SetDayOfWeekName(const std::string& kind) {
    const int n = ConvertClass::TryParseInt(kind);
    // The comparison accepts only the plain form: "3" gives kDayByKind[2], "水", while "03" leaves
    // the label alone. The daily type below is set in either case, as it picks the picture.
    if (n >= 1 && n <= 7 && kind == std::to_string(n)) {
        m_strSubName = kDayByKind[n - 1];
        if (m_pLabel) m_pLabel->SetText(m_strSubName);
    }
    m_strDailyID = kind;
    m_eDailyType = static_cast<DailyType>(n);
}

// Greys out each tile except land 1 during the tutorial. It has to run after ChangeStageIcon,
// which sets the colour anew and switches the layers with a picture back on.
void WorldMapItem::SetTutorialMode() {
    if (TutorialEnded() || m_iLandID == 1) return;
    m_bConstructionIcon = false;
    SetInfoShown(false);
    if (m_eWorldType == WorldType::World_Event) {
        if (m_pConstruction) m_pConstruction->SetActive(false);
    } else if (m_pName) {
        m_pName->SetEnabled(false);
    }
    if (m_pBG) m_pBG->SetColor(kTutorialGrey);
    if (m_pLand) m_pLand->Owner().SetActive(false);
    if (m_pFord) m_pFord->Owner().SetActive(false);
}

void WorldMapItem::SetLayer(eng::ui::TextureWidget* layer, std::string& current,
                            const std::string& name) {
    current = name;
    if (!layer) return;
    // A missing picture leaves the layer without one.
    layer->SetTexture(name.empty() ? std::shared_ptr<eng::Texture>()
                                   : eng::Assets::LoadTexture(std::string(kPictureFolder) + name));
    // Land and Ford are switched off when they have no picture; the background object is left
    // active, as it carries the tile's colour.
    if (layer != m_pBG.Get()) layer->Owner().SetActive(!name.empty());
}

// Picks pictures and colours from the type, the mode and the tutorial's state. Names left empty
// switch their layer off, so a locked tile shows its background alone. Land 3 uses map_03_m_bg,
// map_03_m_Land and map_03_m_ford, or just map_03_m_lock when dark mode is on and its dark stage
// is closed.
void WorldMapItem::ChangeStageIcon() {
    std::string bg, land, ford;
    Color bgColor = Color::White();
    Color layerColor = Color::White();
    switch (m_eWorldType) {
        case WorldType::World_Normal:
            if (m_iLandID >= 0) {
                const std::string base = "map_" + TwoDigits(m_iLandID);
                if (m_bDarkstage && !m_bDarkstageOpen) {
                    bg = base + "_m_lock";
                } else if (m_iLandID == 2 && !TutorialEnded()) {
                    bg = "map_02_s_tutorial";
                } else {
                    bg = base + "_m_bg";
                    land = base + "_m_Land";
                    ford = base + "_m_ford";
                }
                if (m_bConstructionIcon) bgColor = layerColor = kConstructionTint;
                break;
            }
            // A normal tile with a negative land number is drawn as an empty one.
            [[fallthrough]];
        case WorldType::None:
        case WorldType::WorldMax:
            bg = "white_pixel";
            bgColor = kEmptyTile;
            SetInfoShown(false);
            break;
        case WorldType::World_Daily:
            bg = "panel_week" + TwoDigits(static_cast<int>(m_eDailyType));
            bgColor.a = 0.4f;
            break;
        case WorldType::World_Event:
            if (TutorialEnded()) {
                bg = "map_EV_m_bg";
                land = "map_EV_m_Land";
                ford = "map_EV_m_ford";
            } else {
                bg = "map_EV_m_lock";
            }
            break;
        case WorldType::World_ModeChange:
            bg = "white_pixel";
            bgColor = m_bDarkstage ? kSwitchDark : kSwitchNormal;
            UpdateDarkstageModeString();
            break;
    }
    SetLayer(m_pBG.Get(), bgPicture_, bg);
    SetLayer(m_pLand.Get(), landPicture_, land);
    SetLayer(m_pFord.Get(), fordPicture_, ford);
    if (m_pBG) m_pBG->SetColor(bgColor);
    if (m_pLand) m_pLand->SetColor(layerColor);
    if (m_pFord) m_pFord->SetColor(layerColor);
}

// Both zooms and SetBGMode read this position, so call it once the tile stands in its place and
// not while it is zoomed.
void WorldMapItem::SavePos() {
    m_vPos = Owner().LocalPosition();
}

float WorldMapItem::BackdropScale() const {
    return m_eBlockSize == WorldBlockSize::Type1x1 ? kSmallBackdropScale : kLargeBackdropScale;
}

void WorldMapItem::SetInfoShown(bool shown) {
    if (m_pInfo) m_pInfo->SetActive(shown);
}

void WorldMapItem::SetLabelsEnabled(bool enabled) {
    if (m_pName) m_pName->SetEnabled(enabled);
    if (m_pLabel) m_pLabel->SetEnabled(enabled);
}

void WorldMapItem::SetPanelDepth(float depth) {
    if (m_pPanel) m_pPanel->SetDepth(depth);
}

// Zooms from the saved place to the centre at backdrop scale. A call during a running zoom is
// ignored, which protects m_fAlphaValue from being read halfway through a fade.
void WorldMapItem::StartSelectAnim() {
    if (!m_bInitialize || IsSelectAnim()) return;
    SetPanelDepth(20);
    m_fAlphaValue = m_pBG ? m_pBG->Alpha() : 1.f;
    Arm(*m_pSelectPosXAnim, m_vPos.x, 0.f, libdef::FADE_TIME);
    Arm(*m_pSelectPosYAnim, m_vPos.y, 0.f, libdef::FADE_TIME);
    Arm(*m_pSelectScaleAnim, 1.f, BackdropScale(), libdef::FADE_TIME);
    Arm(*m_pSelectAlphaAnim, m_fAlphaValue, 1.f, libdef::FADE_TIME);
    SetInfoShown(false);
    SetLabelsEnabled(false);
    m_bSelectAnim = true;
}

// Starts from the centre and the backdrop scale, not from the current transform, so the tile
// should already stand there, through a finished StartSelectAnim or through SetBGMode. The labels
// stay hidden until ProcessZoom has ended.
void WorldMapItem::StartNotSelectAnim() {
    if (!m_bInitialize || IsSelectAnim()) return;
    SetPanelDepth(20);
    Arm(*m_pSelectPosXAnim, 0.f, m_vPos.x, libdef::FADE_TIME);
    Arm(*m_pSelectPosYAnim, 0.f, m_vPos.y, libdef::FADE_TIME);
    Arm(*m_pSelectScaleAnim, BackdropScale(), 1.f, libdef::FADE_TIME);
    Arm(*m_pSelectAlphaAnim, 1.f, m_fAlphaValue, libdef::FADE_TIME);
    m_bNonSelectAnim = true;
}

// Puts the tile straight into the state a finished selection zoom leaves. The stored alpha becomes
// 1, so a later return zoom does not fade the background.
void WorldMapItem::SetBGMode() {
    Owner().SetLocalPosition({0, 0, m_vPos.z});
    const float s = BackdropScale();
    Owner().SetLocalScale({s, s, 1});
    SetInfoShown(false);
    SetLabelsEnabled(false);
    m_fAlphaValue = 1.f;
    if (m_pBG) m_pBG->SetAlpha(1.f);
    SetPanelDepth(20);
}

// Different waits let neighbouring tiles turn one after another. The new mode or name only has to
// be stored before the tile is edge-on, as it is read there.
void WorldMapItem::StartRotation(int waitFrames) {
    if (!m_bInitialize) return;
    m_bRotation = true;
    m_iRotationProc = 0;
    Arm(*m_pRotationWaitAnim, 0.f, 1.f, waitFrames);
}

float WorldMapItem::TurnAngle() const {
    return turn_ ? turn_->Angle() : 0.f;
}

void WorldMapItem::ApplyTurn(float degrees) {
    if (turn_) turn_->SetAngle(degrees);
}

// A click is a lasting state, not an event: this stays true on later frames until OnSelect(false),
// a new press, or an Update during a zoom or turn clears it.
bool WorldMapItem::IsSelect() const {
    return m_eButtonState == ButtonState::ButtonStateOK && !IsSelectAnim() && !m_bRotation;
}

void WorldMapItem::OnPress(bool pressed) {
    if (pressed) m_eButtonState = ButtonState::ButtonStateDown;
}

void WorldMapItem::OnClick() {
    m_eButtonState = ButtonState::ButtonStateOK;
}

void WorldMapItem::OnSelect(bool selected) {
    if (!selected) m_eButtonState = ButtonState::ButtonStateFree;
}

void WorldMapItem::ProcessZoom(float ms) {
    for (AnimationProc* anim : {m_pSelectPosXAnim.get(), m_pSelectPosYAnim.get(),
                                m_pSelectScaleAnim.get(), m_pSelectAlphaAnim.get()})
        anim->Process(ms);
    Owner().SetLocalPosition(
        {m_pSelectPosXAnim->GetNowValue(), m_pSelectPosYAnim->GetNowValue(), m_vPos.z});
    const float s = m_pSelectScaleAnim->GetNowValue();
    Owner().SetLocalScale({s, s, 1});
    if (m_pBG) m_pBG->SetAlpha(m_pSelectAlphaAnim->GetNowValue());
    // The alpha is left out of the test; it is armed with the same number of frames as the others.
    if (m_pSelectPosXAnim->IsEndAnimation() && m_pSelectPosYAnim->IsEndAnimation() &&
        m_pSelectScaleAnim->IsEndAnimation()) {
        // Only the way back restores texts and depth; a chosen tile stays a bare backdrop at depth
        // 20. A tile with neither name nor sub name keeps its box hidden.
        if (m_bNonSelectAnim) {
            SetLabelsEnabled(true);
            SetInfoShown(!(m_strName.empty() && m_strSubName.empty()));
            SetPanelDepth(10);
        }
        m_bSelectAnim = m_bNonSelectAnim = false;
    }
}

// Runs in three stages: wait, turn from 0 to 90 degrees, then from -90 to 0. At 90 and -90 the
// tile is edge-on, so the jump between them does not show, and the new face arrives without being
// mirrored. Each stage starts on the frame after the one before has ended.
void WorldMapItem::ProcessRotation(float ms) {
    switch (m_iRotationProc) {
        case 0:
            m_pRotationWaitAnim->Process(ms);
            if (!m_pRotationWaitAnim->IsEndAnimation()) break;
            Arm(*m_pRotationFirstAnim, 0.f, 90.f, libdef::FADE_TIME);
            m_iRotationProc = 1;
            break;
        case 1:
            m_pRotationFirstAnim->Process(ms);
            ApplyTurn(m_pRotationFirstAnim->GetNowValue());
            if (!m_pRotationFirstAnim->IsEndAnimation()) break;
            // Edge-on: the new look goes on unseen.
            ChangeStageIcon();
            // Comes after ChangeStageIcon, which can hide the box or, for the mode switch, change
            // the stored name. The forced call writes the name and settles whether the box shows.
            SetName(m_strName, true);
            ApplyTurn(90.f);
            Arm(*m_pRotationSecondAnim, -90.f, 0.f, libdef::FADE_TIME);
            m_iRotationProc = 2;
            break;
        default:
            m_pRotationSecondAnim->Process(ms);
            ApplyTurn(m_pRotationSecondAnim->GetNowValue());
            if (!m_pRotationSecondAnim->IsEndAnimation()) break;
            ApplyTurn(0.f);
            m_bRotation = false;
            m_iRotationProc = 0;
            break;
    }
}

void WorldMapItem::Update() {
    if (!m_bInitialize) return;
    const float ms = eng::Time::DeltaTime() * 1000.f;
    // Under construction the pulse stands still, so Ford keeps the alpha of its tint.
    if (!m_bConstructionIcon && m_pFord) {
        m_pFordAnim->Process(ms);
        m_pFord->SetAlpha(m_pFordAnim->GetNowValue());
    }
    // A zoom holds a turn back: the turn's stages resume when the zoom is over. Presses and clicks
    // arriving during either are discarded here, so they cannot choose the tile afterwards.
    if (IsSelectAnim()) {
        ProcessZoom(ms);
        m_eButtonState = ButtonState::ButtonStateFree;
    } else if (m_bRotation) {
        ProcessRotation(ms);
        m_eButtonState = ButtonState::ButtonStateFree;
    } else {
        StageSelect::StepPress(m_eButtonState, m_bDown);
    }
}

}  // namespace Qel
