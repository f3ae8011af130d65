/*
 * Runs the hero's side of an endless battle, joining his objects, hit points, corridor, speech
 * bubble and monsters. SetUp ties it to the scene and has to come before InitializeHero or
 * ResetHero can bind a hero; without it those two keep just numbers and a state. hero_ points at
 * the bound entry of heroes_, and it is null until SetHeroData succeeds, so the methods check it.
 * Process steps the effects and Draw shows them, while MoveHero moves him in and UpdateWin plays
 * the lost battle. Movement is set as animation keys, and an animation that is not suspended
 * counts as running.
 */
#include "battle/heroes/EndlessDungeon.h"

#include <fmt/format.h>

#include "battle/heroes/DungeonHeroList.h"
#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/HeroEffect.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/libdef.h"
#include "core/sound/SoundManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/HeroTypeUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/effects/BlockMarkEffects.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleIntroduction.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

namespace {
using namespace Data::Master::Csv;
using Domain::Hero::HeroTypeMaou;

// The first sheet is loaded in SetUp for the walk up, the second by ShowMaouHorizon for the walk
// out.
constexpr const char* kMaouSheets[2] = {"Maou/puz_maou_01_sumaki_u", "Maou/puz_maou_01_sumaki_h"};
constexpr int kMaouCells = 4;
constexpr int kMaouInterval = 3;
// The door sits this far above the hero's standing place.
constexpr float kDoorAbove = 160.f;

// Null when there is no hero entity, in which case SetUp falls back to a default hero type.
Domain::Hero::HeroList* EndlessRoster() {
    auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    return heroes ? heroes->GetHeroList() : nullptr;
}

// Starts a move between two values. MoveHero and ProcessBonusAnime recognise a running move by its
// not being suspended. Several callers pass 0 frames to jump to the end value while still going
// through the same stepping code.
void SetKeys(AnimationProc& anim, float from, float to, int frames) {
    anim.PlayTwoKeys(from, frames, to);
}
}  // namespace

EndlessDungeon::EndlessDungeon(DungeonParent* main, HeroType type, int hitPoint,
                               Puzzle::PuzzleSerializeFieldManager* registry)
    : main_(main),
      registry_(registry),
      heroType_(type),
      hitPoint_(hitPoint),
      hitPointMax_(hitPoint) {
    // A gauge without a panel, so that ResetHero and Process have one to work on before SetUp
    // replaces it with the scene's.
    gaugeHp_ = std::make_unique<DungeonGauge>(hitPoint,
                                              static_cast<Puzzle::PuzzleHeroGuagePanel*>(nullptr));
    for (AnimationProc* anim : {&heroAnimX_, &heroAnimY_, &maouAnimX_, &maouAnimY_, &maskAnim_,
                                &capBonusY_, &capBonusAlpha_})
        anim->Suspend();
}

// The loader was given this object in SetUp, so it has to let go before the object is destroyed.
EndlessDungeon::~EndlessDungeon() {
    if (DungeonHeroList* loader = heroLoader_.Get()) loader->Detach(this);
}

bool EndlessDungeon::IsLoadFailed() const {
    const DungeonHeroList* loader = heroLoader_.Get();
    return loader && loader->IsLoadFailed();
}

void EndlessDungeon::PartialClear() {
    if (DungeonHeroList* loader = heroLoader_.Get()) loader->PartialClear();
    if (DungeonMonsterList* grid = monsterGrid_.Get()) grid->PartialClear();
}

// --- The monster grid ---

void EndlessDungeon::InitializeMonster() {
    // Gives the monster grid its data sources, its offset from the board and then the order to
    // create its monsters. Without a registry or a grid nothing happens, and IsMonsterListLoaded
    // then answers true.
    DungeonMonsterList* grid = registry_ ? registry_->GetDungeonMonsterList() : nullptr;
    if (!grid) return;
    monsterGrid_ = grid;
    grid->Init(this);
    // The lambdas below stay with the grid after this method returns. They hold a copy of the
    // controller pointer, so the controller must live as long as the grid may call them.
    DungeonParent* main = main_;
    DungeonMonsterList::Sources sources = DungeonMonsterList::DefaultSources(
        [main](int level) { return main ? main->GetMonsterId(level) : -1; });
    sources.picture = [main](int level) -> std::shared_ptr<eng::Texture> {
        const Puzzle::PuzzleBase* board = main ? main->GetBoard() : nullptr;
        return board ? board->GetMonsterTexture(level) : nullptr;
    };
    grid->SetSources(std::move(sources));
    // Births come in board coordinates: the block panel's offset from the grid's frame.
    eng::GameObject* boardPanel = registry_->GetBlockPanelObj();
    eng::GameObject* level0 =
        eng::GameObject::FindWithTag(std::string(DungeonMonsterList::kTemplateTag) + "0");
    if (boardPanel && level0) {
        // With the block panel at (10, 200) and the level 0 template at (0, 50), births are
        // shifted by (10, 150). If either object is missing the grid keeps its own offset.
        const eng::Vec3 offset = boardPanel->Position() - level0->Position();
        grid->SetAdjustPos({offset.x, offset.y});
    }
    // Comes after the sources and the offset, so both are in place when the creation starts.
    grid->StartCreate(s_monsterNum);
    SetMonsterList(grid);
}

// A scene without a grid counts as loaded, so a wait for the monsters does not last forever.
bool EndlessDungeon::IsMonsterListLoaded() const {
    const DungeonMonsterList* grid = monsterGrid_.Get();
    return !grid || grid->IsLoadEnd();
}

// The request is recorded even without a grid. The record lasts until the next Process, so it has
// to be read before then.
void EndlessDungeon::BeginBornAndAttack(int count, int monsterId, int attack, float srcX,
                                        float srcY, bool fever) {
    births_.push_back({count, monsterId, attack, srcX, srcY, fever});
    if (DungeonMonsterList* grid = monsterGrid_.Get())
        grid->BeginBornAndAttack(count, monsterId, attack, {srcX, srcY}, getHeroPos(), this);
}

