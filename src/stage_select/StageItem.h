// One entry of a dungeon's stage list: the stage's name, pick cost, boss (or a question
// mark until it is met), clear rank and "new" mark on windows tinted by mode and day. It
// slides in from the right, takes a click like a world-map tile and flashes when clicked.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectPanels.h"
#include "ui/ButtonState.h"

namespace eng::ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class FirstReward;
enum class DailyType : int;

class StageItem final : public eng::Component, public eng::ui::EventHandler {
public:
    enum class State : int { Wait = 0, IntervalAnim = 1, MoveAnim = 2, End = 3 };
    static constexpr const char* kTemplate = "Prefab/UI/WorldMap/StageItem";
    static constexpr int kWindows = 4;

    StageItem();
    ~StageItem() override;

    // The clear rank's sprite: "clearrank_ss" to "clearrank_d", "clearrank_none" otherwise.
    static std::string RankSprite(const std::string& rank);
    // The boss of a stage from the daily table (a non-zero day kind) or the campaign table;
    // nothing for a stage the table lacks.
    static std::optional<int> GetBossHeroId(DailyType dailyType, int eventId, int landId,
                                            int dungeonId, int stageId);

    void Initialize();
    void SetData(int landId, int dungeonId, const ServerStageItem& stage, bool hardMode,
                 DailyType dailyType, int eventId);
    void SetMove(int intervalFrame);

    std::string GetStageName() const;
    std::string GetStageID() const { return m_pServerStageItem.stageid.value_or(""); }
    int GetPickNum() const;
    int GetHiScore() const { return m_pServerStageItem.GetHiScore().value_or(0); }
    const ServerStageItem& GetServerStageItem() const { return m_pServerStageItem; }
    bool IsSelect() const { return m_eButtonState == ButtonState::ButtonStateOK; }
    void Reset() { m_eButtonState = ButtonState::ButtonStateUnknown; }
    bool IsWait() const { return m_eState == State::Wait; }
    ButtonState GetButtonState() const { return m_eButtonState; }
    bool IsBossKnown() const { return m_bBossKnown; }
    eng::ui::Sprite* Window(int i) const;
    eng::ui::Sprite* FlashSprite() const { return m_pFlash.Get(); }
    FirstReward* GetFirstReward() const { return m_pFirstReward.Get(); }

    // eng::ui::EventHandler
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnSelect(bool selected) override;

    void Update() override;

private:
    void SetBoss(int landId, int dungeonId, DailyType dailyType, int eventId);
    void ProcessFlash();

    State m_eState = State::Wait;
    bool m_bInitialize = false;
    ServerStageItem m_pServerStageItem;
    ButtonState m_eButtonState = ButtonState::ButtonStateFree;
    bool m_bDown = false;
    bool m_bBossKnown = false;
    eng::Ref<eng::ui::Sprite> m_pFlash;
    eng::Ref<eng::GameObject> m_pNewIcon;
    eng::Ref<FirstReward> m_pFirstReward;
    eng::Ref<eng::ui::Label> m_pNameLabel;
    eng::Ref<eng::ui::Sprite> m_pPickSprite;
    eng::Ref<eng::ui::Label> m_pPickLabel;
    eng::Ref<eng::ui::Sprite> m_pQuestionSprite;
    eng::Ref<eng::ui::TextureWidget> m_pQuestionTexture;
    eng::Ref<eng::ui::Label> m_pQuestionLabel;
    eng::Ref<eng::ui::Sprite> m_pClearSprite;
    eng::Ref<eng::ui::Sprite> m_pWindowList[kWindows];
    StageSelect::EntrySlide slide_;
    std::unique_ptr<AnimationProc> m_pScaleAnim;
    std::unique_ptr<AnimationProc> m_pAlphaAnim;
};

}  // namespace Qel
