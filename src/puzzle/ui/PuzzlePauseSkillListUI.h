// The pause screen's list of the party's skills: five rows, one per block level, with the
// level's passive and active skill, and a detail card that fades in when a row is tapped and
// fades out at the next touch's end. The battle steps it only inside its pause frame.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Puzzle {

// What the list asks of the battle that runs the pause.
class PauseSkillListHost {
public:
    virtual ~PauseSkillListHost() = default;
    virtual bool IsPauseWait() const = 0;
    virtual void ShowPauseButton(bool bVal) = 0;
    // The equipped monster of a block level (0 to 4); 0 or less when none.
    virtual int GetMonsterId(int level) const = 0;
};

// The three colours of a block level: the skill windows' top and bottom and the card's titles.
struct PauseSkillLevelColors {
    eng::Color top, bottom, title;
};

class PuzzlePauseSkillListDetail : public eng::Component {
public:
    static constexpr int kLevels = 5;
    // The card's text for a level without a passive or active skill, and the row's name.
    static constexpr const char* kNoSkillText = "なし";

    // Binds the card's widgets by their child names (what the editor's set-up does).
    void EditorSet();
    void SetData(int monsterID, int blockType);
    void SetColor(int blockType);
    void SetAlpha(float value);
    float Alpha() const;
    static const std::array<PauseSkillLevelColors, kLevels>& DefaultColors();
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::Panel> _panel;
    eng::Ref<eng::ui::TextureWidget> _monsterTexture;
    eng::Ref<eng::ui::Label> _monsterNameLabel, _monsterlvLabel, _passiveSkillName,
        _passiveSkillTextLabel, _activeSkillNameLabel, _activeSkillLvLabel, _activeSkillLvNumLabel,
        _activeSkillTurnLabel, _activeSkillTurnNumLabel, _activeSkillTextLabel,
        _passiveSkillTopTitleLabel0, _passiveSkillTopTitleLabel1, _activeSkillTopTitleLabel0,
        _activeSkillTopTitleLabel1;
    eng::Ref<eng::ui::Sprite> _passiveSkillIconSprite0, _passiveSkillIconSprite1,
        _passiveSkillIconSprite2, _passiveSkillTopWindowSprite, _passiveSkillBottomWindowSprite,
        _activeSkillTopWindowSprite, _activeSkillBottomWindowSprite, _infoWindowSprite,
        _infoBlockSprite;
    // The scene may set other colours; these start as the defaults.
    std::array<PauseSkillLevelColors, kLevels> _levelColors = DefaultColors();
};

class PuzzlePauseSkillListUI : public eng::Component {
public:
    enum class State { ListWait = 0, DetailWait = 1, FadeIn = 2, FadeOut = 3, Max = 4 };
    static constexpr int kLevels = PuzzlePauseSkillListDetail::kLevels;
    // The rows' windows show the level colours at this alpha (of 255).
    static constexpr int kRowAlpha = 153;

    // Fills the five rows from the equipped monsters' skills and binds their taps.
    void Initialize(PauseSkillListHost* pParent);
    void SetDisp(bool bFlag);
    void SetLevelListDisp(bool bFlag);
    bool IsSkillList() const { return m_eState == State::ListWait; }
    void OnClickItem(eng::GameObject& obj);
    void Process(float elapsedTime);
    void InitDetail(int index);
    void SetDetailAlpha(float value);

    State GetState() const { return m_eState; }
    PuzzlePauseSkillListDetail* Detail() const { return _detailPanel.Get(); }
    eng::GameObject* Row(int level) const;
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<PuzzlePauseSkillListDetail> _detailPanel;
    eng::Ref<eng::GameObject> m_pBaseObject;

private:
    void StartFade(float from, float to, State state);

    std::unique_ptr<AnimationProc> m_pFadeAnim;
    std::array<eng::Ref<eng::GameObject>, kLevels> m_pItemList{};
    State m_eState = State::ListWait;
    PauseSkillListHost* m_pEndlessMain = nullptr;
};

}  // namespace Qel::Puzzle
