// The dialogs of the mission panel: the confirmation before one reward is taken, the list of
// rewards taken (rows kept between openings, the surplus hidden), the note when nothing could
// be taken, and the special-mission dialog that tells each special mission's clear text page
// by page in the advice window before the list. Each fades in and out; its buttons act only
// while it waits, and the back key closes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/MissionData.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/FadeDialog.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
}  // namespace ui
}  // namespace eng

namespace Qel {

class ItemImageView;
class MenuButton;
class MissionPanelManager;

class MissionConfirmDialog final : public FadeDialog {
public:
    void InitDialog(MissionPanelManager* root);
    void ShowDialog(int missionId);
    void SetViewDialog();
    void OnClickClose();
    void OnClickReceive();
    int MissionId() const { return _missionId; }
    eng::ui::Label* RewardLabel() const { return _rewardLabel.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<ItemImageView> _itemImage;
    eng::Ref<eng::ui::Label> _rewardLabel;
    eng::Ref<MenuButton> _receiveButton, _closeButton;
    eng::Ref<MissionPanelManager> _missionPanelManager;
    int _missionId = -1;
};

class MissionResultDialog final : public FadeDialog {
public:
    using MissionReward = Domain::Mission::MissionReward;
    void InitDialog(MissionPanelManager* root);
    void ShowDialog(const std::vector<MissionReward>& rewards);
    void SetViewDialog();
    static std::string GetRewardName(const Domain::Mission::MasterMission& masterMission);
    void OnClickClose();
    // The rows shown now, in the answer's order.
    int ShownRows() const { return _rows.Size(); }
    eng::GameObject* RowAt(int i) const { return _rows.ObjectAt(i); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::GameObject> _resultItemObject, _rewardGridObject;
    eng::Ref<MenuButton> _closeButton;
    eng::Ref<MissionPanelManager> _missionPanelManager;
    std::vector<MissionReward> _rewards;
    ui::CellList<eng::GameObject> _rows;
};

class MissionResultErrorDialog final : public FadeDialog {
public:
    void InitDialog();
    void ShowDialog(int errorType);
    void OnClickClose();
    eng::ui::Label* MessageLabel() const { return _errorMessageLabel.Get(); }
    static std::string MessageOf(int errorType);
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _errorMessageLabel;
    eng::Ref<MenuButton> _closeButton;
};

class SpecialMissionDialog final : public FadeDialog {
public:
    using MasterMission = Domain::Mission::MasterMission;
    using MissionReward = Domain::Mission::MissionReward;
    void InitDialog(MissionPanelManager* root);
    void ShowDialog(const std::vector<MasterMission>& masterMissions,
                    const std::vector<MissionReward>& rewards);
    void UpdateView();
    void UpdateMessage();
    void SetRecipeImageActive(bool isActive);
    void OnClickNext();
    void OnEscape();
    eng::ui::Label* RecipeLabel() const { return _recipeClearLabel.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void Finish();
    eng::Ref<eng::ui::TextureWidget> _itemTexture, _recipeMonsterTexture;
    eng::Ref<eng::GameObject> _recipeClearObject;
    eng::Ref<eng::ui::Label> _recipeClearLabel;
    eng::Ref<MenuButton> _nextButton, _skipButton;
    eng::Ref<MissionPanelManager> _missionPanelManager;
    std::vector<MasterMission> _masterMissions;
    std::vector<MissionReward> _rewards;
    std::vector<std::string> _pages;
    int _effectNum = 0;
    int _nowTextIndex = 0;
    bool _nextFlg = false;
};

}  // namespace Qel