void EndlessDungeon::BeginAttack(bool dead, bool stat) {
    if (DungeonMonsterList* grid = monsterGrid_.Get()) grid->BeginAttack(this, dead, stat);
}

// The list's attack flag is set before the attack begins. Switching it off just clears the flag.
void EndlessDungeon::SetIsMonsterAttack(bool isAttack, bool dead, bool stat) {
    SetMonsterListAttack(isAttack);
    if (isAttack) BeginAttack(dead, stat);
}

void EndlessDungeon::SetMonsterListAttack(bool attack) {
    if (DungeonMonsterList* grid = monsterGrid_.Get()) grid->SetAttck(attack);
}

int EndlessDungeon::GetFeverTotalDamage() const {
    return monsterList_ ? monsterList_->GetFeverTotalDamage() : 0;
}

void EndlessDungeon::PlayHeroVoice(int index) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVoice(index);
}

// --- Set-up ---

void EndlessDungeon::SetUp() {
    Puzzle::PuzzleIntroduction* intro = registry_ ? registry_->GetIntroduction() : nullptr;
    eng::GameObject* panelObj = intro ? intro->heroPanel.Get() : nullptr;
    eng::GameObject* holder = intro ? intro->scrollObjHeroMain.Get() : nullptr;
    // Returning here leaves heroMainObj_ unset, and SetHeroData then does nothing.
    if (!panelObj || !holder) {
        eng::Log::Error("EndlessDungeon: the scene has no hero panel");
        return;
    }
    if (auto* panel = intro->gameObject()->GetComponent<eng::ui::Panel>())
        heroPanelDepth_ = panel->Depth();
    eng::GameObject* mask = panelObj->Find("MaskObj");
    if (auto* clip = mask ? mask->GetComponent<eng::ui::Panel>() : nullptr) {
        // Both places come from the mask's clip area. A width of 400 and a centre height of 150
        // give a start of (-400, 300) and a standing place of (0, 150), so the hero walks in from
        // one full width to the left.
        heroStartPos_ = {-clip->clipSize.x, clip->clipCenter.y * 2.f};
        heroPos_ = {0.f, clip->clipCenter.y};
    }
    heroMainObj_ = holder;
    holder->SetLocalPosition({0, 0, 0});
    eng::GameObject* effects = holder->Find("HeroEffects");
    if (!effects && intro->heroEffects) effects = intro->heroEffects->gameObject();
    heroEffectsObj_ = effects;

    attackLabelObj_ = intro->attackLabel.Get();
    gaugeHp_ = std::make_unique<DungeonGauge>(hitPointMax_, registry_);
    // The new gauge was built with the maximum alone, so the current hit points are put in
    // separately.
    gaugeHp_->Reset(hitPoint_, hitPointMax_);
    eng::GameObject* portrait = intro->attackHero.Get();
    attackEffect_ = std::make_unique<Puzzle::CountEffect>(
        portrait ? portrait->GetComponent<eng::ui::TextureWidget>() : nullptr,
        intro->attackCountLabel.Get());
    attackEffect_->SetNum(turn_);
    MoveChangeEffectsAboveBoard();
    MakeTargetMarks();
    // The bonus rises from where the hero stands; the mask waits unseen for the game over.
    if (eng::GameObject* bonus = intro->bonusPanel.Get())
        bonus->SetLocalPosition({heroPos_.x, heroPos_.y, bonus->LocalPosition().z});
    if (eng::ui::Label* label = intro->bonusLabel.Get()) label->SetText("");
    m_iTimeBonus = 0;
    if (eng::ui::Sprite* fade = intro->fadeMask.Get()) fade->SetAlpha(0.f);

    dungeonSp_ = std::make_unique<DungeonScroll>(PuzzleStartData::DungeonNo, heroPos_.x, panelObj);
    // Without a built corridor there is no door to measure, so one is assumed above the standing
    // place: for a hero standing at 150 that is 310.
    if (!dungeonSp_->IsBuilt()) dungeonSp_->SetDoorPosition(heroPos_.y + kDoorAbove);
    // Passing false leaves the bubble subject to the player's hero speech setting.
    heroMessage_ = std::make_unique<DungeonMessage>(registry_->GetPuzzleMsgPanel(), false);

    // The stage's three heroes, until the hero loader makes them.
    Domain::Hero::HeroList* roster = EndlessRoster();
    for (int i = 0; i < kHeroNum; ++i) {
        // A missing or short roster is filled with the default type, so that HeroAt finds an
        // object for every valid index.
        const HeroType type =
            roster && i < roster->GetNum() ? roster->GetType(i) : Domain::Hero::HeroTypeHero;
        heroes_[static_cast<size_t>(i)] = std::make_unique<DungeonHero>(this, type);
    }

    InitializeMonster();
    if (main_) {
        heroLoader_ = registry_->GetDungeonHeroList();
        // With a loader in the scene it makes the heroes, starting from the current index. Without
        // one the current hero takes his sheets from the built-in pictures.
        if (DungeonHeroList* loader = heroLoader_.Get())
            loader->CreateHeroList(this, main_->GetHeroIndex());
        else
            CreateTexture(main_->GetHeroIndex());
    }

    // The demon lord, shown when the battle is lost.
    eng::GameObject* maou = eng::Instantiate(kHeroTemplate, holder);
    // The demon lord is made last, so the early returns from here on cost no more than his
    // appearance. UpdateWin and StepMaou both cope without him.
    if (!maou) return;
    maou->SetName("Maou");
    maou->SetLocalPosition({heroPos_.x, 0.f, 0.f});
    maou->SetLocalScale({kHeroScale, kHeroScale, 1.f});
    maou->SetActive(false);
    maouObj_ = maou;
    HeroAnimTexture::TextureList vertical{ResourcesLoadManager::Load(kMaouSheets[0], 0)};
    if (!vertical.front()) {
        eng::Log::Warning(std::string("EndlessDungeon: no picture ") + kMaouSheets[0]);
        return;
    }
    maouTexture_ = std::make_unique<HeroTexture>(0, vertical, HeroTypeMaou, HeroAnimationMax,
                                                 kMaouCells, kMaouCells, 1, kMaouInterval);
    auto* tex = maou->GetComponent<eng::ui::TextureWidget>();
    auto* anim = maou->GetComponent<AnimationInfo>();
    if (!tex || !anim) return;
    tex->SetTexture(maouTexture_->AnimeTex());
    tex->SetDepth(PanelDepth(DungeonScroll::Maou));
    anim->ChangeTexture(true, true, 1, maouTexture_->GetTexCount(), maouTexture_->GetAnimSpeed(),
                        maouTexture_->GetTerritorySize(), maouTexture_->GetHVNum(), true, tex, 0.f,
                        0.f);
}

