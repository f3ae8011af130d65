// A box cell on screen: binds one cell object made from the cell template to one box entry
// and keeps what it shows in step with it (picture on a background by block level or
// rarity, stars, pips, attribute, level label with its colour cycling, skill and rarity
// labels, markers, the plus badge, recipe frames and the event-special view), and switches
// between the monster room's and the dig's input handler.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/MonsterStarView.h"
#include "ui/TextColorAnimation.h"
#include "ui/anim/AnimationProc.h"
#include "ui/boxcell/BoxCellHooks.h"
#include "ui/boxcell/BoxPlusObjData.h"

namespace Qel::UI {

class BoxObjData : public Domain::Box::BoxEntryModel {
public:
    // The box sort keys of the monster room.
    enum class SortType : int {
        Date = 0,
        Level = 1,
        Attack = 2,
        Cost = 3,
        Type = 4,
        Rarity = 5,
        Evolve = 6,
        Max = 7
    };

    static inline const std::string m_sDefaultBG = "BlockWhite";
    static constexpr eng::Color m_pDefaultBGColor{130.f / 255.f, 130.f / 255.f, 130.f / 255.f, 1.f};
    static constexpr eng::Color kDarkColor{0.35f, 0.35f, 0.35f, 1.f};
    static constexpr eng::Color kSkillColor{1.f, 1.f, 80.f / 255.f, 1.f};
    static constexpr float kFavoriteDim = 0.6f;
    static constexpr int levelMaxTextColorAnimationFrame = 12;
    static constexpr int levelAndEvolveMaxTextColorAnimationFrame = 12;
    static const std::vector<eng::Color> levelMaxTextColors;
    static const std::vector<eng::Color> levelAndEvolveMaxTextColors;
    static constexpr int kSkillLabelCharacters = 4;
    static constexpr int kEvolvableBlinkFrames = 48;
    static constexpr float kEventViewDepth = 102.f;

    BoxObjData() = default;

    // --- The cell's virtual slots ---
    virtual void Initialize(eng::GameObject* obj, std::shared_ptr<Domain::Box::BoxEntry> box,
                            const eng::GameObject* eventViewTemplate = nullptr);
    virtual void InitializeStar();
    virtual void InitializeEvo();
    virtual void SetButtonEnabled(bool flag);
    // Initialize, less the cell's pictures and labels (picture, stars, pips, attribute icon,
    // level and rarity texts), which BindPictures gives it once the cell shows: a long box
    // rebinds thousands of entries at once and shows a band of them. Everything else the
    // model holds, shows or answers is as Initialize leaves it.
    void InitializeWithoutPictures(eng::GameObject* obj, std::shared_ptr<Domain::Box::BoxEntry> box,
                                   const eng::GameObject* eventViewTemplate = nullptr);
    void BindPictures();
    bool PicturesPending() const { return picturesPending_; }
    std::unique_ptr<Domain::Box::BoxEntryModel> Clone() const override {
        return std::make_unique<BoxObjData>(*this);
    }

    // Looks up the cell's parts once, for models that adopt them; binds no entry.
    void LookUpParts(eng::GameObject* cell);
    // Takes the parts a model bound to the same cell found, so that Initialize on that cell
    // looks none up again. Nothing for a model never bound.
    void AdoptParts(const BoxObjData& sameCell);
    // The event-special view copied from its template onto the cell, named as Initialize
    // finds it; a long box makes them with its cells rather than in the frame that binds.
    static BoxEventEffectView* AddEventView(eng::GameObject& cell,
                                            const eng::GameObject& eventViewTemplate);

    void InitializeMonster();
    void InitializeHero();
    void InitializeItem();
    void InitImage();
    // The kind's widgets, picture and background for the entry held.
    void InitializeLook();
    void Clear();
    void ClearDisplay();
    void ChangePowerDesicionInit();

    void SetCheckActive(bool flag);
    bool GetCheckActive() const;
    void SetActiveOver(bool flag);
    void SetActiveLimit(bool flag);
    void SetWhiteMaskActive(bool flag);
    void SetActiveEvolvable(bool flag);
    void SetEquipActive() { SetEquipActive(IsParty()); }
    void SetEquipActive(bool flag);
    // Writes any text to the entry's flag (the screens pass the server's answer) and
    // shows the mark for "1".
    void SetFavoriteActive(const std::string& favorite);
    void SetAttributeActive(bool flag);
    void SetConvertActive(bool flag, int num);

    void SetBGColor(const std::string& name);
    void SetDefaultBgSprite() { SetBGColor(m_sDefaultBG); }
    // True as well for an entry the box's filter leaves out: screens skip both alike.
    bool IsDefaultBgSprite() const;
    // The box's filter leaves the entry out: it keeps its picture and labels, dimmed and
    // deaf, so it reads as held but not shown, unlike an empty slot. Cleared by Initialize.
    void SetFilteredOut();
    bool IsFilteredOut() const { return filteredOut_; }
    std::string GetBGColor() const;
    std::string GetBGMonster() const;
    std::string GetBGHero() const;
    void UpdateBGColor(eng::Color color);
    void UpdateButtonColor(eng::Color color);
    void UpdateColor(bool dark);

    void SetGachaButtonEnabled(bool flag);
    void SetGachaButtonEnabled(eng::Component* parent);
    BoxRoomSelectHandler* GetMonsterChange() const { return m_CMonsterChange.Get(); }
    void MonsterChangeInit(eng::Component* room, int num);
    void MonsterChangeGachaInit(eng::Component* gacha, int num);

