/*
 * Fetches the lottery list, builds its entries and passes a tap on a draw button on to the
 * confirmation or the shortage dialog. Setting the phase to Init makes the next Process send the
 * request; the answer is sorted and turned into entries, and Transition then leads to Wait on a
 * later Process call. An entry takes a tap only when the page is in Wait and the fade is over, and
 * GachaMain::CallGachaCheck then compares the price with the stones. The index an entry holds is
 * its place in sorted_, not in the server's list.
 */
#include "gacha_shop/GachaMain.h"

#include <algorithm>

#include "api/ApiController.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/images/EventLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaPanelManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/QelButton.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

constexpr float kEntryPitch = -250.f;

// A price of 0 still prints as "×0"; only a missing price gives "×-", and the matching button is
// disabled in that case.
std::string PriceText(std::optional<int> price) {
    return price ? "×" + std::to_string(*price) : "×-";
}

}  // namespace

// --- One entry ---

QelButton* GachaMainUseStoneData::Button(const char* path) const {
    eng::GameObject* obj = gameObject()->Find(path);
    return obj ? obj->GetComponent<QelButton>() : nullptr;
}

// The entry keeps its own copy of the record, so a later tap reads the id, prices and name from
// there and not from the page's list.
void GachaMainUseStoneData::Initialize(GachaMain* page, const Record& record, int index) {
    page_ = page;
    _gachaData = record;
    _gachaIndex = index;
    if (eng::GameObject* banner = gameObject()->Find("Banner")) {
        banner->SetActive(true);
        Domain::Event::EventLoadTexture::Instance().LoadBannerTextureAsync(
            record.GetBannerFile().value_or(""), banner->GetComponent<eng::ui::TextureWidget>(),
            false, nullptr);
    }
    auto setText = [this](const char* path, std::string text) {
        eng::GameObject* obj = gameObject()->Find(path);
        if (auto* label = obj ? obj->GetComponent<eng::ui::Label>() : nullptr)
            label->SetText(std::move(text));
    };
    setText("NameLabel", record.GetGachaName());
    setText("Gold1Label", PriceText(record.GetGold1()));
    setText("Gold10Label", PriceText(record.GetGold10()));
    setText("Gold1Button/Label", Screen::Text(TextID::ID_SPECIAL_GACHA_PLAY_1));
    setText("Gold10Button/Label", Screen::Text(TextID::ID_SPECIAL_GACHA_PLAY_10));
    auto ref = eng::Ref<GachaMainUseStoneData>(this);
    if (QelButton* one = Button("Gold1Button"))
        one->SetCallbackOnClick([ref] {
            if (auto* self = ref.Get()) self->OnClickGold1Gacha();
        });
    if (QelButton* ten = Button("Gold10Button"))
        ten->SetCallbackOnClick([ref] {
            if (auto* self = ref.Get()) self->OnClickGold10Gacha();
        });
    // The rates page is held to the same check as a draw, so it cannot open during a fade or while
    // a draw's confirmation is being started.
    if (QelButton* rates = Button("RateButton"))
        rates->SetCallbackOnClick([ref] {
            GachaMainUseStoneData* self = ref.Get();
            GachaMain* page = self ? self->page_.Get() : nullptr;
            if (page && self->CheckValid())
                if (GachaPanelManager* panels = page->Panels())
                    panels->InitDetailData(self->_gachaData);
        });
    // A lottery without a price for a count cannot be drawn that way.
    if (QelButton* one = Button("Gold1Button")) one->SetEnable(record.GetGold1().has_value());
    if (QelButton* ten = Button("Gold10Button")) ten->SetEnable(record.GetGold10().has_value());
    // The main tutorial guides one draw and nothing else: no rates page, every draw held.
    if (QelButton* rates = Button("RateButton"))
        rates->Owner().SetActive(TutorialManager::MainTutorialOver());
    // Has to follow the SetEnable calls above, which go by price alone and would switch the
    // buttons back on.
    if (!TutorialManager::MainTutorialOver()) SetAllEnableGachaButton(false);
}

// Keeps a second tap out: the first moves the page to Transition, which fails this test until
// Process restores Wait.
bool GachaMainUseStoneData::CheckValid() const {
    GachaMain* page = page_.Get();
    return page && page->IsFadeEnd() && page->CheckPhase(GachaMain::MainPhase::Wait);
}

void GachaMainUseStoneData::OnClickGold1Gacha() {
    if (CheckValid()) PlayGachaGold1();
}

