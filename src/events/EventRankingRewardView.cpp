/*
 * Shows an event's ranking rewards as a scrolling list of rank bands, each holding boards of
 * reward icons that open a status popup when pressed. Initialize writes the texts it already has
 * and sends one request; OnAnswer then creates or refills one range board per band and adds up
 * their heights to place the next one. Each band's reward and flag strings are parsed and sorted
 * here, then laid out as one board per featured reward and shared boards for the normal ones.
 * Heights flow upwards: a band must be filled before its own height can position the band below
 * it. The request flags set in Initialize, OnAnswer and WaitRoutine work together, so that later
 * openings reuse the list.
 */
#include "events/EventRankingRewardView.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "api/ApiController.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/HeroUtility.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterUtility.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "events/EventScene.h"
#include "events/EventViewParts.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/BlockBGClass.h"
#include "ui/ItemImageView.h"
#include "ui/MonsterStarView.h"
#include "ui/QelButton.h"
#include "ui/SimpleStatusView.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace Qel::Event::Ranking {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using Scripts::Domain::ItemKind::ItemKindUtility;

// Cuts text at each separator and drops empty pieces, so "a||b|" gives just "a" and "b". The
// pieces are views into the argument, so the text they were cut from must outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        // find returns npos when no separator is left; min turns that into the text's end, so the
        // last piece is taken and start then passes size, which ends the loop.
        const size_t end = std::min(text.find(at, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Accepts a piece only if the whole of it is a decimal int: "12" and "-3" pass, while "", "12x", "
// 12" and a value too large for int give nullopt.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// A reward icon under parent, filled and given the popup.
void MakeIcon(const eng::GameObject* templ, eng::GameObject* parent, const std::string& name,
              int kind, int id, int count, SimpleStatusView* popup, eng::Vec3 at = {}) {
    eng::GameObject* obj = ui::MakeCell(templ, parent, name);
    auto* icon = obj ? obj->GetComponent<EventRankingRewardItem>() : nullptr;
    if (!icon) return;
    obj->SetLocalPosition(at);
    // The star count isn't part of the reward data; it is looked up from kind and id.
    icon->SetData(kind, id, count, ItemKindUtility::GetItemStar(static_cast<ItemKindID>(kind), id));
    icon->SetSimpleStatusView(popup);
}

// Null when the active scene's root is not an EventScene; the callers then go without the loading
// icon.
EventScene* RewardRoot() {
    return eng::Scenes::ActiveRoot<EventScene>();
}

}  // namespace

// Turns "kind_id_count" entries joined by '|' and a parallel list of flags into sorted rewards.
// For example "1_20_5|2_30_1" with flags "0|3" gives the second entry first, as its FeaturedId 3
// is higher than 0. An empty string on either side gives no rewards and a warning.
std::vector<EventRankingReward> ParseRankingRewards(std::string_view reward,
                                                    std::string_view flags) {
    if (reward.empty() || flags.empty()) {
        eng::Log::Warning("warning!! rewardTextかfeaturedRewardFlagsTextにデータ無し");
        return {};
    }
    const auto entries = Split(reward, '|');
    const auto marks = Split(flags, '|');
    // The loop reads marks[i] for every entry, so fewer flags than entries would read past the
    // end; the whole band's rewards are refused instead. Surplus flags are ignored.
    if (marks.size() < entries.size()) {
        eng::Log::Warning(
            fmt::format("warning!! rewardの数が多すぎます rewardNum = {} featuredNum = {}",
                        entries.size(), marks.size()));
        return {};
    }
    std::vector<EventRankingReward> rewards;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto parts = Split(entries[i], '_');
        // The size test comes before each parts access, so a short entry such as "1_20" yields
        // nullopt rather than an out-of-range read. Pieces after the third are ignored.
        const auto kind = parts.size() >= 3 ? Number(parts[0]) : std::nullopt;
        const auto id = parts.size() >= 3 ? Number(parts[1]) : std::nullopt;
        const auto count = parts.size() >= 3 ? Number(parts[2]) : std::nullopt;
        const auto featured = Number(marks[i]);
        // A malformed entry would show as an item of kind 0: left out, the others shown.
        if (!kind || !id || !count || !featured) {
            eng::Log::Warning(fmt::format(
                "ranking reward \"{}\" (flag \"{}\") is malformed; skipped", entries[i], marks[i]));
            continue;
        }
        // Index keeps the entry's place in the source string, counting skipped entries too, and
        // serves as the tie-break in the sort.
        rewards.push_back({static_cast<int>(i), *kind, *id, *count, *featured});
    }
    // Higher FeaturedId comes first; equal ones keep the order of the source string. With ids 0,
    // 2, 0, 1 the result is entries 1, 3, 0, 2.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
        return a.FeaturedId != b.FeaturedId ? a.FeaturedId > b.FeaturedId : a.Index < b.Index;
    });
    return rewards;
}

