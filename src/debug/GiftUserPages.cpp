/*
 * Gives a debug build one page that sends presents and one that changes the logged-in user's
 * values. Init wires each button to a handler, and a press reads the input field, checks the
 * number and passes it to a controller. Hero, monster and bait popups are each paired with an id
 * vector filled in the same pass, so the position chosen in the popup picks the id to send. Hero
 * and monster lists are tried again at each showing until their master table has records. The user
 * page reads its labels from the stored login info and opens the books through direct API
 * requests.
 */
#include "debug/GiftUserPages.h"

#ifdef QEL_DEBUG_TOOLS

#include "api/ApiController.h"
#include "api/messages/DebugMessages.h"
#include "api/records/LoginUserInfo.h"
#include "core/savedata/GlobalVariable.h"
#include "debug/DebugRequests.h"
#include "debug/TopPageView.h"
#include "domain/ItemKindUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"

namespace Qel::DebugMenu {

namespace {

using No = API::Controller::ApiKind::No;
using API::Controller::ApiController;
using Data::Master::Csv::MasterCsvManager;

// Both starting values are text because they go into input fields; a press parses them just like
// typed text.
constexpr const char* kCountStart = "1";
constexpr const char* kPowerStart = "1000";

// Ties the request's guard to the game object that carries the page. Both book requests use it.
ApiController::SendOptions OutlivingScene(eng::Component* owner) {
    // The menu outlives the scene that was active at the send.
    return {.guard = ApiController::OwnerGuard(eng::Ref<eng::Object>(owner->gameObject()))};
}

// Fills a list with one entry per record of a table, in record order; false (the list left
// empty) when the table has none.
template <class Table, class Label>
bool Fill(const Table* table, eng::ui::PopupList* list, std::vector<int>& ids, Label label) {
    // The ids go before the table is checked, but the popup's items only after it, so a false
    // return leaves the popup as it was.
    ids.clear();
    // An empty table counts as not ready, which lets a caller that stores the result try again
    // later.
    if (!table || table->GetDataNum() == 0) return false;
    if (list) list->items.clear();
    for (int i = 0; i < table->GetDataNum(); ++i) {
        const auto* r = table->FindByIndex(i);
        // A missing record is skipped for ids and popup alike, which keeps their positions equal:
        // if record 1 of 3 is missing, position 1 in both is record 2.
        if (!r) continue;
        // The label argument is a pair of functions: first takes the id from a record, second
        // builds its text. Ids are collected even when there is no popup.
        ids.push_back(label.first(*r));
        if (list) list->items.push_back(label.second(*r));
    }
    // Selects the first entry. The empty check matters because front() on an empty vector is
    // undefined, and every record may have been skipped.
    if (list && !list->items.empty()) list->SetValue(list->items.front());
    return true;
}

}  // namespace

void RegisterGiftUserPageComponents() {
    eng::ComponentRegistry::Register<PresentPageView>("DebugMenu.PresentPageView");
    eng::ComponentRegistry::Register<UserInfoPageView>("DebugMenu.UserInfoPageView");
}

std::string HeroOption(const Data::Master::Csv::MasterCsvHeroRecord& r) {
    return "ID:" + std::to_string(r.heroID) + " Lv:" + std::to_string(r.lv) + " " +
           r.heroName.str() + "(" + r.rarity.str() + ")";
}

std::string MonsterOption(const Data::Master::Csv::MasterCsvMonsterRecord& r) {
    std::string text = "ID:" + std::to_string(r.monsterID) + " " + r.monsterName.str();
    // A rarity of 0 or below drops the brackets as well as the stars.
    if (r.rarity > 0) {
        text += "(";
        for (int i = 0; i < r.rarity; ++i) text += "★";
        text += ")";
    }
    return text;
}

std::string BaitOption(const Data::Master::Csv::MasterCsvBaitRecord& r) {
    const char* kind = r.baitKind == 1   ? "進化用"
                       : r.baitKind == 2 ? "強化用"
                       : r.baitKind == 3 ? "継承用"
                                         : "";
    return "ID:" + std::to_string(r.baitID) + " " + r.baitName.str() + "(" + kind + ")";
}

// A parsed 0 is refused just like text that does not parse, so callers need only test whether a
// value is present.
std::optional<int> GiftCount(const std::string& text) {
    const auto n = ParseWholeNumber(text);
    if (!n || *n <= 0) return std::nullopt;
    return n;
}

// --- PresentPageView -----------------------------------------------------------------------

void PresentPageView::Init() {
    // A second call would put the starting numbers back over whatever had been typed. OnEnable
    // reads the same flag.
    if (_isInitialized) return;
    _isInitialized = true;
    if (auto* list = _addStoneDropdown.Get()) {
        list->items.clear();
        // The entries follow the order of kStones, because OnAddStone uses the popup position as
        // an index into that array.
        for (const Stone& s : kStones) list->items.emplace_back(s.label);
        list->SetValue(list->items.front());
    }
    for (auto* field : {_addStoneInputField.Get(), _addHeroInputField.Get(),
                        _addMonsterInputField.Get(), _addBaitInputField.Get()})
        if (field) field->SetValue(kCountStart);
    if (auto* field = _addPowerInputField.Get()) field->SetValue(kPowerStart);
    // The handlers capture a bare this, so the page must live as long as its buttons can be
    // pressed.
    if (auto* b = _addStoneButton.Get()) b->onClick.Set([this] { OnAddStone(); });
    if (auto* b = _addHeroButton.Get()) b->onClick.Set([this] { OnAddHero(); });
    if (auto* b = _addMonsterButton.Get()) b->onClick.Set([this] { OnAddMonster(); });
    if (auto* b = _addBaitButton.Get()) b->onClick.Set([this] { OnAddBait(); });
    if (auto* b = _addPowerButton.Get()) b->onClick.Set([this] { OnAddPower(); });
    SetupBaitData();
    SetupHeroData();
    SetupMonsterData();
}

void PresentPageView::OnEnable() {
    // A showing that comes before Init does nothing; Init makes the first attempt at the lists
    // itself.
    if (!_isInitialized) return;
    SetupHeroData();
    SetupMonsterData();
}

void PresentPageView::SetupHeroData() {
    // Once filled, the list is not rebuilt, so a later showing keeps the user's selection.
    if (_isSetupHeroData) return;
    // The local handle is kept for the whole call because Fill receives only the raw pointer.
    const auto table = MasterCsvManager::Instance().MasterCsvHero();
    _isSetupHeroData = Fill(table.get(), _addHeroDropdown.Get(), _heroIds,
                            std::pair{[](const auto& r) { return r.heroID; },
                                      [](const auto& r) { return HeroOption(r); }});
}

void PresentPageView::SetupMonsterData() {
    if (_isSetupMonsterData) return;
    const auto table = MasterCsvManager::Instance().MasterCsvMonster();
    _isSetupMonsterData = Fill(table.get(), _addMonsterDropdown.Get(), _monsterIds,
                               std::pair{[](const auto& r) { return r.monsterID; },
                                         [](const auto& r) { return MonsterOption(r); }});
}

// Baits are listed once, at the menu's start, as the other lists are not.
void PresentPageView::SetupBaitData() {
    if (_isSetupBaitData) return;
    // Set before the fill, whose result is ignored: this is the only attempt, whether or not the
    // table has records yet.
    _isSetupBaitData = true;
    const auto table = MasterCsvManager::Instance().MasterCsvBait();
    Fill(table.get(), _addBaitDropdown.Get(), _baitIds,
         std::pair{[](const auto& r) { return r.baitID; },
                   [](const auto& r) { return BaitOption(r); }});
}

void PresentPageView::Send(const eng::Ref<eng::ui::TextInput>& field, int itemId, int itemKind) {
    const auto count = GiftCount(field.Get() ? field.Get()->Value() : std::string());
    // A refused count ends here, without a request.
    if (!count) return;
    AddItemController::AddPresentItem(itemId, itemKind, *count);
}

void PresentPageView::OnAddStone() {
    const int index = ChosenIndex(_addStoneDropdown.Get());
    // The index is used without a range check, so the popup must hold exactly the kStones labels
    // that Init put there.
    Send(_addStoneInputField, kStones[static_cast<size_t>(index)].id,
         static_cast<int>(ItemKindID::Stone));
}

void PresentPageView::SendChosen(const eng::Ref<eng::ui::PopupList>& list,
                                 const std::vector<int>& ids,
                                 const eng::Ref<eng::ui::TextInput>& field, ItemKindID kind) {
    const int index = ChosenIndex(list.Get());
    // Covers a list that was never filled: with no ids, index 0 is not below size 0 and nothing is
    // sent.
    if (index < static_cast<int>(ids.size()))
        Send(field, ids[static_cast<size_t>(index)], static_cast<int>(kind));
}

void PresentPageView::OnAddHero() {
    SendChosen(_addHeroDropdown, _heroIds, _addHeroInputField, ItemKindID::Hero);
}

void PresentPageView::OnAddMonster() {
    SendChosen(_addMonsterDropdown, _monsterIds, _addMonsterInputField, ItemKindID::Monster);
}

void PresentPageView::OnAddBait() {
    // Baits go out under the general Item kind, while heroes and monsters have kinds of their own.
    SendChosen(_addBaitDropdown, _baitIds, _addBaitInputField, ItemKindID::Item);
}

void PresentPageView::OnAddPower() {
    // Power has a single fixed item id, so the field gives the amount: the starting text asks for
    // 1000 of that item.
    Send(_addPowerInputField, ITEM_POWER_ID, static_cast<int>(ItemKindID::Power));
}

// Property names are the member names without the leading underscore. A reference that stays null
// is tolerated, since the code checks Get() before using a control.
void PresentPageView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("addStoneDropdown", &PresentPageView::_addStoneDropdown);
    t.Ref("addStoneInputField", &PresentPageView::_addStoneInputField);
    t.Ref("addStoneButton", &PresentPageView::_addStoneButton);
    t.Ref("addHeroDropdown", &PresentPageView::_addHeroDropdown);
    t.Ref("addHeroInputField", &PresentPageView::_addHeroInputField);
    t.Ref("addHeroButton", &PresentPageView::_addHeroButton);
    t.Ref("addMonsterDropdown", &PresentPageView::_addMonsterDropdown);
    t.Ref("addMonsterInputField", &PresentPageView::_addMonsterInputField);
    t.Ref("addMonsterButton", &PresentPageView::_addMonsterButton);
    t.Ref("addBaitDropdown", &PresentPageView::_addBaitDropdown);
    t.Ref("addBaitInputField", &PresentPageView::_addBaitInputField);
    t.Ref("addBaitButton", &PresentPageView::_addBaitButton);
    t.Ref("addPowerInputField", &PresentPageView::_addPowerInputField);
    t.Ref("addPowerButton", &PresentPageView::_addPowerButton);
}

