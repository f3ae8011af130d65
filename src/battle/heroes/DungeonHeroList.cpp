/*
 * Loads heroes' pictures and voices in routines that advance frame by frame, for the battle's hero
 * field and for the introduction. In battle, one routine gathers a hero's sheets and gives them to
 * the hero, then starts a second for his attack effects, which starts a third for the voices. The
 * introduction waits for the effect preloads before it loads its heroes in order. Both paths
 * request sheets through the replaceable sources and share one wait with a frame limit. A sheet or
 * preload that is never answered ends its chain and sets a shared failure flag, while a missing
 * picture or voice only leaves a gap.
 */
#include "battle/heroes/DungeonHeroList.h"

#include <fmt/format.h>

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/introduction/IntroductionAnimation.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/sound/SoundManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroImageUtility.h"
#include "domain/HeroList.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "ui/DialogBoxManager.h"

namespace Qel::Battle {

namespace {
using namespace Data::Master::Csv;
using Domain::Hero::HeroImageUtility;

// Null while the global data holds no hero entity, so callers test the result before use.
Domain::Hero::HeroList* HeroRoster() {
    auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    return heroes ? heroes->GetHeroList() : nullptr;
}

// The attack effect sheets by name suffix and the table's effect kind (1 vertical).
struct HeroEffectSheet {
    const char* suffix;
    // Passed to GetEffectAnimNum together with the texture id, so the cell counts match the sheet
    // that the suffix names.
    int kind;
};
constexpr HeroEffectSheet kEffectSheets[] = {{"_d", 1}, {"_h", 0}};

// What one sheet request has been answered with; outlives the routine if it must.
struct Answer {
    // Kept apart from the texture because a null texture is a valid answer: it means the load
    // ended with nothing, while false here means still waiting.
    bool arrived = false;
    DungeonHeroList::TexturePtr texture;
};
}  // namespace

DungeonHeroList::Sources DungeonHeroList::DefaultSources(EndlessDungeon* parent) {
    Sources s;
    s.textureId = [](int heroId) {
        return Domain::Hero::HeroLoadTexture::Instance().GetTextureId(heroId);
    };
    s.sheet = [](int heroId, int sheetNo, SheetCallback done) {
        Domain::Hero::HeroLoadTexture::Instance().LoadAnimationTextureAsync(
            heroId, sheetNo, nullptr, false, std::move(done));
    };
    s.picture = [](const std::string& path) { return ResourcesLoadManager::Load(path, 0); };
    // The hero index is read when the source is called, not when it is built, so it follows a
    // change of hero. Without a controller the index is -1, which the range test turns into an
    // empty list.
    s.voiceNames = [parent]() -> std::vector<std::string> {
        Domain::Hero::HeroList* roster = HeroRoster();
        DungeonParent* main = parent ? parent->GetParent() : nullptr;
        const int index = main ? main->GetHeroIndex() : -1;
        if (!roster || index < 0 || index >= roster->GetNum()) return {};
        return roster->GetSoundNameList(index);
    };
    s.dialogShowing = [] {
        // The download's own dialogs come through the request layer's view, not the dialog
        // box: a sheet held behind them is the player's to retry, not a lost answer.
        const AssetBundleManager* bundles = AssetBundleManager::Instance();
        if (bundles && bundles->IsErrorDialogShown()) return true;
        auto* dialog = eng::FindObjectOfType<DialogBoxManager>();
        return dialog && dialog->IsShowing();
    };
    // An index outside the roster, or no roster, gives id 0.
    s.rosterHeroId = [](int index) {
        Domain::Hero::HeroList* roster = HeroRoster();
        return roster && index >= 0 && index < roster->GetNum() ? roster->GetId(index) : 0;
    };
    s.preloadEffects = [](int num) {
        if (TextureLoadManager* textures = TextureLoadManager::Instance())
            textures->HeroLoadInit(num, true);
    };
    // A missing loader counts as finished; otherwise the introduction would wait out the whole
    // limit for preloads that nobody runs.
    s.effectsPreloaded = [] {
        TextureLoadManager* textures = TextureLoadManager::Instance();
        return !textures || textures->IsLoadAsync(TextureType::TextureTypeHero);
    };
    return s;
}

// Sources set beforehand are kept, and the sheet source alone decides whether there are any. The
// voice source is filled in separately, because LoadHeroSheetSet leaves it empty when it builds
// the defaults without a field.
void DungeonHeroList::CreateHeroList(EndlessDungeon* parent, int index) {
    parent_ = parent;
    loadFailed_ = false;
    if (!sources_.sheet)
        sources_ = DefaultSources(parent);
    else if (!sources_.voiceNames)
        sources_.voiceNames = DefaultSources(parent).voiceNames;
    LoadTexture(index);
}

void DungeonHeroList::LoadTexture(int index) {
    if (!parent_) return;
    parent_->SetHeroLoading(HeroLoadingRun);
    StartRoutine(CreateTexture(index));
}

// The preloads are requested before the routine starts, since its first step is to wait for them.
// Sources built here have no field, so their voice source returns no names.
void DungeonHeroList::CreateIntroHero(IntroductionAnimation* parent, int num) {
    intro_ = parent;
    loadFailed_ = false;
    if (!sources_.sheet) sources_ = DefaultSources(nullptr);
    if (sources_.preloadEffects) sources_.preloadEffects(num);
    StartRoutine(CreateInitializeHeroList(parent));
}

// A call from a field that is no longer the bound one does nothing, so a late goodbye cannot stop
// the loads of its successor.
void DungeonHeroList::Detach(const EndlessDungeon* parent) {
    if (parent != parent_) return;
    StopAllRoutines();
    parent_ = nullptr;
}

void DungeonHeroList::OnDestroy() {
    parent_ = nullptr;
    intro_ = nullptr;
}

int DungeonHeroList::HeroIdAt(int index) const {
    DungeonParent* main = parent_ ? parent_->GetParent() : nullptr;
    return main ? main->GetHeroID(index) : 0;
}

// The blank keeps the entry's place in the list, which matters where entries are picked by index.
DungeonHeroList::TexturePtr DungeonHeroList::PictureOrPlaceholder(const std::string& path) {
    if (TexturePtr t = sources_.picture ? sources_.picture(path) : nullptr) return t;
    eng::Log::Warning("DungeonHeroList: no picture " + path + ", a blank one stands in");
    return HeroAnimTexture::Placeholder();
}

// Tests done() before waiting, so an answer already there costs no frame. With no dialog showing,
// 900 frames pass and done() is tested once more before giving up, so an answer in the last frame
// still counts. gaveUp is only ever set to true: callers pass it in as false and keep it alive
// until the routine ends.
eng::Routine DungeonHeroList::AwaitAnswer(std::function<bool()> done, bool& gaveUp) {
    int waited = 0;
    while (!done()) {
        if (waited >= kNoAnswerFrames) {
            gaveUp = true;
            co_return;
        }
        co_await eng::NextFrame{};
        // A dialog (the download's own time-out) holds the clock: the player decides there.
        if (!(sources_.dialogShowing && sources_.dialogShowing())) ++waited;
    }
}

// Adds one entry for each answered request, so positions follow the order of the sheet numbers. If
// the second of three sheets is answered with nothing, sheets holds three entries with a blank in
// the middle, and found is 2.
eng::Routine DungeonHeroList::LoadSheets(int heroId, int textureId,
                                         HeroAnimTexture::TextureList& sheets, int& found,
                                         bool& failed) {
    for (int no : HeroAnimTexture::SheetNumbers(textureId)) {
        // A new record for each request, shared with the callback: an answer that comes after the
        // wait was given up lands in its own record and not in a later sheet's.
        auto answer = std::make_shared<Answer>();
        sources_.sheet(heroId, no, [answer](TexturePtr t) {
            answer->arrived = true;
            answer->texture = std::move(t);
        });
        bool gaveUp = false;
        // Named, not a temporary inside co_await: GCC 12 mishandles those temporaries' lives.
        eng::Routine wait = AwaitAnswer([answer] { return answer->arrived; }, gaveUp);
        co_await std::move(wait);
        if (gaveUp) {
            eng::Log::Error(
                fmt::format("DungeonHeroList: sheet {} of hero {} never came", no, heroId));
            // Stays set until the next CreateHeroList or CreateIntroHero; LoadTexture alone does
            // not clear it.
            loadFailed_ = true;
            failed = true;
            co_return;
        }
        // Answered with nothing: the download gave up and said so; the hero shows blank
        // there rather than the battle stopping.
        if (!answer->texture)
            eng::Log::Warning(fmt::format("DungeonHeroList: no sheet {} for hero {}", no, heroId));
        found += answer->texture ? 1 : 0;
        sheets.push_back(answer->texture ? answer->texture : HeroAnimTexture::Placeholder());
        co_await eng::NextFrame{};
    }
}

// Writes out only at the very end, so the caller's pointer must live until this routine finishes.
// It also works without a bound field, since the sheets depend only on the hero id.
eng::Routine DungeonHeroList::LoadHeroSheetSet(int heroId, int animType,
                                               std::unique_ptr<HeroAnimTexture>& out) {
    if (!sources_.sheet) {
        sources_ = DefaultSources(parent_);
        // The voices follow the battle's current hero, which only the hero field knows.
        if (!parent_) sources_.voiceNames = nullptr;
    }
    const int textureId = sources_.textureId ? sources_.textureId(heroId) : -1;
    HeroAnimTexture::TextureList sheets;
    int found = 0;
    bool failed = false;
    eng::Routine load = LoadSheets(heroId, textureId, sheets, found, failed);
    co_await std::move(load);
    if (failed) co_return;
    // Made even if all sheets came back blank, because found is not consulted here; CreateTexture,
    // by contrast, falls back to built-in sheets.
    out = std::make_unique<HeroAnimTexture>(1, std::move(sheets), textureId, animType, 0, 0, 0, 0);
}

eng::Routine DungeonHeroList::CreateInitializeHeroList(IntroductionAnimation* intro) {
    // No sheet is asked for before the effect preloads are in: both share the loader.
    bool gaveUp = false;
    eng::Routine preload = AwaitAnswer(
        [this] { return !sources_.effectsPreloaded || sources_.effectsPreloaded(); }, gaveUp);
    co_await std::move(preload);
    if (gaveUp) {
        eng::Log::Error("DungeonHeroList: the heroes' effect preloads never finished");
        loadFailed_ = true;
        co_return;
    }
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->UnloadAsset("hero", true);
    for (int i = 0; i < IntroductionAnimation::s_HeroNum; ++i) {
        const int heroId = sources_.rosterHeroId ? sources_.rosterHeroId(i) : 0;
        std::unique_ptr<HeroAnimTexture> animTex;
        eng::Routine load = LoadHeroSheetSet(heroId, HeroAnimationWalkHorz, animTex);
        co_await std::move(load);
        if (!animTex) co_return;  // never answered: the failure report ends the wait
        co_await eng::NextFrame{};
        // Gives the set away by move; the next round starts with an empty pointer, so the test
        // above cannot mistake an old set for a new one.
        StartRoutine(CreateInitializeHeroListIntro(intro, std::move(animTex), i));
    }
    // The introduction may have been unbound or replaced during the waits. Two null pointers would
    // also compare equal, hence the second test.
    if (intro_ == intro && intro) intro->SetHeroLoading(false);
}

// Takes the set by value so that the routine owns it: if the introduction is no longer the bound
// one, the set is released with the routine.
eng::Routine DungeonHeroList::CreateInitializeHeroListIntro(
    IntroductionAnimation* intro, std::unique_ptr<HeroAnimTexture> animTex, int num) {
    if (!intro || intro_ != intro) co_return;
    intro->AddHeroTexture(num, std::move(animTex));
    co_await eng::NextFrame{};
}

eng::Routine DungeonHeroList::CreateTexture(int index) {
    EndlessDungeon* field = parent_;
    DungeonHero* hero = field ? field->HeroAt(index) : nullptr;
    if (!hero) co_return;
    field->SetHeroLoading(HeroLoadingRun);
    const int heroId = HeroIdAt(index);
    const int textureId = sources_.textureId ? sources_.textureId(heroId) : -1;

    HeroAnimTexture::TextureList sheets;
    int found = 0;
    bool failed = false;
    eng::Routine load = LoadSheets(heroId, textureId, sheets, found, failed);
    co_await std::move(load);
    // The loading flag stays at Run here. The field learns of the failure through IsLoadFailed,
    // not through the flag.
    if (failed) co_return;

    // Appended last so that it does not shift the numbered sheets, and left out of found. If it is
    // missing, no blank replaces it and the list is one entry shorter.
    if (TexturePtr bone = sources_.picture ? sources_.picture(kBoneImage) : nullptr)
        sheets.push_back(std::move(bone));
    else
        eng::Log::Warning(std::string("DungeonHeroList: no bone image ") + kBoneImage);
    co_await eng::NextFrame{};

    // Not one sheet of his own (offline, or his bundles missing): his job's built-in sheets
    // rather than an invisible hero.
    std::unique_ptr<HeroAnimTexture> own = std::make_unique<HeroAnimTexture>(
        1, std::move(sheets), textureId, HeroAnimationMax, 0, 0, 0, 0);
    // Only a hero with no sheet at all gets the built-in set; a single real sheet is enough to
    // keep his own, blanks included. If no built-in set exists either, his own set is used after
    // all.
    std::unique_ptr<HeroAnimTexture> typeSheets =
        found == 0 ? EndlessDungeon::BuiltInTypeSheets(hero->Type()) : nullptr;
    hero->AddHeroTexture(typeSheets ? std::move(typeSheets) : std::move(own));
    co_await eng::NextFrame{};

    // Started but not awaited: End below means the hero's sheets are in place, while his effects
    // and voices may still be loading.
    StartRoutine(CreateEffectTexture(index));
    co_await eng::NextFrame{};

    field->SetHeroLoading(HeroLoadingEnd);
}

eng::Routine DungeonHeroList::CreateEffectTexture(int index) {
    DungeonHero* hero = parent_ ? parent_->HeroAt(index) : nullptr;
    if (!hero) co_return;
    const int textureId = sources_.textureId ? sources_.textureId(HeroIdAt(index)) : -1;
    if (HeroImageUtility::HasAttackEffect(textureId)) {
        // Emptied first, because new sheets are appended and the hero would otherwise find the old
        // ones at the first places.
        hero->ClearAttackEffectTexture(true);
        const std::string name = HeroImageUtility::GetEffectFileName(textureId).value_or("");
        if (eng::Resources::AcceptName(name, "DungeonHeroList")) {
            // Downward at entry 0, sideways at 1: the hero picks them by those places.
            for (const HeroEffectSheet& sheet : kEffectSheets) {
                const int kind = sheet.kind;
                auto cells = [&](int field) {
                    return HeroImageUtility::GetEffectAnimNum(textureId, kind, field);
                };
                // For an effect name "x" the first round loads "Hero/x_d" with the cell counts of
                // kind 1, and the second "Hero/x_h" with those of kind 0. A missing picture
                // becomes a blank, so the sideways sheet stays at 1.
                hero->AddAttackEffectTexture(std::make_unique<HeroAnimTexture>(
                    0,
                    HeroAnimTexture::TextureList{
                        PictureOrPlaceholder(kEffectFolder + name + sheet.suffix)},
                    textureId, HeroAnimationMax, cells(0), cells(1), cells(2), cells(3)));
                co_await eng::NextFrame{};
            }
        }
    }
    // Reached also when the hero has no attack effect or its name is refused, so the voices do not
    // depend on the effects.
    StartRoutine(LoadVoice());
    co_await eng::NextFrame{};
    co_await eng::NextFrame{};
}

// Loads the names one after another, each into the position it has in the list. Every name has its
// own frame limit: three that never answer take 2700 frames in all, not counting those with a
// dialog showing. The failure flag is left alone.
eng::Routine DungeonHeroList::LoadVoice() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) co_return;
    sound->CleanHeroVoice();
    const std::vector<std::string> names =
        sources_.voiceNames ? sources_.voiceNames() : std::vector<std::string>{};
    for (size_t i = 0; i < names.size(); ++i) {
        const int position = static_cast<int>(i);
        auto request = sound->LoadHeroVoice(position, names[i]);
        bool gaveUp = false;
        eng::Routine wait = AwaitAnswer([request] { return request->IsDone(); }, gaveUp);
        co_await std::move(wait);
        // A voice never holds the battle: one that does not come keeps its place, silent.
        if (gaveUp) eng::Log::Warning("DungeonHeroList: voice " + names[i] + " never came");
        sound->SetHeroVoice(gaveUp ? std::nullopt : request->asset(), position);
    }
    co_await eng::NextFrame{};
}

// Without a bound field the loop is skipped and only the voices are cleaned. Places without a hero
// are passed over.
void DungeonHeroList::PartialClear() {
    for (int i = 0; parent_ && i < EndlessDungeon::kHeroNum; ++i) {
        if (DungeonHero* hero = parent_->HeroAt(i)) {
            hero->ReleaseHeroTexture();
            hero->ClearAttackEffectTexture(false);
        }
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->CleanHeroVoice();
}

}  // namespace Qel::Battle
