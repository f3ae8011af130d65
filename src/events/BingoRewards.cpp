/*
 * Fills the reward widgets from master rows, whose reward text ParseRewardText splits into entries
 * of kind, id and count. The list is nested: BingoRewardCheckView makes one BingoRewardGroupItem
 * per reward, and that makes one RewardItemView per slot. Both levels reuse their cells, so each
 * SetData has to overwrite or hide what an earlier card left behind. The dialog is a coroutine:
 * Display shows one entry, waits until the screen button's callback sets _isScreenClick, and goes
 * on to the next. Widget references are tested before use, so a layout may leave a widget out.
 */
#include "events/BingoRewards.h"

#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/ItemKindUtility.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Sprite.h"
#include "masterdata/BingoRewardInfo.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvBingoRecord.h"
#include "masterdata/MasterCsvBingoReward.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "ui/ItemImageView.h"
#include "ui/MonsterStarView.h"
#include "ui/QelButton.h"

namespace Qel::Bingo {

namespace {

using Data::Master::Csv::MasterCsvManager;
// The kind values a reward entry carries. Any other value is still shown, with no stars, no block
// sprite and its count as caption.
constexpr int kKindHero = 1, kKindMonster = 2, kKindItem = 3;
constexpr float kEntryGapSeconds = 0.1f;

// The reward lists keep what they made: cells past the count are hidden, not destroyed. They
// sit under grid, or under the owner where the layout names none.
template <class Cell>
void SetUpPool(ui::CellList<Cell>& cells, eng::Component& owner,
               const eng::Ref<eng::GameObject>& templ, const eng::Ref<eng::GameObject>& grid,
               const char* prefix, ui::CellGrid places) {
    cells.SetMode(ui::CellMode::Pool);
    cells.SetTemplate(templ.Get());
    cells.SetParent(grid ? grid.Get() : &owner.Owner());
    cells.SetGrid(places);
    cells.SetNames(ui::CellNames(prefix, 1));
}

// Accepts null and calls SetActive only when the state really changes.
void ShowObject(eng::GameObject* obj, bool shown) {
    if (obj && obj->ActiveSelf() != shown) obj->SetActive(shown);
}

std::string ItemName(int kind, int id) {
    return Scripts::Domain::ItemKind::ItemKindUtility::GetItemName(static_cast<ItemKindID>(kind),
                                                                   id);
}

}  // namespace

// --- RewardItemView -------------------------------------------------------------------------

void RewardItemView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("windowSprite", &RewardItemView::_windowSprite);
    t.Ref("monsterBlockSprite", &RewardItemView::_monsterBlockSprite);
    t.Ref("itemImageView", &RewardItemView::_itemImageView);
    t.Ref("rewardInfoLabel", &RewardItemView::_rewardInfoLabel);
    t.Ref("button", &RewardItemView::_button);
    t.Ref("starView", &RewardItemView::_starView);
    t.Value("defaultColor", &RewardItemView::_defaultColor);
    t.Value("disabletColor", &RewardItemView::_disabletColor);
}