// A band whose upper rank reaches MaxRankCount is open-ended and names just its first rank; others
// show both ends, so 11 and 50 give "11～50位".
std::string RankRangeText(int rankFrom, int rankTo) {
    if (rankTo >= EventRankingRewardRangeBoard::MaxRankCount)
        return fmt::format("{}位以下", rankFrom);
    return fmt::format("{}～{}位", rankFrom, rankTo);
}

// Puts at most one line break into the text, before the first character that exceeds the line
// limit. A text of exactly the limit or shorter comes back unchanged, and whatever follows the
// break stays on one line however long it is. Newlines already in the text count as characters.
std::string WithNewLineText(const std::string& text) {
    // Counted in characters, not bytes: the texts are Japanese.
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first one have the bit pattern 10xxxxxx. Skipping
        // them counts each character once and means i is at a first byte when the text is split,
        // so no character is cut in half.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == EventRankingFeatureRewardBoard::MaxCharacterCountPerLine)
            return text.substr(0, i) + "\n" + text.substr(i);
        ++chars;
    }
    return text;
}

// --- One reward icon ---

void EventRankingRewardItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("starView", &EventRankingRewardItem::_starView);
    t.Ref("itemImageView", &EventRankingRewardItem::_itemImageView);
    t.Ref("numLabel", &EventRankingRewardItem::_numLabel);
    t.Ref("monsterBlockSprite", &EventRankingRewardItem::_monsterBlockSprite);
    t.Ref("button", &EventRankingRewardItem::_button);
}

// Fills the icon for one reward and remembers kind and id for the popup. Parts that are not linked
// are skipped, so one template may leave some of them out.
void EventRankingRewardItem::SetData(int kind, int id, int count, int stars) {
    _itemKind = kind;
    _itemId = id;
    const bool monster = kind == static_cast<int>(ItemKindID::Monster);
    if (MonsterStarView* star = _starView.Get()) {
        star->SetData(stars);
        // Stars are shown for the Monster and Item kinds; for other kinds the grid is hidden even
        // though a count has been set.
        star->SetActiveGrid(monster || kind == static_cast<int>(ItemKindID::Item));
    }
    if (ItemImageView* image = _itemImageView.Get()) image->LoadImageAsync(kind, id);
    SetText(_numLabel.Get(), fmt::format("x{}", count));
    if (eng::ui::Sprite* block = _monsterBlockSprite.Get()) {
        if (monster) {
            const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
            // The sprite lookup takes an index one lower than the block type: type 1 asks for 0.
            // Without monster data it is asked for -1.
            block->SetSpriteName(
                BlockBGClass::GetSprite(monsters ? monsters->GetBlockType(id) - 1 : -1));
        }
        SetActive(&block->Owner(), monster);
    }
    if (QelButton* b = _button.Get()) {
        b->SetEnable(true);
        // The callback keeps a Ref and checks it at click time instead of capturing this, so a
        // click that comes when the item no longer exists does nothing.
        b->SetCallbackOnClick([ref = eng::Ref<EventRankingRewardItem>(this)] {
            if (EventRankingRewardItem* self = ref.Get()) self->OnButton();
        });
    }
}

void EventRankingRewardItem::SetSimpleStatusView(SimpleStatusView* popup) {
    _simpleStatusView = popup;
}

// The popup is read at the moment of the click, so it may be set after SetData, as MakeIcon does.
// With no popup the click has no effect.
void EventRankingRewardItem::OnButton() {
    if (SimpleStatusView* popup = _simpleStatusView.Get()) popup->SetData(_itemKind, _itemId);
}

// --- Featured board ---

