/*
 * Binds the panel's references to the objects of two layout roots, in one pass over fixed paths. A
 * missing object leaves an empty reference instead of stopping the pass, so users of the panel
 * test each reference first. The material slots are copies of one template, and their widgets are
 * found as each copy is made. Build is meant to run once, because the button list is appended to
 * and its order gives each button its position. It leaves the decision off and both warning
 * animations at rest.
 */
#include "monster_growth/skill_inherit/SkillComposePanel.h"

#include <string_view>

#include "core/TextID.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Growth {

namespace {
// A null root, a path that is not found and an object without the component all give null, so
// calls need no checks of their own.
template <class T>
T* ComponentAt(eng::GameObject* root, std::string_view path) {
    eng::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

// Gives an empty list for null, so loops over stars simply do nothing.
std::vector<eng::GameObject*> ChildrenOf(eng::GameObject* o) {
    return o ? o->Children() : std::vector<eng::GameObject*>{};
}
}  // namespace

// Both are defined here because the header only declares AnimationProc, and the unique pointers
// need the full type to destroy it.
SkillComposePanel::SkillComposePanel() = default;
SkillComposePanel::~SkillComposePanel() = default;

// The paths must match the layout's names letter for letter, since a path that does not match is
// found only by its empty reference.
void SkillComposePanel::Build(eng::GameObject* baseObj, eng::GameObject* boxWindow) {
    baseObj_ = baseObj;
    boxWindow_ = boxWindow;
    eng::GameObject* top = baseObj ? baseObj->Find("Top") : nullptr;
    eng::GameObject* center = baseObj ? baseObj->Find("Center") : nullptr;
    eng::GameObject* bottom = baseObj ? baseObj->Find("Bottom") : nullptr;
    m_usWarnBG = ComponentAt<eng::ui::Sprite>(baseObj, "WarnBG");
    m_upWarn = ComponentAt<eng::ui::Panel>(baseObj, "WarnPanel");

    m_CscoBase.starlist = ChildrenOf(top ? top->Find("MonsterData/StarGrid") : nullptr);
    m_CscoBase.monsterTexture = ComponentAt<eng::ui::TextureWidget>(top, "MonsterData/Monster");
    m_CscoBase.level = ComponentAt<eng::ui::Label>(top, "MonsterData/LevelLabel");
    m_CscoBase.button = ComponentAt<eng::ui::Button>(top, "MonsterData");
    // The list is filled as base, bulk add, decision, "no", "yes", giving positions 0 to 4. A
    // missing button still takes its entry, so the later ones do not move up.
    m_CmrscbButtonList.emplace_back(m_CscoBase.button.Get());

    slots_.SetTemplatePath(kSlotTemplate);
    slots_.SetParent(top ? top->Find("ItemGrid") : nullptr);
    slots_.SetPlacement(ui::CellPlacement::ParentGrid);
    slots_.SetNames(ui::CellNames("", 1));
    // Runs for each copy of the template, and the copy's number picks the slot whose view it
    // becomes.
    slots_.Rebuild(kSlotCount, [this](eng::GameObject& copy, int i) {
        SkillComposeObjects& slot = m_CscoCostList[static_cast<size_t>(i)];
        slot.starlist = ChildrenOf(copy.Find("StarGrid"));
        // A new slot holds no material, so no star may show.
        for (eng::GameObject* star : slot.starlist) star->SetActive(false);
        slot.plus = copy.Find("Item");
        slot.monsterTexture = ComponentAt<eng::ui::TextureWidget>(&copy, "Image/Monster");
        slot.itemTexture = ComponentAt<eng::ui::TextureWidget>(&copy, "Image/Item");
        slot.level = ComponentAt<eng::ui::Label>(&copy, "LevelLabel");
        slot.button = copy.GetComponent<eng::ui::Button>();
    });

    _bulkAddButtonObject = top ? top->Find("Button") : nullptr;
    _bulkAddTextObject = top ? top->Find("Button/Label") : nullptr;
    m_CmrscbButtonList.emplace_back(ComponentAt<eng::ui::Button>(top, "Button"));

    // Plate 0 shows the values before and plate 1 those after. "Befor" is the name in the layout
    // and has to stay spelled this way.
    for (int i = 0; i < 2; ++i) {
        SkillComposeParameterObjects& plate = m_CscpoParam[static_cast<size_t>(i)];
        eng::GameObject* o = center ? center->Find(i == 0 ? "Befor" : "After") : nullptr;
        plate.main = o;
        plate.namebg = ComponentAt<eng::ui::Sprite>(o, "NameBG");
        plate.name = ComponentAt<eng::ui::Label>(o, "NameLabel");
        plate.plus = ComponentAt<eng::ui::Label>(o, "ParamGrid/Plus");
        plate.attack = ComponentAt<eng::ui::Label>(o, "ParamGrid/Attack/Value");
        plate.level = ComponentAt<eng::ui::Label>(o, "ParamGrid/Level/Value");
        plate.turn = ComponentAt<eng::ui::Label>(o, "ParamGrid/Turn/Value");
    }
    // This is the same object as the main reference of plate 1, so hiding one hides the other.
    m_afterComposeObject = center ? center->Find("After") : nullptr;
    m_arrowObject = center ? center->Find("Arrow") : nullptr;
    m_ulExp = ComponentAt<eng::ui::Label>(center, "SkillExperience/Fix/Value");
    m_pPlusExp = ComponentAt<eng::ui::Label>(center, "PlusExperience/Fix/Value");
    m_usExpBar = ComponentAt<eng::ui::ProgressBar>(center, "PlusExperience/ExpObj");

    m_pBottomValid = bottom ? bottom->Find("Valid") : nullptr;
    m_pPower = ComponentAt<eng::ui::Label>(bottom, "Valid/Cost");
    m_pBottomInvalid = bottom ? bottom->Find("Invalid") : nullptr;
    // The two bottom rows are alternatives; the panel starts with the cost row and keeps the limit
    // text hidden.
    if (eng::GameObject* valid = m_pBottomValid.Get()) valid->SetActive(true);
    if (eng::GameObject* invalid = m_pBottomInvalid.Get()) invalid->SetActive(false);
    if (auto* limit = ComponentAt<eng::ui::Label>(bottom, "Invalid/Label"))
        limit->SetText(Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_LIMIT));

