// The stage selection root's ways out: the stage start and its answer, the box-full
// question, the footer and the scene change once the screen is covered.
#include <fmt/format.h>

#include <span>

#include "api/ApiController.h"
#include "api/StoredResultReport.h"
#include "api/messages/MessageGetters.h"
#include "core/ConvertClass.h"
#include "core/assets/AssetBundleManager.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "masterdata/EventCsvLoad.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/Dungeon.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "title_home/home/HomePanels.h"
#include "title_home/title/TitleScene.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using namespace StageSelect;

}  // namespace

// --- The stage start ---

void Dungeon::_SendDungeonStart() {
    // Each part of the choice comes from its own object, and any of them can be missing. A missing
    // one becomes id 0, so the single range check below covers null pointers and bad ids alike.
    WorldMapManager* map = m_pWorldMapMng.Get();
    WorldMapItem* tile = map ? map->GetSelectWorldMapItem() : nullptr;
    const ServerDungeonItem* entry =
        m_pDungeonMng ? m_pDungeonMng->GetSelectDungeonItem() : nullptr;
    const ServerStageItem* stage = m_pStageMng ? m_pStageMng->GetSelectStageItem() : nullptr;
    const auto* party = m_pPartyMng ? m_pPartyMng->GetSelectParty() : nullptr;
    const int landId = tile ? tile->GetWorldID() : 0;
    const int dungeonId = entry ? IdOf(entry->dungeonid) : 0;
    const int stageId = stage ? IdOf(stage->stageid) : 0;
    const int partyNo = party ? IdOf(party->partyno) : 0;
    // An id that reads 0 names nothing the server could start: choose again.
    if (landId <= 0 || dungeonId <= 0 || stageId <= 0 || partyNo <= 0) {
        eng::Log::Warning(
            fmt::format("Dungeon: no stage start for land {}, dungeon {}, stage {}, party {}",
                        landId, dungeonId, stageId, partyNo));
        if (m_pPartyMng) {
            m_pPartyMng->ResetState();
            m_pPartyMng->SetDisp(true);
        }
        m_eState = State::PartySelect;
        return;
    }
    // From here tile, entry, stage and party are known to be non-null, since a null one would have
    // given id 0 and returned above.
    const int eventId = entry->GetEventID();
    // Stored before the request goes out, because EndStageStartApiCallback and UpdateEnd read
    // PuzzleStartData instead of the panels. A stage without a high score is stored with 0.
    PuzzleStartData::SetPuzzleStartData(
        landId, dungeonId, stageId, eventId, tile->GetDataKind(), tile->GetDailyID(),
        API::Get::Base64Text(entry->dungeonname), API::Get::Base64Text(stage->stagename),
        IdOf(stage->cost), stage->GetHiScore().value_or(0));
    // partyNo counts from 1 and the index from 0: party 3 is stored as 2, and the answer's
    // callback uses that 2 to pick the entry from the party list.
    if (GlobalVariable* global = GlobalVariable::Instance()) global->SetPartyIndex(partyNo - 1);

    API::Request::Stage::stage_start_info body;
    body.landid = std::to_string(landId);
    body.dungeonid = entry->dungeonid;
    body.eventid = std::to_string(eventId);
    body.stageid = stage->stageid;
    body.darkstageflg = std::to_string(PuzzleStartData::s_difficulty);
    body.partyno = std::to_string(partyNo);
    // Numbers this send. If send 1 fails and the player starts again as send 2, a late answer to
    // send 1 finds 1 != 2 and is dropped.
    const int send = ++startSends_;
    auto ref = eng::Ref<Dungeon>(this);
    // A new start replaces the battle a stored result belongs to: that result goes first.
    API::Controller::StoredResultReport::ResendStored([ref, send, body] {
        Dungeon* owner = ref.Get();
        // Checked again just before sending: by the time the stored result is dealt with, the
        // scene can be gone or a newer start can have taken over.
        if (!owner || send != owner->startSends_) return;
        ApiController::Send<ApiKind::No::StageStart>(
            body,
            [ref, send](StageStart& answer) {
                Dungeon* self = ref.Get();
                if (self && send == self->startSends_) self->EndStageStartApiCallback(&answer);
            },
            [ref, send] {
                Dungeon* self = ref.Get();
                if (self && send == self->startSends_) self->EndStageStartApiCallback(nullptr);
            });
    });
    if (FadeTask* fade = m_pFadeTask.Get()) fade->ShowWaitSprite(WaitSpriteType::Connecting);
    m_eState = State::SendDungeonStart;
}

