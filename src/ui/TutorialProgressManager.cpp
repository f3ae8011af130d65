/*
 * Turns the tutorial table into typed steps and hands out one state's script in order. A CSV row
 * is split into numbers and operations, then kept whole or dropped whole. Delivery stays one step
 * ahead: the lookahead becomes the current step and the one after it is fetched, so the end is
 * known while the last step plays. Initialize must run first, and the caller advances the counter
 * after each delivery.
 */
#include "ui/TutorialProgressManager.h"

#include "core/ConvertClass.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/Log.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {

// Empty pieces vanish, so "2__3" gives 2 and 3. The pieces are views into text, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(sep, start);
        const std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty()) out.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

bool Strict(std::string_view text, int32_t& out) {
    return ConvertClass::ParseInt(text, out);
}

}  // namespace

TutorialProgressData::TutorialProgressData(const std::vector<int32_t>& numbers) {
    if (numbers.empty()) return;
    // The cast does not check the number against the enum, so a code it does not list is kept as
    // it is.
    OperationType = static_cast<TutorialOperationType>(numbers.front());
    Params.assign(numbers.begin() + 1, numbers.end());
}

std::optional<TutorialProgressData> TutorialProgressData::Parse(std::string_view entry) {
    std::vector<int32_t> numbers;
    for (std::string_view piece : Split(entry, '_')) {
        int32_t v = 0;
        if (!Strict(piece, v)) return std::nullopt;
        numbers.push_back(v);
    }
    if (numbers.empty()) return std::nullopt;
    return TutorialProgressData(numbers);
}

bool TutorialProgressManagementResource::Read() {
    const bool ok = csv.Read(kPath, true);
    Build();
    return ok;
}

void TutorialProgressManagementResource::ReadText(std::string_view text) {
    csv.ReadText(text, true);
    Build();
}

void TutorialProgressManagementResource::Build() {
    using M = TutorialProgressManager;
    steps_.clear();
    for (int r = 0; r < csv.GetNumRow(); ++r) {
        const CSVReader::Row* row = csv.GetRow(r);
        auto cell = [row](int c) -> std::string_view {
            return row && c < static_cast<int>(row->size())
                       ? std::string_view((*row)[static_cast<size_t>(c)])
                       : std::string_view();
        };
        Step step;
        bool ok = Strict(cell(M::col_state), step.state) &&
                  Strict(cell(M::col_progress), step.progress) &&
                  Strict(cell(M::col_nextProgressWait), step.wait);
        for (std::string_view entry : Split(cell(M::col_operationParam), '|')) {
            if (!ok) break;
            auto op = TutorialProgressData::Parse(entry);
            if (!op) {
                ok = false;
                break;
            }
            step.operations.push_back(std::move(*op));
        }
        if (!ok) {
            // Row index 0 is logged as row 2: counting starts at one and the header takes the
            // first line.
            eng::Log::Error("TutorialProgressManagementResource: row " + std::to_string(r + 2) +
                            " has a malformed number; skipped");
            continue;
        }
        steps_.push_back(std::move(step));
    }
}

// Scans in table order, so the first of duplicate rows wins. The pointer leads into steps_ and
// holds only until the next Build.
const TutorialProgressManagementResource::Step* TutorialProgressManagementResource::Get(
    int tutorialState, int progress) const {
    for (const Step& s : steps_)
        if (s.state == tutorialState && s.progress == progress) return &s;
    return nullptr;
}

void TutorialProgressManager::Initialize(MainTutorialState state) {
    _tutorialState = static_cast<int>(state);
    _progressManagementResource.emplace();
    if (tableText_)
        _progressManagementResource->ReadText(*tableText_);
    else
        _progressManagementResource->Read();
    _progressDatas.clear();
    // A lookahead left from the previous script would be delivered as the first step of the new
    // one, since GetProgressDatas prefers a non-empty lookahead to the counter.
    _nextProgressDatas.clear();
    _progress = 1;
    _isEndProgress = false;
}

bool TutorialProgressManager::Fetch(Operations& list, int& wait, int step) {
    const auto* row = _progressManagementResource
                          ? _progressManagementResource->Get(_tutorialState, step)
                          : nullptr;
    // A gap in the step numbers ends the script just as running past the last step does; wait then
    // keeps its old value.
    if (!row) {
        _isEndProgress = true;
        list.clear();
        return false;
    }
    wait = row->wait;
    list = row->operations;
    return true;
}

std::optional<TutorialProgressManager::Operations> TutorialProgressManager::GetProgressDatas() {
    if (_isEndProgress || !_progressManagementResource) return std::nullopt;
    if (!_nextProgressDatas.empty()) {
        _progressDatas = _nextProgressDatas;
        _progressWait = _nextProgressWait;
    } else if (!Fetch(_progressDatas, _progressWait, _progress)) {
        return std::nullopt;
    }
    // With steps 1 to 3, delivering step 3 looks for step 4, finds none and sets the end flag.
    // Step 3 is still returned, and the next call returns nothing.
    Fetch(_nextProgressDatas, _nextProgressWait, _progress + 1);
    return _progressDatas;
}

// State 2 with the counter at 5 and addProgress 0 gives 2000 + 4 + 1000 = 3004, which reads back
// as state 3, step 4. The step plus addProgress must stay within 0 to 999, or it spills into the
// state digits.
int TutorialProgressManager::SaveValue(MainTutorialState tutorialState, int addProgress) const {
    // The step being played: the counter already points past it once it was delivered.
    const int played = _progress > 1 ? _progress - 1 : _progress;
    return static_cast<int>(tutorialState) * 1000 + played + 1000 + addProgress;
}

void TutorialProgressManager::SaveTutorialProgress(MainTutorialState tutorialState,
                                                   int addProgress) {
    const int value = SaveValue(tutorialState, addProgress);
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetMineTutorialProgressKey(), value);
    eng::Log::Info("*** SaveTutorialProgress : saveValue = " + std::to_string(value));
}

int TutorialProgressManager::LoadTutorialProgress() {
    const int value =
        LocalStorage::GetPlayerPrefsInt(LocalStorageKeys::GetMineTutorialProgressKey());
    eng::Log::Info("*** LoadTutorialProgress : saveValue = " + std::to_string(value));
    return value;
}

}  // namespace Qel
