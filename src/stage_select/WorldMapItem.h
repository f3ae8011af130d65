// One tile of the world map: a campaign land, the daily land, the event island, the switch
// between normal and dark dungeons, or an empty square. It picks its three picture layers
// from its land and mode, tracks presses, zooms in to become the lists' backdrop and back,
// and flips about its horizontal axis when the map changes mode.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "ui/ButtonState.h"

namespace eng {
// Forward declarations are enough for these engine types, since the members below hold them
// through Ref and the accessors return only pointers.
class BoxCollider2D;
class GameObject;
}  // namespace eng
namespace eng::ui {
class HorizontalTurn;
class Label;
class Panel;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

// Incomplete here, yet held by unique_ptr below, so the code that destroys those members must be
// compiled where AnimationProc is fully defined.
class AnimationProc;

// Decides what a press leads to: the manager selects normal, daily and event tiles, flips the map
// for World_ModeChange and ignores None, which marks an empty square. WorldMax is an end marker
// rather than a kind of tile.
enum class WorldType : int {
    None = 0,
    World_Normal = 1,
    World_Daily = 2,
    World_Event = 3,
    World_ModeChange = 4,
    WorldMax = 5
};
// Sunday is 7 and 0 means no day, unlike the C library's tm_wday, where Sunday is 0, so the two
// can't be cast into each other.
enum class DailyType : int {
    None = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
    Sunday = 7
};
enum class WorldBlockSize : int { Type1x1 = 0, Type2x2 = 1, Type2x1 = 2 };

class WorldMapItem final : public eng::Component, public eng::ui::EventHandler {
public:
    static constexpr const char* kTemplate = "Prefab/UI/WorldMap/WorldMapItem";
    static constexpr const char* kPictureFolder = "UI/WorldMap/BG/";
    // The small square needs the stronger zoom to reach a similar backdrop width: 446 * 2.5 = 1115
    // and 220 * 4.8 = 1056.
    static constexpr float kLargeSize = 446.f, kSmallSize = 220.f;
    static constexpr float kLargeBackdropScale = 2.5f, kSmallBackdropScale = 4.8f;

    WorldMapItem();
    // Declared here without a body because destroying the AnimationProc pointers needs the
    // complete type; defaulting it in this header would break files that include only the header.
    ~WorldMapItem() override;

    // May run more than once on the same tile: the manager first blanks the daily square with it,
    // then fills that square again. A landID of -1 stands for a square with no land.
    void Initialize(int landID, WorldType worldType, WorldBlockSize blockSize, std::string dataKind,
                    std::string name, std::string subName);
    void Update() override;

    int GetWorldID() const { return m_iLandID; }
    const std::string& GetWorldName() const { return m_strName; }
    const std::string& GetSubName() const { return m_strSubName; }
    WorldType GetWorldType() const { return m_eWorldType; }
    WorldBlockSize GetBlockSize() const { return m_eBlockSize; }
    // The mode the tile is set to show, whereas GetDarkStageOpen tells whether the land entry
    // placed on it is a dark one.
    bool GetDarkStage() const { return m_bDarkstage; }
    bool GetDarkStageOpen() const { return m_bDarkstageOpen; }
    const std::string& GetDataKind() const { return m_strDataKind; }
    const std::string& GetDailyID() const { return m_strDailyID; }
    DailyType GetDailyType() const { return m_eDailyType; }
    bool IsRotation() const { return m_bRotation; }
    bool IsEnable() const { return m_bEnableSelect; }
    bool HasConstructionIcon() const { return m_bConstructionIcon; }
    ButtonState GetButtonState() const { return m_eButtonState; }
    void SetButtonState(ButtonState s) { m_eButtonState = s; }

    // These four setters only store their value and choose no picture, so after a batch of them
    // the manager calls SetDarkstage and ChangeStageIcon, or starts a turn.
    void SetLandID(int id) { m_iLandID = id; }
    void SetWorldType(WorldType t) { m_eWorldType = t; }
    void SetDataKind(std::string kind) { m_strDataKind = std::move(kind); }
    void SetDarkstageOpen(bool open) { m_bDarkstageOpen = open; }

