/*
 * Fills in the debug menu's top page and turns its lists, fields and buttons into debug requests.
 * TopPageView::Init sets the id labels, wires its own buttons and then calls Init on the nested
 * time and stage views, which wire theirs. Typed numbers pass through ParseWholeNumber, and a
 * field that fails it stops the request before it is sent. TimeUtility's freeze and offset change
 * only in the callbacks handed to Send, not at the press, so a request without an answer leaves
 * the local clock as it was.
 */
#include "debug/TopPageView.h"

#ifdef QEL_DEBUG_TOOLS

#include <charconv>

#include "api/ApiController.h"
#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "debug/DebugRequests.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"

namespace Qel::DebugMenu {

using No = API::Controller::ApiKind::No;
using API::Controller::ApiController;
namespace Req = API::RequestParam::Debug;

void RegisterTopPageComponents() {
    eng::ComponentRegistry::Register<TopPageView>("DebugMenu.TopPageView");
    eng::ComponentRegistry::Register<TimeInfoView>("DebugMenu.TimeInfoView");
    eng::ComponentRegistry::Register<StageClearView>("DebugMenu.StageClearView");
}

std::string MaskSessionId(const std::string& sid) {
    // Tested first because size() is unsigned: for three characters size() - 4 would wrap to a
    // huge count. With eight, "abcdef12" becomes "****ef12".
    if (sid.size() <= 4) return sid;
    return std::string(sid.size() - 4, '*') + sid.substr(sid.size() - 4);
}

std::optional<int> ParseWholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12a" stops at the "a" with ptr short of end, and a number
    // too big for int sets ec. A leading minus is accepted, while a leading plus or space is
    // refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

namespace {
ApiController::SendOptions Persistent(eng::Component* owner) {
    // The menu outlives the scene that was active at the send.
    return {.guard = ApiController::OwnerGuard(eng::Ref<eng::Object>(owner->gameObject()))};
}
// The Gregorian leap rule: 2024 and 2000 have a 29 February, 2023 and 2100 don't. For 2023-02-29
// the limit is 28 + 0, so the date is refused.
bool IsRealDate(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays, which has entries for 1 to 12 only.
    if (month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}
}  // namespace

// --- TimeInfoView --------------------------------------------------------------------------

std::array<eng::ui::PopupList*, 6> TimeInfoView::Lists() const {
    // The order, year down to second, is shared with Values, _index, kRange and the clock arrays,
    // so one i means the same unit in all of them. An entry is null when its list isn't bound, and
    // callers check for that.
    return {_yearDropdown.Get(), _monthDropdown.Get(),  _dayDropdown.Get(),
            _hourDropdown.Get(), _minuteDropdown.Get(), _secondDropdown.Get()};
}

std::array<int, 6> TimeInfoView::Values() const {
    static constexpr int kStart[] = {YEAR_START_VALUE, MONTH_START_VALUE,  DAY_START_VALUE,
                                     HOUR_START_VALUE, MINUTE_START_VALUE, SECOND_START_VALUE};
    std::array<int, 6> v{};
    // Turns a list position back into a clock value: year index 9 is 2015 + 9 = 2024, month index
    // 1 is 0-based and so February. It reads _index and not the lists, so it works for an unbound
    // list too.
    for (int i = 0; i < 6; ++i) v[i] = _index[i] + kStart[i];
    return v;
}

void TimeInfoView::Init() {
    const CivilTime now = TimeUtility::GetNowDateTime().WallClock();
    const int clock[] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    // The lists are filled and the handlers set on the first run only. Later runs just move the
    // selections to the current time, then refresh the indicator and the offset like the first.
    if (!_isInitialized) {
        static constexpr int kRange[6][2] = {{YEAR_START_VALUE, 2030}, {MONTH_START_VALUE, 12},
                                             {DAY_START_VALUE, 31},    {HOUR_START_VALUE, 23},
                                             {MINUTE_START_VALUE, 59}, {SECOND_START_VALUE, 59}};
        auto lists = Lists();
        for (int i = 0; i < 6; ++i) {
            const int first = kRange[i][0], last = kRange[i][1];
            // A clock value outside its list falls back to the first entry: a year of 2031 gives
            // index 0, shown as 2015. The index is set before the null check so that Values has a
            // sensible number even without the list.
            _index[i] = clock[i] >= first && clock[i] <= last ? clock[i] - first : 0;
            if (!lists[i]) continue;
            lists[i]->items.clear();
            for (int v = first; v <= last; ++v) lists[i]->items.push_back(std::to_string(v));
            // The index for this first selection comes from the assignment above; the change
            // handler isn't set until afterwards.
            lists[i]->SetValue(lists[i]->items[_index[i]]);
            // The list reports its text, so the position is worked out from the number: "2020" in
            // the year list gives 2020 - 2015 = 5. Text that doesn't parse leaves the index alone.
            lists[i]->onChange.Set([this, i, first](const std::string& value) {
                if (auto v = ParseWholeNumber(value)) _index[i] = *v - first;
            });
        }
        if (auto* field = _offsetSecondField.Get()) field->numberPad = true;
        if (auto* b = _freezeTimeButton.Get()) b->onClick.Set([this] { OnButtonFreezeTime(); });
        if (auto* b = _offsetSecondButton.Get()) b->onClick.Set([this] { OnButtonOffsetSecond(); });
        _isInitialized = true;
    } else {
        SetDropdownIndexAll();
    }
    if (auto* indicator = _timeFreezeTextObject.Get())
        indicator->SetActive(!TimeUtility::GetTimeFreeze().empty());
    if (auto* field = _offsetSecondField.Get()) {
        const double offset = TimeUtility::GetTimeOffset();
        // A whole offset is written without decimals, 90.0 as "90", because the button reads this
        // field back through ParseWholeNumber, which would refuse "90.000000".
        field->SetValue(offset == static_cast<int64_t>(offset)
                            ? std::to_string(static_cast<int64_t>(offset))
                            : std::to_string(offset));
    }
}

// Moves each list to the current time by comparing its entries as numbers. A value that no entry
// holds, such as a year past 2030, leaves both that list and its index as they were.
void TimeInfoView::SetDropdownIndexAll() {
    const CivilTime now = TimeUtility::GetNowDateTime().WallClock();
    const int clock[] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    auto lists = Lists();
    for (int i = 0; i < 6; ++i) {
        if (!lists[i]) continue;
        for (size_t k = 0; k < lists[i]->items.size(); ++k) {
            if (ParseWholeNumber(lists[i]->items[k]) == clock[i]) {
                lists[i]->SetValue(lists[i]->items[k]);
                // Set here directly, so the index is right whether or not SetValue reports the
                // change to the handler.
                _index[i] = static_cast<int>(k);
                break;
            }
        }
    }
}

// One button does both jobs. With no local freeze it sends the date and time chosen in the lists;
// with one in force it sends the request as constructed, which EndApiDebugSetFreezeTime takes as a
// release when it carries no freezeTime.
void TimeInfoView::OnButtonFreezeTime() {
    Req::DebugSetFreezeTimeRequestParam sent;
    std::string stamp;
    if (TimeUtility::GetTimeFreeze().empty()) {
        const auto v = Values();
        // The lists are independent and the day list runs to 31 for each month, so 30 February can
        // be chosen. It is caught here, before the request or the stamp is built.
        if (!IsRealDate(v[0], v[1], v[2])) {
            ResultTextPresenter::SetResultText(kNoSuchDate);
            return;
        }
        sent = Req::DebugSetFreezeTimeRequestParam::Freeze(v[0], v[1], v[2], v[3], v[4], v[5]);
        // The phone freezes at the time that was sent, whatever the lists show when the
        // answer comes.
        stamp = TimeUtility::ToTimeStamp(v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    // The callback holds copies of the request and the stamp, since both are locals that are gone
    // when the answer comes.
    ApiController::Send<No::DebugSetFreezeTime>(
        sent, [this, sent, stamp](auto&) { EndApiDebugSetFreezeTime(sent, stamp); }, {},
        Persistent(this));
}

void TimeInfoView::EndApiDebugSetFreezeTime(const Req::DebugSetFreezeTimeRequestParam& sent,
                                            const std::string& stamp) {
    // The branch follows what was sent and not the present freeze state, so a release is finished
    // as a release even if the state has changed meanwhile. The first test also guards the
    // dereference in the second.
    if (!sent.freezeTime || sent.freezeTime->empty()) {
        TimeUtility::SetTimeFreeze("");
        if (auto* indicator = _timeFreezeTextObject.Get()) indicator->SetActive(false);
        ResultTextPresenter::SetResultText(kReleased);
    } else {
        eng::Log::Info("TimeStamp : " + stamp);
        TimeUtility::SetTimeFreeze(stamp);
        if (auto* indicator = _timeFreezeTextObject.Get()) indicator->SetActive(true);
        ResultTextPresenter::SetResultText(kFrozen);
    }
    // Runs after SetTimeFreeze in both branches, so the lists are set from the clock as it reads
    // after the change.
    SetDropdownIndexAll();
}

void TimeInfoView::OnButtonOffsetSecond() {
    auto* field = _offsetSecondField.Get();
    auto offset = field ? ParseWholeNumber(field->Value()) : std::nullopt;
    // An empty field, a fraction or a missing field ends the press here, with no request and no
    // message. A negative number of seconds passes.
    if (!offset) return;
    const int sent = *offset;
    ApiController::Send<No::DebugSetOffsetSec>(
        Req::DebugSetOffsetSecRequestParam{sent},
        [sent](auto&) {
            // Uses the number captured at the press, so editing the field before the answer
            // doesn't make the local offset differ from the one sent.
            TimeUtility::SetTimeOffset(sent);
            ResultTextPresenter::SetResultText(kOffsetSet);
        },
        {}, Persistent(this));
}

void TimeInfoView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("yearDropdown", &TimeInfoView::_yearDropdown);
    t.Ref("monthDropdown", &TimeInfoView::_monthDropdown);
    t.Ref("dayDropdown", &TimeInfoView::_dayDropdown);
    t.Ref("hourDropdown", &TimeInfoView::_hourDropdown);
    t.Ref("minuteDropdown", &TimeInfoView::_minuteDropdown);
    t.Ref("secondDropdown", &TimeInfoView::_secondDropdown);
    t.Ref("timeFreezeTextObject", &TimeInfoView::_timeFreezeTextObject);
    t.Ref("freezeTimeButton", &TimeInfoView::_freezeTimeButton);
    t.Ref("offsetSecondField", &TimeInfoView::_offsetSecondField);
    t.Ref("offsetSecondButton", &TimeInfoView::_offsetSecondButton);
}

// --- StageClearView ------------------------------------------------------------------------

void StageClearView::Init() {
    for (auto* field : {_landIdField.Get(), _dungeonIdField.Get(), _stageIdField.Get()})
        if (field) field->numberPad = true;
    if (auto* b = _button.Get()) b->onClick.Set([this] { OnButton(); });
}

void StageClearView::OnButton() {
    auto read = [](const eng::Ref<eng::ui::TextInput>& f) {
        return f.Get() ? ParseWholeNumber(f.Get()->Value()) : std::nullopt;
    };
    auto land = read(_landIdField), dungeon = read(_dungeonIdField), stage = read(_stageIdField);
    // All three ids must parse; if one is blank or not a number, nothing is sent and the result
    // text stays as it was.
    if (!land || !dungeon || !stage) return;
    ApiController::Send<No::DebugStageClear>(
        Req::DebugStageClearRequestParam{*land, *dungeon, *stage},
        [](auto&) { ResultTextPresenter::SetResultText(kDone); }, {}, Persistent(this));
}

void StageClearView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("landIdField", &StageClearView::_landIdField);
    t.Ref("dungeonIdField", &StageClearView::_dungeonIdField);
    t.Ref("stageIdField", &StageClearView::_stageIdField);
    t.Ref("button", &StageClearView::_button);
}

// --- TopPageView ---------------------------------------------------------------------------

void TopPageView::Init() {
    if (auto* list = _tutorialStateDropdown.Get()) {
        // Cleared first so that running Init again doesn't list the states twice.
        list->items.clear();
        for (const Entry& e : kTutorialStates) list->items.emplace_back(e.label);
        list->SetValue(list->items[0]);
        // The list hands over the label, which is looked up to get its position in
        // kTutorialStates. The labels are all different, so one entry at most matches, and an
        // unknown text keeps the former index.
        list->onChange.Set([this](const std::string& value) {
            for (size_t i = 0; i < kTutorialStates.size(); ++i)
                if (value == kTutorialStates[i].label) _tutorialStateIndex = static_cast<int>(i);
        });
    }
    GlobalVariable* gv = GlobalVariable::Instance();
    // Without a GlobalVariable the label is emptied instead of keeping its old text. The next
    // label shows the id kept in local storage, so the two can differ.
    if (auto* l = _useridText.Get()) l->SetText(gv ? gv->GetPlayerUID() : std::string());
    if (auto* l = _playerPrefsUserIdText.Get())
        l->SetText(LocalStorage::GetPlayerPrefs(LocalStorageKeys::GetUIDKey()));
    if (auto* l = _serverIdText.Get())
        l->SetText(MaskSessionId(gv ? gv->GetServerSID().value_or("") : std::string()));
    if (auto* b = _tutorialStateButton.Get()) b->onClick.Set([this] { OnTutorialButton(); });
    if (auto* b = _userDataDeleteButton.Get()) b->onClick.Set([this] { OnUserDataDeleteButton(); });
    if (auto* v = _timeInfoView.Get()) v->Init();
    if (auto* v = _stageClearView.Get()) v->Init();
}

void TopPageView::OnTutorialButton() {
    // Takes back a pending delete question, so the next press of the delete button asks again
    // instead of deleting.
    _deleteAsked = false;
    // The list position isn't the state number: position 4 stands for state 12.
    const int state = kTutorialStates[_tutorialStateIndex].state;
    // For these three states the stored mine tutorial progress is removed before the update is
    // sent. The other states, such as 7 or 19, leave it in place.
    if ((state == 6 || state == 12 || state == 16) &&
        LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetMineTutorialProgressKey())) {
        LocalStorage::DeletePlayerPrefs(LocalStorageKeys::GetMineTutorialProgressKey());
    }
    TutorialStateController::SendTutorialUpdate(state);
}

void TopPageView::OnUserDataDeleteButton() {
    if (!_deleteAsked) {
        _deleteAsked = true;
        ResultTextPresenter::SetResultText(kDeleteAsk);
        return;
    }
    // Cleared before the deletion starts, so a further press begins again with the question.
    _deleteAsked = false;
    UserDataDeleteController::DeleteUserData();
}

void TopPageView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("tutorialStateDropdown", &TopPageView::_tutorialStateDropdown);
    t.Ref("tutorialStateButton", &TopPageView::_tutorialStateButton);
    t.Ref("userDataDeleteButton", &TopPageView::_userDataDeleteButton);
    t.Ref("useridText", &TopPageView::_useridText);
    t.Ref("playerPrefsUserIdText", &TopPageView::_playerPrefsUserIdText);
    t.Ref("serverIdText", &TopPageView::_serverIdText);
    t.Ref("timeInfoView", &TopPageView::_timeInfoView);
    t.Ref("stageClearView", &TopPageView::_stageClearView);
}

}  // namespace Qel::DebugMenu

#endif