    void UpdateSkillLabel();
    void UpdateGachaBoxLabel(float alpha);
    void UpdateParameterLabel(SortType sort);
    void UpdateRecipeHeroFrame(int recipeId);
    void SetActiveRecipeHeroSelectFrameObject(bool isActive);

    void SetEventEffect(int eventId, int dungeonId);
    void HideEventEffectView();
    void SetAlphaEventEffectView(bool isDisplay);

    void InitializeTextColorAnimation();
    void InitializeEvolvableAlphaFrameAnimation();
    void ProcessUpdateColor(float elapsedTime);
    void ProcessUpdateEvolvableAlphaAnimation(float elapsedTime);

    BoxPlusObjData& Plus() { return m_pPlus; }
    eng::GameObject* GetItemObj() const { return m_goItem.Get(); }
    BoxEventEffectView* GetEventEffectView() const { return _eventSpecialEffectView.Get(); }
    bool IsEvolvableBlinkPaused() const { return _isEvolvableAlphaAnimationPause; }

    // The first count code points of a UTF-8 text (a byte cut would split a character).
    static std::string CutCharacters(const std::string& text, int count);

protected:
    std::vector<eng::Ref<eng::ui::Sprite>> m_usStarList;  // derived cells' own stars

private:
    bool filteredOut_ = false;
    // The cell's widgets were last tinted dark.
    bool tintedDark_ = false;
    // Pictures and labels waiting for BindPictures, and the sort whose label text they owe.
    bool picturesPending_ = false, deferPictures_ = false;
    std::optional<SortType> pendingLabelSort_;
    std::optional<std::string> ParameterText(SortType sort) const;
    // Whether the entry's skill has a name, kept for the kind and id last asked about (the
    // tables name it from those): every dimming and lighting of a long box asks each entry.
    bool HasSkillName() const;
    mutable bool skillNameKnown_ = false;
    mutable int skillNameKind_ = 0, skillNameId_ = 0;
    mutable bool hasSkillName_ = false;
    std::string LookLevelText() const;
    void BindPicturesOfKind();
    // The picture's place as the cell's layout sizes it: a picture is drawn at its own pixel
    // size (a monster's portrait is made to sit in it so) but never past this place.
    eng::Vec2 imagePlace_{};
    void FindParts(eng::GameObject* obj);
    void SetLevelText();
    void ApplyLevelCycle();
    static void Show(const eng::Ref<eng::GameObject>& o, bool active);
    template <class W>
    static void ShowWidget(const eng::Ref<W>& w, bool active) {
        if (auto* widget = w.Get()) widget->gameObject()->SetActive(active);
    }

    eng::Ref<eng::GameObject> partsOf_;  // the cell whose parts the refs below hold
    // Kept while Clear lets go of the handlers and the view the entry used.
    eng::Ref<BoxRoomSelectHandler> roomHandlerPart_;
    eng::Ref<BoxDigSelectHandler> digHandlerPart_;
    eng::Ref<BoxEventEffectView> eventViewPart_;
    eng::Ref<eng::GameObject> m_goItem;
    eng::Ref<eng::GameObject> m_goCheck;
    eng::Ref<eng::GameObject> m_goOver;
    eng::Ref<eng::GameObject> m_goLimit;
    eng::Ref<eng::GameObject> m_goWhiteMask;
    eng::Ref<eng::ui::Button> m_ubButton;
    eng::Ref<eng::ui::Sprite> m_usBG;
    eng::Ref<eng::ui::TextureWidget> m_usImage;
    eng::Ref<MonsterStarView> m_ugStar;
    eng::Ref<BoxEvolveView> _evoGrid;
    eng::Ref<eng::ui::Sprite> m_usAttribute;
    eng::Ref<eng::ui::Sprite> m_usFavorite;
    eng::Ref<eng::ui::Sprite> m_usEquip;
    eng::Ref<eng::ui::Sprite> m_usCheck;
    eng::Ref<eng::ui::Sprite> m_usFrame;
    eng::Ref<eng::ui::Sprite> m_usConvert;
    eng::Ref<eng::ui::Label> m_ulParameter;
    eng::Ref<eng::ui::Label> m_ulSkill;
    eng::Ref<eng::ui::Label> m_ulRarity;
    eng::Ref<eng::ui::Label> m_ulConvert;
    BoxPlusObjData m_pPlus;
    eng::Ref<eng::ui::Sprite> _digSkillIcon;
    eng::Ref<eng::ui::Sprite> _recipeKeyHeroIcon;
    eng::Ref<eng::GameObject> _recipeHeroSelectFrameObject;
    eng::Ref<BoxRoomSelectHandler> m_CMonsterChange;
    eng::Ref<BoxDigSelectHandler> m_CMonsterChangeGacha;
    eng::Ref<eng::ui::Sprite> _evolvableSprite;
    eng::Ref<BoxEventEffectView> _eventSpecialEffectView;
    std::shared_ptr<TextColorAnimation> _textColorAnimation;  // shared by clones
    std::shared_ptr<AnimationProc> _evolvableAlphaAnimationProc;
    bool _isEvolvableAlphaAnimationPause = true;
    // The cycle Initialize chose for the level label; none below the level cap.
    const std::vector<eng::Color>* _levelCycleColors = nullptr;
};

}  // namespace Qel::UI