void EndlessDungeon::MoveChangeEffectsAboveBoard() {
    // The blocks a special attack changes must show over the board, outside its clip.
    eng::GameObject* base = registry_ ? registry_->GetUiBasePanelObj() : nullptr;
    eng::GameObject* change = base ? base->Find(kChangeEffects) : nullptr;
    eng::GameObject* panel = base ? base->Find(kSpecialAttackPanel) : nullptr;
    if (!change || !panel) {
        eng::Log::Warning("EndlessDungeon: no special-attack panel for the change effects");
        return;
    }
    // The position is cleared after the change of parent, since it is then counted from the new
    // panel's origin.
    change->SetParent(panel);
    change->SetLocalPosition({0, 0, 0});
}

// The guide is made at the first call that brings a template, even if it is to be hidden. Later
// calls reuse it and need no template. Without the attack label there is nothing to hang it on and
// the call is ignored.
void EndlessDungeon::SetDisplayGuide(bool display, const eng::GameObject* guideTemplate) {
    eng::GameObject* caption = attackLabelObj_.Get();
    if (!caption) return;
    if (!tutorialGuide_) {
        if (!guideTemplate) return;
        eng::GameObject* guide = eng::Instantiate(*guideTemplate, caption);
        if (!guide) return;
        guide->SetLocalPosition({0, 0, 0});
        guide->SetLocalScale({1, 1, 1});
        tutorialGuide_ = guide;
    }
    tutorialGuide_->SetActive(display);
}

// Makes sure that a hero has his first texture. When the loader has to fetch it, loading_ is left
// as it is; in the other cases loading is marked as ended.
void EndlessDungeon::CreateTexture(int heroIndex) {
    DungeonHero* hero = HeroAt(heroIndex);
    if (DungeonHeroList* loader = heroLoader_.Get()) {
        if (hero && !hero->GetHeroTexture(0)) return loader->LoadTexture(heroIndex);
        loading_ = HeroLoadingEnd;
        return;
    }
    if (hero && !hero->GetHeroTexture(0)) {
        if (auto sheets = BuiltInTypeSheets(hero->Type())) hero->AddHeroTexture(std::move(sheets));
    }
    // Reached even if no sheet was found or the index is out of range, so a hero without pictures
    // does not hold up the loading.
    loading_ = HeroLoadingEnd;
}

std::unique_ptr<HeroAnimTexture> EndlessDungeon::BuiltInTypeSheets(int type) {
    // The hero-type sheets out of the built-in pictures, then the bone.
    HeroAnimTexture::TextureList sheets;
    int found = 0;
    if (auto file = Domain::Hero::HeroTypeUtility::GetFileName(type)) {
        for (int n : HeroTexture::SheetNumbers(type)) {
            auto t =
                ResourcesLoadManager::Load(fmt::format("Hero/{0}/puz_{0}_{1:02d}", *file, n), 0);
            found += t ? 1 : 0;
            // A missing sheet is replaced by a placeholder so that the ones after it, and the bone
            // at the end, keep their positions in the list. If sheet 2 of 3 is missing, sheet 3
            // still has index 2.
            sheets.push_back(t ? std::move(t) : HeroAnimTexture::Placeholder());
        }
    }
    // Placeholders do not count as found, so a type with no real sheet gives null rather than a
    // hero made of blanks.
    if (found == 0) {
        eng::Log::Warning(fmt::format("EndlessDungeon: no sheets for hero type {}", type));
        return nullptr;
    }
    if (auto bone = ResourcesLoadManager::Load(kBoneImage, 0)) sheets.push_back(std::move(bone));
    return std::make_unique<HeroTexture>(1, std::move(sheets), type, HeroAnimationMax, 0, 0, 0, 0);
}

DungeonHero* EndlessDungeon::HeroAt(int index) const {
    return index >= 0 && index < kHeroNum ? heroes_[static_cast<size_t>(index)].get() : nullptr;
}

// --- The current hero ---

void EndlessDungeon::BindHeroObject(DungeonHero& hero, eng::GameObject* object, int index,
                                    float panelDepth) {
    if (!object) return;
    // Bound again (the controller places its hero every frame until its line is read): the
    // effects are his already.
    const bool bound = hero.TargetHeroObject() == object;
    // The first hero's object is mirrored by a negative x scale.
    const float sx = index == 0 ? -kHeroScale : kHeroScale;
    // The comparison above has to come before this call, which makes the object the hero's target.
    // Afterwards it would match every time and no effects would be added.
    hero.SetTargetHeroObject(object, {sx, kHeroScale, 1.f},
                             object->GetComponent<eng::ui::TextureWidget>(),
                             panelDepth + static_cast<float>(DungeonScroll::BeginHero),
                             object->GetComponent<AnimationInfo>());
    // The children in their order; the heart gets its four copies once.
    const std::vector<eng::GameObject*> children = object->Children();
    // The list was copied before the hearts are made below, so the new copies are not visited
    // here. On a repeated binding the attack and rarity effects are set again, but the state
    // effects are not added twice.
    for (eng::GameObject* child : children) {
        auto* tex = child->GetComponent<eng::ui::TextureWidget>();
        auto* anim = child->GetComponent<AnimationInfo>();
        if (tex) tex->SetDepth(panelDepth + static_cast<float>(DungeonScroll::BeginHeroEffect));
        const std::string& name = child->Name();
        if (name == "AttackEffect") {
            hero.SetHeroAttackObject(child, anim, tex);
        } else if (name == "RareEffect") {
            hero.SetRarityAnime(anim);
        } else if (name.rfind("HeartEffect", 0) == 0 && name != "HeartEffect") {
            continue;  // a copy made by an earlier binding
        } else if (!bound) {
            hero.AddStateEffect(child, tex, anim);
        }
    }
    eng::GameObject* heart = object->Find("HeartEffect");
    // The original heart is a state effect too and was added in the loop. A bound hero already has
    // his copies.
    if (!heart || bound) return;
    for (int i = 0; i < DungeonHero::kHearts; ++i) {
        const std::string name = "HeartEffect" + std::to_string(i);
        eng::GameObject* copy = object->Find(name);
        // A copy left on the object by an earlier binding is reused, but it still has to be
        // registered with this hero.
        if (!copy) {
            copy = eng::Instantiate(*heart, object);
            if (!copy) continue;
            copy->SetName(name);
            copy->SetLocalScale({1, 1, 1});
        }
        hero.AddStateEffect(copy, copy->GetComponent<eng::ui::TextureWidget>(),
                            copy->GetComponent<AnimationInfo>());
        hero.AddStateEffectHeart(copy);
    }
}

