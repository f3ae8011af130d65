/*
 * Builds the hero figures for the opening of the battle. Loading clones the template once per
 * slot, keeps the objects in heroData and gives each to the roster if it has a hero in that slot;
 * process then only steps through the phases. Slots match by index across heroData, m_UThero and
 * m_CAIHero.
 */
#include "puzzle/scene/PuzzleStartTask.h"

#include "battle/heroes/HeroEffect.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Assets.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"

namespace Qel::Puzzle {

void PuzzleStartTask::Initialize() {
    eng::Assets::UnloadUnusedAssets();
    m_bFinish = false;
}

void PuzzleStartTask::Loading() {
    _introduction =
        _puzzleSerializeFieldManager ? _puzzleSerializeFieldManager->GetIntroduction() : nullptr;
    eng::GameObject* holder = _introduction ? _introduction->scrollObjHeroMain.Get() : nullptr;
    Battle::HeroEffect* effects = _introduction ? _introduction->heroEffects.Get() : nullptr;
    if (effects) effects->Initialize();
    auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    Domain::Hero::HeroList* roster = heroes ? heroes->GetHeroList() : nullptr;

    for (int i = 0; i < heronum; ++i) {
        eng::GameObject* hero = eng::Instantiate(kHeroTemplate, holder);
        if (!hero) {
            eng::Log::Error("PuzzleStartTask: no hero template " + std::string(kHeroTemplate));
            // The slot stays empty, which HeroObject reports as null and PuzzleStartEnd skips.
            continue;
        }
        hero->SetName("Hero" + std::to_string(i));
        hero->SetLocalPosition({0, 0, 0});
        hero->SetLocalScale({1, 1, 1});
        const auto at = static_cast<size_t>(i);
        m_CAIHero[at] = hero->GetComponent<AnimationInfo>();
        m_UThero[at] = hero->GetComponent<eng::ui::TextureWidget>();
        // With two heroes in the roster, slot 2 still gets a hidden figure, but no glow and no
        // roster entry.
        const bool known = roster && i < roster->GetNum();
        if (effects && known) effects->ShowRareGlow(*hero, roster->GetRarityType(i));
        hero->SetActive(false);
        if (known) roster->SetHeroObj(i, hero);
        heroData[at] = hero;
    }
    Phase = PhaseStart;
    m_bLoading = true;
}

// The first call moves PhaseStart to PhaseFadeOut, the second finishes; PhaseFadeIn and PhaseProc
// are not entered.
void PuzzleStartTask::process(float /*elapsed*/) {
    if (m_bFinish) return;
    if (Phase == PhaseStart) {
        Phase = PhaseFadeOut;
    } else if (Phase == PhaseFadeOut) {
        Phase = PhaseFinish;
        PuzzleStartEnd();
        m_bFinish = true;
    }
}

void PuzzleStartTask::PuzzleStartEnd() {
    for (auto& hero : heroData)
        if (hero) hero->SetActive(false);
}

}  // namespace Qel::Puzzle
