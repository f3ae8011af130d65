// The lists the stage selection leads through after the world map: a land's dungeons, a
// dungeon's stages and the choice of a party. Each interface holds exactly what the scene
// root calls; later work builds them and registers a maker at start-up. A list without a
// maker is absent: the root then stays on the step before it. Tests register fakes.
#pragma once

#include <functional>
#include <memory>

#include "api/messages/BoxMessages.h"
#include "api/messages/DungeonMessages.h"
#include "title_home/home/HomePanels.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Label;
}

namespace Qel {

class DialogBoxManager;
class Dungeon;
class FirstRewardDialog;
class MenuInfoManager;
class ReviewDialog;
class WorldMapItem;

using ServerDungeonItem = API::Response::Dungeon::ServerDungeonItem;
using ServerStageItem = API::Response::Dungeon::ServerStageItem;

class StageSelectPanel {
public:
    virtual ~StageSelectPanel() = default;
    virtual void SetDisp(bool disp) = 0;
    virtual void StartMoveAnimation() = 0;
    virtual void FadeOut() = 0;
    virtual void Reset() = 0;
    // True once an entry was chosen (and while the panel leaves after it).
    virtual bool IsEnd() const = 0;
    // The main tutorial's pointer over what the player must choose next; the panel runs the
    // action once that choice is made (the party choice keeps it: the battle goes on).
    virtual void DisplayTutorialGuide(std::function<void()> action) { (void)action; }
};

class DungeonListPanel : public StageSelectPanel {
public:
    virtual void SetWorldMapItem(WorldMapItem* tile) = 0;
    virtual void SetServerData(const API::Response::Dungeon::DungeonListApiResponse& answer,
                               bool dark) = 0;
    virtual void SetLandName() = 0;
    // A Back waits while the hero window fades or the list leaves after a choice.
    virtual bool IsBackPending() const = 0;
    virtual bool IsHeroListWindow() const = 0;
    virtual void CloseHeroListWindow() = 0;
    virtual const ServerDungeonItem* GetSelectDungeonItem() const = 0;
    // Select the entry of that dungeon id; false when the list has none.
    virtual bool SetDungeonSelect(int dungeonId) = 0;
    virtual bool SetNewDungeonSelect(int dungeonId, int stageId) = 0;
    // After a clear: selects the next stage's entry, stores the clear mark; true when the
    // next dungeon is new.
    virtual bool SetNextDungeonSelect(int landId, int dungeonId, int stageId,
                                      const std::string& dataKind, bool isNextNewWorld) = 0;
};

class StageListPanel : public StageSelectPanel {
public:
    virtual void SetWorldMapItem(WorldMapItem* tile) = 0;
    virtual void SetDungeonItem(const ServerDungeonItem* entry, bool dark) = 0;
    virtual bool IsAnimeEnd() const = 0;
    virtual bool IsFooterBtnOn() const = 0;
    virtual void ResetFooterBtnOn() = 0;
    virtual const ServerStageItem* GetSelectStageItem() const = 0;
    virtual void HideTutorialGuide() = 0;
    // The dark-stage tutorial holds the list still behind its messages, then fades it out.
    virtual void StopUpdate() {}
    virtual bool IsFadeEnd() const { return true; }
};

class PartyChoicePanel : public StageSelectPanel {
public:
    virtual void SetServerData(const API::Response::Box::PartyListApiResponse& parties,
                               WorldMapItem* tile, const ServerDungeonItem* entry,
                               const ServerStageItem* stage) = 0;
    virtual void ResetState() = 0;
    virtual bool IsWaiting() const = 0;
    virtual bool IsShowItemList() const = 0;
    virtual void CloseItemList() = 0;
    // The centred party card's party.
    virtual const API::Response::Box::PartyListClass* GetSelectParty() const = 0;
};

// What a list's maker is handed: its host object and the scene's shared parts.
struct StageSelectPanelContext {
    eng::GameObject* host = nullptr;
    Dungeon* root = nullptr;
    eng::ui::Label* nameLabel = nullptr;
    MenuInfoManager* header = nullptr;
    DialogBoxManager* messageBox = nullptr;
    // Made by the root only while a first-clear reward waits; the lists show them once their
    // entries have slid in.
    FirstRewardDialog* firstReward = nullptr;
    ReviewDialog* review = nullptr;
};

struct StageSelectPanelMakers {
    template <class T>
    using Maker = std::function<std::unique_ptr<T>(const StageSelectPanelContext&)>;
    Maker<DungeonListPanel> dungeon;
    Maker<StageListPanel> stage;
    Maker<PartyChoicePanel> party;
    // The event island's information panel, made under the tile's object; none leaves the
    // island without one.
    std::function<std::unique_ptr<EventInfoView>(eng::GameObject& tile)> eventInfo;

    static StageSelectPanelMakers& Get() {
        static StageSelectPanelMakers makers;
        return makers;
    }
};

}  // namespace Qel