// Makes the hero at index the current one, with full hit points and a fresh attack count. If the
// hero or the holder is missing, the previous hero and all numbers stay as they are.
void EndlessDungeon::SetHeroData(int index, int hp, int turn, bool /*training*/) {
    DungeonHero* hero = HeroAt(index);
    eng::GameObject* holder = heroMainObj_.Get();
    if (!hero || !holder) return;
    heroIndex_ = index;
    hero_ = hero;
    if (main_) hero->SetRarityType(main_->GetHeroRarityType());
    BindHeroObject(*hero, holder->Find("Hero" + std::to_string(index)), index, heroPanelDepth_);
    if (eng::GameObject* effects = heroEffectsObj_.Get())
        hero->SetHeroEffect(effects->GetComponent<HeroEffect>());
    // Clears the receiver of the last wait message, so SetHeroWaitMessage has to be called after
    // this and not before.
    hero->Parent = nullptr;
    ResetAttackGauge(turn);
    hitPoint_ = hitPointMax_ = hp;
    gaugeHp_->Reset(hp);
    hero->ResetDamage();
    ojamaIndex = 0;
    // Cuts off the previous hero's line and clears messageRunning_, so the new hero can speak
    // without asking to replace it.
    StopHeroMessage();
}

// Brings in the first hero. In the horizontal case he walks in from the side in kWalkInFrames.
// With bVert set, his data is bound and his x is set to 0, but no move is started here.
void EndlessDungeon::InitializeHero(bool bVert, bool /*bTraining*/) {
    if (!main_ || !IsSetUp()) {
        heroState_ = HeroStateWalkHorz;
        return;
    }
    SetHeroData(main_->GetHeroIndex(), main_->GetHeroHitPoint(), main_->GetHeroTurn(), false);
    if (!hero_) return;
    eng::GameObject* object = hero_->TargetHeroObject();
    if (bVert) {
        hero_->SetPosX(0.f);
        return;
    }
    hero_->SetPosX(heroPos_.x);
    hero_->SetPosY(heroPos_.y);
    if (object) object->SetActive(true);
    hero_->AnimationChange(true, true, main_->IsBoardMirror() ? 1 : 0, 1, HeroAnimationWalkHorz,
                           HeroStateWalkHorz, true);
    SetKeys(heroAnimX_, heroPos_.x + heroStartPos_.x, heroPos_.x, kWalkInFrames);
    // The object takes the walk's value at once, so it is not seen at the standing place before
    // the first MoveHero.
    hero_->SetPosX(heroAnimX_.GetNowValue());
    MoveHeroObject();
}

// Changes to the next hero and drops him in from the door. Before SetUp it just stores the numbers
// and the walking state.
void EndlessDungeon::ResetHero(HeroType type, int index, int hitPoint, int turn) {
    heroType_ = type;
    if (!IsSetUp()) {
        heroIndex_ = index;
        hitPoint_ = hitPointMax_ = hitPoint;
        gaugeHp_->Reset(hitPoint);
        turn_ = turn;
        heroState_ = HeroStateWalkHorz;
        return;
    }
    // Has to happen before SetHeroData, which replaces hero_ and with it the way to the old
    // object.
    if (hero_)
        if (eng::GameObject* old = hero_->TargetHeroObject()) old->SetActive(false);
    if (DungeonHero* next = HeroAt(index); next && !next->GetHeroTexture(0)) CreateTexture(index);
    SetHeroData(index, hitPoint, turn, false);
    if (!hero_) return;
    eng::GameObject* object = hero_->TargetHeroObject();
    const auto* tex = hero_->TargetHeroTexture();
    hero_->SetPosX(heroPos_.x);
    hero_->SetPosY(heroStartPos_.y + (tex ? tex->Height() : 0.f));
    if (object) object->SetActive(true);
    // DoorPosition includes the distance the entrance has scrolled. A door that began at 310 and
    // has travelled 300 lets the hero fall from 610. Without a corridor he starts where he stands.
    SetKeys(heroAnimY_, dungeonSp_ ? dungeonSp_->DoorPosition() : heroPos_.y, heroPos_.y,
            kDropInFrames);
    hero_->SetPosY(heroAnimY_.GetNowValue());
    MoveHeroObject();
}

void EndlessDungeon::MoveHeroObject() {
    if (!hero_) return;
    if (eng::GameObject* object = hero_->TargetHeroObject())
        object->SetLocalPosition({hero_->X(), hero_->Y(), object->LocalPosition().z});
}