// Handles three cases: an empty slot, a new item, and the item already shown, for which only the
// caption is written again.
void RewardItemView::SetData(const std::optional<RewardEntry>& entry, bool isLoadImageAsync,
                             bool isUseRewardInfoLabel) {
    eng::ui::Sprite* block = _monsterBlockSprite.Get();
    // An empty slot stays active with its dimmed window and a disabled button, so a row keeps its
    // full number of slots.
    if (!entry) {
        if (auto* w = _windowSprite.Get()) w->SetColor(_disabletColor);
        if (block) ShowObject(&block->Owner(), false);
        if (auto* image = _itemImageView.Get()) image->Hide();
        if (auto* l = _rewardInfoLabel.Get()) l->SetText("");
        if (auto* stars = _starView.Get()) stars->SetData(0);
        // Forgetting the item makes the next entry count as new. Otherwise an item that is cleared
        // and then set again would match below, and the slot would keep its dimmed window and
        // hidden image.
        _itemKind = _itemId = -1;
        if (auto* b = _button.Get()) b->SetEnable(false);
        if (!Owner().ActiveSelf()) Owner().SetActive(true);
        return;
    }
    // The count is not compared, since it affects only the caption. Going from one to five of the
    // same item leaves image and stars alone and changes just the text.
    if (entry->kind != _itemKind || entry->id != _itemId) {
        if (auto* w = _windowSprite.Get()) w->SetColor(_defaultColor);
        int stars = 0;
        const auto& master = MasterCsvManager::Instance();
        if (entry->kind == kKindMonster) {
            const auto table = master.MasterCsvMonster();
            const auto* r = table ? table->Find(entry->id) : nullptr;
            // A monster without a master row falls back to block level 0 and no stars.
            if (block) block->SetSpriteName(BlockSpriteName(r ? r->blockLv : 0));
            stars = r ? r->rarity : 0;
        } else if (entry->kind == kKindItem) {
            const auto table = master.MasterCsvBait();
            const auto* r = table ? table->Find(entry->id) : nullptr;
            // Stars for the item kind come from the bait table, so an id that is not in it shows
            // none.
            stars = r ? r->rank : 0;
        }
        if (auto* view = _starView.Get()) view->SetData(stars);
        // Needed for reused cells: a slot that held a monster before has to drop its block sprite
        // when another kind moves in.
        if (block) ShowObject(&block->Owner(), entry->kind == kKindMonster);
        if (auto* image = _itemImageView.Get()) {
            if (isLoadImageAsync)
                image->LoadImageAsync(entry->kind, entry->id);
            else
                image->LoadImage(entry->kind, entry->id);
        }
    }
    // Written on every call, even for an unchanged item. Heroes show level and name on two lines,
    // monsters the name alone, other kinds the count, such as "× 3". With the caption switched off
    // the label is cleared.
    if (auto* l = _rewardInfoLabel.Get()) {
        std::string text;
        if (isUseRewardInfoLabel) {
            const std::string name = ItemName(entry->kind, entry->id);
            if (entry->kind == kKindHero) {
                auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
                // Level 1 stands in while there is no hero entity to ask.
                text = "Lv. " + std::to_string(heroes ? heroes->GetLv(entry->id) : 1) + "\n" + name;
            } else if (entry->kind == kKindMonster) {
                text = name;
            } else {
                text = "× " + std::to_string(entry->count);
            }
        }
        l->SetText(std::move(text));
    }
    // Stored only after the comparison above has used the old values.
    _itemKind = entry->kind;
    _itemId = entry->id;
    if (auto* b = _button.Get()) b->SetEnable(true);
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

std::string RewardItemView::BlockSprite() const {
    const auto* block = _monsterBlockSprite.Get();
    return block && block->Owner().ActiveSelf() ? block->SpriteName() : std::string();
}

std::string RewardItemView::InfoText() const {
    const auto* l = _rewardInfoLabel.Get();
    return l ? l->Text() : std::string();
}

eng::Color RewardItemView::WindowColor() const {
    const auto* w = _windowSprite.Get();
    return w ? w->GetColor() : eng::Color{};
}

// --- BingoRewardGroup -----------------------------------------------------------------------

void BingoRewardGroup::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("rewardNumLabel", &BingoRewardGroup::_rewardNumLabel);
    t.Ref("rewardImageView", &BingoRewardGroup::_rewardImageView);
    t.Ref("rewardButton", &BingoRewardGroup::_rewardButton);
}

void BingoRewardGroup::SetData(int cardId, const Dmain::BingoRewardInfo* rewardInfo,
                               std::function<void()> onRewardCheckButton) {
    // Reward numbers start at 1, so the number of rewards is also the number of the last one, the
    // reward for completing the card. With four rewards this finds reward 4. A null rewardInfo or
    // a missing row ends in the empty display below.
    const auto* row = rewardInfo ? rewardInfo->Find(rewardInfo->GetRewardNum()) : nullptr;
    const auto entries = row ? ParseRewardText(row->rewardText) : std::vector<RewardEntry>{};
    if (!entries.empty()) {
        // Only the first entry of the complete reward is shown, even if its text lists several.
        const RewardEntry& e = entries.front();
        eng::Log::Info("コンプリート報酬 : cardId = " + std::to_string(cardId) +
                       ", rewardNo = " + std::to_string(row->rewardNo) + ", bingoNum = " +
                       std::to_string(row->bingoNum) + "\nitemKind = " + std::to_string(e.kind) +
                       ", itemId = " + std::to_string(e.id) +
                       ", itemNum = " + std::to_string(e.count));
        if (auto* image = _rewardImageView.Get()) image->LoadImageAsync(e.kind, e.id);
        if (auto* l = _rewardNumLabel.Get()) l->SetText("× " + std::to_string(e.count));
    } else {
        if (auto* image = _rewardImageView.Get()) image->Hide();
        if (auto* l = _rewardNumLabel.Get()) l->SetText("");
    }
    // Set in both cases, so the button to the reward list also works for a card without a complete
    // reward. Each call replaces the callback of the card shown before.
    if (auto* b = _rewardButton.Get()) b->SetCallbackOnClick(std::move(onRewardCheckButton));
}

// --- BingoRewardGroupItem -------------------------------------------------------------------

void BingoRewardGroupItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("bingoNumLabel", &BingoRewardGroupItem::_bingoNumLabel);
    t.Ref("closeObject", &BingoRewardGroupItem::_closeObject);
    t.Ref("grid", &BingoRewardGroupItem::_grid);
    t.Ref("itemTemplate", &BingoRewardGroupItem::_itemTemplate);
    t.Value("itemPitch", &BingoRewardGroupItem::_itemPitch);
}

RewardItemView* BingoRewardGroupItem::Item(int index) const {
    return _rewardItemViews.CellAt(index);
}

// The mark object's active flag is the state itself; without such an object a row never counts as
// closed.
bool BingoRewardGroupItem::IsClose() const {
    const auto* o = _closeObject.Get();
    return o && o->ActiveSelf();
}

void BingoRewardGroupItem::SetData(const Data::Master::Csv::MasterCsvBingoRewardRecord& record,
                                   bool isClose) {
    if (auto* l = _bingoNumLabel.Get()) l->SetText(std::to_string(record.bingoNum));
    const auto entries = ParseRewardText(record.rewardText);
    // Three entries give 12 slots, nine of them empty; 14 entries give 14 slots, so none is
    // dropped.
    const int slots = std::max<int>(kRewardItemMaxNum, static_cast<int>(entries.size()));
    // One row of slots; those past the entries show empty.
    SetUpPool(_rewardItemViews, *this, _itemTemplate, _grid, "RewardItemView_",
              {ui::CellList<RewardItemView>::kNoCap, {_itemPitch, 0.f}, {}});
    // Every slot is written, the empty ones too, because a reused slot may still show an item from
    // the row's previous reward.
    _rewardItemViews.Rebuild(slots, [&](RewardItemView& view, int e) {
        if (e < static_cast<int>(entries.size()))
            view.SetData(entries[static_cast<size_t>(e)], true, true);
        else
            view.SetData(std::nullopt, true, true);
    });
    ShowObject(_closeObject.Get(), isClose);
    // A reused row may have been hidden, by the check view or by a shorter list, so it has to be
    // switched on again.
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

// --- BingoRewardCheckView -------------------------------------------------------------------

void BingoRewardCheckView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("endTimeLabel", &BingoRewardCheckView::_endTimeLabel);
    t.Ref("grid", &BingoRewardCheckView::_grid);
    t.Ref("rowTemplate", &BingoRewardCheckView::_rowTemplate);
    t.Value("rowPitch", &BingoRewardCheckView::_rowPitch);
}

BingoRewardGroupItem* BingoRewardCheckView::Row(int index) const {
    return _rewardGroupItems.CellAt(index);
}

// bingoNum is the count compared with each reward's own requirement to decide which rows are
// marked.
void BingoRewardCheckView::SetData(const Data::Master::Csv::MasterCsvBingoRecord& bingoRecord,
                                   int bingoNum) {
    const auto table = MasterCsvManager::Instance().MasterCsvBingoReward();
    const auto* info = table ? table->FindRewardInfo(bingoRecord.cardId) : nullptr;
    // Without a table or reward info the count is 0, and the rebuild then hides the rows of the
    // previous card.
    const int n = info ? info->GetRewardNum() : 0;
    if (auto* l = _endTimeLabel.Get()) l->SetText(bingoRecord.endTime.str());
    // Rows left from a card with more rewards are hidden.
    SetUpPool(_rewardGroupItems, *this, _rowTemplate, _grid, "BingoRewardGroupItem_",
              {1, {0.f, -_rowPitch}, {}});
    // The callback uses info without a test, which holds because a null info gives a count of 0.
    // Rows form a single column: with a pitch of 110, the cell at index 2 sits 220 below the
    // first.
    _rewardGroupItems.Rebuild(n, [&](BingoRewardGroupItem& row, int j) {
        // Cells count from 0 and rewards from 1, so cell 0 shows reward 1. The mark includes
        // equality: a reward for 3 bingos is marked at 3 but not at 2.
        if (const auto* record = info->Find(j + 1))
            row.SetData(*record, bingoNum >= record->bingoNum);
        else
            row.Owner().SetActive(false);
    });
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

// The rows stay made, ready for the next SetData.
void BingoRewardCheckView::Hide() {
    if (Owner().ActiveSelf()) Owner().SetActive(false);
}

bool BingoRewardCheckView::IsDisplay() const {
    return Owner().ActiveSelf();
}

// --- BingoRewardDialogGroup -----------------------------------------------------------------

void BingoRewardDialogGroup::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("screenButton", &BingoRewardDialogGroup::_screenButton);
    t.Ref("rewardItemView", &BingoRewardDialogGroup::_rewardItemView);
    t.Ref("rewardTitleLabel", &BingoRewardDialogGroup::_rewardTitleLabel);
    t.Ref("rewardNameLabel", &BingoRewardDialogGroup::_rewardNameLabel);
    t.Ref("rewardNumLabel", &BingoRewardDialogGroup::_rewardNumLabel);
    t.Ref("windowFlash", &BingoRewardDialogGroup::_windowFlash);
    t.Value("rewardTitleText", &BingoRewardDialogGroup::_rewardTitleText);
}

