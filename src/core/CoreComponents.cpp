#include "core/CoreComponents.h"

#include "core/AnimTextureInfo.h"
#include "core/AppLogManager.h"
#include "core/AssetBundleManager.h"
#include "core/AtlasManager.h"
#include "core/EscapeButtonManager.h"
#include "core/FadeTask.h"
#include "core/GameSaveData.h"
#include "core/GlobalVariable.h"
#include "core/InputManager.h"
#include "core/LocalNotificationManager.h"
#include "core/PuzzleTextResource.h"
#include "core/SocialManager.h"
#include "core/SoundManager.h"
#include "core/StandaloneSceneStartupManager.h"
#include "core/TextureLoadManager.h"
#include "core/TouchIconManager.h"
#include "engine/ComponentRegistry.h"
#include "platform/GameServices.h"
#include "platform/PushToken.h"

namespace Qel {

void RegisterCoreComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<AnimTextureInfo>("AnimTextureInfo");
    ComponentRegistry::Register<AppLogManager>("AppLogManager");
    ComponentRegistry::Register<AssetBundleManager>("AssetBundleManager");
    ComponentRegistry::Register<AtlasManager>("AtlasManager");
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