void EventRankingFeatureRewardBoard::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("itemTemplate", &EventRankingFeatureRewardBoard::_itemTemplate);
    t.Ref("nameLabel", &EventRankingFeatureRewardBoard::_nameLabel);
    t.Ref("monsterObject", &EventRankingFeatureRewardBoard::_monsterObject);
    t.Ref("heroObject", &EventRankingFeatureRewardBoard::_heroObject);
    t.Ref("otherObject", &EventRankingFeatureRewardBoard::_otherObject);
    t.Ref("monsterEvolveView", &EventRankingFeatureRewardBoard::_monsterEvolveView);
    t.Ref("monsterAttackLabel", &EventRankingFeatureRewardBoard::_monsterAttackLabel);
    t.Ref("monsterMaxAttackLabel", &EventRankingFeatureRewardBoard::_monsterMaxAttackLabel);
    t.Ref("monsterCostLabel", &EventRankingFeatureRewardBoard::_monsterCostLabel);
    t.Ref("heroRarityLabel", &EventRankingFeatureRewardBoard::_heroRarityLabel);
    t.Ref("heroHpLabel", &EventRankingFeatureRewardBoard::_heroHpLabel);
    t.Ref("heroDefenseLabel", &EventRankingFeatureRewardBoard::_heroDefenseLabel);
    t.Ref("otherDescriptionLabel", &EventRankingFeatureRewardBoard::_otherDescriptionLabel);
}

// Fills a board for a single featured reward. Exactly one of the hero, monster and other groups is
// switched on, and just that group's labels are written.
void EventRankingFeatureRewardBoard::SetData(int kind, int id, int count, SimpleStatusView* popup) {
    SetActive(&Owner(), true);
    const auto itemKind = static_cast<ItemKindID>(kind);
    SetText(_nameLabel.Get(), ItemKindUtility::GetItemName(itemKind, id));
    SetActive(_heroObject.Get(), itemKind == ItemKindID::Hero);
    SetActive(_monsterObject.Get(), itemKind == ItemKindID::Monster);
    SetActive(_otherObject.Get(), itemKind != ItemKindID::Hero && itemKind != ItemKindID::Monster);
    if (itemKind == ItemKindID::Hero) {
        auto heroes = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHero();
        // If the hero table or the record is missing, the name and icon are still set and the hero
        // labels keep the text they had.
        if (const auto* hero = heroes ? heroes->Find(id) : nullptr) {
            SetText(_heroRarityLabel.Get(),
                    Domain::Hero::HeroUtility::GetRarityName(hero->rarity.view()));
            SetText(_heroHpLabel.Get(), std::to_string(hero->hp));
            SetText(_heroDefenseLabel.Get(), std::to_string(hero->defense));
        }
    } else if (itemKind == ItemKindID::Monster) {
        const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
        if (UI::BoxEvolveView* evolve = _monsterEvolveView.Get(); evolve && monsters)
            evolve->SetData(monsters->GetEvolutionCurrent(id), monsters->GetEvolutionMax(id));
        using Domain::Monster::MonsterUtility;
        // Both attack figures come from the same function; the second argument is what separates
        // the current value (-1) from the one shown as maximum (10).
        SetText(_monsterAttackLabel.Get(), std::to_string(MonsterUtility::GetAttack(id, -1, -1)));
        SetText(_monsterMaxAttackLabel.Get(),
                std::to_string(MonsterUtility::GetAttack(id, 10, -1)));
        // Cost falls back to 0 without monster data, while the evolution view above is then left
        // untouched.
        SetText(_monsterCostLabel.Get(), std::to_string(monsters ? monsters->GetCost(id) : 0));
    } else {
        // Any kind other than hero or monster shows its item text, broken once to fit the label.
        SetText(_otherDescriptionLabel.Get(),
                WithNewLineText(ItemKindUtility::GetItemText(itemKind, id)));
    }
    // The icon hangs directly under the board, 240 units left of its origin.
    MakeIcon(_itemTemplate.Get(), &Owner(), "RewardItem", kind, id, count, popup,
             {-240.f, 0.f, 0.f});
}

// --- Normal board ---

void EventRankingNormalRewardBoard::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("grid", &EventRankingNormalRewardBoard::_grid);
    t.Ref("itemTemplate", &EventRankingNormalRewardBoard::_itemTemplate);
}

// Adds one icon to the row and makes the board visible, so it is called once for each slot being
// filled.
void EventRankingNormalRewardBoard::SetData(int slot, int kind, int id, int count,
                                            SimpleStatusView* popup) {
    // Slots are spaced evenly around slot 2, which sits at x 0: slot 0 is two pitches to the left
    // and slot 4 two pitches to the right. Changing the number of slots per board means changing
    // this offset as well.
    MakeIcon(_itemTemplate.Get(), _grid.Get(), fmt::format("RewardItem{}", slot), kind, id, count,
             popup, {(static_cast<float>(slot) - 2.f) * kSlotPitch, 0.f, 0.f});
    Display();
}

