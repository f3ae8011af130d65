/*
 * Links the result screen's components to their widgets in two ways. The DescribeProperties
 * functions put each listed field into a property table under its own name, while the set-up
 * operations look children up by path below the component's object and store what they find. Both
 * routes fill the same member references, so a widget's field, its table entry and its path have
 * to be changed together. Where a component has nested ones, the set-up of the monster rows runs
 * down into them, but that of the captured-hero page only links them. RegisterResultBinders makes
 * the component types known to the registry by name.
 */
#include "battle/result/PuzzleResultBase.h"

#include "battle/result/AxeLevelUpDialog.h"
#include "engine/ComponentRegistry.h"

namespace Qel::Battle {

// Turns the field's identifier into the table key and pairs it with the pointer to that member, so
// key and field cannot drift apart inside this code. Renaming a field therefore also changes its
// key, and whatever refers to the old key has to follow. The macro expects a parameter called t in
// the enclosing function.
#define QEL_REF(cls, field) t.Ref(#field, &cls::field)

// This class has no set-up operation of its own, so a widget added to the page needs an entry here
// to be reachable through the table.
void PuzzleResultScore::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultScore;
    QEL_REF(C, BasePanel);
    QEL_REF(C, Stage);
    QEL_REF(C, Button);
    QEL_REF(C, Line);
    QEL_REF(C, RankSprite);
    QEL_REF(C, MonsterTitle);
    QEL_REF(C, ComboTitle);
    QEL_REF(C, ScoreTitle);
    QEL_REF(C, TimeTitle);
    QEL_REF(C, RankTitle);
    QEL_REF(C, MonsterExpTitle);
    QEL_REF(C, ExpTitle);
    QEL_REF(C, PowerTitle);
    QEL_REF(C, MonsterLabel);
    QEL_REF(C, ComboLabel);
    QEL_REF(C, ScoreLabel);
    QEL_REF(C, TimeLabel);
    QEL_REF(C, RankLabel);
    QEL_REF(C, MonsterExpLabel);
    QEL_REF(C, ExpLabel);
    QEL_REF(C, PowerLabel);
}

// Paths are relative to the row's own object, so the same code serves all the rows. A child that
// is missing, or lacks the expected component, leaves its reference null without stopping the
// rest. Running it again simply looks everything up afresh.
void PuzzleResultExpMonsterLevel::EditorSetup() {
    eng::GameObject& o = Owner();
    MonsterName = ResultChild<eng::ui::Label>(o, "Name");
    LevelLabel = ResultChild<eng::ui::Label>(o, "LevelLabel");
    LevelMaxLabel = ResultChild<eng::ui::Label>(o, "LevelMaxLabel");
    BlockMonster = ResultChild<eng::ui::TextureWidget>(o, "Block/Monster");
    ExpObj = ResultChild<eng::ui::Slider>(o, "ExpObj");
    ExpObjExpLabel = ResultChild<eng::ui::Label>(o, "ExpObj/ExpLabel");
    ExpObjUpIcon = ResultChild<eng::ui::Panel>(o, "ExpObj/UpIcon");
    PowerNextArrow = ResultChild<eng::ui::Sprite>(o, "Power/PowerNextArrow");
    PowerLabel = ResultChild<eng::ui::Label>(o, "Power/PowerLabel");
    PowerNextLabel = ResultChild<eng::ui::Label>(o, "Power/PowerNextLabel");
}

void PuzzleResultExpMonsterLevel::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultExpMonsterLevel;
    QEL_REF(C, MonsterName);
    QEL_REF(C, LevelLabel);
    QEL_REF(C, LevelMaxLabel);
    QEL_REF(C, BlockMonster);
    QEL_REF(C, ExpObj);
    QEL_REF(C, ExpObjExpLabel);
    QEL_REF(C, ExpObjUpIcon);
    QEL_REF(C, PowerNextArrow);
    QEL_REF(C, PowerLabel);
    QEL_REF(C, PowerNextLabel);
}

