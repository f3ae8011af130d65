/*
 * Connects the shared widgets to the engine and to the core layer. Registration gives the
 * component registry a type for each layout name, and hook installation fills CoreHooks with
 * functions that lower layers can call without including UI headers. The two steps do not call
 * each other.
 */
#include "ui/SharedUiComponents.h"

#include "core/CoreHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/InputGate.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/ItemImageView.h"
#include "ui/KeyboardManager.h"
#include "ui/LevelUpDialog.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/MessageWindow.h"
#include "ui/MonsterStarView.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/PuzzleButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/QelButton.h"
#include "ui/RecipeReleaseDialog.h"
#include "ui/SimpleStatusView.h"
#include "ui/SnackBar.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/TutorialUiComponents.h"
#include "ui/WebPageView.h"

namespace Qel {

// The string is the key a layout uses to name the component, so renaming a C++ class must leave it
// unchanged, and a new shared component needs its own line here.
void RegisterSharedUiComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<MenuButton>("MenuButton");
    ComponentRegistry::Register<MenuPanelItem>("MenuPanelItem");
    ComponentRegistry::Register<KeyboardButtonItem>("KeyboardButtonItem");
    ComponentRegistry::Register<BadgeClass>("BadgeClass");
    ComponentRegistry::Register<PuzzleButton>("PuzzleButton");
    ComponentRegistry::Register<QelButton>("QelButton");
    ComponentRegistry::Register<BlurManager>("BlurManager");
    // Names carry no namespace: UI::SnackBar::SnackBar is plain "SnackBar", so two classes of the
    // same short name in different namespaces would need different keys.
    ComponentRegistry::Register<UI::SnackBar::SnackBar>("SnackBar");
    ComponentRegistry::Register<UI::SnackBar::SnackBarController>("SnackBarController");
    ComponentRegistry::Register<DialogBoxManager>("DialogBoxManager");
    ComponentRegistry::Register<WebPageView>("WebPageView");
    ComponentRegistry::Register<DialogBase>("DialogBase");
    ComponentRegistry::Register<MenuInfoManager>("MenuInfoManager");
    ComponentRegistry::Register<MonsterStarView>("MonsterStarView");
    ComponentRegistry::Register<ItemImageView>("ItemImageView");
    ComponentRegistry::Register<SimpleStatusView>("SimpleStatusView");
    ComponentRegistry::Register<Ui::Dialog::RecipeReleaseDialog>("RecipeReleaseDialog");
    ComponentRegistry::Register<LevelUpDialog>("LevelUpDialog");
    ComponentRegistry::Register<PassiveSkillIconPanel>("PassiveSkillIconPanel");
    ComponentRegistry::Register<PassiveSkillIconGroup>("PassiveSkillIconGroup");
    ComponentRegistry::Register<PassiveSkillIconView>("PassiveSkillIconView");
    ComponentRegistry::Register<MessageWindow>("MessageWindow");
    ComponentRegistry::Register<PuzzleMessage>("PuzzleMessage");
    ComponentRegistry::Register<TutorialManager>("TutorialManager");
    ComponentRegistry::Register<TutorialPanelManager>("TutorialPanelManager");
    ComponentRegistry::Register<TutorialPanelPageBtnItem>("TutorialPanelPageBtnItem");
    ComponentRegistry::Register<KeyboardManager>("KeyboardManager");
}

// Assigns without looking at what is there, unlike SnackBarController::Awake, which fills the
// snack bar hook only when it is empty. A fake meant to stay must therefore be set after this
// call.
void InstallSharedUiHooks() {
    auto& hooks = CoreHooks::Get();
    hooks.displaySnackBar = UI::SnackBar::DisplaySnackBar;
    // The gate is asked at each call, not once here, so the answer follows holds taken and
    // released later, such as a TouchHold on the kMenuButtons channel.
    hooks.isMenuButtonTouchEnabled = [] {
        return eng::InputGate::IsOpen(eng::InputGate::kMenuButtons);
    };
    InstallTutorialUiHooks();
}

}  // namespace Qel