    void SetBlockSize(WorldBlockSize size);
    void SetTouchMode(bool touchable);
    void SetConstructionIcon(bool on);
    void SetName(std::string name, bool force);
    void SetDarkstage(bool dark);
    void SetDayOfWeekName();
    // Takes the day from the server's dailykind, which the manager passes as an empty string when
    // the field is absent; the overload without arguments serves while no list entry is at hand.
    void SetDayOfWeekName(const std::string& kind);
    void SetTutorialMode();
    void ChangeStageIcon();
    void SavePos();

    void StartSelectAnim();
    void StartNotSelectAnim();
    void SetBGMode();
    // The manager staggers the tiles by passing 5 * index, so tile 0 waits 0 frames and tile 8
    // waits 40.
    void StartRotation(int waitFrames);
    bool IsSelect() const;
    // True during either animation, so it doesn't tell whether this tile is the selected one.
    bool IsSelectAnim() const { return m_bSelectAnim || m_bNonSelectAnim; }
    // Leaves ButtonStateUnknown, not the ButtonStateFree a new tile starts with, so code comparing
    // states must allow for both as idle values.
    void Reset() { m_eButtonState = ButtonState::ButtonStateUnknown; }

    // eng::ui::EventHandler
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnSelect(bool selected) override;

    // The picture names the three layers show ("" for none), for tests and tools.
    const std::string& BgPicture() const { return bgPicture_; }
    const std::string& LandPicture() const { return landPicture_; }
    const std::string& FordPicture() const { return fordPicture_; }
    eng::ui::TextureWidget* BgLayer() const { return m_pBG.Get(); }
    eng::ui::Label* NameLabel() const { return m_pName.Get(); }
    eng::ui::Label* SubLabel() const { return m_pLabel.Get(); }
    eng::GameObject* InfoBlock() const { return m_pInfo.Get(); }
    eng::GameObject* ConstructionMarker() const { return m_pConstruction.Get(); }
    eng::BoxCollider2D* Collider() const { return m_pCollider.Get(); }
    float TurnAngle() const;

private:
    void FindWidgets();
    void UpdateDarkstageModeString();
    // The current name comes in by reference, so each layer has to be passed together with its own
    // string from the picture fields below.
    void SetLayer(eng::ui::TextureWidget* layer, std::string& current, const std::string& name);
    void ProcessZoom(float ms);
    void ProcessRotation(float ms);
    void ApplyTurn(float degrees);
    float BackdropScale() const;
    void SetInfoShown(bool shown);
    void SetLabelsEnabled(bool enabled);
    void SetPanelDepth(float depth);

    ButtonState m_eButtonState = ButtonState::ButtonStateFree;
    bool m_bDown = false;
    bool m_bEnableSelect = false;
    bool m_bConstructionIcon = false;
    bool m_bInitialize = false;
    // -1 means no land. The manager puts it back on the campaign tiles before each refill, so it
    // also marks a slot left unused.
    int m_iLandID = -1;
    WorldType m_eWorldType = WorldType::None;
    WorldBlockSize m_eBlockSize = WorldBlockSize::Type1x1;
    std::string m_strDataKind;
    std::string m_strDailyID = "0";
    DailyType m_eDailyType = DailyType::None;
    std::string m_strName, m_strSubName;
    eng::Vec3 m_vPos{};
    bool m_bDarkstage = false, m_bDarkstageOpen = false;
    float m_fAlphaValue = 1.f;
    bool m_bSelectAnim = false, m_bNonSelectAnim = false, m_bRotation = false;
    int m_iRotationProc = 0;
    bool hasType_ = false;
    std::unique_ptr<AnimationProc> m_pFordAnim, m_pSelectPosXAnim, m_pSelectPosYAnim,
        m_pSelectScaleAnim, m_pSelectAlphaAnim, m_pRotationWaitAnim, m_pRotationFirstAnim,
        m_pRotationSecondAnim;
    // Get() on these can give null, so users of the accessors above have to check before they
    // dereference.
    eng::Ref<eng::ui::TextureWidget> m_pBG, m_pLand, m_pFord;
    eng::Ref<eng::GameObject> m_pInfo, m_pConstruction;
    eng::Ref<eng::ui::Sprite> m_pWindow;
    eng::Ref<eng::ui::Label> m_pName, m_pLabel;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::BoxCollider2D> m_pCollider;
    eng::Ref<eng::ui::HorizontalTurn> turn_;
    std::string bgPicture_, landPicture_, fordPicture_;
};

}  // namespace Qel