// Steps the walk-in, or the drop-in once no walk-in is running, and returns true when neither is
// left. The controller may be null, in which case the end of the move is not reported.
bool EndlessDungeon::MoveHero(float /*elapsed*/, DungeonParent* endlessMain) {
    if (!hero_) {
        // Unbound: the hero stands as soon as he is moved.
        if (heroState_ == HeroStateWalkHorz) heroState_ = HeroStateWait;
        return true;
    }
    if (!heroAnimX_.IsSuspend()) {
        heroAnimX_.Process();
        hero_->SetPosX(heroAnimX_.GetNowValue());
        if (heroAnimX_.IsEndAnimation()) {
            // Suspended before the controller is told, so HeroFinishMove is called once, and a
            // move started from inside it is not stopped again here.
            heroAnimX_.Suspend();
            hero_->AnimationChange(true, false, 1, 1, HeroAnimationMax, HeroStateStop, true);
            // Raises him from layer 4 (BeginHero) to 8 (GoingHero), past the values for the
            // entrance's front and door, 6 and 7. The next binding puts him back at 4.
            hero_->SetTargetHeroTextureDepth(PanelDepth(DungeonScroll::GoingHero));
            if (eng::GameObject* object = hero_->TargetHeroObject())
                for (eng::GameObject* child : object->Children())
                    if (auto* tex = child->GetComponent<eng::ui::TextureWidget>())
                        tex->SetDepth(PanelDepth(DungeonScroll::GoingHeroEffect));
            if (endlessMain) endlessMain->HeroFinishMove();
        }
    } else if (!heroAnimY_.IsSuspend()) {
        heroAnimY_.Process();
        hero_->SetPosY(heroAnimY_.GetNowValue());
        if (heroAnimY_.IsEndAnimation()) {
            heroAnimY_.Suspend();
            if (endlessMain) endlessMain->HeroFinishMove();
        }
    }
    MoveHeroObject();
    return heroAnimX_.IsSuspend() && heroAnimY_.IsSuspend();
}

// Without a bound hero the state alone is kept, so a caller can still see which walk was asked
// for. BeginWalkDown does the same.
void EndlessDungeon::AnimationChangeWalkHorz(bool mirror) {
    if (hero_)
        hero_->BeginWalkHorz(mirror);
    else
        heroState_ = HeroStateWalkHorz;
}

void EndlessDungeon::BeginWalkDown() {
    if (hero_)
        hero_->BeginWalkDown();
    else
        heroState_ = HeroStateWalkDown;
}

void EndlessDungeon::BeginWalkHorz(bool isLeft) {
    if (hero_) hero_->BeginWalkHorz(isLeft);
}

void EndlessDungeon::BeginWait(int count, bool walkOn) {
    if (hero_) hero_->BeginWait(count, walkOn);
}

void EndlessDungeon::BeginSpecialAttack(DungeonParent* endlessMain) {
    if (hero_) hero_->BeginSpecialAttack(endlessMain);
}

void EndlessDungeon::BeginHeroDead() {
    if (hero_) hero_->BeginDead(main_);
}

void EndlessDungeon::SetHeroWaitMessage(DungeonParent* endlessMain) {
    if (hero_) hero_->Parent = endlessMain;
}

void EndlessDungeon::SetHeroWakeWalk(bool value) {
    if (hero_) hero_->SetWakeWalk(value);
}

void EndlessDungeon::BeginCatchEffect() {
    if (hero_) hero_->SetHeart(true);
}

void EndlessDungeon::AnimationStart() {
    HeroAnimationStart();
    if (monsterList_) monsterList_->AllAnimationStart();
}

void EndlessDungeon::AnimationStop() {
    HeroAnimationStop();
    if (monsterList_) monsterList_->AllAnimationStop();
}

void EndlessDungeon::HeroAnimationStart() {
    if (!hero_) return;
    hero_->UpdateAnimationFlag(true);
    hero_->ClearStartEffectRecord();
}

void EndlessDungeon::HeroAnimationStop() {
    if (hero_) hero_->AllAnimationStop();
}

eng::Vec2 EndlessDungeon::getHeroPos() const {
    return hero_ ? eng::Vec2{hero_->X(), hero_->Y()} : heroPos_;
}

// --- The frame ---

void EndlessDungeon::Process(float elapsed, bool /*isSpecialAttack*/) {
    // Their monsters are on their way: the record is only for the frame they were asked in.
    births_.clear();
    // The hero steps before UpdateDungeon, so the corridor reacts to the state he has reached in
    // this same frame.
    if (hero_) hero_->Process(elapsed);
    gaugeHp_->Process(elapsed);
    if (heroMessage_ && heroMessage_->IsProcess()) {
        heroMessage_->Update(elapsed);
        // The line has left the field: the next may begin without replacing it.
        if (!heroMessage_->IsProcess()) messageRunning_ = false;
    }
    attackEffect_->Update(elapsed);
    ProcessBonusAnime(elapsed);
    UpdateDungeon(elapsed);
    if (monsterList_) monsterList_->Process();
    for (TargetMark& mark : targetEffect_)
        if (Puzzle::BlockBrightEffect* effect = mark.effect.Get()) effect->Process(elapsed);
    if (m_bProcDragon) {
        // Cleared before the call, so a request made while the dragon is being started is kept for
        // the next frame.
        m_bProcDragon = false;
        if (main_) main_->ExecuteProcDragon();
    }
}

void EndlessDungeon::UpdateDungeon(float /*elapsed*/) {
    if (!dungeonSp_) return;
    // Worked out anew in every frame, so with a corridor present a value given through SetScroll
    // lasts until the next Process. The floor moves only while the game runs and an unparalysed
    // hero walks down.
    dungeonSp_->IsScroll = main_ && main_->IsGameRunning() && hero_ &&
                           hero_->State() == HeroStateWalkDown && !hero_->IsParalyze();
    scroll_ = dungeonSp_->IsScroll;
    dungeonSp_->Update();
}

void EndlessDungeon::Draw() {
    if (eng::GameObject* caption = attackLabelObj_.Get()) {
        bool show = gaugeShown_;
        // The first tutorial battle keeps the counter out of the player's sight.
        if (show)
            if (const TutorialManager* tutorial = TutorialManager::Instance())
                show = !tutorial->IsMainStateCheck(MainTutorialState::Puzzle01);
        // Switched on a change only, not in every frame.
        if (caption->ActiveSelf() != show) caption->SetActive(show);
    }
    attackEffect_->SetColor(IsCounterRed() ? eng::Color{1, 0, 0, 1} : eng::Color::White());
    attackEffect_->Draw();
    if (monsterList_) monsterList_->Draw();
    for (TargetMark& mark : targetEffect_)
        if (Puzzle::BlockBrightEffect* effect = mark.effect.Get()) effect->Draw();
}

