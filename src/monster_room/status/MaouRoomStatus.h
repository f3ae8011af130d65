// The status sheet: the room's overlay that shows one box entry (hero, monster or item) or
// one party monster, and locks or unlocks it against use as material. One sheet object
// lives with the room and is filled again at each opening; a preparation machine (the
// level table, the lock request) and a panel machine (fade in, draw, fade out) run it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/SharedRecords.h"
#include "domain/BoxEntryModel.h"
#include "domain/SynthesisReinforceData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_room/MaouRoomPhases.h"
#include "ui/boxcell/EntrySheetViews.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class ProgressBar;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {
class AnimationProc;
class FadeTask;
class PassiveSkillIconView;
namespace UI {
class BoxObjData;
}
}  // namespace Qel

namespace Qel::Room {

class MaouRoom;
class MonsterEvolveView;

class MaouRoomStatus {
public:
    using MonsterListClass = API::ResponseParam::MonsterListClass;
    enum class StatusType : int { Hero = 0, Mosnter = 1, Item = 2, Max = 3 };
    enum class PreparationPhase : int {
        Init = 0,
        LoadLevel = 1,
        SendFavorite = 2,
        SendFavoriteLoading = 3,
        OtherInit = 4,
        OtherLoading = 5,
        Complete = 6,
        Error = 7,
    };
    enum class PanelPhase : int { Init = 0, Fade = 1, Draw = 2, End = 3 };
    static constexpr float kAttackRight = UI::EntrySheetViews::kAttackRight;
    static constexpr const char* kLockOn = UI::EntrySheetViews::kLockOn;
    static constexpr const char* kLockOff = UI::EntrySheetViews::kLockOff;

    template <class T>
    using W = eng::Ref<T>;
    using HeroObjects = UI::EntrySheetViews::Hero;
    struct MonsterObjects : UI::EntrySheetViews::Monster {
        W<MonsterEvolveView> evolveView;
        W<PassiveSkillIconView> passiveSkillIconView;
    };
    using ItemObjects = UI::EntrySheetViews::Item;

    MaouRoomStatus();
    virtual ~MaouRoomStatus();
    MaouRoomStatus(const MaouRoomStatus&) = delete;
    MaouRoomStatus& operator=(const MaouRoomStatus&) = delete;

    void Initialize(MaouRoom* parent, eng::GameObject* baseObj);
    // A box entry (boxData) or a party monster (monstarData, kept by the caller while the
    // sheet is open; its lock is written back to it).
    void SetData(FadeTask* fadeTask, eng::ui::Panel* prevPanel, bool set, UI::BoxObjData* boxData,
                 MonsterListClass* monstarData, bool silhouette);
    // The monster sheet again without a new entry; nonstop hides the panel behind at once.
    void SetData(FadeTask* fadeTask, eng::ui::Panel* prevPanel, bool set, bool nonstop);

    // One preparation step; true only once complete.
    bool Loading(float elapsedTime);
    // One panel step.
    void Process(float elapsedTime);
    bool IsEnd() const;
    bool CheckDrawPhase() const;
    void StatusClose();
    void StartFavorite();
    std::string GetBoxSeq() const;
    // True once per change of the lock since the last call.
    bool CheckFavoriteFLag();
    std::string GetFavoriteFLag() const;
    static std::string GetFavoriteSprite(bool favorite) {
        return UI::EntrySheetViews::GetFavoriteSprite(favorite);
    }
    static std::string GetFavoriteText(bool favorite) { return favorite ? "0" : "1"; }
    void SetMonsterColor(eng::Color color);
    void AddStatusList(eng::GameObject* obj);

    // The favourite request's end: answered, or failed behind the error dialog (whose retry
    // answers here again).
    void EndApiBoxFavoriteSet(bool answered);


