// The notice that new recipes were released, opened by a screen after an answer that
// carries recipe-release records. It opens and closes with optional clips of its own
// player and closes by its one button or the back key.
#pragma once

#include <string>
#include <vector>

#include "api/messages/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/UiSound.h"

namespace eng::ui {
class ClipPlayer;
}

namespace Qel {
class MenuButton;
}

namespace Qel::Ui::Dialog {

class RecipeReleaseDialog : public eng::Component {
public:
    using RecipeReleaseResponseParam = API::ResponseParam::RecipeReleaseResponseParam;

    RecipeReleaseDialog();
    ~RecipeReleaseDialog() override;
    RecipeReleaseDialog(const RecipeReleaseDialog&) = delete;
    RecipeReleaseDialog& operator=(const RecipeReleaseDialog&) = delete;

    void Initialize(eng::GameObject* parent);
    void Setup(std::vector<RecipeReleaseResponseParam> recipeReleaseResponseParams);
    void Display();
    void OnOpen();
    void Hide();
    void OnClose();
    void OnHide();

    bool IsOpen() const { return _isOpen; }
    bool IsEndClose() const { return _isEndClose; }
    bool IsExistData() const { return _isExistData; }
    bool IsDisplay() const;
    void SetSePlayer(SePlayer player) { sePlayer_ = std::move(player); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::ClipPlayer> _dialogAnimation;
    std::string _openAnimationName;
    std::string _closeAnimationName;
    eng::Ref<MenuButton> _menuButton;

private:
    std::vector<RecipeReleaseResponseParam> _recipeReleaseResponseParams;
    bool _isOpen = false;
    bool _isEndClose = false;
    bool _isExistData = false;
    // Our back-key registration has not been used yet.
    bool _backKeyPending = false;
    bool _closing = false;
    SePlayer sePlayer_;
};

}  // namespace Qel::Ui::Dialog
