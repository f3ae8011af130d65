// First-clear rewards on screen: the small icon a stage entry shows until its stage is
// cleared, and the notice that a battle's first clear left pending in the saved system data.
// The notice clears the pending text the moment it shows, so leaving the app while it is up
// does not bring it back; every stored reward is shown, one after another.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/RewardObject.h"
#include "masterdata/StageRecordBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/HomePanels.h"
#include "ui/ScreenServices.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class Label;
class Panel;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;

// Shows a reward's picture: a loaded texture for heroes, monsters, items and decorations,
// an item-atlas sprite for the other kinds.
void SetRewardImage(const Domain::Reward::RewardObject& reward, eng::ui::Sprite* sprite,
                    eng::ui::TextureWidget* texture);

class FirstReward final : public eng::Component {
public:
    void Awake() override;
    // Campaign or daily stage (dailyType 0 is the campaign table); a cleared stage, a stage
    // the tables lack and a stage without a reward show no icon.
    void SetFirstReward(int eventId, int landId, int dungeonId, int stageId, bool isClear,
                        int dailyType);
    // An event stage, from its guerrilla or hierarchy stage record: no icon once cleared or
    // without a record or a reward.
    void SetEventFirstReward(bool isClear, const Data::Master::Csv::StageRecordBase* record);
    static std::optional<Domain::Reward::RewardObject> GetRewardObject(int dailyType, int eventId,
                                                                       int landId, int dungeonId,
                                                                       int stageId);
    void SetActive(bool isActive);
    eng::ui::Sprite* Sprite() const { return _firstRewardSprite.Get(); }
    eng::ui::TextureWidget* Texture() const { return _firstRewardTexture.Get(); }

private:
    void Bind();

    eng::Ref<eng::ui::Sprite> _firstRewardSprite;
    eng::Ref<eng::ui::TextureWidget> _firstRewardTexture;
};

class FirstRewardDialog final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/WorldMap/FirstRewardDialog";
    static constexpr int PresentFlagInfoIndex = 3;
    enum class Page : int { Hidden = 0, Get = 1, Present = 2, Leaving = 3 };

    FirstRewardDialog();
    ~FirstRewardDialog() override;

    // Reads the pending text; a text of separators only is cleared and saved here.
    void Initialize(eng::GameObject* parent);
    // endCallback (may be empty) runs when the last reward's notice has closed.
    void ShowDialog(std::function<void()> endCallback);
    void OnClickGetDialogClose();
    void OnClickPresentDialogClose();
    void OnClickPresentDialogCheck();

    void Update() override;

    Page GetPage() const { return _page; }
    bool IsPresent() const { return _isPresent; }
    int PendingCount() const { return static_cast<int>(_rewards.size()); }
    bool IsBusy() const { return _page != Page::Hidden; }
    eng::ui::Panel* Panel() const { return _panel.Get(); }
    eng::ui::Panel* GetDialogPanel() const { return _getDialogPanel.Get(); }
    eng::ui::Panel* PresentDialogPanel() const { return _presentDialogPanel.Get(); }
    eng::ui::Panel* EndMaskPanel() const { return _endMaskPanel.Get(); }
    eng::ui::Label* GetNameLabel() const { return _getNameLabel.Get(); }
    eng::ui::Label* GetNumLabel() const { return _getNumLabel.Get(); }
    eng::ui::Sprite* GetSprite() const { return _getSprite.Get(); }
    eng::ui::TextureWidget* GetTexture() const { return _getTexture.Get(); }

    // The home's notice, made from the template when rewards are pending.
    static std::unique_ptr<FirstRewardNotice> MakeNotice(eng::GameObject* host, MainMenu& home);
    static FirstRewardDialog* Create(eng::GameObject* parent);

private:
    using Setter = void (FirstRewardDialog::*)(float);
    void ShowReward(const Domain::Reward::RewardObject& reward);
    void Fade(Setter setter, float from, float to, std::function<void()> end);
    void FadeIn();
    void FadeOut();
    void SetAlpha(float a);
    void SetGetDialogAlpha(float a);
    void SetPresentDialogAlpha(float a);
    void SetEndMaskAlpha(float a);

    eng::Ref<eng::ui::Panel> _endMaskPanel, _panel, _getDialogPanel, _presentDialogPanel;
    eng::Ref<eng::ui::Label> _getNameLabel, _getNumLabel, _presentNameLabel, _presentNumLabel;
    eng::Ref<eng::ui::Sprite> _getSprite;
    eng::Ref<eng::ui::TextureWidget> _getTexture;
    eng::Ref<eng::ui::Button> _okButton, _closeButton, _checkButton;
    std::unique_ptr<AnimationProc> _fadeAnim;
    Setter _fadeSetter = nullptr;
    std::function<void()> _fadeEnd;
    std::function<void()> _endCallback;
    std::vector<Domain::Reward::RewardObject> _rewards;
    bool _isPresent = false;
    Page _page = Page::Hidden;
    Screen::TouchHold _touchHold{"first reward"};
};

}  // namespace Qel