// Field names and object names differ in places: NameLabel comes from the object "Name" and
// AxeIcon sits below "Window". Renaming an object in the scene has to be matched in the path here,
// not in the field name.
void PuzzleResultExpGetPower::Setup() {
    eng::GameObject& o = Owner();
    AxeIcon = ResultChild<eng::ui::Sprite>(o, "Window/AxeIcon");
    NameLabel = ResultChild<eng::ui::Label>(o, "Name");
    LevelLabel = ResultChild<eng::ui::Label>(o, "LevelLabel");
    ExpObj = ResultChild<eng::ui::Slider>(o, "ExpObj");
    ExpObjExpLabel = ResultChild<eng::ui::Label>(o, "ExpObj/ExpLabel");
    ExpObjUpIcon = ResultChild<eng::ui::Panel>(o, "ExpObj/UpIcon");
}

void PuzzleResultExpGetPower::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultExpGetPower;
    QEL_REF(C, AxeIcon);
    QEL_REF(C, NameLabel);
    QEL_REF(C, LevelLabel);
    QEL_REF(C, ExpObj);
    QEL_REF(C, ExpObjExpLabel);
    QEL_REF(C, ExpObjUpIcon);
}

// Rebuilds only the list of monster rows and leaves the page's other references as they are.
// Clearing first keeps a second run from appending five more entries. Objects are numbered from 1
// while the vector counts from 0, so entry 0 is "MonsterList/Level1" and entry 4 is
// "MonsterList/Level5".
void PuzzleResultExp::EditorSetup() {
    MonsterListLevelArray.clear();
    for (int i = 0; i < kMonsterRows; ++i) {
        auto* row = ResultChild<PuzzleResultExpMonsterLevel>(
            Owner(), "MonsterList/Level" + std::to_string(i + 1));
        // The row's own fields are filled here too, so one call on the page sets up the rows as
        // well.
        if (row) row->EditorSetup();
        // A missing row is still stored, as a null entry, so that later rows keep their index.
        // Code that walks the list must test each entry.
        MonsterListLevelArray.emplace_back(row);
    }
}

void PuzzleResultExp::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultExp;
    QEL_REF(C, BasePanel);
    // The whole vector goes in under a single key, so Ref has to accept a vector of references as
    // well as a single one.
    QEL_REF(C, MonsterListLevelArray);
    QEL_REF(C, GetPower);
    QEL_REF(C, Button);
    QEL_REF(C, RetryObj);
    QEL_REF(C, RetryDecideBtn);
    QEL_REF(C, RetryCanselBtn);
    QEL_REF(C, RetryPickNowNum);
    QEL_REF(C, RetryPickUsedNum);
    QEL_REF(C, UpDialog);
    QEL_REF(C, BuyDialog);
    QEL_REF(C, axeLevelUpDialog);
}

// Only finds the card's widgets; the texts are written by Setup, which skips labels left null
// here. The lambda holds the owner by reference and is used only within this call, so the
// reference cannot outlive it.
void PuzzleResultHeroCatchData::SetupContextMenu() {
    eng::GameObject& o = Owner();
    const auto label = [&o](const char* path) {
        return LabelRef(ResultChild<eng::ui::Label>(o, path));
    };
    DataLabel = label("Label");
    DataItemTopNo = label("ItemTop/No");
    DataItemTopName = label("ItemTop/Name");
    DataItemTopLv = label("ItemTop/Lv");
    DataItemTopRera = label("ItemTop/Rera");
    ItemBottomTexture = ResultChild<eng::ui::TextureWidget>(o, "ItemBottom/Texture");
    ItemBottomHP_Title = label("ItemBottom/HP/Title");
    ItemBottomHP_Label = label("ItemBottom/HP/Label");
    ItemBottomDefense_Title = label("ItemBottom/Defense/Title");
    ItemBottomDefense_Label = label("ItemBottom/Defense/Label");
    ItemBottomJob_Title = label("ItemBottom/Job/Title");
    ItemBottomJob_Label = label("ItemBottom/Job/Label");
    ItemBottomType_Title = label("ItemBottom/Type/Title");
    ItemBottomType_Label = label("ItemBottom/Type/Label");
    SkillTopType = label("SkillTop/Type");
    SkillTopName = label("SkillTop/Name");
    SkillTopLv = label("SkillTop/Lv");
    // Kept as a plain object rather than a component, because Setup only switches it on or off.
    SkillTopNone = o.Find("SkillTop/None");
    SkillBottomLabel = label("SkillBottom/Label");
    RegistLabel = label("Regist/Label");
    RegistNumNow = label("Regist/Num/Now");
    RegistNumMax = label("Regist/Num/Max");
}