std::string BingoRewardDialogGroup::Title() const {
    const auto* l = _rewardTitleLabel.Get();
    return l ? l->Text() : std::string();
}
std::string BingoRewardDialogGroup::Name() const {
    const auto* l = _rewardNameLabel.Get();
    return l ? l->Text() : std::string();
}
std::string BingoRewardDialogGroup::Num() const {
    const auto* l = _rewardNumLabel.Get();
    return l ? l->Text() : std::string();
}

// Sets one alpha per frame and logs it even without a flash sprite, so the log does not depend on
// the layout. The list is taken by value because the coroutine keeps using it across frames.
eng::Routine BingoRewardDialogGroup::Flash(std::vector<float> alphas) {
    for (float a : alphas) {
        if (auto* flash = _windowFlash.Get()) flash->SetAlpha(a);
        _flashLog.push_back(a);
        co_await eng::NextFrame{};
    }
}

// Runs until the last entry has been tapped. The rewards are taken by value, so the caller's list
// need not outlive the waiting.
eng::Routine BingoRewardDialogGroup::Display(std::vector<std::string> bingoRewards,
                                             bool isComplete) {
    Owner().SetActive(true);
    // The log covers one presentation, flashes in and out together.
    _flashLog.clear();
    // The callback holds a reference it tests on each tap instead of a bare this, because the
    // button keeps it after Display has ended.
    auto ref = eng::Ref<BingoRewardDialogGroup>(this);
    if (auto* b = _screenButton.Get())
        b->SetCallbackOnClick([ref] {
            if (auto* self = ref.Get()) self->OnScreenButton();
        });
    // Clears what the previous presentation left, so the first flash starts from 0.
    if (auto* flash = _windowFlash.Get()) flash->SetAlpha(0.f);
    const int n = static_cast<int>(bingoRewards.size());
    for (int i = 0; i < n; ++i) {
        // The title belongs to the reward, so all entries of one reward share it.
        if (auto* l = _rewardTitleLabel.Get())
            l->SetText(RewardTitle(i, n, isComplete, _rewardTitleText));
        // A reward text without entries shows nothing and asks for no tap.
        const auto entries = ParseRewardText(bingoRewards[static_cast<size_t>(i)]);
        for (size_t e = 0; e < entries.size(); ++e) {
            const RewardEntry& entry = entries[e];
            if (auto* l = _rewardNameLabel.Get()) l->SetText(ItemName(entry.kind, entry.id));
            if (auto* l = _rewardNumLabel.Get()) l->SetText("× " + std::to_string(entry.count));
            // The info caption is switched off because the dialog has its own name and count
            // labels. The image is loaded with the direct call, not the asynchronous one.
            if (auto* view = _rewardItemView.Get()) view->SetData(entry, false, false);
            // Starts from the current alpha, so the flash continues from where the last one
            // stopped instead of jumping.
            const float from = _windowFlash ? _windowFlash.Get()->Alpha() : 0.f;
            co_await Flash(FlashInAlphas(from));
            // Cleared after the flash and right before the wait, so a tap made during the flash
            // does not count. Without this the tap for the previous entry would end the wait at
            // once.
            _isScreenClick = false;
            _isWaitingTap = true;
            eng::Log::Info("BingoRewardDialogGroup: " + RewardTitle(i, n, isComplete, "") + " " +
                           std::to_string(entry.kind) + "_" + std::to_string(entry.id) + "_" +
                           std::to_string(entry.count));
            // OnScreenButton only sets the flag; the coroutine notices it here and moves on.
            co_await eng::WaitUntil{[this] { return _isScreenClick; }};
            _isWaitingTap = false;
            // With two rewards of two and one entries, only i = 1, e = 0 is last. The second entry
            // of the first reward still gets its flash and pause.
            const bool last = i == n - 1 && e + 1 == entries.size();
            if (!last) {
                co_await Flash(FlashOutAlphas());
                co_await eng::WaitSeconds{kEntryGapSeconds};
            }
        }
    }
    // The last tap arrives here without a closing flash. An empty reward list also comes straight
    // here, with no wait.
    Owner().SetActive(false);
}

}  // namespace Qel::Bingo
