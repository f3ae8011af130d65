// The result screen's binders: components whose fields the scene fills with the widgets of
// one page, so the result screen (a plain object) reaches them without knowing paths. The
// set-up operations find the same children by the names the scene's objects carry; the
// layout test checks the two agree.
#pragma once

#include <array>
#include <string>

#include "battle/heroes/HeroEffect.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/special/PuzzleResultEventSpecialView.h"
#include "ui/DialogBoxManager.h"
#include "ui/LevelUpDialog.h"
#include "ui/MenuButton.h"
#include "ui/RecipeReleaseDialog.h"

namespace Qel::Domain::Hero {
class HeroList;
}
namespace Qel::API::Response::Common {
struct ResultHeroInfo;
}

namespace Qel::Battle {

// The component of type T on the object at path below root; null when either is missing.
template <class T>
T* ResultChild(eng::GameObject& root, const std::string& path) {
    eng::GameObject* child = root.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

using LabelRef = eng::Ref<eng::ui::Label>;
using SpriteRef = eng::Ref<eng::ui::Sprite>;
using TextureRef = eng::Ref<eng::ui::TextureWidget>;
using PanelRef = eng::Ref<eng::ui::Panel>;

// The score page.
class PuzzleResultScore : public eng::Component {
public:
    PanelRef BasePanel;
    LabelRef Stage;
    eng::Ref<MenuButton> Button;
    SpriteRef Line, RankSprite;
    LabelRef MonsterTitle, ComboTitle, ScoreTitle, TimeTitle, RankTitle, MonsterExpTitle, ExpTitle,
        PowerTitle;
    LabelRef MonsterLabel, ComboLabel, ScoreLabel, TimeLabel, RankLabel, MonsterExpLabel, ExpLabel,
        PowerLabel;
    static void DescribeProperties(eng::PropertyTable& t);
};

// One monster row of the experience page.
class PuzzleResultExpMonsterLevel : public eng::Component {
public:
    LabelRef MonsterName, LevelLabel, LevelMaxLabel;
    TextureRef BlockMonster;
    eng::Ref<eng::ui::Slider> ExpObj;
    LabelRef ExpObjExpLabel;
    PanelRef ExpObjUpIcon;
    SpriteRef PowerNextArrow;
    LabelRef PowerLabel, PowerNextLabel;
    void EditorSetup();
    static void DescribeProperties(eng::PropertyTable& t);
};

// The player's row of the experience page.
class PuzzleResultExpGetPower : public eng::Component {
public:
    SpriteRef AxeIcon;
    LabelRef NameLabel, LevelLabel;
    eng::Ref<eng::ui::Slider> ExpObj;
    LabelRef ExpObjExpLabel;
    PanelRef ExpObjUpIcon;
    void Setup();
    static void DescribeProperties(eng::PropertyTable& t);
};

// The experience page with the retry window and its dialogs. The pick purchase is opened
// through the shop's installed maker (ui/PickBuyDialogHook.h) under BuyDialog; the pick-axe
// dialog's own component joins with it, so both are holders here.
class PuzzleResultExp : public eng::Component {
public:
    static constexpr int kMonsterRows = 5;
    PanelRef BasePanel;
    std::vector<eng::Ref<PuzzleResultExpMonsterLevel>> MonsterListLevelArray;
    eng::Ref<PuzzleResultExpGetPower> GetPower;
    eng::Ref<MenuButton> Button;
    eng::Ref<eng::GameObject> RetryObj;
    eng::Ref<MenuButton> RetryDecideBtn, RetryCanselBtn;
    LabelRef RetryPickNowNum, RetryPickUsedNum;
    eng::Ref<LevelUpDialog> UpDialog;
    eng::Ref<eng::GameObject> BuyDialog;
    eng::Ref<eng::GameObject> axeLevelUpDialog;
    void EditorSetup();
    static void DescribeProperties(eng::PropertyTable& t);
};

// A captured hero's card.
class PuzzleResultHeroCatchData : public eng::Component {
public:
    LabelRef DataLabel, DataItemTopNo, DataItemTopName, DataItemTopLv, DataItemTopRera;
    TextureRef ItemBottomTexture;
    LabelRef ItemBottomHP_Title, ItemBottomHP_Label, ItemBottomDefense_Title,
        ItemBottomDefense_Label, ItemBottomJob_Title, ItemBottomJob_Label, ItemBottomType_Title,
        ItemBottomType_Label;
    LabelRef SkillTopType, SkillTopName, SkillTopLv;
    eng::Ref<eng::GameObject> SkillTopNone;
    LabelRef SkillBottomLabel, RegistLabel, RegistNumNow, RegistNumMax;

    // Fills the card of roster hero index from the answer's entry of that hero.
    void Setup(int index, const Domain::Hero::HeroList& heroList,
               const API::Response::Common::ResultHeroInfo& resultHeroInfo, int heroCollectMax);
    void SetupContextMenu();
    static void DescribeProperties(eng::PropertyTable& t);
};

// One hero icon of the captured-hero page; its player holds "ResultNewAnim" and "Rank".
class PuzzleResultHeroCatchHeroIcon : public eng::Component {
public:
    TextureRef HeroIcon, WhiteHero, EffectRare;
    eng::Ref<PuzzleResultHeroCatchData> heroCatchData;
    void Setup();
    static void DescribeProperties(eng::PropertyTable& t);
};

// One hero of the player window.
class PuzzleResultHeroCatchPlayerWindowHero : public eng::Component {
public:
    SpriteRef Icon;
    LabelRef NameLabel, LevelLabel, TypeLabel, RareLabel;
    void Setup();
    static void DescribeProperties(eng::PropertyTable& t);
};

// The captured-hero page with its chests ("Treasure/item0" to "item4", each with the clip
// "ResultTreasureNum") and the template of the recipe-release dialog.
class PuzzleResultHeroCatch : public eng::Component {
public:
    static constexpr int kHeroes = 3;
    static constexpr int kTreasures = 5;
    PanelRef BasePanel;
    std::vector<eng::Ref<PuzzleResultHeroCatchPlayerWindowHero>> PlayerWindowHeroArray;
    LabelRef StageLabel;
    eng::Ref<HeroEffect> HeroEffects;
    std::vector<eng::Ref<PuzzleResultHeroCatchHeroIcon>> hHeroIconArray;
    SpriteRef PlayerWindow, PlayerWindowLine1, PlayerWindowLine2;
    eng::Ref<Ui::Dialog::RecipeReleaseDialog> RecipeReleaseDialogTemplate;
    void Setup();
    static void DescribeProperties(eng::PropertyTable& t);
};

// Two further pages the screen keeps active at alpha 0 and never shows.
class PuzzleResultEventEntry : public eng::Component {
public:
    PanelRef BasePanel;
    static void DescribeProperties(eng::PropertyTable& t);
};
class PuzzleResultEventVersus : public eng::Component {
public:
    PanelRef BasePanel;
    static void DescribeProperties(eng::PropertyTable& t);
};

// The result screen as a whole.
class PuzzleResultBase : public eng::Component {
public:
    PanelRef BasePanel, Mask;
    SpriteRef Title, Line;
    eng::Ref<DialogBoxManager> DialogBox;
    PanelRef AnimationPanel;
    eng::Ref<eng::ui::ClipPlayer> AnimationPanelAnimation;
    eng::Ref<PuzzleResultScore> ResultScore;
    eng::Ref<PuzzleResultExp> ResultExp;
    eng::Ref<PuzzleResultHeroCatch> HeroCatch;
    eng::Ref<PuzzleResultEventEntry> EventEntry;
    eng::Ref<PuzzleResultEventVersus> EventVersus;
    eng::Ref<Event::PuzzleResultEventSpecialView> EventSpecialViewTemplate;
    static void DescribeProperties(eng::PropertyTable& t);
};

void RegisterResultBinders();

}  // namespace Qel::Battle