// --- UserInfoPageView ----------------------------------------------------------------------

void UserInfoPageView::Init() {
    // Unlike the gift page, this one gives its input fields no starting text.
    if (auto* b = _setAxeValueButton.Get()) b->onClick.Set([this] { OnSetAxeValueButton(); });
    if (auto* b = _setPowerValueButton.Get()) b->onClick.Set([this] { OnSetPowerValueButton(); });
    if (auto* b = _monsterCollectionOpenButton.Get())
        b->onClick.Set([this] { OnMonsterCollectionOpenButton(); });
    if (auto* b = _heroCollectionOpenButton.Get())
        b->onClick.Set([this] { OnHeroCollectionOpenButton(); });
    ShowValues();
}

// Runs at Init and at each showing. The set handlers do not call it themselves.
void UserInfoPageView::ShowValues() {
    // The zeros are what the labels show when there is no global state or no login info. With axe
    // 5 and plus 2 the first label ends in "5(+2)".
    uint32_t axe = 0, plus = 0, power = 0;
    if (GlobalVariable* gv = GlobalVariable::Instance())
        if (const auto& info = gv->GetLoginUserInfo()) {
            axe = info->GetAxe();
            plus = info->GetAxePlus();
            power = info->GetPower();
        }
    if (auto* l = _nowAxeValueText.Get())
        l->SetText("現在のツルハシ所持数：" + std::to_string(axe) + "(+" + std::to_string(plus) +
                   ")");
    if (auto* l = _nowPowerValueText.Get())
        l->SetText("現在の破壊神パワー：" + std::to_string(power));
}

