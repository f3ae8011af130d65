// The panels and views the home hosts but later work builds: each interface holds exactly
// the operations the home calls. Their targets sit above this one and register a maker at
// start-up; a panel without a maker is absent, its buttons stay off and an entry mode
// naming it opens the mine. Tests register fakes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/messages/ShopMessages.h"

namespace eng {
class GameObject;
}

namespace Qel {

class MainMenu;

// The monster room's phases: the one kept for its next opening (None is none) and those the
// home's tutorial waits for.
enum class MaouRoomPhase : int {
    None = 0,
    MaouRoomPhaseComposeMonster = 23,
    MaouRoomPhaseComposeItem = 24,
    MaouRoomPhaseCompose = 26,
    MaouRoomPhaseComposeDirectResult = 32,
    MaouRoomPhaseEvolveBox = 35,
    MaouRoomPhaseEvolve = 37,
    MaouRoomPhaseEvolveCheck = 39,
    MaouRoomPhaseEvolveDirectResult = 46,
    MaouRoomPhaseRecipe = 76,
};

struct MaouRoom {
    // Kept across scenes: the home plays its music only while it is None.
    static inline MaouRoomPhase m_SMRPTargetPhase = MaouRoomPhase::None;
};

class HomePanel {
public:
    virtual ~HomePanel() = default;
    virtual void SetDisp(bool disp) = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void Process(float elapsedMs) = 0;
};

// What the home's scripted lessons ask of the monster room: its phase, and the guides that
// light one button or cell while the others stay off.
class MaouRoomTutorialHooks {
public:
    virtual ~MaouRoomTutorialHooks() = default;
    virtual MaouRoomPhase Phase() const = 0;
    virtual void SetMenuButtonEnabled(int menuType, bool enabled) = 0;
    virtual void SetAllBoxDataListDisabled() = 0;
    virtual void GuideBoxDataList(int itemKind, int objectId) = 0;
    virtual void SetAllComposeSelectBaseDisabled() = 0;
    virtual void GuideComposeSelectBulkAddEnabled(bool enabled) = 0;
    virtual void GuideComposeStartEnabled(bool enabled) = 0;
    virtual void SetAllComposeSelectBaitButtonDisabled() = 0;
    // The number of box cells whose check mark is on.
    virtual int GetBoxDataCheckCount() const = 0;
    virtual void GuideComposeSelectBaitDecisionButton() = 0;
    virtual void EvolveSelectSetActiveDecisionButton(bool active) = 0;
    virtual void EvolveCheckSetActiveDecisionButton(bool active) = 0;
    virtual bool IsEndEvolutionExec() const = 0;
    virtual bool IsEndComposeExec() const = 0;
    virtual bool IsShowRecipeNotCapturedHeroDetail() const = 0;
};

class MaouRoomPanel : public HomePanel {
public:
    enum class DestinationType : int { Top = 0, Box = 1, PartyEdit = 2 };
    virtual void SetDestination(DestinationType destination) = 0;
    // m_bFadeOut: the room was opened by the home's fade.
    virtual void SetFadeOut(bool fadeOut) = 0;
    virtual void SetAllMenuButtonDisabled() = 0;
    virtual void Reposition() = 0;
    // True once its data is loaded and its destination set.
    virtual bool IsDownload(float elapsedMs) = 0;
    virtual bool IsDownloadError() const = 0;
    virtual void InitializeDownload() = 0;
    virtual void ClearErrorDialog() = 0;
    // m_bErrorDialog: its own error dialog is up.
    virtual bool IsErrorDialog() const { return false; }
    // Its own fade runs.
    virtual bool CheckFadeAnime() const { return false; }
    // m_bMain: the top screen is shown (its inner screens handle Back themselves).
    virtual bool IsMain() const { return true; }
    virtual void CloseMaouRoom() {}
    // Null for a room without its lessons: the home then passes their steps over.
    virtual MaouRoomTutorialHooks* Tutorial() { return nullptr; }
};

class ShopPanel : public HomePanel {
public:
    virtual void DownloadStart(ShopMenuType page) = 0;
    virtual bool IsDownload() const = 0;
    // True when the download queue is empty.
    virtual bool DownloadProc(float elapsedMs) = 0;
    virtual bool IsDownloadError() const = 0;
    virtual bool IsWaiting() const { return true; }
    // The main page is shown (Back on an inner page is the shop's own).
    virtual bool IsMain() const { return true; }
};

class MenuPanel : public HomePanel {
public:
    virtual bool GoToMine() const = 0;
    virtual bool GoToTitle() const = 0;
};

class BadgePanel : public HomePanel {
public:
    virtual int GetBadgeNum() const = 0;
    virtual void SetBadgeNum(int num) = 0;
    // The home handles the footer only while the panel waits for the player.
    virtual bool IsWaiting() const { return true; }
    // The panel has closed itself; the home returns to the mine.
    virtual bool IsEnd() const { return false; }
};

class NewsPanel : public BadgePanel {
public:
    virtual void GetURL() = 0;
    virtual void Reset() {}
};

class PresentPanel : public BadgePanel {
public:
    virtual void ShowPresentBox() = 0;
    virtual bool IsShowDialog() const { return false; }
    virtual void CloseDialog() {}
};

class DecoPanel : public BadgePanel {
public:
    virtual void ShowDecoBox() = 0;
    virtual void SetOpenDetailDisplayDecoId(int decoId) = 0;
    virtual bool IsShowDialog() const { return false; }
    virtual void EscapeDialog() {}
};

// The notice of first-clear rewards that a battle left pending; it clears them when it shows.
class FirstRewardNotice {
public:
    virtual ~FirstRewardNotice() = default;
    // endAction (may be empty) runs when the player has closed it.
    virtual void ShowDialog(std::function<void()> endAction) = 0;
};

class EventInfoView {
public:
    virtual ~EventInfoView() = default;
    virtual void SetData() = 0;
};

// Makers by panel; each is handed the scene object that hosts the panel and the home.
struct HomePanelMakers {
    template <class T>
    using Maker = std::function<std::unique_ptr<T>(eng::GameObject* host, MainMenu& home)>;
    Maker<MaouRoomPanel> maouRoom;
    Maker<ShopPanel> shop;
    Maker<MenuPanel> menu;
    Maker<NewsPanel> news;
    Maker<PresentPanel> present;
    Maker<DecoPanel> deco;
    Maker<EventInfoView> eventInfo;
    Maker<FirstRewardNotice> firstReward;

    static HomePanelMakers& Get() {
        static HomePanelMakers makers;
        return makers;
    }
};

}  // namespace Qel