void EventRankingNormalRewardBoard::Display() {
    SetActive(&Owner(), true);
}

void EventRankingNormalRewardBoard::Hide() {
    SetActive(&Owner(), false);
}

// --- One rank band ---

void EventRankingRewardRangeBoard::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("featuredTemplate", &EventRankingRewardRangeBoard::_featuredTemplate);
    t.Ref("normalTemplate", &EventRankingRewardRangeBoard::_normalTemplate);
    t.Ref("grid", &EventRankingRewardRangeBoard::_grid);
    t.Ref("rankRangeLabel", &EventRankingRewardRangeBoard::_rankRangeLabel);
    t.Ref("backgroundSprite", &EventRankingRewardRangeBoard::_backgroundSprite);
    t.Ref("backgroundCollider", &EventRankingRewardRangeBoard::_backgroundCollider);
    // These heights drive the layout: rankHeight is where the first board starts, the two board
    // heights are the steps that Place takes, and intervalHeight is added to the collider alone.
    t.Value("featuredBoardHeight", &EventRankingRewardRangeBoard::_featuredBoardHeight);
    t.Value("normalBoardHeight", &EventRankingRewardRangeBoard::_normalBoardHeight);
    t.Value("rankHeight", &EventRankingRewardRangeBoard::_rankHeight);
    t.Value("intervalHeight", &EventRankingRewardRangeBoard::_intervalHeight);
}

// Boards stack below the range line in the order made.
eng::GameObject* EventRankingRewardRangeBoard::Place(const eng::GameObject* templ,
                                                     const std::string& name, int height) {
    // The y given below is the board's centre: with 40 already used and a height of 100 it is -90,
    // and the next board starts from 140.
    eng::GameObject* obj = ui::MakeCell(templ, _grid.Get(), name);
    if (obj)
        obj->SetLocalPosition(
            {0.f, -static_cast<float>(_rangeBoardTotalHeight) - 0.5f * static_cast<float>(height),
             0.f});
    // The height is added even when no board could be made, which leaves a gap but keeps the total
    // in step with the number of Place calls.
    _rangeBoardTotalHeight += height;
    return obj;
}

// Lays out one band from its raw reward and flag strings. The final height is known only once the
// loop has placed every board, so the background and collider are sized last.
void EventRankingRewardRangeBoard::SetData(int rankFrom, int rankTo, const std::string& reward,
                                           const std::string& flags, SimpleStatusView* popup) {
    // Starts below the range line and discards the total of any earlier fill; without this a
    // refilled band would place its boards further down each time.
    _rangeBoardTotalHeight = _rankHeight;
    SetText(_rankRangeLabel.Get(), RankRangeText(rankFrom, rankTo));
    const std::vector<EventRankingReward> rewards = ParseRankingRewards(reward, flags);
    int normalLeft = static_cast<int>(std::count_if(rewards.begin(), rewards.end(),
                                                    [](const auto& r) { return !r.IsFeatured(); }));
    int slot = 0;
    // The normal board being filled, kept across loop turns so that successive normal rewards
    // share it; null means the next one has to open a board.
    EventRankingNormalRewardBoard* normal = nullptr;
    for (size_t p = 0; p < rewards.size(); ++p) {
        const EventRankingReward& r = rewards[p];
        if (r.IsFeatured()) {
            // The p in the name is the reward's place in the sorted list, not a running board
            // number.
            eng::GameObject* obj =
                Place(_featuredTemplate.Get(), fmt::format("FeaturedRewardBoard{}", p),
                      _featuredBoardHeight);
            if (auto* board = obj ? obj->GetComponent<EventRankingFeatureRewardBoard>() : nullptr)
                board->SetData(r.ItemKindId, r.ItemId, r.ItemNum, popup);
            ++_featuredBoards;
            continue;
        }
        if (normalLeft < 1) continue;
        // Both conditions matter. If a board could not be made, normal stays null but slot moves
        // on, so creation isn't tried again for each reward; that row's rewards are left out until
        // slot returns to 0.
        if (slot == 0 && !normal) {
            eng::GameObject* obj = Place(_normalTemplate.Get(),
                                         fmt::format("NormalRewardBoard{}", p), _normalBoardHeight);
            normal = obj ? obj->GetComponent<EventRankingNormalRewardBoard>() : nullptr;
            ++_normalBoards;
        }
        if (normal) normal->SetData(slot, r.ItemKindId, r.ItemId, r.ItemNum, popup);
        // A full board is closed here by clearing slot and normal together. If the limit were 5,
        // seven normal rewards would fill slots 0 to 4 of one board and slots 0 and 1 of the next.
        if (++slot >= MaxNormalRewardObjectInBoard) {
            slot = 0;
            normalLeft -= MaxNormalRewardObjectInBoard;
            normal = nullptr;
        }
    }
    const float height = static_cast<float>(_rangeBoardTotalHeight);
    if (eng::ui::Sprite* back = _backgroundSprite.Get()) back->SetSize(back->Width(), height);
    if (eng::BoxCollider2D* collider = _backgroundCollider.Get()) {
        // The collider is taller than the background by intervalHeight. Its centre lies at half
        // its height below the origin, so it extends downwards from 0: height 280 with an interval
        // of 20 gives size 300 and centre -150.
        const float full = static_cast<float>(_intervalHeight) + height;
        collider->SetSize({collider->Size().x, full});
        collider->SetCenter({collider->Center().x, -0.5f * full});
    }
}

