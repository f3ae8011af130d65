/*
 * Fills the engine's component registry with the core layer's types, tying each C++ type to the
 * text name by which layouts ask for it. It has to run before a layout that uses these names is
 * loaded.
 */
#include "core/CoreComponents.h"

#include "core/assets/AnimTextureInfo.h"
#include "core/notifications/AppLogManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AtlasManager.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/notifications/SocialManager.h"
#include "core/sound/SoundManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/scenes/TouchIconManager.h"
#include "engine/ComponentRegistry.h"
#include "platform/GameServices.h"
#include "platform/PushToken.h"

namespace Qel {

void RegisterCoreComponents() {
    using eng::ComponentRegistry;
    // Type and string are matched by hand, and the compiler does not compare them. The string is
    // what layout data refers to, so renaming a class can leave it alone, while changing the
    // string means changing the layouts too.
    ComponentRegistry::Register<AnimTextureInfo>("AnimTextureInfo");
    ComponentRegistry::Register<AppLogManager>("AppLogManager");
    ComponentRegistry::Register<AssetBundleManager>("AssetBundleManager");
    ComponentRegistry::Register<AtlasManager>("AtlasManager");
    // This type and FadeObject have no header of their own name in the includes above; their
    // declarations arrive through other headers, so an include that looks unneeded may be what
    // these lines rely on.
    ComponentRegistry::Register<UIAtlasObject>("UIAtlasObject");
    ComponentRegistry::Register<EscapeButtonManager>("EscapeButtonManager");
    ComponentRegistry::Register<FadeObject>("FadeObject");
    ComponentRegistry::Register<FadeTask>("FadeTask");
    ComponentRegistry::Register<GameSaveData>("GameSaveData");
    ComponentRegistry::Register<GlobalVariable>("GlobalVariable");
    ComponentRegistry::Register<InputManager>("InputManager");
    ComponentRegistry::Register<LocalNotificationManager>("LocalNotificationManager");
    ComponentRegistry::Register<PuzzleTextResource>("PuzzleTextResource");
    ComponentRegistry::Register<SocialManager>("SocialManager");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<StandaloneSceneStartupManager>("StandaloneSceneStartupManager");
    ComponentRegistry::Register<TextureLoadManager>("TextureLoadManager");
    ComponentRegistry::Register<TouchIconManager>("TouchIconManager");
}

}  // namespace Qel