// --- Target marks ---

void EndlessDungeon::MakeTargetMarks() {
    // Fetches one effect object for each mark. Marks that already have one are skipped, so calling
    // this again does no harm. Without the effect manager the marks still keep their cells but
    // draw nothing.
    Puzzle::PuzzleEffectManager* effects = Puzzle::PuzzleEffectManager::Instance();
    if (!effects) return;
    for (TargetMark& mark : targetEffect_) {
        if (mark.effect) continue;
        eng::GameObject* obj = effects->GetEffect(Puzzle::EffectType::BlockBright);
        mark.effect = obj ? obj->GetComponent<Puzzle::BlockBrightEffect>() : nullptr;
        if (Puzzle::BlockBrightEffect* effect = mark.effect.Get())
            effect->Initialize("puz_block_target");
    }
}

// Takes the first free mark and returns false when all are in use. Cells already marked are not
// looked for, so the same cell given twice uses two marks. A mark's place is the board's origin
// plus the block size times its column and row.
bool EndlessDungeon::ShowTargetMark(int column, int row) {
    for (TargetMark& mark : targetEffect_) {
        if (mark.showing) continue;
        mark.showing = true;
        mark.column = column;
        mark.row = row;
        mark.interval = Puzzle::BlockBrightEffect::kTurnFrames;
        if (Puzzle::BlockBrightEffect* effect = mark.effect.Get())
            effect->Begin(Puzzle::PuzzleMain::kBoardX +
                              Puzzle::PuzzleBase::blockSizeH * static_cast<float>(column),
                          Puzzle::PuzzleMain::kBoardY +
                              Puzzle::PuzzleBase::blockSizeV * static_cast<float>(row),
                          true);
        return true;
    }
    return false;
}

int EndlessDungeon::TargetMarksShown() const {
    return static_cast<int>(std::count_if(targetEffect_.begin(), targetEffect_.end(),
                                          [](const TargetMark& m) { return m.showing; }));
}

// Frees all marks at once, so ShowTargetMark can hand them out again.
void EndlessDungeon::StopTargetEffect() {
    for (TargetMark& mark : targetEffect_) {
        mark.showing = false;
        if (Puzzle::BlockBrightEffect* effect = mark.effect.Get()) effect->Stop();
    }
}

// --- Speech ---

void EndlessDungeon::BeginHeroMessage(const std::string& text, eng::Color color, int slot,
                                      bool replace) {
    // The demon lord has no speech, and an empty text does not disturb a line that is showing.
    if (!hero_ || text.empty() || hero_->Type() == HeroTypeMaou) return;
    // messageRunning_ is cleared when the bubble has left the field or StopHeroMessage is called.
    // Until then a new line is dropped, not queued, unless it may replace the old one.
    if (messageRunning_ && !replace) return;
    message_ = text;
    messageRunning_ = true;
    if (heroMessage_) heroMessage_->Begin(text, slot, color, true);
}

void EndlessDungeon::StopHeroMessage() {
    messageRunning_ = false;
    if (heroMessage_) heroMessage_->Stop();
}

// Before SetUp there is no bubble, so just the text is remembered.
void EndlessDungeon::SetMessage(const std::string& text, eng::Color color, int slot, bool replace) {
    if (IsSetUp())
        BeginHeroMessage(text, color, slot, replace);
    else
        message_ = text;
}

// --- The corridor ---

void EndlessDungeon::SetScroll(bool scroll) {
    scroll_ = scroll;
    if (dungeonSp_) dungeonSp_->IsScroll = scroll;
}

// DungeonScroll::Update needs both flags before it hides the front art and the door. Close takes
// back IsEnter alone and does not show them again.
void EndlessDungeon::Open() {
    if (!dungeonSp_) return;
    dungeonSp_->IsEnter = true;
    dungeonSp_->IsOpen = true;
}

void EndlessDungeon::Close() {
    if (dungeonSp_) dungeonSp_->IsEnter = false;
}

// --- The hero's counter-attack ---

void EndlessDungeon::BeginMonsterDead(bool containMove) {
    if (monsterList_) monsterList_->BeginDead(true, containMove);
}

// Checks whether the hero is able to strike before starting his attack. He needs at least 1 hit
// point and an active monster, and he must not be asleep, paralysed or in his special attack. A
// null controller is treated as one whose hero is ready.
void EndlessDungeon::BeginHeroAttack(DungeonParent* endlessMain) {
    if ((endlessMain && endlessMain->IsInitHero()) || hitPoint_ < 1) return;
    if (!hero_ || hero_->IsSleep() || hero_->IsParalyze() ||
        hero_->State() == HeroStateSpecialAttack)
        return;
    if (!monsterList_ || monsterList_->IsAllDisable()) return;
    BeginHeroAttack();
}

// Strikes towards the first monster: side 1 is left, 2 is right and any other value is down. The
// callers have to check hero_ and monsterList_ first, since both are used here without a test.
bool EndlessDungeon::HeroAttackFirst() {
    const int side = monsterList_->FirstMonsterDirection();
    const HeroAttackDir dir = side == 1   ? HeroAttackLeft
                              : side == 2 ? HeroAttackRight
                                          : HeroAttackDown;
    return hero_->BeginAttack(dir, this);
}

void EndlessDungeon::BeginHeroAttack() {
    if (!hero_) return;
    // With no monster to aim at, the hero goes back to walking down instead of standing idle.
    if (!monsterList_ || monsterList_->FirstMonsterDirection() < 0) {
        hero_->BeginWalkDown();
        return;
    }
    // The voice plays only if the attack was accepted and he is still alive. A random remainder
    // varies it for the first strike, while the strikes that follow through HeroAttack use
    // kVoiceAttack itself.
    if (HeroAttackFirst() && !hero_->IsDead() && hitPoint_ > 0)
        PlayHeroVoice(kVoiceAttack + libdef::g_random.GetI() % 3);
}