// --- The view ---

void EventRankingRewardView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("rangeBoardTemplate", &EventRankingRewardView::_rangeBoardTemplate);
    t.Ref("scrollView", &EventRankingRewardView::_scrollView);
    t.Ref("scrollTopObject", &EventRankingRewardView::_scrollTopObject);
    t.Ref("titleLabel", &EventRankingRewardView::_titleLabel);
    t.Ref("giveRewardDateLabel", &EventRankingRewardView::_giveRewardDateLabel);
    t.Ref("descriptionLabel", &EventRankingRewardView::_descriptionLabel);
    t.Ref("myRankCaptionLabel", &EventRankingRewardView::_myRankCaptionLabel);
    t.Ref("myRankLabel", &EventRankingRewardView::_myRankLabel);
    t.Ref("myScoreLabel", &EventRankingRewardView::_myScoreLabel);
    t.Ref("simpleStatusView", &EventRankingRewardView::_simpleStatusView);
}

// Returns null for an index outside the list, which OnAnswer relies on to tell a band that needs a
// new board from one that can reuse its own.
EventRankingRewardRangeBoard* EventRankingRewardView::Board(int i) const {
    return i >= 0 && i < BoardCount() ? _listItems[static_cast<size_t>(i)].Get() : nullptr;
}

// Writes the texts that need no answer from the server, so the header can be read while the list
// is loading.
void EventRankingRewardView::SetStatusTexts() {
    auto events = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvEvent();
    const auto* record = events ? events->Find(_eventId) : nullptr;
    // Without an event record the title is just the space and the fixed caption.
    SetText(_titleLabel.Get(), (record ? record->eventName.str() : std::string{}) +
                                   kIdeographicSpace + TextOf(TextID::EVENT_REWARD_LIST));
    SetText(_descriptionLabel.Get(), TextOf(TextID::EVENT_REWARD_DESCRIPTION));
    SetText(_myRankCaptionLabel.Get(), TextOf(TextID::EVENT_MY_RANK_CAPTION));
    // Rank and score must both be at least 1 to be shown; rank 3 with score 0 still gives the two
    // "outside" texts.
    if (_myRank < 1 || _myScore < 1) {
        SetText(_myRankLabel.Get(), TextOf(TextID::EVENT_RANKING_OUTSIDE));
        SetText(_myScoreLabel.Get(), TextOf(TextID::EVENT_SCORE_OUTSIDE));
    } else {
        const PuzzleTextResource* texts = PuzzleTextResource::Instance();
        SetText(_myRankLabel.Get(),
                texts ? texts->GetText(TextID::EVENT_RANKING_FORMAT, std::to_string(_myRank)) : "");
        SetText(_myScoreLabel.Get(), std::to_string(_myScore));
    }
}