void PuzzleResultHeroCatchData::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultHeroCatchData;
    QEL_REF(C, DataLabel);
    QEL_REF(C, DataItemTopNo);
    QEL_REF(C, DataItemTopName);
    QEL_REF(C, DataItemTopLv);
    QEL_REF(C, DataItemTopRera);
    QEL_REF(C, ItemBottomTexture);
    QEL_REF(C, ItemBottomHP_Title);
    QEL_REF(C, ItemBottomHP_Label);
    QEL_REF(C, ItemBottomDefense_Title);
    QEL_REF(C, ItemBottomDefense_Label);
    QEL_REF(C, ItemBottomJob_Title);
    QEL_REF(C, ItemBottomJob_Label);
    QEL_REF(C, ItemBottomType_Title);
    QEL_REF(C, ItemBottomType_Label);
    QEL_REF(C, SkillTopType);
    QEL_REF(C, SkillTopName);
    QEL_REF(C, SkillTopLv);
    QEL_REF(C, SkillTopNone);
    QEL_REF(C, SkillBottomLabel);
    QEL_REF(C, RegistLabel);
    QEL_REF(C, RegistNumNow);
    QEL_REF(C, RegistNumMax);
}

// Links the icon to its data card on "DataObj" without filling the card's own fields; that takes a
// separate call of SetupContextMenu on the card.
void PuzzleResultHeroCatchHeroIcon::Setup() {
    eng::GameObject& o = Owner();
    HeroIcon = ResultChild<eng::ui::TextureWidget>(o, "HeroIcon");
    WhiteHero = ResultChild<eng::ui::TextureWidget>(o, "WhiteHero");
    EffectRare = ResultChild<eng::ui::TextureWidget>(o, "EffectRare");
    heroCatchData = ResultChild<PuzzleResultHeroCatchData>(o, "DataObj");
}

void PuzzleResultHeroCatchHeroIcon::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultHeroCatchHeroIcon;
    QEL_REF(C, HeroIcon);
    QEL_REF(C, WhiteHero);
    QEL_REF(C, EffectRare);
    QEL_REF(C, heroCatchData);
}

// Works on one entry of the player window, with paths relative to that entry's object.
void PuzzleResultHeroCatchPlayerWindowHero::Setup() {
    eng::GameObject& o = Owner();
    Icon = ResultChild<eng::ui::Sprite>(o, "Icon");
    NameLabel = ResultChild<eng::ui::Label>(o, "Name");
    LevelLabel = ResultChild<eng::ui::Label>(o, "Level");
    TypeLabel = ResultChild<eng::ui::Label>(o, "Type");
    RareLabel = ResultChild<eng::ui::Label>(o, "Rare");
}

void PuzzleResultHeroCatchPlayerWindowHero::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultHeroCatchPlayerWindowHero;
    QEL_REF(C, Icon);
    QEL_REF(C, NameLabel);
    QEL_REF(C, LevelLabel);
    QEL_REF(C, TypeLabel);
    QEL_REF(C, RareLabel);
}