    StatusType Status() const { return m_eStatusType; }
    PreparationPhase Phase() const { return m_ePreparation; }
    PreparationPhase PrevPhase() const { return m_ePrevPreparation; }
    PanelPhase Panel() const { return m_ePanel; }
    PanelPhase NextPanel() const { return m_eNextPanel; }
    bool Silhouette() const { return m_bSilhouette; }
    void SetSilhouette(bool value) { m_bSilhouette = value; }
    bool OtherLoadingFlag() const { return m_bOtherLoading; }
    void SetOtherLoadingFlag(bool value) { m_bOtherLoading = value; }
    eng::ui::Panel* StatusPanel() const { return m_upStatus.Get(); }
    eng::ui::Sprite* FavoriteSprite() const { return m_usFavorite.Get(); }
    UI::BoxObjData* BoxData() const { return m_pBoxData; }
    // The party's record the sheet shows and writes a lock into, null for a box entry.
    const MonsterListClass* PartyRecord() const { return m_CmlcMonster; }
    const HeroObjects& Hero() const { return *m_pHeroObjects; }
    const MonsterObjects& Monster() const { return *m_pMonsterObjects; }
    const ItemObjects& Item() const { return *m_pItemOBjects; }
    eng::GameObject* CloseButton() const { return closeButton_.Get(); }
    // The lock button of the sheet now shown.
    eng::GameObject* LockButton() const;

    // Run when the sheet starts to fade out (the room repairs the list it was opened from).
    void SetFadeOutHook(std::function<void()> hook) { onFadeOut_ = std::move(hook); }

    virtual void ConnectionError(const std::string& code);

protected:
    virtual void InitializeHero(eng::GameObject* obj, float depth);
    virtual void InitializeMonster(eng::GameObject* obj, float depth);
    virtual void InitializeItem(eng::GameObject* obj, float depth);
    virtual void OtherInit() {}
    virtual void OtherLoading() {}
    virtual void LoadingError();
    virtual void InitSynthesisReinforceData();
    virtual void FavoriteSet();
    virtual void SetStatusObjectsHero();
    virtual void SetStatusObjectsMonsterParty();
    virtual void SetStatusObjectsItem();

private:
    void UpdateStatusType();
    void SetStatusObjects();
    void SetStatusObjectsMonster();
    void SetStatusObjectsMonsterBox();
    // What both monster sources show: the party record reads through the same entry model.
    void FillMonster(const Domain::Box::BoxEntryModel& entry);
    void SetFade(bool fadein);
    bool IsFade();
    void UpdateAppearance();
    bool IsFavoriteNow() const;
    const Domain::Box::BoxEntryModel* Entry() const;
    void InitCenterButton(eng::GameObject* part);

    MaouRoom* m_CmrParent = nullptr;
    PreparationPhase m_ePreparation = PreparationPhase::Init;
    PreparationPhase m_ePrevPreparation = PreparationPhase::Init;
    StatusType m_eStatusType = StatusType::Mosnter;
    PanelPhase m_ePanel = PanelPhase::Init;
    PanelPhase m_eNextPanel = PanelPhase::Init;
    MaouRoomPhase m_eTemporaryPhase = MaouRoomPhase::None;
    std::unique_ptr<HeroObjects> m_pHeroObjects;
    std::unique_ptr<MonsterObjects> m_pMonsterObjects;
    std::unique_ptr<ItemObjects> m_pItemOBjects;
    MonsterListClass* m_CmlcMonster = nullptr;
    // The party record seen as a box entry, so both sources show the same values.
    std::optional<Domain::Box::BoxEntryModel> partyEntry_;
    UI::BoxObjData* m_pBoxData = nullptr;
    Domain::Monster::SynthesisReinforceData _synthesisReinforceData;
    std::unique_ptr<AnimationProc> alphaAnim;
    std::vector<eng::Ref<eng::GameObject>> m_pStatusList;
    std::vector<eng::Ref<eng::GameObject>> lockButtons_;
    eng::Ref<eng::GameObject> closeButton_;
    eng::Ref<eng::ui::Panel> m_upStatus, m_upPrev;
    eng::Ref<eng::ui::Sprite> m_usFavorite;
    bool m_bPrevFavorite = false;
    bool m_bPartySet = false;
    bool m_bNonstop = false;
    bool m_bSilhouette = false;
    bool m_bOtherLoading = false;
    std::function<void()> onFadeOut_;
    // The sheet may be destroyed while its request runs.
    std::shared_ptr<MaouRoomStatus*> alive_;
};

// The sheet's close and lock buttons.
class MaouRoomStatusButton final : public eng::Component {
public:
    void Init(MaouRoomStatus* parent) { m_CmrParent = parent; }
    MaouRoomStatus* Parent() const { return m_CmrParent; }
    void _OnClickClose();
    void _OnClickFavorite();

private:
    MaouRoomStatus* m_CmrParent = nullptr;
};

}  // namespace Qel::Room
