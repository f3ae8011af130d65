// Animated portraits of the cut-ins: a view shows one sheet set (a hero's or a monster's) on
// its texture with its animator; the manager keeps the views and the heroes' portrait sheets,
// which its texture list loads once per battle through the scene's hero loader.
#pragma once

#include <memory>
#include <vector>

#include "battle/heroes/HeroAnimTexture.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel {
class MonsterAnimTexture;
}
namespace Qel::Battle {
class DungeonHeroList;
}

namespace Qel::Puzzle {

class PuzzleCharaView : public eng::Component {
public:
    eng::Ref<eng::ui::TextureWidget> _charaSprite;
    eng::Ref<AnimationInfo> _charaAnimInfo;

    bool IsInitialized() const { return _heroTex != nullptr || _monsterTex != nullptr; }
    void Initialize() {
        _heroTex = nullptr;
        _monsterTex = nullptr;
    }
    // Shows the set's current sheet; null forgets it.
    void SetHeroTexture(Battle::HeroAnimTexture* pTex);
    void SetEnable(bool enabled);
    Battle::HeroAnimTexture* GetHeroTexture() const { return _heroTex; }
    // A monster's sheet set (the battle's, shared with its monsters); null forgets it.
    void SetMonsterTexture(MonsterAnimTexture* pTex) { _monsterTex = pTex; }
    MonsterAnimTexture* GetMonsterTexture() const { return _monsterTex; }
    eng::ui::TextureWidget* GetCharaSprite() const { return _charaSprite.Get(); }
    AnimationInfo* GetCharaAnim() const { return _charaAnimInfo.Get(); }

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("charaSprite", &PuzzleCharaView::_charaSprite);
        t.Ref("charaAnimInfo", &PuzzleCharaView::_charaAnimInfo);
    }

private:
    Battle::HeroAnimTexture* _heroTex = nullptr;
    MonsterAnimTexture* _monsterTex = nullptr;
};

// The stage's heroes' portrait sheets, one set per hero in roster order, loaded by a routine
// of the component that owns the list.
class PuzzleHeroCutInTextureList {
public:
    PuzzleHeroCutInTextureList(eng::Component& belong, Battle::DungeonHeroList* loader);
    bool IsLoaded() const { return loaded_; }
    Battle::HeroAnimTexture* GetHeroTexture(int index) const;
    void ChangeAnim(int index, int animType);

private:
    eng::Routine Load(eng::Ref<Battle::DungeonHeroList> loader);

    std::vector<std::unique_ptr<Battle::HeroAnimTexture>> _heroTextureList;
    bool loaded_ = false;
};

class PuzzleCharaViewManager : public eng::Component {
public:
    std::vector<eng::Ref<PuzzleCharaView>> _charaViews;

    // Starts loading the heroes' portraits on runner's routines.
    void Initialize(eng::Component& runner);
    bool IsLoaded() const { return _heroCutInTextureList && _heroCutInTextureList->IsLoaded(); }
    void ChangeHero(int viewIndex, int heroIndex, int animType, bool isLoop, bool isDirect);
    // Every view shows that hero.
    void ChangeHero(int heroIndex, int animType, bool isLoop, bool isDirect);

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("charaViews", &PuzzleCharaViewManager::_charaViews);
    }

private:
    std::unique_ptr<PuzzleHeroCutInTextureList> _heroCutInTextureList;
};

}  // namespace Qel::Puzzle