    m_CbdDecision.btn = ComponentAt<eng::ui::Button>(baseObj, "Button");
    m_CbdDecision.text = ComponentAt<eng::ui::Label>(baseObj, "Button/Label");
    m_CbdDecision.SetEnabled(false);
    m_CmrscbButtonList.emplace_back(m_CbdDecision.btn.Get());

    // The warning's widgets are looked up under the panel's owner. Without the panel the root is
    // null and all of them stay empty.
    eng::GameObject* warn = m_upWarn ? &m_upWarn->Owner() : nullptr;
    m_ulWarnTop = ComponentAt<eng::ui::Label>(warn, "Text/TopLabel");
    m_ulWarnBottom = ComponentAt<eng::ui::Label>(warn, "Text/BottomLabel");
    m_ulWarnFixBottom = ComponentAt<eng::ui::Label>(warn, "Text/Fix");
    if (eng::ui::Label* fix = m_ulWarnFixBottom.Get())
        fix->SetText(Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_FIX));
    // Created even when the row is missing; its cells then have no object, but the manager can
    // still be called.
    m_pSelectDataManager =
        std::make_unique<SelectDataManager>(warn ? warn->Find("ItemList") : nullptr);
    m_CmrscbButtonList.emplace_back(ComponentAt<eng::ui::Button>(warn, "ButtonNo"));
    m_CmrscbButtonList.emplace_back(ComponentAt<eng::ui::Button>(warn, "ButtonYes"));
    warnBGAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    warnPanelAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    // At rest from the start, so the first step of a warning goes straight to filling the window
    // instead of waiting for an animation that nobody started.
    warnBGAnim->Suspend();
    warnPanelAnim->Suspend();

    eng::GameObject* box = boxWindow ? boxWindow->Find("SkillComposeBox") : nullptr;
    // The box window's buttons are kept in a list of their own, clear first and decision second,
    // apart from the panel's buttons.
    m_CmrscbSelectList[0] = ComponentAt<eng::ui::Button>(box, "ClearButton");
    m_CmrscbSelectList[1] = ComponentAt<eng::ui::Button>(box, "DecisionButton");
    static constexpr std::array<const char*, 4> kMultiple{"Text/Num/Value", "Text/Plus/Value",
                                                          "Text/Skill/Value", "Text/Use/Value"};
    // The order of the paths fixes the index of each total: count, plus, skill, use.
    for (size_t i = 0; i < kMultiple.size(); ++i)
        m_ulMultiple[i] = ComponentAt<eng::ui::Label>(box, kMultiple[i]);

}

}  // namespace Qel::Growth