void GachaMainUseStoneData::OnClickGold10Gacha() {
    if (CheckValid()) PlayGachaGold10();
}

// Starts the draw without CheckValid, which only the OnClick methods apply, so a direct caller
// must know that the page is ready.
void GachaMainUseStoneData::PlayGachaGold1() {
    CallGachaCheck(gachaGold1Times, _gachaData.GetGold1());
}

void GachaMainUseStoneData::PlayGachaGold10() {
    CallGachaCheck(gachaGold10Times, _gachaData.GetGold10());
}

// A missing price ends here, without a sound. Otherwise the sound plays whether the page opens the
// confirmation or the shortage dialog.
void GachaMainUseStoneData::CallGachaCheck(int times, std::optional<int> price) {
    GachaMain* page = page_.Get();
    if (!page || !price) return;
    page->CallGachaCheck(_gachaData.GetID(), _gachaData.GetKind(), times, *price, _gachaIndex,
                         _gachaData.GetGachaName(), _gachaData.limitedFlag);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// Enabling is a request, not an order: a count without a price stays disabled even when enable is
// true.
void GachaMainUseStoneData::SetAllEnableGachaButton(bool enable) {
    if (QelButton* one = Button("Gold1Button")) one->SetEnable(enable && _gachaData.GetGold1());
    if (QelButton* ten = Button("Gold10Button")) ten->SetEnable(enable && _gachaData.GetGold10());
}

// Touches the single draw alone; the ten-draw button keeps its state, so after everything was
// disabled this can open just one way to draw.
void GachaMainUseStoneData::SetEnableGachaButton(bool enable) {
    if (QelButton* one = Button("Gold1Button")) one->SetEnable(enable && _gachaData.GetGold1());
}

// --- The page ---

void GachaMain::Initialize(GachaPanelManager* panels) {
    panels_ = panels;
    _selectGridID = -1;
    _currentPhase = MainPhase::None;
    // Only prepares the cell list. The entries are made when the answer arrives, in InitGachaData,
    // which needs the parent, template and cap set here.
    eng::GameObject* grid = gameObject()->Find("ScrollView/Grid");
    entries_.SetParent(grid);
    entries_.SetTemplate(gameObject()->Find("Templates/Entry"));
    entries_.SetGrid({1, {0.f, kEntryPitch}, {0.f, 0.f}});
    entries_.SetNames(ui::CellNames("", kEntryDigits));
    entries_.SetMode(ui::CellMode::Pool);
    entries_.SetCap(kMaxEntries);
    if (eng::GameObject* view = gameObject()->Find("ScrollView"))
        entries_.SetScrollView(view->GetComponent<eng::ui::ScrollView>());
}

void GachaMain::GachaInfoDataDownload() {
    ++listSends_;
    auto ref = eng::Ref<GachaMain>(this);
    // A failure shows the request layer's error dialog; its Retry answers this callback.
    ApiController::Send<ApiKind::No::GachaInfo>(
        [ref](Reply& reply) {
            if (GachaMain* self = ref.Get()) self->EndApiGachaInfo(reply);
        },
        [ref] {
            GachaMain* self = ref.Get();
            GachaPanelManager* panels = self ? self->panels_.Get() : nullptr;
            Gacha* root = panels ? panels->Root() : nullptr;
            // Both objects are needed, so the error flag is not raised unless the scene's state
            // can change with it.
            if (!panels || !root) return;
            panels->IsErrorDialog(true);
            root->ChangeStateError();
        });
}

// The entries are filled before the panel change, so the page has its content when the main panel
// is asked for.
void GachaMain::EndApiGachaInfo(const Reply& reply) {
    Screen::HideLoadingCircle();
    InitGachaData(reply);
    _currentPhase = MainPhase::Transition;
    if (GachaPanelManager* panels = panels_.Get())
        panels->PhasePanelChange(GachaPanelManager::GachaPhase::Main);
}

void GachaMain::InitGachaData(const Reply& reply) {
    _gachaInfoApiResponse = reply;
    sorted_ = reply.speciallist ? *reply.speciallist
                                : std::vector<API::Response::Gacha::SpecialGachaListClass>{};
    // Descending sort key; equal keys keep the server's order.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const auto& a, const auto& b) { return a.GetSortKey() > b.GetSortKey(); });
    // Entries are built on the first answer only. Later ones renew the stored reply and sorted_
    // and leave the standing entries alone.
    if (!built_) {
        built_ = true;
        // The index given to each entry is the one CanPlayGoldStoneGacha later uses on sorted_, so
        // the sort has to be finished before this.
        entries_.Rebuild(static_cast<int>(sorted_.size()), [this](GachaMainUseStoneData& e, int i) {
            e.Initialize(this, sorted_[static_cast<size_t>(i)], i);
        });
    }
    if (eng::GameObject* grid = gameObject()->Find("ScrollView/Grid")) grid->SetActive(true);
    if (eng::GameObject* view = gameObject()->Find("ScrollView"))
        if (auto* scroll = view->GetComponent<eng::ui::ScrollView>()) scroll->ResetPosition();
    GachaPanelManager* panels = panels_.Get();
    if (Gacha* root = panels ? panels->Root() : nullptr)
        root->ChangeStateMenuFadeIn(Gacha::PanelType::Gacha);
}

void GachaMain::Process(float elapsedMs) {
    switch (_currentPhase) {
        case MainPhase::Tutorial:
            // The lesson's completion window; the list waits again once it has closed.
            if (TutorialManager* tutorial = TutorialManager::Instance();
                !tutorial || tutorial->ProcessPanelManager(elapsedMs))
                _currentPhase = MainPhase::Wait;
            break;
        case MainPhase::Init:
            // Loading is set after the send returns, so this counts on the answer arriving later.
            // An answer handled inside the call would have its Transition overwritten and leave
            // the page in Loading.
            GachaInfoDataDownload();
            _prevPhase = MainPhase::Init;
            _currentPhase = MainPhase::Loading;
            break;
        // Lasts until the next Process call, long enough to refuse further taps in between.
        case MainPhase::Transition:
            _currentPhase = MainPhase::Wait;
            break;
        default:
            break;
    }
}

// The price covers the whole set of draws and is not multiplied by times. With times 10, price -1
// and a ten-draw price of 50, the answer is yes from 50 stones up. Before a list has arrived, or
// for an index outside it when the price is looked up, the answer is no.
bool GachaMain::CanPlayGoldStoneGacha(int index, int times, int price) const {
    if (!_gachaInfoApiResponse || !_gachaInfoApiResponse->speciallist) return false;
    if (price == -1) {
        if (index < 0 || index >= static_cast<int>(sorted_.size())) return false;
        const auto& lottery = sorted_[static_cast<size_t>(index)];
        const std::optional<int> own = times < 2 ? lottery.GetGold1() : lottery.GetGold10();
        // A lottery without a price is never drawn, rather than drawn for nothing.
        if (!own) return false;
        price = *own;
    }
    // A negative price counts as covered. Returning here also keeps it from the unsigned cast
    // below, where -2 would become 4294967294.
    if (price < 0) return true;
    GlobalVariable* global = GlobalVariable::Instance();
    return global && global->GetGold() >= static_cast<uint32_t>(price);
}

void GachaMain::CallGachaCheck(int id, int kind, int times, int price, int index,
                               const std::string& name, int limitedFlag) {
    // Without the panel manager nothing opens, and the phase stays as it was so the list can still
    // be used.
    GachaPanelManager* panels = panels_.Get();
    if (!panels) return;
    if (CanPlayGoldStoneGacha(index, times, price))
        panels->InitCheckData(id, kind, times, price, index, name, limitedFlag);
    else
        panels->OpenGachaDialogData(GachaPanelManager::DialogType::Pay, ShopMenuType::None);
    // Set for the shortage dialog too. Process returns the page to Wait on its next call, and from
    // then on the fade test in CheckValid is what holds taps back.
    _currentPhase = MainPhase::Transition;
}

void GachaMain::SetAllEnableGachaButton(bool enable) {
    for (int i = 0; i < entries_.Size(); ++i)
        if (auto* entry = entries_.At(i)) entry->SetAllEnableGachaButton(enable);
}

// The index is the entry's place in the sorted list; a place without an entry is ignored.
void GachaMain::SetEnableGachaButton(int index, bool enable) {
    if (auto* entry = entries_.At(index)) entry->SetEnableGachaButton(enable);
}

// A missing panel manager counts as a finished fade, so CheckValid is then decided by the phase
// alone.
bool GachaMain::IsFadeEnd() {
    GachaPanelManager* panels = panels_.Get();
    return !panels || panels->IsFadeEnd();
}

}  // namespace Qel