// Links one strike to the next. The deaths are begun first, so that HeroAttack picks its target
// from the list as it stands after them.
bool EndlessDungeon::HeroFinishAttack() {
    if (monsterList_) monsterList_->BeginDead(false, false);
    return HeroAttack();
}

// True means that there was a target, even if the hero did not accept the attack. False tells the
// caller that the series is over.
bool EndlessDungeon::HeroAttack() {
    if (!monsterList_ || monsterList_->IsAllDisable() || !hero_ ||
        hero_->State() == HeroStateSpecialAttack)
        return false;
    if (monsterList_->FirstMonsterDirection() < 0) return false;
    if (HeroAttackFirst()) PlayHeroVoice(kVoiceAttack);
    return true;
}

// --- The game over ---

namespace {
constexpr int kWinDownFrames = 60;
constexpr int kWinUpFrames = 120;
constexpr int kWinLeaveFrames = 150;
constexpr int kMaouHold = 5;
constexpr float kMaouBehind = 50.f;
}  // namespace

// Starts the lost battle's walk, from the standing place down to height 0 in 60 frames. UpdateWin
// then goes through Down, Up, Gate, Return and End.
void EndlessDungeon::BeginWin() {
    phaseWin_ = Down;
    if (!hero_ || !hero_->TargetHeroObject()) {
        // Unbound (the controller's stand-in): nothing to walk; the sequence counts as begun.
        phaseWin_ = Up;
        return;
    }
    SetKeys(heroAnimY_, heroPos_.y, 0.f, kWinDownFrames);
    hero_->WinInit();
}

// Plays one frame of the walk and returns true once, in the frame the hero has left the field.
// Without a hero object it returns false in every call, so a caller cannot rely on true ever
// coming.
bool EndlessDungeon::UpdateWin() {
    if (!hero_ || !hero_->TargetHeroObject()) return false;
    eng::GameObject* maou = maouObj_.Get();
    const float door = dungeonSp_ ? dungeonSp_->DoorPosition() : 0.f;
    float x = hero_->X(), y = hero_->Y();
    bool left = false;
    // Advances the height and reports whether the move has ended. y is captured by reference, so
    // the new value is also the one written to the hero below.
    auto stepY = [&] {
        heroAnimY_.Process();
        y = heroAnimY_.GetNowValue();
        return heroAnimY_.IsEndAnimation();
    };
    switch (phaseWin_) {
        case Down:
            if (!stepY()) break;
            // The walk down ended at 0, so with the door at 310 he climbs from 0 to 310.
            SetKeys(heroAnimY_, y, y + door, kWinUpFrames);
            hero_->BeginWalkUp();
            hero_->AnimationChange(true, true, 1, 1, HeroAnimationWalkUp, HeroStateWalkUp, true);
            phaseWin_ = Up;
            phaseMaou_ = 1;
            if (maou) maou->SetActive(true);
            // The demon lord holds still for 5 frames so that he sets off after the hero. StepMaou
            // takes this up in the same frame, as it is called after the switch.
            SetKeys(maouAnimY_, 0.f, 0.f, kMaouHold);
            // The mask stays clear for 90 frames, darkens over 30 and clears again over 30. It is
            // darkest after 120 frames, about when the climb ends, and so covers the jump back to
            // the standing place.
            maskAnim_.SetFrame(0, 0.f, 90);
            maskAnim_.SetFrame(1, 0.f, 30);
            maskAnim_.SetFrame(2, 1.f, 30);
            maskAnim_.SetFrame(3, 0.f, 0);
            maskAnim_.Reset();
            maskAnim_.Resume();
            break;
        case Up:
            if (!stepY()) break;
            // The corridor is put back to its start while the mask is dark, and the hero returns
            // to his standing height with a move of 0 frames.
            if (dungeonSp_) dungeonSp_->Reset();
            SetKeys(heroAnimY_, y, heroPos_.y, 0);
            phaseWin_ = Gate;
            break;
        case Gate:
            if (!stepY()) break;
            if (dungeonSp_) dungeonSp_->SetGameOver();
            // He leaves the way the first hero came, from 0 to -400 if the field is 400 wide.
            SetKeys(heroAnimX_, heroPos_.x, heroStartPos_.x, kWinLeaveFrames);
            // He leaves facing the other way than he came in.
            hero_->BeginWalkHorz(!(main_ && main_->IsBoardMirror()));
            phaseWin_ = Return;
            break;
        case Return:
            heroAnimX_.Process();
            x = heroAnimX_.GetNowValue();
            if (!heroAnimX_.IsEndAnimation()) break;
            if (eng::GameObject* object = hero_->TargetHeroObject()) object->SetActive(false);
            if (maou) maou->SetActive(false);
            phaseWin_ = End;
            left = true;
            break;
        default:
            break;
    }
    StepMaou();
    if (!maskAnim_.IsSuspend()) {
        maskAnim_.Process();
        // The mask's animation is stepped even when there is no sprite to show it.
        if (registry_)
            if (auto* intro = registry_->GetIntroduction())
                if (eng::ui::Sprite* fade = intro->fadeMask.Get())
                    fade->SetAlpha(maskAnim_.GetNowValue());
        if (maskAnim_.IsEndAnimation()) maskAnim_.Suspend();
    }
    // A phase that does not move an axis leaves the value read at the top, so both can be written
    // without a test.
    hero_->SetPosX(x);
    hero_->SetPosY(y);
    MoveHeroObject();
    return left;
}

