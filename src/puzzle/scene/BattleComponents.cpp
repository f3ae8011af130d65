/*
 * Fills the engine's component registry with the types that the puzzle scene's layout and the
 * effect templates name. Each entry pairs a C++ type with a string that is the class name without
 * its namespace; the string is what a layout refers to, so renaming a class must leave the string
 * alone unless the layouts change with it. The result and event components are added by their own
 * functions, called from here. Registration has to come before a layout using these names is
 * built.
 */
#include "puzzle/scene/BattleComponents.h"

#include "battle/heroes/HeroEffect.h"
#include "battle/introduction/Introduction.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/assets/AnimTextureInfo.h"
#include "core/scenes/TaskManager.h"
#include "engine/ComponentRegistry.h"
#include "events/special/EventSpecialComponents.h"
#include "puzzle/BlockClashEffect.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/effects/BlockEffects.h"
#include "puzzle/effects/BlockLevel5DeleteAnim.h"
#include "puzzle/effects/BlockMarkEffects.h"
#include "puzzle/effects/ComboLabelEffect.h"
#include "puzzle/effects/FrameAnimation.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/effects/PuzzleLogoEffect.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/scene/PuzzleTask.h"
#include "puzzle/ui/PuzzleCharaView.h"
#include "puzzle/ui/PuzzleFeverController.h"
#include "puzzle/ui/PuzzleFeverViews.h"
#include "puzzle/ui/PuzzleSkillUI.h"
#include "puzzle/ui/SkillCutInManager.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Puzzle {

void RegisterBattleComponents() {
    using eng::ComponentRegistry;
    // Services of the layers below that only the puzzle scene's layout names.
    ComponentRegistry::Register<TaskManager>("TaskManager");
    // PuzzleStartTask looks for this component on each hero figure it clones.
    ComponentRegistry::Register<AnimationInfo>("AnimationInfo");
    ComponentRegistry::Register<AnimTextureInfo>("AnimTextureInfo");

    // The scene's driver; its layout entry carries the reference to the
    // PuzzleSerializeFieldManager registered further down.
    ComponentRegistry::Register<PuzzleTask>("PuzzleTask");
    ComponentRegistry::Register<PuzzleBlock>("PuzzleBlock");
    ComponentRegistry::Register<BlockLevel5DeleteAnim>("BlockLevel5DeleteAnim");
    // The effect templates' components.
    ComponentRegistry::Register<PuzzleEffectManager>("PuzzleEffectManager");
    ComponentRegistry::Register<BlockClashEffect>("BlockClashEffect");
    ComponentRegistry::Register<BlockBlinkEffect>("BlockBlinkEffect");
    ComponentRegistry::Register<BlockBrightEffect>("BlockBrightEffect");
    ComponentRegistry::Register<BlockTwinkleEffect>("BlockTwinkleEffect");
    ComponentRegistry::Register<FrameAnimation>("FrameAnimation");
    ComponentRegistry::Register<BlockChangeEffect>("BlockChangeEffect");
    ComponentRegistry::Register<BlockUnionEffect>("BlockUnionEffect");
    ComponentRegistry::Register<ComboLabelEffect>("ComboLabelEffect");
    // It expects a sprite on the same object, since its Initialize looks there for one.
    ComponentRegistry::Register<PuzzleLogoEffect>("PuzzleLogoEffect");
    ComponentRegistry::Register<PuzzleSlideEffect>("PuzzleSlideEffect");
    ComponentRegistry::Register<PuzzleSerializeFieldManager>("PuzzleSerializeFieldManager");
    ComponentRegistry::Register<PuzzleSkillCutIn>("PuzzleSkillCutIn");
    ComponentRegistry::Register<PuzzleIntroduction>("PuzzleIntroduction");
    ComponentRegistry::Register<PuzzlePauseSkillListUI>("PuzzlePauseSkillListUI");
    ComponentRegistry::Register<PuzzlePauseSkillListDetail>("PuzzlePauseSkillListDetail");
    ComponentRegistry::Register<CautionPanel>("CautionPanel");
    // The spelling is part of the key, here as in PuzzleHeroGuagePanel below; changing it on one
    // side alone would break the lookup.
    ComponentRegistry::Register<PuzzleInfomation>("PuzzleInfomation");
    ComponentRegistry::Register<PuzzlePausePanel>("PuzzlePausePanel");
    ComponentRegistry::Register<PuzzleSkillIconPanel>("PuzzleSkillIconPanel");
    ComponentRegistry::Register<PuzzleSkillUI>("PuzzleSkillUI");
    ComponentRegistry::Register<SkillCutInManager>("SkillCutInManager");
    ComponentRegistry::Register<PuzzlePassiveSkillUI>("PuzzlePassiveSkillUI");
    ComponentRegistry::Register<PuzzleHeroGuagePanel>("PuzzleHeroGuagePanel");
    ComponentRegistry::Register<PuzzleMonsterFirstCreateEffect>("PuzzleMonsterFirstCreateEffect");
    ComponentRegistry::Register<PuzzleHeroCutInEffect>("PuzzleHeroCutInEffect");
    ComponentRegistry::Register<PuzzleCharaView>("PuzzleCharaView");
    ComponentRegistry::Register<PuzzleCharaViewManager>("PuzzleCharaViewManager");
    // Of the fever types, this is the one the scene's reference list names.
    ComponentRegistry::Register<PuzzleFeverManager>("PuzzleFeverManager");
    ComponentRegistry::Register<PuzzleFeverController>("PuzzleFeverController");
    ComponentRegistry::Register<PuzzleFeverGauge>("PuzzleFeverGauge");
    ComponentRegistry::Register<PuzzleFeverInfoView>("PuzzleFeverInfoView");
    ComponentRegistry::Register<PuzzleFeverAnimationView>("PuzzleFeverAnimationView");
    ComponentRegistry::Register<PuzzleFeverDamageValue>("PuzzleFeverDamageValue");
    // The battle's types register without their namespace, so a name has to be unique across
    // Puzzle and Battle.
    ComponentRegistry::Register<Battle::DungeonMeter>("DungeonMeter");
    ComponentRegistry::Register<Battle::DungeonHeroList>("DungeonHeroList");
    ComponentRegistry::Register<Battle::DungeonMonsterList>("DungeonMonsterList");
    Battle::RegisterResultBinders();
    Event::RegisterEventSpecialComponents();
    // PuzzleStartTask reaches it through the introduction's heroEffects reference to show the
    // rarity glow.
    ComponentRegistry::Register<Battle::HeroEffect>("HeroEffect");
    // A different type from PuzzleIntroduction above; the two names must not be swapped in a
    // layout.
    ComponentRegistry::Register<Battle::Introduction>("Introduction");
}

}  // namespace Qel::Puzzle
