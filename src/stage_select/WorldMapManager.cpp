/*
 * Builds the nine map tiles from the land list and turns a press on one of them into a selection
 * or a change of mode. SetServerData keeps its own sorted copy of the list, rebuilds the tiles and
 * fills the campaign slots and the daily square; a mode change later refills the campaign slots
 * from that copy. Update polls the tiles for presses, but only in the Wait state and after
 * SetStart(true), so Initalize has to run first to leave the None state. The mode itself lives in
 * PuzzleStartData::s_difficulty, shared with code outside the map.
 */
#include "stage_select/WorldMapManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/sound/SoundManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/StageSelectPanels.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "ui/TutorialManager.h"

namespace Qel {

using namespace StageSelect;

namespace {

using API::Response::Dungeon::ServerLandItem;

// Indexed by tile number, so the order must match kSlots and the three special indexes. Tiles 0
// and 5 sit at the centre of a two by two block: tile 0 has x = (-227 + -1) / 2 = -114 and y =
// (400 + 175) / 2, about 288.
constexpr eng::Vec3 kTilePositions[WorldMapManager::kTileCount] = {
    {-114, 288, 0}, {225, 400, 0},   {225, 175, 0}, {-227, -50, 0}, {-227, -275, 0},
    {112, -162, 0}, {-227, -500, 0}, {-1, -500, 0}, {225, -500, 0}};

// The entry a slot shows: a land listed once per mode shows the entry of the mode in
// force, so its name and its dark flag are that entry's.
const ServerLandItem* CollectedLand(const WorldMapManager::LandList& list, int id) {
    if (list.landlist)
        for (const ServerLandItem& land : *list.landlist)
            if (land.GetLandID() == id && land.datakind.value_or("") == "0" &&
                land.IsDarkStageData() == DarkMode())
                return &land;
    return list.GetLandItem(id);
}

// The clear mark is stored only from this stage on, so only such a clear can tell that
// the next land is new.
constexpr int kFirstMarkedStage = 8;

}  // namespace

// Clears the start flag as well, so SetStart(true) must come again before presses count. The
// stored land list and the tutorial flag are kept.
void WorldMapManager::Initalize() {
    m_pMapList.clear();
    m_pSelectMapItem = nullptr;
    _eventInfoView.reset();
    m_eState = State::Wait;
    m_bStart = false;
}

// Gives null for an index out of range, including the -1 that m_iTutorialSelectIndex uses for
// "none", and for a tile that failed to build. The sign is tested before the cast, which would
// turn -1 into a huge index.
WorldMapItem* WorldMapManager::Tile(int index) const {
    return index >= 0 && index < static_cast<int>(m_pMapList.size())
               ? m_pMapList[static_cast<size_t>(index)].Get()
               : nullptr;
}

void WorldMapManager::SetServerData(const LandList& response, bool hardMode) {
    (void)hardMode;  // the tiles read the shared difficulty, which holds the same value
    // The sort below works on this copy, so the caller's response keeps its order.
    _dungeonLandListApiResponse = response;
    if (auto& lands = _dungeonLandListApiResponse->landlist)
        std::stable_sort(lands->begin(), lands->end(),
                         [](const ServerLandItem& a, const ServerLandItem& b) {
                             // Only the ID is compared; the stable sort keeps a land's normal and
                             // dark entries in the order the server sent them.
                             return a.GetLandID() < b.GetLandID();
                         });
    // The order matters: the fill steps write into tiles that must already exist, and the loop
    // after them picks pictures from the lands and types they set.
    _CreateMap();
    _SetNormalDungeon(true);
    FillDaily();
    for (auto& ref : m_pMapList)
        if (WorldMapItem* tile = ref.Get()) {
            tile->SetDarkstage(DarkMode());
            tile->ChangeStageIcon();
            tile->SetTutorialMode();
        }
}

void WorldMapManager::_CreateMap() {
    for (auto& ref : m_pMapList)
        if (WorldMapItem* tile = ref.Get()) {
            // Renamed so that the new tiles are the ones found by name this frame.
            tile->Owner().SetName("");
            // Hides the old tile at once, so it isn't drawn over its replacement while it waits to
            // be destroyed.
            tile->Owner().SetActive(false);
            eng::Destroy(&tile->Owner());
        }
    m_pMapList.clear();
    m_pSelectMapItem = nullptr;
    const bool darkVisible =
        _dungeonLandListApiResponse && _dungeonLandListApiResponse->IsDarkStageVisible();
    auto* events = Domain::Core::GlobalData::Instance().EventEntity();
    // All four conditions must hold: event data exists, it has a usable land event, the tutorial
    // is over and the event scene is registered. Otherwise the island is still built, but with the
    // construction icon.
    const bool eventOpen = events && events->IsExistUseLandEvent() && TutorialEnded() &&
                           eng::Scenes::IsRegistered(kEventScene);
    for (int i = 0; i < kTileCount; ++i) {
        eng::GameObject* obj = eng::Instantiate(WorldMapItem::kTemplate, &Owner());
        WorldMapItem* tile = obj ? obj->GetComponent<WorldMapItem>() : nullptr;
        if (!tile) {
            eng::Log::Error(std::string("WorldMapManager: no tile template ") +
                            WorldMapItem::kTemplate);
            // A null entry keeps the later tiles at their own indexes; skipping it would make
            // Tile(kDailyTile) or Tile(kEventTile) return a neighbour.
            m_pMapList.emplace_back(nullptr);
            continue;
        }
        obj->SetName(fmt::format("Item{:03d}", i));
        obj->SetLocalPosition(kTilePositions[i]);
        obj->SetLocalScale({1, 1, 1});
        // Called after the placement, so that SavePos sees the slot's position and not the
        // template's.
        tile->SavePos();
        using enum WorldType;
        using enum WorldBlockSize;
        // The campaign values here are placeholders: _SetNormalDungeon resets their land IDs and
        // fills in the real lands right afterwards.
        switch (i) {
            case 0:
                tile->Initialize(1, World_Normal, Type2x2, "0", "rav・oruva", "");
                break;
            case kSwitchTile:
                if (darkVisible) {
                    tile->Initialize(0, World_ModeChange, Type1x1, "0", "", "");
                    tile->SetDarkstage(DarkMode());
                } else {
                    // Type None keeps the square in the grid, while Update has no action for a
                    // press on it.
                    tile->Initialize(0, None, Type1x1, "0", "", "");
                }
                break;
            case kDailyTile:
                tile->Initialize(0, World_Daily, Type1x1, "1", "曜日ダンジョン", "");
                tile->SetDayOfWeekName();
                break;
            case 3:
                tile->Initialize(-1, World_Normal, Type1x1, "0", "???", "");
                break;
            case 4:
                tile->Initialize(-1, World_Normal, Type1x1, "0", "", "");
                break;
            case kEventTile:
                if (eventOpen) {
                    tile->Initialize(5, World_Event, Type2x2, "2", "イベン島", "");
                    tile->SetTouchMode(true);
                    // The maker may be unset and may return null, so the panel gets its data only
                    // when one was really created.
                    if (const auto& make = StageSelectPanelMakers::Get().eventInfo)
                        if ((_eventInfoView = make(tile->Owner()))) _eventInfoView->SetData();
                } else {
                    tile->Initialize(6, World_Event, Type2x2, "2", "イベン島", "");
                    tile->SetConstructionIcon(true);
                }
                break;
            default:
                tile->Initialize(-1, World_Normal, Type1x1, "0", "", "");
                tile->SetTouchMode(false);
                break;
        }
        m_pMapList.emplace_back(tile);
    }
}

// Fills the slots in kSlots order, newest land first. With open lands 1, 2 and 3, tile 0 gets land
// 3, tile 3 gets land 2 and tile 4 gets land 1; the teaser for land 4 goes to tile 6 if the list
// has such an entry. The flag is handed on to SetName, true for new tiles and false on a mode
// change.
void WorldMapManager::_SetNormalDungeon(bool nameForceChange) {
    // Slots not refilled below must not keep a land from the other mode, or lookups by ID,
    // including the tutorial search at the end, would find it.
    for (auto& ref : m_pMapList)
        if (WorldMapItem* tile = ref.Get(); tile && tile->GetWorldType() == WorldType::World_Normal)
            tile->SetLandID(-1);
    if (!_dungeonLandListApiResponse) return;
    const LandList& list = *_dungeonLandListApiResponse;
    std::vector<int> ids;
    if (list.landlist)
        for (const ServerLandItem& land : *list.landlist)
            if (land.datakind.value_or("") == "0" && land.IsOpen() && land.IsPublicFlg() &&
                land.IsDarkStageData() == DarkMode())
                ids.push_back(land.GetLandID());
    std::sort(ids.begin(), ids.end());
    // More open lands than slots: the newest six, and no room for a teaser.
    const size_t shown = std::min(ids.size(), kSlots.size());
    for (size_t i = 0; i < shown; ++i) {
        WorldMapItem* tile = Tile(kSlots[i]);
        // Counts back from the end of the ascending IDs. With lands 1 to 7, i = 0 gives land 7 and
        // i = 5 gives land 2, so land 1 gets no tile.
        const ServerLandItem* land = CollectedLand(list, ids[ids.size() - 1 - i]);
        if (!tile || !land) continue;
        tile->SetName(land->GetLandName(), nameForceChange);
        tile->SetLandID(land->GetLandID());
        tile->SetDataKind(land->datakind.value_or(""));
        tile->SetDarkstageOpen(land->IsDarkStageData());
        tile->SetWorldType(WorldType::World_Normal);
        tile->SetBlockSize(i == 0 ? WorldBlockSize::Type2x2 : WorldBlockSize::Type1x1);
        // The same square may have held the teaser in the other mode, so its construction icon and
        // touch block are undone here.
        tile->SetConstructionIcon(false);
        tile->SetTouchMode(true);
    }
    if (shown < kSlots.size()) {
        // One past the newest open land, or land 1 when nothing is open in this mode. In that case
        // shown is 0 and the teaser takes tile 0.
        const int next = ids.empty() ? 1 : ids.back() + 1;
        const ServerLandItem* teaser = list.GetLandItem(next, "0");
        if (WorldMapItem* tile = teaser ? Tile(kSlots[shown]) : nullptr) {
            tile->SetName("???", nameForceChange);
            tile->SetLandID(teaser->GetLandID());
            tile->SetDataKind(teaser->datakind.value_or(""));
            tile->SetDarkstageOpen(false);
            tile->SetWorldType(WorldType::World_Normal);
            tile->SetBlockSize(WorldBlockSize::Type1x1);
            tile->SetConstructionIcon(true);
            tile->SetTouchMode(false);
            // True when exactly one land is open. Tile 4 is then blanked, since a mode change
            // reuses the tiles and it could still show a name from the other mode.
            if (kSlots[shown] == 3)
                if (WorldMapItem* emptied = Tile(4)) {
                    emptied->SetName("", false);
                    emptied->SetLandID(-1);
                    emptied->SetTouchMode(false);
                }
        }
    }
    // Searched again after each fill because land 1 moves to later slots as newer lands open. It
    // stays -1 when land 1 isn't on the map, which Tile turns into null.
    m_iTutorialSelectIndex = -1;
    for (int i = 0; i < kTileCount; ++i)
        if (WorldMapItem* tile = Tile(i);
            tile && tile->GetWorldID() == 1 && tile->GetWorldType() == WorldType::World_Normal)
            m_iTutorialSelectIndex = i;
}

void WorldMapManager::FillDaily() {
    WorldMapItem* tile = Tile(kDailyTile);
    if (!tile) return;
    // Blanks the square first, so a missing or closed daily land leaves it empty instead of
    // showing the entry made in _CreateMap.
    tile->Initialize(0, WorldType::None, WorldBlockSize::Type1x1, "", "", "");
    // An empty square takes no touch.
    tile->SetTouchMode(false);
    const ServerLandItem* daily =
        _dungeonLandListApiResponse ? _dungeonLandListApiResponse->GetLandDailyItem() : nullptr;
    if (!daily || !daily->IsOpen()) return;
    tile->Initialize(0, WorldType::World_Daily, WorldBlockSize::Type1x1, "1", "曜日ダンジョン", "");
    tile->SetDayOfWeekName(daily->dailykind.value_or(""));
    // Replaces the 0 given to Initialize, since selection compares the tile's ID and data kind
    // with the real land's.
    tile->SetLandID(daily->GetLandID());
    tile->SetDataKind(daily->datakind.value_or(""));
    tile->SetWorldType(WorldType::World_Daily);
    tile->SetBlockSize(WorldBlockSize::Type1x1);
    tile->SetConstructionIcon(false);
    tile->SetTouchMode(true);
}

// Makes the map ready for another choice while keeping the tiles, their lands and the start flag;
// Initalize is the fuller reset.
void WorldMapManager::Reset() {
    m_pSelectMapItem = nullptr;
    m_eState = State::Wait;
    for (auto& ref : m_pMapList)
        if (WorldMapItem* tile = ref.Get()) tile->Reset();
}

// Needs both values to match, because the ID alone doesn't say which kind of land is meant. An
// unbuilt map gives false.
bool WorldMapManager::IsSelectWorldItem(int worldID, const std::string& dataKind) const {
    return std::any_of(m_pMapList.begin(), m_pMapList.end(), [&](const auto& ref) {
        const WorldMapItem* tile = ref.Get();
        return tile && tile->GetWorldID() == worldID && tile->GetDataKind() == dataKind;
    });
}

// Restores a selection without a press: the state goes straight to End, with no selection
// animation. If no tile matches, the selection and state stay as they were, so callers can ask
// IsSelectWorldItem first.
void WorldMapManager::SetSelectWorldItem(int worldID, const std::string& dataKind) {
    for (auto& ref : m_pMapList)
        if (WorldMapItem* tile = ref.Get();
            tile && tile->GetWorldID() == worldID && tile->GetDataKind() == dataKind) {
            m_pSelectMapItem = tile;
            m_eState = State::End;
            return;
        }
}

void WorldMapManager::SetBgSelectWorldItem() {
    if (WorldMapItem* tile = m_pSelectMapItem.Get()) tile->SetBGMode();
}

// Tells whether this clear is the first one and the following land is on the map and enabled. For
// land 2, stage 8, it looks for an enabled tile of land 3 with the same data kind; stage 7 gives
// false at once.
bool WorldMapManager::IsNextNewWorldItem(int worldID, int dungeonID, int stageID,
                                         const std::string& dataKind) const {
    if (stageID < kFirstMarkedStage) return false;
    for (const auto& ref : m_pMapList) {
        const WorldMapItem* tile = ref.Get();
        if (!tile || !tile->IsEnable() || tile->GetWorldID() != worldID + 1 ||
            tile->GetDataKind() != dataKind)
            continue;
        // A missing key means the clear hasn't been recorded yet, so this must be asked before the
        // clear mark is written.
        return !LocalStorage::HasKeyPlayerPrefs(
            LocalStorageKeys::GetStageClearKey(worldID, dungeonID, stageID, dataKind));
    }
    return false;
}

// The last tile has the longest wait, 40 frames, so it stands for the whole map. Without tiles the
// answer is false.
bool WorldMapManager::IsRotation() const {
    const WorldMapItem* last = Tile(kTileCount - 1);
    return last && last->IsRotation();
}

void WorldMapManager::ToggleMode(bool refill) {
    // Changed before anything else, because the calls below read the mode through DarkMode(). Any
    // nonzero difficulty goes back to 0.
    PuzzleStartData::s_difficulty = PuzzleStartData::s_difficulty == 0 ? 1 : 0;
    if (WorldMapItem* sw = Tile(kSwitchTile)) sw->SetDarkstage(DarkMode());
    // Only the campaign slots depend on the mode here; the daily and event tiles keep their
    // content and just turn with the rest.
    if (refill) _SetNormalDungeon(false);
    for (int i = 0; i < kTileCount; ++i)
        if (WorldMapItem* tile = Tile(i)) {
            tile->Reset();
            tile->SetDarkstage(DarkMode());
            tile->StartRotation(5 * i);
        }
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void WorldMapManager::TutorialDarkStageClick() {
    // Turns the tiles without refilling them, so the lands in the slots stay those of the mode
    // before.
    ToggleMode(false);
}

void WorldMapManager::DisplayTutorialGuide(std::function<void()> action) {
    // The tile is null when land 1 isn't shown; the action is still handed to the guide, with a
    // null target.
    WorldMapItem* tile = Tile(m_iTutorialSelectIndex);
    guide_.Display(tile ? &tile->Owner() : nullptr, std::move(action));
}

void WorldMapManager::HideTutorialGuide() {
    guide_.Hide();
}

void WorldMapManager::Update() {
    if (m_eState == State::ExitAnim) {
        if (WorldMapItem* tile = m_pSelectMapItem.Get(); !tile || tile->IsSelectAnim())
            m_eState = State::End;
        return;
    }
    if (m_eState != State::Wait || !m_bStart) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    const bool ended = TutorialEnded();
    // The short circuit means the tutorial manager is used only while the tutorial is unfinished.
    const bool messageDone = ended || tutorial->ProcessMessage();
    WorldMapItem* tutorialTile = Tile(m_iTutorialSelectIndex);
    if (!messageDone) {
        // The tutorial's presses are dropped until its message is read.
        if (tutorialTile) tutorialTile->Reset();
        return;
    }
    WorldMapItem* chosen = nullptr;
    for (auto& ref : m_pMapList)
        if (WorldMapItem* tile = ref.Get(); tile && tile->IsSelect()) {
            // The lowest tile index wins when several tiles were pressed in the same frame.
            chosen = tile;
            break;
        }
    if (!chosen) return;
    // Clears every press before the checks below, so one that is refused, or a second one from
    // this frame, isn't acted on in a later frame.
    for (auto& ref : m_pMapList)
        if (WorldMapItem* tile = ref.Get()) tile->Reset();
    // During the tutorial only land 1's tile is accepted. If that tile doesn't exist the
    // comparison is with null, so every press is dropped.
    if (!ended && chosen != tutorialTile) return;
    // While this flag is set, presses are consumed without effect, even on the switch tile;
    // TutorialDarkStageClick can still change the mode.
    if (m_bTutorialDarkDungeon) return;
    switch (chosen->GetWorldType()) {
        case WorldType::World_Normal:
        case WorldType::World_Daily:
        case WorldType::World_Event:
            // Stored before the state changes, because IsEnd is already true in ExitAnim and a
            // caller may then ask for the selected tile.
            m_pSelectMapItem = chosen;
            chosen->StartSelectAnim();
            m_eState = State::ExitAnim;
            PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        case WorldType::World_ModeChange:
            // The state stays Wait, so the map goes on taking presses after the flip.
            ToggleMode(true);
            break;
        default:
            break;
    }
}

}  // namespace Qel
