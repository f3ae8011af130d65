// The bingo scene's root: sets up the header and footer, the fade and the message box, asks
// the server for every bingo card while the event stage tables load, lets the card view
// build the first card once both are in, fades in and starts that card's opening sequence,
// and turns the footer and the back key into scene changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/messages/MissionMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/SceneRoot.h"

namespace Qel {

namespace Bingo {
class BingoMainPanel;
}
class DialogBoxManager;
class FadeTask;
class MenuInfoManager;
class PuzzleMessage;
enum class MenuButtonType : int;

class BingoScene final : public eng::Component {
public:
    using BingoDataAnswer = API::Response::Bingo::BingoDataApiResponse;
    static constexpr const char* kSceneName = "Bingo";
    static constexpr int kSceneFadeMs = 500;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Read by tests ---
    bool IsLoadAllEnd() const { return _isLoadAllEnd; }
    bool IsApiAllEnd() const { return _isApiAllEnd; }
    bool IsDisplayLoadIcon() const { return _isDisplayLoadIcon; }
    bool IsOpened() const { return _isOpened; }
    const std::vector<int>& BingoEventIds() const { return _bingoEventIds; }
    // The scene a footer button leads to; empty while none was pressed.
    const std::string& NextScene() const { return _nextScene; }
    MenuInfoManager* Header() const { return _menuInfoManager.Get(); }
    Bingo::BingoMainPanel* Panel() const { return _bingoMainPanel.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Routine ApiRoutine();
    eng::Routine LoadRoutine();
    eng::Routine WaitRoutine();
    void UpdateFooter();
    void ChangeScene(MenuButtonType button);

    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<PuzzleMessage> _adviceWindowMessage;
    eng::Ref<Bingo::BingoMainPanel> _bingoMainPanel;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    Screen::SceneRoot root_;
    bool _isLoadAllEnd = false;
    bool _isApiAllEnd = false;
    bool _isDisplayLoadIcon = false;
    std::vector<int> _bingoEventIds;
    std::optional<BingoDataAnswer> _answer;
    bool _isOpened = false;
    std::string _nextScene;
    bool detoured_ = false;
};

}  // namespace Qel