void Dungeon::EndStageStartApiCallback(const StageStart* answer) {
    if (FadeTask* fade = m_pFadeTask.Get()) fade->DisableWaitSprite(0);
    if (started_) return;
    if (!answer) {
        // A failure leaves started_ false and startSends_ unchanged, so a retried request with the
        // same number can still be accepted while the state is PartySelect.
        if (m_pPartyMng) {
            m_pPartyMng->ResetState();
            m_pPartyMng->SetDisp(true);
        }
        m_eState = State::PartySelect;
        return;
    }
    // The error dialog's Retry can answer after the failure returned to the party choice;
    // the start data of that request are stored already, so it starts that battle.
    if (m_eState != State::SendDungeonStart && m_eState != State::PartySelect) return;
    started_ = true;
    Blur(false);
    // Stays empty when there is no party list, the index is out of range or the party has no
    // monster list; SetStageStartData is called all the same.
    std::span<const API::ResponseParam::MonsterListClass> monsters;
    GlobalVariable* global = GlobalVariable::Instance();
    const int partyIndex = global ? global->GetPartyIndex() : 0;
    if (_partyListApiResponse && _partyListApiResponse->partylist && partyIndex >= 0 &&
        partyIndex < static_cast<int>(_partyListApiResponse->partylist->size())) {
        // Has to be a reference: the span outlives this block, and a local copy of the party would
        // leave it pointing at freed memory.
        const auto& party = (*_partyListApiResponse->partylist)[static_cast<size_t>(partyIndex)];
        if (party.monsterlist) monsters = *party.monsterlist;
    }
    // Land, dungeon and stage are kept as zero-based numbers and get 1 added here, while EventId
    // is passed as it is.
    answer->SetStageStartData(PuzzleStartData::EventId, PuzzleStartData::LandNo + 1,
                              PuzzleStartData::DungeonNo + 1, PuzzleStartData::StageNo + 1,
                              monsters);
    StopMusic(kMusicStopSeconds);
    PlaySe(SE_PUZZLE::SE_MENU_WIPE);
    eng::Log::Info("PuzzleID / " + PuzzleId());
    m_eEndType = EndType::GotoPuzzle;
    // The battle gets a circle wipe, so the end type and state are set here instead of through
    // Leave, which starts its own fadeout.
    if (FadeTask* fade = m_pFadeTask.Get()) fade->fadeCircle(nullptr);
    m_eState = State::FadeOut;
}

// The parts are land, dungeon, stage, dark flag, a fixed 0 and the daily id. Land 3, dungeon 12,
// stage 4 gives "3-12-4-0-0-0" on a normal tile and "3-12-4-1-0-0" on a dark one. With daily id 5
// the dungeon and dark flag are forced to 0, giving "3-0-4-0-0-5". It reads the current selection,
// not the stored start data.
std::string Dungeon::PuzzleId() const {
    WorldMapManager* map = m_pWorldMapMng.Get();
    WorldMapItem* tile = map ? map->GetSelectWorldMapItem() : nullptr;
    const ServerDungeonItem* entry =
        m_pDungeonMng ? m_pDungeonMng->GetSelectDungeonItem() : nullptr;
    const ServerStageItem* stage = m_pStageMng ? m_pStageMng->GetSelectStageItem() : nullptr;
    const std::string daily = tile ? tile->GetDailyID() : "0";
    const bool isDaily = daily != "0";
    const std::string land = tile ? std::to_string(tile->GetWorldID()) : "0";
    const std::string dungeon = entry && !isDaily ? entry->dungeonid.value_or("0") : "0";
    const std::string stageText = stage ? stage->stageid.value_or("0") : "0";
    const std::string darkFlag = tile && !isDaily && tile->GetDarkStage() ? "1" : "0";
    return land + "-" + dungeon + "-" + stageText + "-" + darkFlag + "-0-" + daily;
}

// --- The box-full question ---

