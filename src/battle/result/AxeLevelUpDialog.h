// The pick-axe level-up dialog of the result's experience page: the pick-axe before and
// after (icon, name, level, maximum picks, recovery), the values that went up highlighted,
// shown once per result and closed with its button or the back key behind a short fade.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/messages/StageMessages.h"
#include "core/sound/SePuzzle.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Label;
class Panel;
class Sprite;
}  // namespace eng::ui
namespace Qel {
class MenuButton;
}

namespace Qel::Battle {

// One half of the dialog.
class AxeLevelUpDialogBeforeAndAfter : public eng::Component {
public:
    using AxeLevelInfoData = API::Response::Common::AxeLevelInfoData;

    eng::Ref<eng::ui::Sprite> _axeSprite;
    eng::Ref<eng::ui::Label> _axeName, _lvValueLabel, _maxNumValueLabel, _recoveryValueLabel;
    eng::Color _paramUpColor{20 / 255.f, 200 / 255.f, 20 / 255.f, 1.f};
    eng::Color _paramDefaultColor{1.f, 1.f, 1.f, 1.f};
    bool _isAfter = false;
    int _axeLevel = 0;

    void SetData(const AxeLevelInfoData& data);
    // On the after half: each value that differs from the before data is highlighted.
    void SetAfterColor(const AxeLevelInfoData& beforeData);
    // The server's name (Base64) or, without one, the pick-axe's name by its level.
    static std::string GetAxeName(const std::optional<std::string>& axeName, int axeLevel);
    const std::string& ShownName() const { return shownName_; }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    std::string shownName_;
};

class AxeLevelUpDialog : public eng::Component {
public:
    using SePlayer = std::function<void(SE_PUZZLE)>;
    static constexpr int kFadeFrames = 7;  // a quarter of a second

    eng::Ref<eng::ui::Panel> _panel;
    eng::Ref<AxeLevelUpDialogBeforeAndAfter> _before, _after;
    eng::Ref<MenuButton> _button;
    bool IsLevelUp = false;

    void Initialize();
    void SetData(const API::Response::Common::AxeLevelBeforeAfterInfo& info);
    void Display();
    void Hide();
    void Close();
    bool IsDisplay() const { return _isDisplay; }
    bool IsClosing() const { return _isClose; }
    void SetSePlayer(SePlayer player) { sePlayer_ = std::move(player); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    std::unique_ptr<AnimationProc> _closeFadeAnim;
    bool _isClose = false;
    bool _isDisplay = false;
    SePlayer sePlayer_;
};

void RegisterAxeLevelUpDialog();

}  // namespace Qel::Battle
