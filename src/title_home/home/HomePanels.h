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

// The monster room's phases, every member with its value (the room logs their names); the
// home keeps one for the room's next opening (None is none) and its lessons wait for some.
#define QEL_MAOU_ROOM_PHASES(X) \
    X(0, None) \
    X(1, FadeIn) \
    X(2, FadeOut) \
    X(3, MoveAnime) \
    X(4, CloseAnime) \
    X(5, MaouRoomPhaseInit) \
    X(6, MaouRoomPhaseLoading) \
    X(7, MaouRoomPhaseCreate) \
    X(8, MaouRoomPhaseEditInit) \
    X(9, MaouRoomPhaseEditLoading) \
    X(10, MaouRoomPhaseEdit) \
    X(11, MaouRoomPhaseEditStatusInit) \
    X(12, MaouRoomPhaseEditStatus) \
    X(13, MaouRoomPhaseEditName) \
    X(14, MaouRoomPhaseEditChangeInit) \
    X(15, MaouRoomPhaseEditChange) \
    X(16, MaouRoomPhaseEditChangeCheck) \
    X(17, MaouRoomPhaseEditChangeSend) \
    X(18, MaouRoomPhaseEditChangeSendLoading) \
    X(19, MaouRoomPhaseEditCompareInit) \
    X(20, MaouRoomPhaseEditCompare) \
    X(21, MaouRoomPhaseComposeMonsterInit) \
    X(22, MaouRoomPhaseComposeMonsterLoading) \
    X(23, MaouRoomPhaseComposeMonster) \
    X(24, MaouRoomPhaseComposeItem) \
    X(25, MaouRoomPhaseComposeItemStatusBack) \
    X(26, MaouRoomPhaseCompose) \
    X(27, MaouRoomPhaseComposeCheck) \
    X(28, MaouRoomPhaseComposeSend) \
    X(29, MaouRoomPhaseComposeSendLoading) \
    X(30, MaouRoomPhaseComposeDirectInit) \
    X(31, MaouRoomPhaseComposeDirect) \
    X(32, MaouRoomPhaseComposeDirectResult) \
    X(33, MaouRoomPhaseEvolveBoxInit) \
    X(34, MaouRoomPhaseEvolveBoxLoading) \
    X(35, MaouRoomPhaseEvolveBox) \
    X(36, MaouRoomPhaseEvolveInit) \
    X(37, MaouRoomPhaseEvolve) \
    X(38, MaouRoomPhaseEvolveCheckInit) \
    X(39, MaouRoomPhaseEvolveCheck) \
    X(40, MaouRoomPhaseEvolveSend) \
    X(41, MaouRoomPhaseEvolveSendLoading) \
    X(42, MaouRoomPhaseEvolveParamInit) \
    X(43, MaouRoomPhaseEvolveParam) \
    X(44, MaouRoomPhaseEvolveDirectInit) \
    X(45, MaouRoomPhaseEvolveDirect) \
    X(46, MaouRoomPhaseEvolveDirectResult) \
    X(47, MaouRoomPhaseEvolveCostOver) \
    X(48, MaouRoomPhaseSkillComposeMonsterInit) \
    X(49, MaouRoomPhaseSkillComposeMonsterLoading) \
    X(50, MaouRoomPhaseSkillComposeMonster) \
    X(51, MaouRoomPhaseSkillComposeItem) \
    X(52, MaouRoomPhaseSkillComposeItemStatusBack) \
    X(53, MaouRoomPhaseSkillComposeItemEstimate) \
    X(54, MaouRoomPhaseSkillComposeItemEstimateLoading) \
    X(55, MaouRoomPhaseSkillCompose) \
    X(56, MaouRoomPhaseSkillComposeWarn) \
    X(57, MaouRoomPhaseSkillComposeSend) \
    X(58, MaouRoomPhaseSkillComposeSendLoading) \
    X(59, MaouRoomPhaseSkillComposeDirectInit) \
    X(60, MaouRoomPhaseSkillComposeDirect) \
    X(61, MaouRoomPhaseSkillComposeDirectResult) \
    X(62, MaouRoomPhaseMonsterBookInit) \
    X(63, MaouRoomPhaseMonsterBookLoading) \
    X(64, MaouRoomPhaseMonsterBookUpdate) \
    X(65, MaouRoomPhaseMonsterBook) \
    X(66, MaouRoomPhaseHeroBookInit) \
    X(67, MaouRoomPhaseHeroBookLoading) \
    X(68, MaouRoomPhaseHeroBookUpdate) \
    X(69, MaouRoomPhaseHeroBook) \
    X(70, MaouRoomPhaseBookExplain) \
    X(71, MaouRoomPhaseBookEvolve) \
    X(72, MaouRoomPhaseBookEvolveMaterial) \
    X(73, MaouRoomPhaseRecipeInit) \
    X(74, MaouRoomPhaseRecipeLoading) \
    X(75, MaouRoomPhaseRecipeUpdate) \
    X(76, MaouRoomPhaseRecipe) \
    X(77, MaouRoomPhaseBoxInit) \
    X(78, MaouRoomPhaseBoxLoading) \
    X(79, MaouRoomPhaseBox) \
    X(80, MaouRoomPhaseBoxChangePowerInit) \
    X(81, MaouRoomPhaseBoxChangePower) \
    X(82, MaouRoomPhaseBoxChangePowerStatusBack) \
    X(83, MaouRoomPhaseBoxChangePowerEstimateInit) \
    X(84, MaouRoomPhaseBoxChangePowerEstimateLoading) \
    X(85, MaouRoomPhaseBoxChangePowerCheck) \
    X(86, MaouRoomPhaseBoxChangePowerSend) \
    X(87, MaouRoomPhaseBoxChangePowerSendLoading) \
    X(88, MaouRoomPhaseBoxChangePowerResultLoading) \
    X(89, MaouRoomPhaseBoxChangePowerResultAnime) \
    X(90, MaouRoomPhaseBoxChangePowerResultLevelup) \
    X(91, MaouRoomPhaseBoxChangePowerResult) \
    X(92, MaouRoomPhaseTutorial) \
    X(93, MaouRoomPhaseAchienement) \
    X(94, MaouRoomPhaseAchienementError) \
    X(95, MaouRoomPhaseDialog) \
    X(96, MaouRoomEnd) \
    X(97, Error) \
    X(98, MaouRoomPhaseFinish)

enum class MaouRoomPhase : int {
#define QEL_MAOU_ROOM_PHASE_MEMBER(value, name) name = value,
    QEL_MAOU_ROOM_PHASES(QEL_MAOU_ROOM_PHASE_MEMBER)
#undef QEL_MAOU_ROOM_PHASE_MEMBER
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
    // False when no screen of the room owns the phase: a wait for it is passed over.
    virtual bool OwnsPhase(MaouRoomPhase /*phase*/) const { return true; }
    // False when the room has no screen carrying that lesson operation: it is passed over.
    virtual bool Serves(int /*operation*/) const { return true; }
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
    // Null for a room without lessons: the home then passes their steps over.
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
    // The coin page is opened as soon as the list waits (the header's "+" asks for it).
    virtual void OpenCoinPage() {}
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