bool Dungeon::UpdateError() {
    DialogBoxManager* box = m_pDialogBoxMng.Get();
    if (box && !box->IsEnd()) return true;
    // Both values are read before DispOff closes the box. A missing box, or a dialog that is not
    // of the YesNo type, counts as No.
    const bool yes = box && box->GetBtnType() == DialogBoxManager::BtnType::YesNo &&
                     box->GetSelectButton() == DialogBoxManager::SelectBtn::Yes;
    if (box) box->DispOff();
    // From the party choice, Yes leaves for the Maou room and No stays, fetching the party list
    // again. From anywhere else both answers leave: Yes for the shop's box-size menu, No for the
    // Maou room's box.
    if (m_eStateBack == State::PartySelect) {
        if (yes) {
            SetHomeEntry(DispMenuMode::MaouRoom, ShopMenuType::None);
            Leave(EndType::GotoMaouRoom, true);
        } else {
            _DownloadPartyData();
            m_eState = State::PartyDownload;
        }
        return false;
    }
    if (yes) {
        SetHomeEntry(DispMenuMode::Shop, ShopMenuType::BoxSizeUp);
        Leave(EndType::GotoShop, true);
    } else {
        SetHomeEntry(DispMenuMode::MaouRoomBox, ShopMenuType::None);
        Leave(EndType::GotoMaouRoom, true);
    }
    return false;
}

// --- The footer ---

void Dungeon::UpdateMenuFotter() {
    const MenuButtonType button = SelectedButton();
    if (button == MenuButtonType::None || button == MenuButtonType::Back) return;
    // Cleared before the tutorial check, so a press made during the tutorial is used up and does
    // not act later, once the tutorial has ended.
    ResetSelection();
    if (!TutorialEnded()) return;
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (DialogBoxManager* box = m_pDialogBoxMng.Get(); box && box->IsShowing()) box->DispOff();
    if (button == MenuButtonType::Dungeon) {
        if (m_eState == State::WorldMap) return;
        StageSelectPanel* front = nullptr;
        if (m_eState == State::DungeonSelect) front = m_pDungeonMng.get();
        if (m_eState == State::StageSelect) front = m_pStageMng.get();
        if (m_eState == State::PartySelect) front = m_pPartyMng.get();
        BackToWorldMap(front);
        if (eng::ui::Label* label = m_pStageNameLabel.Get()) label->SetAlpha(0.f);
        m_eState = State::WorldMap;
        return;
    }
    // Home, Maou room and shop also need a home entry, set before Leave. Dig and gacha set none
    // here.
    switch (button) {
        case MenuButtonType::Home:
            SetHomeEntry(DispMenuMode::Mine, ShopMenuType::None);
            Leave(EndType::GotoMainMenu, true);
            break;
        case MenuButtonType::MaouRoom:
            SetHomeEntry(DispMenuMode::MaouRoom, ShopMenuType::None);
            Leave(EndType::GotoMaouRoom, true);
            break;
        case MenuButtonType::Dig:
            Leave(EndType::GotoDig, true);
            break;
        case MenuButtonType::Gacha:
            Leave(EndType::GotoGacha, true);
            break;
        case MenuButtonType::Shop:
            SetHomeEntry(DispMenuMode::Shop, ShopMenuType::None);
            Leave(EndType::GotoShop, true);
            break;
        default:
            break;
    }
}

// fadeout gets no callback, so the end type and the FadeOut state are what carry the exit on to
// UpdateEnd. They are set even without a fade task.
void Dungeon::Leave(EndType type, bool stopMusic) {
    if (stopMusic) StopMusic(kMusicStopSeconds);
    if (FadeTask* fade = m_pFadeTask.Get()) fade->fadeout(kSceneFadeMs, nullptr);
    m_eEndType = type;
    m_eState = State::FadeOut;
}

// --- Leaving ---

void Dungeon::UpdateEnd() {
    // Bundles and the map are released before the next scene is asked for, and also when the exit
    // turns out to have no scene.
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    if (WorldMapManager* map = m_pWorldMapMng.Get()) map->Release();
    // Has to be worked out before m_eEndType becomes End below, or the destination is lost.
    const Screen::Exit exit = ExitOf(m_eEndType);
    // Runs after any SetHomeEntry made ahead of Leave, so a homeMode in the exit replaces that
    // entry and sets the shop menu to None.
    if (exit.homeMode) SetHomeEntry(*exit.homeMode, ShopMenuType::None);
    const std::string_view scene = exit.scene;
    m_eEndType = EndType::End;
    if (scene.empty()) return;
    // Only the battle introduction receives the start data stored by _SendDungeonStart; other
    // scenes load without an argument.
    if (scene == kBattleIntroduction)
        SceneManager::LoadScene(std::string(scene), PuzzleStartData::Current());
    else
        SceneManager::LoadScene(std::string(scene));
}

}  // namespace Qel
