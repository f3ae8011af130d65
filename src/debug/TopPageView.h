// The debug menu's top page (debug builds only): the player's ids, the main tutorial's
// state, the account's deletion, the game clock's freeze and offset, and a stage clear.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <array>
#include <optional>
#include <string>

#include "api/messages/DebugMessages.h"
#include "debug/DebugMenu.h"
#include "engine/ui/Controls.h"

namespace Qel::DebugMenu {

// Masks all but the last four characters; four or fewer are shown as they are.
std::string MaskSessionId(const std::string& sid);
// A whole number, or nothing for any other text.
std::optional<int> ParseWholeNumber(const std::string& text);

class TimeInfoView : public eng::Component {
public:
    static constexpr int YEAR_START_VALUE = 2015, MONTH_START_VALUE = 1, DAY_START_VALUE = 1;
    static constexpr int HOUR_START_VALUE = 0, MINUTE_START_VALUE = 0, SECOND_START_VALUE = 0;
    static constexpr const char* kFrozen = "時間固定しました";
    static constexpr const char* kReleased = "時間固定を解除しました";
    static constexpr const char* kOffsetSet = "時間オフセット(秒)を設定しました";
    // A date no calendar has (31 April) is never sent nor frozen at.
    static constexpr const char* kNoSuchDate = "存在しない日付です。";

    eng::Ref<eng::ui::PopupList> _yearDropdown, _monthDropdown, _dayDropdown, _hourDropdown,
        _minuteDropdown, _secondDropdown;
    eng::Ref<eng::GameObject> _timeFreezeTextObject;
    eng::Ref<eng::ui::Button> _freezeTimeButton;
    eng::Ref<eng::ui::TextInput> _offsetSecondField;
    eng::Ref<eng::ui::Button> _offsetSecondButton;

    void Init();
    void SetDropdownIndexAll();
    void OnButtonFreezeTime();
    void OnButtonOffsetSecond();
    // The six lists' values: year, month, day, hour, minute, second.
    std::array<int, 6> Values() const;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void EndApiDebugSetFreezeTime(
        const API::RequestParam::Debug::DebugSetFreezeTimeRequestParam& sent,
        const std::string& stamp);
    std::array<eng::ui::PopupList*, 6> Lists() const;
    std::array<int, 6> _index{};
    bool _isInitialized = false;
};

class StageClearView : public eng::Component {
public:
    static constexpr const char* kDone = "データを反映しました";
    eng::Ref<eng::ui::TextInput> _landIdField, _dungeonIdField, _stageIdField;
    eng::Ref<eng::ui::Button> _button;
    void Init();
    void OnButton();
    static void DescribeProperties(eng::PropertyTable& t);
};

class TopPageView : public PageViewBase {
public:
    static constexpr const char* kDeleteAsk = "もう一度押すとユーザーデータを削除します。";
    struct Entry {
        const char* label;
        int state;
    };
    static constexpr std::array<Entry, 9> kTutorialStates{{{"強化のチュートリアル", 6},
                                                           {"進化のチュートリアル", 7},
                                                           {"採掘のチュートリアル", 8},
                                                           {"1-3開始", 9},
                                                           {"レシピ図鑑のチュートリアル", 12},
                                                           {"1-4開始", 13},
                                                           {"レシピ採掘のチュートリアル", 16},
                                                           {"ガチャのチュートリアル", 17},
                                                           {"チュートリアル終了", 19}}};

    eng::Ref<eng::ui::PopupList> _tutorialStateDropdown;
    eng::Ref<eng::ui::Button> _tutorialStateButton, _userDataDeleteButton;
    eng::Ref<eng::ui::Label> _useridText, _playerPrefsUserIdText, _serverIdText;
    eng::Ref<TimeInfoView> _timeInfoView;
    eng::Ref<StageClearView> _stageClearView;

    void SetPageName() override { TitleName = "トップページ"; }
    void Init() override;
    void OnTutorialButton();
    // The first press asks; the second, with nothing else between, deletes.
    void OnUserDataDeleteButton();
    static void DescribeProperties(eng::PropertyTable& t);

private:
    int _tutorialStateIndex = 0;
    bool _deleteAsked = false;
};

void RegisterTopPageComponents();

}  // namespace Qel::DebugMenu

#endif
