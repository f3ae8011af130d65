/*
 * Runs a three-page yes/no dialog by switching which page object is active. Create instantiates
 * and wires it hidden, and Show reveals the page held in _pageCount. The button handlers either
 * move to another page or close through Hide, which raises the flag that IsEnd reports. Yes on the
 * second or third page also hands the saved store address to the openUrl hook.
 */
#include "stage_select/ReviewDialog.h"

#include "api/ApiHooks.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/StageSelectShared.h"
#include "ui/QelButton.h"

namespace Qel {

namespace {

// Folds both absences, no GlobalVariable and no system data, into one null that callers test.
const PlayerSystemData* SystemData() {
    GlobalVariable* global = GlobalVariable::Instance();
    return global ? global->GetSystemData() : nullptr;
}

}  // namespace

void ReviewManager::Request() {
    const PlayerSystemData* data = SystemData();
    const std::string url = data ? data->GetStoreUrl() : std::string();
    eng::Log::Info("*** store reviewへの誘導 Android storeUrl = " + url);
    // An address the server left empty has nothing to open.
    if (url.empty()) return;
    // With no hook set, the request ends here and leaves only the log line.
    if (const auto& open = API::ApiHooks::Get().openUrl) open(url);
}

bool ReviewDialog::IsDue() {
    const PlayerSystemData* data = SystemData();
    GlobalVariable* global = GlobalVariable::Instance();
    // The pointer checks come first, so without saved data the answer is false and no flag is
    // read.
    return data && global && data->IsExistFirstRewards() && data->IsShowStoreReview() &&
           global->CheckLastClearStoreReviewStage();
}

// Returns null if the template cannot be instantiated or has no ReviewDialog on it. The dialog
// comes back inactive, so the caller still has to call Show.
ReviewDialog* ReviewDialog::Create(eng::GameObject* parent) {
    eng::GameObject* obj = eng::Instantiate(kTemplate, parent);
    ReviewDialog* dialog = obj ? obj->GetComponent<ReviewDialog>() : nullptr;
    if (dialog)
        dialog->Initialize(parent);
    else
        eng::Log::Error(std::string("ReviewDialog: no dialog in ") + kTemplate);
    return dialog;
}

void ReviewDialog::Initialize(eng::GameObject* parent) {
    eng::GameObject& self = Owner();
    self.SetParent(parent);
    self.SetLocalPosition({0.f, 0.f, 0.f});
    self.SetLocalScale({1.f, 1.f, 1.f});
    _pageCount = PageNo1;
    using Click = void (ReviewDialog::*)();
    // Both tables are indexed by page number, so their order must match PageNo1 to PageNo3.
    static constexpr std::array<Click, kPageCount> kYes{&ReviewDialog::OnClickPage1YesButton,
                                                        &ReviewDialog::OnClickPage2YesButton,
                                                        &ReviewDialog::OnClickPage3YesButton};
    static constexpr std::array<Click, kPageCount> kNo{&ReviewDialog::OnClickPage1NoButton,
                                                       &ReviewDialog::OnClickPage2NoButton,
                                                       &ReviewDialog::OnClickPage3NoButton};
    // The callback holds a Ref and looks the dialog up at click time, so a click that finds it
    // gone does nothing.
    auto bind = [ref = eng::Ref<ReviewDialog>(this)](Click fn) {
        return [ref, fn] {
            if (ReviewDialog* d = ref.Get()) (d->*fn)();
        };
    };
    for (int i = 0; i < kPageCount; ++i) {
        // Object names count from 1 and the arrays from 0: i = 2 gives "Page3/YesButton".
        const std::string page = "Page" + std::to_string(i + 1);
        _pageObjects[i] = self.Find(page);
        _yesButtons[i] = StageSelect::ComponentAt<QelButton>(&self, page + "/YesButton");
        _noButtons[i] = StageSelect::ComponentAt<QelButton>(&self, page + "/NoButton");
        if (QelButton* yes = _yesButtons[i].Get()) yes->SetCallbackOnClick(bind(kYes[i]));
        if (QelButton* no = _noButtons[i].Get()) no->SetCallbackOnClick(bind(kNo[i]));
    }
    self.SetActive(false);
    _isEnd = false;
}

void ReviewDialog::Show() {
    Owner().SetActive(true);
    SetActivePage(_pageCount);
}

// Every page goes off first, so at most one is visible. An index outside 0 to 2 leaves them all
// hidden.
void ReviewDialog::SetActivePage(int index) {
    for (auto& page : _pageObjects)
        if (eng::GameObject* obj = page.Get()) obj->SetActive(false);
    if (index < 0 || index >= kPageCount) return;
    if (eng::GameObject* obj = _pageObjects[index].Get()) obj->SetActive(true);
}

void ReviewDialog::Hide() {
    Owner().SetActive(false);
    _isEnd = true;
}

void ReviewDialog::OnClickPage1YesButton() {
    StageSelect::PlaySe(SE_PUZZLE::SE_MENU_OK);
    // Yes skips the second ask: index 0 goes straight to index 2.
    _pageCount = PageNo3;
    SetActivePage(_pageCount);
}

void ReviewDialog::OnClickPage1NoButton() {
    StageSelect::PlaySe(SE_PUZZLE::SE_MENU_OK);
    _pageCount = PageNo2;
    SetActivePage(_pageCount);
}

void ReviewDialog::OnClickPage2YesButton() {
    StageSelect::PlaySe(SE_PUZZLE::SE_MENU_OK);
    ReviewManager::Request();
    Hide();
}

void ReviewDialog::OnClickPage3YesButton() {
    OnClickPage2YesButton();
}

void ReviewDialog::OnClickPage2NoButton() {
    StageSelect::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    Hide();
}

void ReviewDialog::OnClickPage3NoButton() {
    OnClickPage2NoButton();
}

}  // namespace Qel
