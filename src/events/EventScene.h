// The event scene's root: sets up the header and footer, the fade, the message box and the
// pick purchase dialog; loads the current events' tables, lets the flow build the event list
// (and walk on to a stage list a battle left remembered) while the screen stays covered,
// then uncovers it; turns the footer into scene changes and answers the box-full question.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/SceneRoot.h"

namespace Qel::Event {
class EventMainPanel;
}

namespace Qel {

class DialogBoxManager;
class FadeTask;
class MenuInfoManager;
class PickBuyDialogHandle;
class PuzzleMessage;
enum class MenuButtonType : int;

class EventScene final : public eng::Component {
public:
    static constexpr const char* kSceneName = "Event";
    static constexpr const char* kBoxFullQuestion = "8001";
    static constexpr int kSceneFadeMs = 500;

    EventScene();
    ~EventScene() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- What the flow calls ---
    void DisplayLoadIcon();
    void HideLoadIcon();
    void DisplayPickBuyDialog();
    void DisplayBoxDialog();
    void OnStartPuzzle();
    // Fades out to the monster room's party editor, which shows the dungeon's bonuses.
    void LeaveForPartyEdit(int eventId, int dungeonId);
    // Closes the bonus monster window when it is open; true when it was.
    bool CloseSpecialWindow();

    // --- Read by tests ---
    bool IsLoadAllEnd() const { return _isLoadAllEnd; }
    bool IsDisplayLoadIcon() const { return _isDisplayLoadIcon; }
    bool IsDisplayDialog() const { return _isDisplayDialog; }
    bool IsOpened() const { return _isOpened; }
    int PickDialogOpens() const { return pickDialogOpens_; }
    // The scene a footer button or a dialog leads to; empty while none.
    const std::string& NextScene() const { return _nextScene; }
    MenuInfoManager* Header() const { return _menuInfoManager.Get(); }
    DialogBoxManager* MessageBox() const { return _dialogBoxManager.Get(); }
    Event::EventMainPanel* Panel() const { return _eventMainPanel.Get(); }
    PickBuyDialogHandle* PickDialog() const { return _pickBuyDialog.get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Routine LoadRoutine();
    eng::Routine WaitRoutine();
    void UpdateFooter();
    void UpdateDialog();
    // Plays the OK sound (or stops the music), fades out and takes the exit.
    void Leave(const Screen::Exit& exit, bool stopMusic);

    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<PuzzleMessage> _adviceWindowMessage;
    eng::Ref<Event::EventMainPanel> _eventMainPanel;
    std::unique_ptr<PickBuyDialogHandle> _pickBuyDialog;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    Screen::SceneRoot root_;
    bool _isLoadAllEnd = false;
    bool _isDisplayLoadIcon = false;
    bool _isDisplayDialog = false;
    bool _isPickDialog = false;
    bool _isOpened = false;
    // Set once the wait has ended and the cover starts to lift; a box-full question asked
    // before then is held in boxQuestionPending_ and asked at that moment.
    bool uncovering_ = false;
    bool boxQuestionPending_ = false;
    std::string _nextScene;
    bool detoured_ = false;
    int pickDialogOpens_ = 0;
};

}  // namespace Qel