// Opens the view. The status texts are refreshed on every call, but the reward list is requested
// on the first one; after that the existing boards are shown again from the reset scroll position.
void EventRankingRewardView::Initialize(int eventId, int myRank, int myScore) {
    _eventId = eventId;
    _myRank = myRank;
    _myScore = myScore;
    SetStatusTexts();
    SetActive(&Owner(), true);
    if (_isInitialize) {
        Display();
        return;
    }
    // One request a visit: a second opening before the answer waits for the same one.
    if (_requested) return;
    _requested = true;
    // Must be cleared before WaitRoutine starts, since the routine ends its wait as soon as this
    // is true.
    _isLoading = false;
    // The date arrives with the answer, so the label is blanked rather than showing its earlier
    // text.
    SetText(_giveRewardDateLabel.Get(), "");
    const GlobalVariable* global = GlobalVariable::Instance();
    API::Request::Mission::HierarchyRewardInfoApiRequest body;
    body.eventId = eventId;
    body.pid = global ? global->GetServerPID() : std::string{};
    ApiController::Send<ApiKind::No::HierarchyRewardInfo>(
        body, [ref = eng::Ref<EventRankingRewardView>(this)](auto& answer) {
            if (EventRankingRewardView* self = ref.Get()) self->OnAnswer(answer);
        });
    if (EventScene* root = RewardRoot()) root->DisplayLoadIcon();
    StartRoutine(WaitRoutine());
}

eng::Routine EventRankingRewardView::WaitRoutine() {
    // In spite of its name, _isLoading turns true when the answer has been laid out. Only then is
    // _isInitialize set, which lets later openings take the short path in Initialize.
    co_await eng::WaitUntil{[this] { return _isLoading; }};
    _isInitialize = true;
}

// Builds the list from the answer: each band is filled, then placed under the ones before it, and
// the scroll area is sized to the sum.
void EventRankingRewardView::OnAnswer(const RewardInfo& info) {
    SetStatusTexts();
    _rangeBoardTotalHeight = 0;
    const int bands = info.rewards ? static_cast<int>(info.rewards->size()) : 0;
    for (int i = 0; i < bands; ++i) {
        const auto& band = (*info.rewards)[static_cast<size_t>(i)];
        // Board i belongs to band i. Boards that already exist are refilled, and new ones are
        // appended at the same index.
        EventRankingRewardRangeBoard* board = Board(i);
        if (!board) {
            eng::GameObject* obj =
                ui::MakeCell(_rangeBoardTemplate.Get(), _scrollTopObject.Get(), "");
            board = obj ? obj->GetComponent<EventRankingRewardRangeBoard>() : nullptr;
            // Stopping here instead of going on to the next band keeps list index and band index
            // equal; the bands laid out so far are still shown.
            if (!board) break;
            _listItems.emplace_back(board);
        }
        board->Owner().SetName(fmt::format("{}-{}", band.rankFrom, band.rankTo));
        board->SetData(band.rankFrom, band.rankTo, band.reward.value_or(""),
                       band.featuredRewardFlags.value_or(""), _simpleStatusView.Get());
        // The band is placed at the total so far and then adds its own height, which is valid only
        // after SetData. Heights of 300 and 200 put the bands at 0 and -300, with a total of 500.
        board->Owner().SetLocalPosition({0.f, -static_cast<float>(_rangeBoardTotalHeight), 0.f});
        _rangeBoardTotalHeight += board->GetRangeBoardTotalHeight();
    }
    SetText(_giveRewardDateLabel.Get(), TextOf(TextID::EVENT_GIVE_REWARD_DATE) + kIdeographicSpace +
                                            info.rewardSendDate.value_or(""));
    if (eng::ui::ScrollView* scroll = _scrollView.Get()) {
        const float top = _scrollTopObject ? _scrollTopObject->LocalPosition().y : 0.f;
        // The content runs from 40 units above the scroll top down to the end of the last band: a
        // top of 200 and a total of 500 give y from -300 to 240. It is set before Display, which
        // resets the scroll position.
        scroll->SetContentBounds({-340.f, top - static_cast<float>(_rangeBoardTotalHeight)},
                                 {340.f, top + 40.f});
    }
    Display();
    if (EventScene* root = RewardRoot()) root->HideLoadIcon();
    // Set last, so WaitRoutine marks the view as initialised only when every board is in place.
    _isLoading = true;
}

bool EventRankingRewardView::IsDisplay() const {
    return Owner().ActiveSelf();
}

// Switches the scroll view back on, as Hide turns it off separately from the view itself, and
// returns the list to its start.
void EventRankingRewardView::Display() {
    if (_scrollView) {
        SetActive(&_scrollView->Owner(), true);
        _scrollView->ResetPosition();
    }
    SetActive(&Owner(), true);
}

// Only deactivates objects; the boards and the request flags stay, so the next Initialize can show
// the list without asking again.
void EventRankingRewardView::Hide() {
    if (_scrollView) SetActive(&_scrollView->Owner(), false);
    SetActive(&Owner(), false);
}

}  // namespace Qel::Event::Ranking