// Moves the demon lord after the hero with his own phases: 0 not started, 1 waiting, 2 climbing, 3
// jumping to the standing height and 4 walking out. UpdateWin sets phase 1, and the rest follow
// from here.
void EndlessDungeon::StepMaou() {
    eng::GameObject* maou = maouObj_.Get();
    if (!maou || phaseMaou_ == 0) return;
    eng::Vec3 pos = maou->LocalPosition();
    const float door = dungeonSp_ ? dungeonSp_->DoorPosition() : 0.f;
    auto stepY = [&] {
        maouAnimY_.Process();
        pos.y = maouAnimY_.GetNowValue();
        return maouAnimY_.IsEndAnimation();
    };
    switch (phaseMaou_) {
        case 1:
            if (!stepY()) break;
            // The same climb as the hero's but 50 lower: with the door at 310 he goes from -50 to
            // 260 in 120 frames.
            SetKeys(maouAnimY_, -kMaouBehind, door - kMaouBehind, kWinUpFrames);
            phaseMaou_ = 2;
            break;
        case 2: {
            const bool ended = stepY();
            maouY_ = pos.y;
            if (!ended) break;
            SetKeys(maouAnimY_, maouY_, heroPos_.y, 0);
            phaseMaou_ = 3;
            break;
        }
        case 3:
            if (!stepY()) break;
            // He follows 50 to the right of the hero's path, from 50 to -350 where the hero goes
            // from 0 to -400.
            SetKeys(maouAnimX_, heroPos_.x + kMaouBehind, heroStartPos_.x + kMaouBehind,
                    kWinLeaveFrames);
            ShowMaouHorizon(*maou);
            phaseMaou_ = 4;
            break;
        case 4:
            // This phase has no end of its own. UpdateWin hides the object when the hero has left.
            maouAnimX_.Process();
            pos.x = maouAnimX_.GetNowValue();
            break;
        default:
            break;
    }
    maou->SetLocalPosition(pos);
}

// The sheet is loaded at the first use and kept. If it is missing, the demon lord keeps his upward
// picture and still walks out.
void EndlessDungeon::ShowMaouHorizon(eng::GameObject& maou) {
    if (!maouHorizon_) {
        HeroAnimTexture::TextureList sheets{ResourcesLoadManager::Load(kMaouSheets[1], 0)};
        if (!sheets.front()) {
            eng::Log::Warning(std::string("EndlessDungeon: no picture ") + kMaouSheets[1]);
            return;
        }
        maouHorizon_ = std::make_unique<HeroTexture>(0, sheets, HeroTypeMaou, HeroAnimationMax,
                                                     kMaouCells, kMaouCells, 1, kMaouInterval);
    }
    auto* tex = maou.GetComponent<eng::ui::TextureWidget>();
    auto* anim = maou.GetComponent<AnimationInfo>();
    if (!tex || !anim) return;
    tex->SetTexture(maouHorizon_->AnimeTex());
    anim->ChangeTexture(true, true, 0, maouHorizon_->GetTexCount(), maouHorizon_->GetAnimSpeed(),
                        maouHorizon_->GetTerritorySize(), maouHorizon_->GetHVNum(), true, tex, 0.f,
                        0.f);
}

// --- The bonus label ---

namespace {
// The rise lasts as long as two holds of the alpha: 15 frames fully visible, then 15 fading out,
// so the text is gone as it reaches its top.
constexpr int kBonusRiseFrames = 30;
constexpr int kBonusHoldFrames = 15;
constexpr float kBonusRise = 100.f;
constexpr int kBonusTextId = 832;
}  // namespace

eng::ui::Label* EndlessDungeon::BonusLabel() const {
    Puzzle::PuzzleIntroduction* intro = registry_ ? registry_->GetIntroduction() : nullptr;
    return intro ? intro->bonusLabel.Get() : nullptr;
}

// Clears whatever bonus is showing, then shows the hero bonus and keeps the time bonus for
// afterwards. With a hero bonus of 0 it stops after the clearing, and the time bonus is not kept.
void EndlessDungeon::SetBonus(int heroBonus, int timeBonus) {
    bonusShown_ = false;
    if (eng::ui::Label* label = BonusLabel()) label->gameObject()->SetActive(false);
    m_iTimeBonus = 0;
    capBonusY_.Suspend();
    if (heroBonus == 0) return;
    SetBonusText(heroBonus, BonusHero);
    if (timeBonus > 0) m_iTimeBonus = timeBonus;
}

// Starts the rise and the fade together and fills in the text. index is added to the base text
// number, so the two kinds of bonus have their own wording.
void EndlessDungeon::SetBonusText(int value, int index) {
    SetKeys(capBonusY_, 0.f, kBonusRise, kBonusRiseFrames);
    capBonusAlpha_.SetFrame(0, 1.f, kBonusHoldFrames);
    capBonusAlpha_.SetFrame(1, 1.f, kBonusHoldFrames);
    capBonusAlpha_.SetFrame(2, 0.f, 0);
    capBonusAlpha_.Reset();
    capBonusAlpha_.Resume();
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    std::string text = texts ? texts->Get(kBonusTextId + index) : std::string("%d");
    // Just the first %d is replaced, and a text without one is shown as it is. Without the text
    // resource, a value of 500 reads simply 500.
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(value));
    bonusText_ = text;
    bonusShown_ = true;
    if (eng::ui::Label* label = BonusLabel()) {
        label->SetText(text);
        // The previous bonus faded this label out and left it raised, so colour and position are
        // both set back.
        label->SetColor({1, 1, 1, 1});
        label->gameObject()->SetLocalPosition({0, 0, label->gameObject()->LocalPosition().z});
        label->gameObject()->SetActive(true);
    }
}

void EndlessDungeon::ProcessBonusAnime(float /*elapsedTime*/) {
    if (!capBonusY_.IsSuspend()) {
        capBonusY_.Process();
        capBonusAlpha_.Process();
        eng::ui::Label* label = BonusLabel();
        if (label) {
            eng::GameObject* o = label->gameObject();
            o->SetLocalPosition({0, capBonusY_.GetNowValue(), o->LocalPosition().z});
            label->SetAlpha(capBonusAlpha_.GetNowValue());
        }
        // The rise decides the end for both animations, and the label is hidden so that it does
        // not stay behind with an alpha of 0.
        if (capBonusY_.IsEndAnimation()) {
            bonusShown_ = false;
            if (label) label->gameObject()->SetActive(false);
            capBonusY_.Suspend();
            capBonusAlpha_.Suspend();
        }
        return;
    }
    // Reached only while no bonus is rising, so the time bonus follows the hero bonus instead of
    // covering it. It is cleared after being shown and therefore appears once.
    if (m_iTimeBonus >= 1) {
        SetBonusText(m_iTimeBonus, BonusTime);
        m_iTimeBonus = 0;
    }
}

}  // namespace Qel::Battle