// Both lists are cleared before being refilled, so repeated runs keep them at kHeroes entries
// each. The same index in the two lists belongs to the same number in the scene: entry 2 pairs
// "PlayerWindow/Hero2" with "Hero/Icon2". BasePanel and RecipeReleaseDialogTemplate are not
// touched here.
void PuzzleResultHeroCatch::Setup() {
    eng::GameObject& o = Owner();
    PlayerWindowHeroArray.clear();
    hHeroIconArray.clear();
    for (int i = 0; i < kHeroes; ++i) {
        // These objects are numbered from 0, unlike the monster rows of the experience page, so no
        // 1 is added.
        const std::string n = std::to_string(i);
        PlayerWindowHeroArray.emplace_back(
            ResultChild<PuzzleResultHeroCatchPlayerWindowHero>(o, "PlayerWindow/Hero" + n));
        hHeroIconArray.emplace_back(ResultChild<PuzzleResultHeroCatchHeroIcon>(o, "Hero/Icon" + n));
    }
    StageLabel = ResultChild<eng::ui::Label>(o, "StageLabel");
    HeroEffects = ResultChild<HeroEffect>(o, "Hero/HeroEffects");
    PlayerWindow = ResultChild<eng::ui::Sprite>(o, "PlayerWindow");
    PlayerWindowLine1 = ResultChild<eng::ui::Sprite>(o, "PlayerWindow/Line1");
    PlayerWindowLine2 = ResultChild<eng::ui::Sprite>(o, "PlayerWindow/Line2");
}

void PuzzleResultHeroCatch::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultHeroCatch;
    QEL_REF(C, BasePanel);
    QEL_REF(C, PlayerWindowHeroArray);
    QEL_REF(C, StageLabel);
    QEL_REF(C, HeroEffects);
    QEL_REF(C, hHeroIconArray);
    QEL_REF(C, PlayerWindow);
    QEL_REF(C, PlayerWindowLine1);
    QEL_REF(C, PlayerWindowLine2);
    QEL_REF(C, RecipeReleaseDialogTemplate);
}

void PuzzleResultEventEntry::DescribeProperties(eng::PropertyTable& t) {
    QEL_REF(PuzzleResultEventEntry, BasePanel);
}

void PuzzleResultEventVersus::DescribeProperties(eng::PropertyTable& t) {
    QEL_REF(PuzzleResultEventVersus, BasePanel);
}

// The root component refers to the pages by their component types, so the result screen can go
// from here to a page and on to that page's widgets.
void PuzzleResultBase::DescribeProperties(eng::PropertyTable& t) {
    using C = PuzzleResultBase;
    QEL_REF(C, BasePanel);
    QEL_REF(C, Mask);
    QEL_REF(C, Title);
    QEL_REF(C, Line);
    QEL_REF(C, DialogBox);
    QEL_REF(C, AnimationPanel);
    QEL_REF(C, AnimationPanelAnimation);
    QEL_REF(C, ResultScore);
    QEL_REF(C, ResultExp);
    QEL_REF(C, HeroCatch);
    QEL_REF(C, EventEntry);
    QEL_REF(C, EventVersus);
    QEL_REF(C, EventSpecialViewTemplate);
}

#undef QEL_REF

// Each string repeats the class name and is the key under which the type is registered. A new
// component class of this screen needs its own line here, and renaming a class means deciding
// whether its key changes too.
void RegisterResultBinders() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<PuzzleResultBase>("PuzzleResultBase");
    ComponentRegistry::Register<PuzzleResultScore>("PuzzleResultScore");
    ComponentRegistry::Register<PuzzleResultExp>("PuzzleResultExp");
    ComponentRegistry::Register<PuzzleResultExpMonsterLevel>("PuzzleResultExpMonsterLevel");
    ComponentRegistry::Register<PuzzleResultExpGetPower>("PuzzleResultExpGetPower");
    ComponentRegistry::Register<PuzzleResultHeroCatch>("PuzzleResultHeroCatch");
    ComponentRegistry::Register<PuzzleResultHeroCatchPlayerWindowHero>(
        "PuzzleResultHeroCatchPlayerWindowHero");
    ComponentRegistry::Register<PuzzleResultHeroCatchHeroIcon>("PuzzleResultHeroCatchHeroIcon");
    ComponentRegistry::Register<PuzzleResultHeroCatchData>("PuzzleResultHeroCatchData");
    ComponentRegistry::Register<PuzzleResultEventEntry>("PuzzleResultEventEntry");
    ComponentRegistry::Register<PuzzleResultEventVersus>("PuzzleResultEventVersus");
    // The experience page holds the pick-axe dialog only as a plain object, so the dialog's own
    // component is registered through its own function.
    RegisterAxeLevelUpDialog();
}

}  // namespace Qel::Battle
