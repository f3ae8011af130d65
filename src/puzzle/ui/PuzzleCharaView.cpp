/*
 * Loads one portrait sheet set per roster hero and puts a chosen set on the cut-in views. The
 * manager's Initialize starts the list's loading routine, and ChangeHero then picks a set by
 * roster index. The list owns the sets and the views hold plain pointers to them, so the list must
 * outlive what the views show.
 */
#include "puzzle/ui/PuzzleCharaView.h"

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/DungeonHeroList.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvHeroAnimation.h"

namespace Qel::Puzzle {

void PuzzleCharaView::SetHeroTexture(Battle::HeroAnimTexture* pTex) {
    _heroTex = pTex;
    if (pTex && _charaSprite) _charaSprite->SetTexture(pTex->AnimeTex());
}

void PuzzleCharaView::SetEnable(bool enabled) {
    if (_charaSprite) _charaSprite->SetEnabled(enabled);
    if (_charaAnimInfo) _charaAnimInfo->SetEnabled(enabled);
    // Disabling also forgets both the hero's and the monster's set, so IsInitialized answers false
    // until a set is given again.
    if (!enabled) Initialize();
}

PuzzleHeroCutInTextureList::PuzzleHeroCutInTextureList(eng::Component& belong,
                                                       Battle::DungeonHeroList* loader) {
    belong.StartRoutine(Load(loader));
}

Battle::HeroAnimTexture* PuzzleHeroCutInTextureList::GetHeroTexture(int index) const {
    // The list grows while Load runs, so an index still to be loaded gives null, as does a hero
    // whose load failed.
    return index >= 0 && index < static_cast<int>(_heroTextureList.size())
               ? _heroTextureList[static_cast<size_t>(index)].get()
               : nullptr;
}

void PuzzleHeroCutInTextureList::ChangeAnim(int index, int animType) {
    if (Battle::HeroAnimTexture* set = GetHeroTexture(index))
        set->ChangeData(animType, Battle::HeroStateMax);
}

eng::Routine PuzzleHeroCutInTextureList::Load(eng::Ref<Battle::DungeonHeroList> loader) {
    loaded_ = false;
    auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    Domain::Hero::HeroList* roster = heroes ? heroes->GetHeroList() : nullptr;
    const int count = roster ? roster->GetNum() : 0;
    // The loader is tested again before each hero because the routine sleeps in between. Without a
    // roster or a loader the list stays empty and still reports loaded, so a wait on IsLoaded
    // ends.
    for (int i = 0; i < count && loader; ++i) {
        std::unique_ptr<Battle::HeroAnimTexture> set;
        eng::Routine load = loader->LoadHeroSheetSet(roster->GetId(i),
                                                     Data::Master::Csv::HeroAnimationWalkDown, set);
        co_await std::move(load);
        // A hero whose sheets never came keeps his place without a portrait; the hero
        // loader's failure report ends the battle's wait.
        _heroTextureList.push_back(std::move(set));
    }
    loaded_ = true;
}

void PuzzleCharaViewManager::Initialize(eng::Component& runner) {
    _heroCutInTextureList = std::make_unique<PuzzleHeroCutInTextureList>(
        runner, eng::FindObjectOfType<Battle::DungeonHeroList>());
}

void PuzzleCharaViewManager::ChangeHero(int viewIndex, int heroIndex, int animType, bool isLoop,
                                        bool isDirect) {
    if (viewIndex < 0 || viewIndex >= static_cast<int>(_charaViews.size())) return;
    PuzzleCharaView* view = _charaViews[static_cast<size_t>(viewIndex)].Get();
    Battle::HeroAnimTexture* set =
        _heroCutInTextureList ? _heroCutInTextureList->GetHeroTexture(heroIndex) : nullptr;
    if (!view) return;
    view->Initialize();
    if (!set) return;  // no portrait data: the view shows nothing
    // The set is switched to animType first, because SetHeroTexture takes its current texture and
    // ChangeTexture reads its count, speed and sizes. Views showing the same hero share this one
    // set.
    set->ChangeData(animType, Battle::HeroStateMax);
    view->SetEnable(true);
    view->SetHeroTexture(set);
    if (AnimationInfo* anim = view->GetCharaAnim())
        anim->ChangeTexture(true, isLoop, isDirect ? 1 : -1, set->GetTexCount(),
                            set->GetAnimSpeed(), set->GetTerritorySize(), set->GetHVNum(), true,
                            view->GetCharaSprite(), set->GetStartPos().x, set->GetStartPos().y);
}

void PuzzleCharaViewManager::ChangeHero(int heroIndex, int animType, bool isLoop, bool isDirect) {
    for (int v = 0; v < static_cast<int>(_charaViews.size()); ++v)
        ChangeHero(v, heroIndex, animType, isLoop, isDirect);
}

}  // namespace Qel::Puzzle