namespace {
// A value that is no whole number is sent as 0; a negative one is not sent.
std::optional<int> SetValue(const eng::Ref<eng::ui::TextInput>& field) {
    // Here 0 is a valid value to set, unlike in GiftCount, so unparseable text becomes 0 and
    // passes the check below, while a parsed -5 gives nothing.
    const int v = ParseWholeNumber(field.Get() ? field.Get()->Value() : std::string()).value_or(0);
    if (v < 0) return std::nullopt;
    return v;
}
}  // namespace

void UserInfoPageView::OnSetAxeValueButton() {
    // The condition tests whether a value is present, not whether it is nonzero, so 0 is sent.
    if (const auto v = SetValue(_setAxeValueInputField))
        UserInfoController::SendSetUserInfo(UserInfoController::SetKind::Axe, *v);
}

void UserInfoPageView::OnSetPowerValueButton() {
    if (const auto v = SetValue(_setPowerValueInputField))
        UserInfoController::SendSetUserInfo(UserInfoController::SetKind::Power, *v);
}

void UserInfoPageView::OnMonsterCollectionOpenButton() {
    ApiController::Send<No::DebugCollectionMonster>(
        [](auto&) { ResultTextPresenter::SetResultText(kMonsterBookOpened); }, {},
        OutlivingScene(this));
}

void UserInfoPageView::OnHeroCollectionOpenButton() {
    ApiController::Send<No::DebugCollectionHero>(
        [](auto&) { ResultTextPresenter::SetResultText(kHeroBookOpened); }, {},
        OutlivingScene(this));
}

void UserInfoPageView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("setAxeValueInputField", &UserInfoPageView::_setAxeValueInputField);
    t.Ref("nowAxeValueText", &UserInfoPageView::_nowAxeValueText);
    t.Ref("setAxeValueButton", &UserInfoPageView::_setAxeValueButton);
    t.Ref("setPowerValueInputField", &UserInfoPageView::_setPowerValueInputField);
    t.Ref("nowPowerValueText", &UserInfoPageView::_nowPowerValueText);
    t.Ref("setPowerValueButton", &UserInfoPageView::_setPowerValueButton);
    t.Ref("monsterCollectionOpenButton", &UserInfoPageView::_monsterCollectionOpenButton);
    t.Ref("heroCollectionOpenButton", &UserInfoPageView::_heroCollectionOpenButton);
}

}  // namespace Qel::DebugMenu

#endif
