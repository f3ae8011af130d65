// The result's third page, after a won battle: the stage's captured heroes with their icons,
// badges and cards, the first-time captures revealed one by one (each held for a touch once
// its card shows), then the treasure chests opened on a touch.
#include <fmt/format.h>

#include <array>

#include "api/messages/StageMessages.h"
#include "battle/result/EndlessResult.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/FoodItemClass.h"
#include "core/assets/AnimTextureInfo.h"
#include "core/scenes/InputManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/ClipPlayer.h"
#include "ui/PuzzleMessage.h"
#include "ui/RecipeReleaseDialog.h"
#include "ui/ScreenServices.h"
#include "ui/SpriteClass.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

namespace {

using Data::Master::Csv::HeroRarityType;

// Null when there is no hero entity yet, so each caller checks the result before using it.
Domain::Hero::HeroList* CatchRoster() {
    const auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    return heroes ? heroes->GetHeroList() : nullptr;
}

// Layouts by the number of captured heroes n (1 to 3) and of shown treasures t (1 to 5).
constexpr std::array<float, 4> kEntryBase{0, -2, 64, 130};
// An entry's y is base minus row times step. With three heroes the rows sit at 130, -2 and -134,
// with two at 64 and -68. Index 0 is only a filler, so the count can be used directly as the
// index.
constexpr std::array<float, 4> kEntryStep{0, 0, 132, 132};
constexpr std::array<float, 4> kWindowHeight{0, 150, 280, 400};
// x of the leftmost icon; the others follow at kIconStep. Two icons stand at -110 and 110, three
// at -220, 0 and 220, so the row stays centred on 0.
constexpr std::array<float, 4> kIconBase{0, 0, -110, -220};
constexpr float kIconStep = 220.f;
constexpr float kCardY = -230.f;
// Same scheme as the icons: the base is half the row's width to the left of centre. Three chests
// stand at -140, 0 and 140.
constexpr std::array<float, 6> kChestBase{0, 0, -70, -140, -210, -280};
constexpr float kChestStep = 140.f;
// Star positions in the order the stars are switched on, working outwards from the middle, 40
// apart. Four stars take 20, -20, 60 and -60, which stays centred. An even count never exceeds 4
// here, so the fifth value is not reached.
constexpr std::array<float, 5> kEvenStarX{20, -20, 60, -60, 100};
constexpr std::array<float, 5> kOddStarX{0, 40, -40, 80, -80};

// The clamp comes before the cast, because a negative int turned into size_t would become a huge
// index. The result is safe to index a table of max + 1 entries.
size_t Clamped(int n, size_t max) {
    return static_cast<size_t>(std::clamp(n, 0, static_cast<int>(max)));
}

// The closed chest's picture number by box colour; the open chest's is the next one. A colour
// 0 gets the default chest too, so that every treasure keeps its own chest and the chests,
// their opening and their items stay in step.
int ChestNumber(int boxColor) {
    // Pictures come in closed and open pairs: colour 2 gives 3 and 4, colour 3 gives 5 and 6,
    // colour 4 gives 7 and 8, and anything else 1 and 2.
    switch (boxColor) {
        case 2:
            return 3;
        case 3:
            return 5;
        case 4:
            return 7;
        default:
            return 1;
    }
}

// Only x and y change; z is read back and kept, so moving an object does not alter its depth.
void SetPosition(eng::GameObject* object, float x, float y) {
    if (!object) return;
    const eng::Vec3 p = object->LocalPosition();
    object->SetLocalPosition({x, y, p.z});
}

// Null at any step (no object, no child at the path, no such component) comes out as null, so
// lookups can be chained and checked once at the end.
template <class T>
T* ChildOf(eng::GameObject* object, const std::string& path) {
    eng::GameObject* child = object ? object->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

void ShowCatchObject(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

using Screen::Text;

// A picture sized to itself and then doubled.
void SetDoubled(eng::ui::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    // The natural size has to be set first: the doubling below reads Width and Height back from
    // the sprite. It also means that a second call starts from the natural size again instead of
    // doubling twice.
    SpriteClass::SetPixelPerfect(sprite, name);
    sprite->SetSize(sprite->Width() * 2.f, sprite->Height() * 2.f);
}

}  // namespace

Ui::Dialog::RecipeReleaseDialog* EndlessResult::GetRecipeReleaseDialog() const {
    return _recipeReleaseDialog.Get();
}

// This tests a state, not a new press: a finger still down from an earlier step counts as well.
// With no input manager the answer is false, so the steps that wait for a touch keep waiting.
bool EndlessResult::AnyTouch() const {
    const InputManager* input = InputManager::Instance();
    return input && input->GetState() != TouchState::None;
}

// The dialog is copied from the page's template once and kept; a later call only gives the same
// copy its new contents. It is not displayed here: ProcHeroAnim does that after the last hero
// reveal.
void EndlessResult::MakeRecipeReleaseDialog(const ResultAnswer& answer) {
    if (!answer.IsExistRecipeRelease()) return;
    PuzzleResultHeroCatch* page = _base ? _base->HeroCatch.Get() : nullptr;
    if (!page) return;
    if (!_recipeReleaseDialog) {
        Ui::Dialog::RecipeReleaseDialog* templ = page->RecipeReleaseDialogTemplate.Get();
        eng::GameObject* copy = templ ? eng::Instantiate(templ->Owner(), &page->Owner()) : nullptr;
        if (!copy) {
            eng::Log::Warning("EndlessResult: no recipe-release dialog to show the releases");
            return;
        }
        copy->SetLocalScale(eng::Vec3::One());
        _recipeReleaseDialog = copy->GetComponent<Ui::Dialog::RecipeReleaseDialog>();
        // Done once per copy, while Setup below runs on each call that has a release to show.
        if (auto* dialog = _recipeReleaseDialog.Get()) dialog->Initialize(&page->Owner());
    }
    // The dereference relies on the IsExistRecipeRelease check at the top of the method.
    if (auto* dialog = _recipeReleaseDialog.Get())
        dialog->Setup(*answer.recipeReleaseResponseParams);
}

// Resets the state the later phases read, then fills the page. If the page is missing, the lists
// stay empty and the hero count stays 0, which ProcHeroCatchFadeIn takes as no capture.
void EndlessResult::_SetCatchHeroInfo() {
    m_pHeroIconList.clear();
    m_pTreaAnimList.clear();
    m_pTreaAnimStrList.clear();
    m_pTreaAnimPlay = false;
    _catchHeroNum = 0;
    PuzzleResultHeroCatch* page = _base ? _base->HeroCatch.Get() : nullptr;
    if (!page) return;
    for (const auto& entry : page->PlayerWindowHeroArray)
        if (entry) entry->Owner().SetActive(false);
    for (const auto& icon : page->hHeroIconArray)
        if (icon) icon->Owner().SetActive(false);
    Domain::Hero::HeroList* roster = CatchRoster();
    if (page->StageLabel && roster) page->StageLabel->SetText(roster->GetStageLabel());
    // Counts captures over the whole roster, since captured heroes need not be its first entries.
    // Without a roster the count stays 0.
    if (roster)
        for (int i = 0; i < roster->GetNum(); ++i) _catchHeroNum += roster->IsHeroCatch(i) ? 1 : 0;
    // The page has room for three.
    _catchHeroNum = std::min(_catchHeroNum, PuzzleResultHeroCatch::kHeroes);
    SetWindowSize(_catchHeroNum);
    // Must come before SetHeroData, which asks HeroEffects for the rare effect sheets.
    if (page->HeroEffects) page->HeroEffects->Initialize();
    SetHeroData(_catchHeroNum);
    SetTreasureInfo();
}

// Sizes the window for n rows and fills one row per captured hero. Here i walks the roster and k
// counts the captured heroes, so rows are packed without gaps: captures at roster places 0 and 2
// use rows 0 and 1.
void EndlessResult::SetWindowSize(int n) {
    PuzzleResultHeroCatch* page = _base ? _base->HeroCatch.Get() : nullptr;
    if (!page) return;
    const size_t at = Clamped(n, 3);
    eng::ui::Sprite* window = page->PlayerWindow.Get();
    if (window) {
        // With no captures the window is hidden and its size left alone.
        window->Owner().SetActive(at > 0);
        if (at > 0) window->SetSize(window->Width(), kWindowHeight[at]);
    }
    if (eng::ui::Sprite* line = page->PlayerWindowLine1.Get()) {
        line->Owner().SetActive(at >= 2);
        // With two rows the single dividing line goes to the middle, between the rows at 64 and
        // -68.
        if (at == 2) SetPosition(&line->Owner(), 0.f, 0.f);
    }
    if (eng::ui::Sprite* line = page->PlayerWindowLine2.Get()) line->Owner().SetActive(at == 3);
    if (at == 0) return;
    Domain::Hero::HeroList* roster = CatchRoster();
    if (!roster) return;
    int k = 0;
    for (int i = 0; i < roster->GetNum() && k < static_cast<int>(at); ++i) {
        if (!roster->IsHeroCatch(i)) continue;
        const size_t slot = static_cast<size_t>(k);
        PuzzleResultHeroCatchPlayerWindowHero* entry = slot < page->PlayerWindowHeroArray.size()
                                                           ? page->PlayerWindowHeroArray[slot].Get()
                                                           : nullptr;
        // Advanced before the null check, so a missing row object leaves its place blank and the
        // later heroes keep their own rows. From here on the current row is k - 1.
        ++k;
        if (!entry) continue;
        entry->Owner().SetActive(true);
        if (entry->Icon) entry->Icon->SetSpriteName(roster->GetAttributeIconName(i));
        if (entry->NameLabel) entry->NameLabel->SetText(roster->GetName(i));
        if (entry->LevelLabel)
            entry->LevelLabel->SetText("Lv." + std::to_string(roster->GetLevel(i)));
        // The type names are consecutive texts starting at number 30, in the order of the hero
        // type's values.
        if (entry->TypeLabel)
            entry->TypeLabel->SetText(Text(30 + static_cast<int>(roster->GetType(i))));
        if (entry->RareLabel) entry->RareLabel->SetText(roster->GetRarityTypeString(i));
        // For the second of three heroes k is 2, giving 130 - 1 * 132 = -2.
        SetPosition(&entry->Owner(), 0.f,
                    kEntryBase[at] - static_cast<float>(k - 1) * kEntryStep[at]);
    }
}

// Prepares one icon and card per captured hero and queues the new ones for the reveal. Unlike the
// window rows, an icon is picked by its roster index i; only its x comes from the capture count k.
// Captures at places 0 and 2 use icons 0 and 2, placed at -110 and 110.
void EndlessResult::SetHeroData(int n) {
    PuzzleResultHeroCatch* page = _base ? _base->HeroCatch.Get() : nullptr;
    Domain::Hero::HeroList* roster = CatchRoster();
    if (!page || !roster || n <= 0) return;
    const size_t at = Clamped(n, 3);
    const ResultAnswer* answer = _resultReflectApiResponse.get();
    const int collectMax = answer ? answer->GetHeroCollectMax().value_or(0) : 0;
    int k = 0;
    for (int i = 0; i < roster->GetNum() && k < static_cast<int>(at); ++i) {
        if (!roster->IsHeroCatch(i)) continue;
        const float x = static_cast<float>(k) * kIconStep + kIconBase[at];
        ++k;
        PuzzleResultHeroCatchHeroIcon* icon =
            static_cast<size_t>(i) < page->hHeroIconArray.size()
                ? page->hHeroIconArray[static_cast<size_t>(i)].Get()
                : nullptr;
        if (!icon) continue;
        // An answer listing fewer heroes than the roster: the missing ones are not new.
        const API::Response::Common::ResultHeroInfo* entry =
            answer ? answer->GetHeroItem(i) : nullptr;
        const API::Response::Common::ResultHeroInfo none{roster->GetId(i), 1, 0, 0};
        const auto& info = entry ? *entry : none;
        const bool isNew = info.newFlag == 1;
        eng::GameObject& object = icon->Owner();
        object.SetActive(true);
        const int heroId = roster->GetId(i);
        // The white overlay takes the same texture and the portrait's final size, so it must be
        // sized after the portrait has been doubled, or the two would not cover each other.
        if (eng::ui::TextureWidget* portrait = icon->HeroIcon.Get()) {
            auto texture = Domain::Hero::HeroLoadTexture::Instance().LoadTexture(heroId);
            SpriteClass::SetPixelPerfect(portrait, texture);
            portrait->SetSize(portrait->Width() * 2.f, portrait->Height() * 2.f);
            if (eng::ui::TextureWidget* white = icon->WhiteHero.Get()) {
                SpriteClass::SetPixelPerfect(white, texture);
                white->SetSize(portrait->Width(), portrait->Height());
            }
        }
        const HeroRarityType rarity = roster->GetRarityType(i);
        if (eng::ui::TextureWidget* rare = icon->EffectRare.Get()) {
            // -1 stands for no effect. Rarities other than the two named here, or a sheet that
            // cannot be had, switch the effect object off.
            const int sheet = rarity == HeroRarityType::SuperRare   ? 0
                              : rarity == HeroRarityType::UltraRare ? 1
                                                                    : -1;
            AnimTextureInfo* effect =
                sheet >= 0 && page->HeroEffects ? page->HeroEffects->GetRareEffect(sheet) : nullptr;
            rare->Owner().SetActive(effect != nullptr);
            if (effect) {
                if (effect->AnimeTex) rare->SetTexture(effect->AnimeTex);
                if (auto* anim = rare->Owner().GetComponent<AnimationInfo>())
                    anim->ChangeTexture(true, true, 1, effect->GetMaxIndex(),
                                        effect->GetAnimSpeed(), effect->GetTerritorySize(),
                                        effect->GetHVNum(), true, rare, 0, 0);
                rare->SetSize(rare->Width() * 2.f, rare->Height() * 2.f);
            }
        }
        _SetCatchHeroRankInfo(*icon, i, isNew);
        if (icon->heroCatchData) icon->heroCatchData->Setup(i, *roster, info, collectMax);
        // The reveal clip must not run yet: ProcHeroAnim starts it for one icon at a time, and a
        // hero caught before gets no reveal.
        if (auto* player = object.GetComponent<eng::ui::ClipPlayer>()) player->Stop();
        // A new hero begins as a solid black silhouette; one already known is drawn in its own
        // colours straight away.
        if (eng::ui::TextureWidget* portrait = icon->HeroIcon.Get())
            portrait->SetColor(isNew ? eng::Color{0, 0, 0, 1} : eng::Color{1, 1, 1, 1});
        // Queued in roster order, which is therefore the order of the reveals.
        if (isNew) m_pHeroIconList.emplace_back(icon);
        SetPosition(&object, x, 0.f);
        // The card takes the opposite x of its icon, so as a child of the icon it lands in the
        // middle whichever icon it belongs to: an icon at 110 with its card at -110 gives 0.
        if (icon->heroCatchData) SetPosition(&icon->heroCatchData->Owner(), -x, kCardY);
    }
}

// Sets the rarity badge, which is a child named Rank inside an object also named Rank. For a new
// hero the outer object is not switched on here, because ProcHeroAnim does that when the badges
// are due; for a known hero it is shown at once.
void EndlessResult::_SetCatchHeroRankInfo(PuzzleResultHeroCatchHeroIcon& icon, int index,
                                          bool isNew) {
    Domain::Hero::HeroList* roster = CatchRoster();
    eng::GameObject* rank = icon.Owner().Find("Rank");
    auto* badge = ChildOf<eng::ui::Sprite>(rank, "Rank");
    if (!roster || !rank || !badge) return;
    const HeroRarityType rarity = roster->GetRarityType(index);
    // The clamp keeps the picture number within 00 to 03 whatever the rarity value; a rarity of 2
    // gives result_rarity_02.
    const std::string picture =
        fmt::format("result_rarity_{:02d}", std::clamp(static_cast<int>(rarity), 0, 3));
    badge->Owner().SetActive(true);
    SpriteClass::SetPixelPerfect(badge, picture);
    // The white flash and the extra effect belong to the reveal, so only a new hero's are set up,
    // by rarity.
    if (isNew) {
        if (auto* white = ChildOf<eng::ui::Sprite>(&badge->Owner(), "White")) {
            SpriteClass::SetPixelPerfect(white, picture);
            white->Owner().SetActive(rarity == HeroRarityType::SuperRare ||
                                     rarity == HeroRarityType::UltraRare);
        }
        ShowCatchObject(badge->Owner().Find("Effect"), rarity == HeroRarityType::UltraRare);
        return;
    }
    rank->SetActive(true);
    // Shown settled: the badge's drop-in is for the reveal only.
    if (auto* player = rank->GetComponent<eng::ui::ClipPlayer>()) {
        // Stopped and then moved to the clip's last frame, so the badge appears in its end pose
        // without playing.
        player->Stop();
        player->SetNormalizedTime(1.f);
    }
}

// Hides all the slots first, then fills them from the answer. The index i walks the answer while c
// counts the chests really filled, so an entry with no item leaves no gap in the slots.
void EndlessResult::SetTreasureInfo() {
    PuzzleResultHeroCatch* page = _base ? _base->HeroCatch.Get() : nullptr;
    eng::GameObject* treasure = page ? page->Owner().Find("Treasure") : nullptr;
    if (!treasure) return;
    const ResultAnswer* answer = _resultReflectApiResponse.get();
    // Without an answer t is 0, so the filling loop, which uses the answer unchecked, does not
    // run.
    const int t = answer ? answer->GetTreasureNum() : 0;
    for (int i = 0; i < PuzzleResultHeroCatch::kTreasures; ++i) {
        eng::GameObject* slot = treasure->Find("item" + std::to_string(i));
        ShowCatchObject(slot, false);
        if (auto* item = ChildOf<eng::ui::Sprite>(slot, "item")) item->SetSpriteName("");
    }
    int c = 0;
    for (int i = 0; i < t; ++i) {
        const auto* item = answer->GetTreasureItem(i);
        eng::GameObject* chest = item ? treasure->Find("item" + std::to_string(c)) : nullptr;
        // Skipping before c is advanced keeps c equal to the size of the two animation lists.
        if (!chest) continue;
        chest->SetActive(true);
        const size_t shown = Clamped(t, 5);
        // For three treasures c = 0, 1, 2 gives x = -140, 0, 140. A row of five is staggered in
        // height, 5 and -25 in turn.
        SetPosition(chest, kChestBase[shown] + static_cast<float>(c) * kChestStep,
                    t == 5 ? (c % 2 == 0 ? 5.f : -25.f) : 0.f);
        const int number = ChestNumber(item->GetBoxColor());
        // Box colour 3 gives chest05 for the closed picture and chest06 for the open one.
        SetDoubled(ChildOf<eng::ui::Sprite>(chest, "box"), fmt::format("chest{:02d}", number));
        SetDoubled(ChildOf<eng::ui::Sprite>(chest, "open"), fmt::format("chest{:02d}", number + 1));
        if (auto* icon = ChildOf<eng::ui::Sprite>(chest, "item"))
            SpriteClass::SetPixelPerfect(icon, FoodItemClass::GetFoodItemIconFileName(
                                                   item->GetItemKind(), item->GetItemID()));
        if (auto* num = ChildOf<eng::ui::Label>(chest, "Num/num"))
            num->SetText("×" + std::to_string(item->GetItemNum()));
        const int stars = std::clamp(item->GetItemStarNum(), 0, 5);
        // Zero counts as even, but then no star is shown and no position is read. Three stars
        // stand at 0, 40 and -40.
        const auto& xs = stars % 2 == 0 ? kEvenStarX : kOddStarX;
        for (int s = 0; s < 5; ++s) {
            eng::GameObject* star = chest->Find(fmt::format("Star/Item{:02d}", s));
            if (!star) continue;
            star->SetActive(s < stars);
            if (s < stars) {
                const eng::Vec3 p = star->LocalPosition();
                star->SetLocalPosition({xs[static_cast<size_t>(s)], p.y, p.z});
            }
        }
        // Filled in above but hidden for now, so that a closed chest does not give away its stars
        // and count.
        ShowCatchObject(chest->Find("Star"), false);
        ShowCatchObject(chest->Find("Num"), false);
        auto* player = chest->GetComponent<eng::ui::ClipPlayer>();
        if (player) player->Stop();
        // The two lists run in parallel and are read by the same index in ProcItemAnim. An entry
        // is added even when the chest has no player, because _StartItemAnim uses the list's size
        // as the number of chests and the index as the slot number.
        m_pTreaAnimStrList.emplace_back(kTreasureClip);
        m_pTreaAnimList.emplace_back(player);
        ++c;
    }
}

void EndlessResult::_StartItemAnim() {
    PuzzleResultHeroCatch* page = _base ? _base->HeroCatch.Get() : nullptr;
    eng::GameObject* treasure = page ? page->Owner().Find("Treasure") : nullptr;
    if (!treasure) return;
    // The chests shown, by their shown position: the same ones SetTreasureInfo filled.
    for (size_t c = 0; c < m_pTreaAnimList.size(); ++c)
        ShowCatchObject(treasure->Find("item" + std::to_string(c)), true);
}

// Puts the adviser's text in the message window and plays its sound. The window is optional:
// without it the sound still plays, and AdviceOnFullPage lets the page go on.
void EndlessResult::BeginHeroCatchAdvice(int textId, SE_PUZZLE se) {
    if (wnd) {
        wnd->ChangeWindowType(PuzzleMessage::WindowTypeResultCenter);
        wnd->BeginMessage(Text(textId), PuzzleMessage::FaceTypeMaou1, false, kAdviceInterval,
                          false);
        wnd->SetDepth(kAdviceDepth);
        wnd->Fixed = true;
    }
    PlaySe(se);
}

void EndlessResult::ProcHeroCatchFadeIn() {
    // Nothing else happens until the page's fade reports that it is done.
    if (!StepPageFade(PuzzleResultPage::HeroCatch)) return;
    // The count covers all captures, not just new ones. With only known heroes the reveal queue is
    // empty and ProcHeroAnim passes quickly to the closing advice.
    if (_catchHeroNum > 0) {
        m_eHeroAnimState = NewAnimStart;
        SetPhase(ResultPhaseHeroAnim);
        return;
    }
    SetPhase(ResultPhaseHeroCatch);
    BeginHeroCatchAdvice(kHeroEscapeTextId, SE_PUZZLE::SE_PUZZLE_HERO_ESCAPE);
}

// One step of the reveal per call. The new marks appear together, then the badges together; after
// that each hero goes through ListCheck, UpdateToDialog, DialodWait, UpdateToEnd and Remove before
// the next. Once the queue is empty, ListCheck shows any recipe releases and then hands over to
// the hero catch phase.
void EndlessResult::ProcHeroAnim() {
    const auto child = [](const eng::Ref<PuzzleResultHeroCatchHeroIcon>& icon, const char* name) {
        return icon ? icon->Owner().Find(name) : nullptr;
    };
    // An icon, object or player that is missing counts as finished, so a gap in the layout cannot
    // hold the sequence up.
    const auto anyPlaying = [&](const char* name) {
        for (const auto& icon : m_pHeroIconList) {
            eng::GameObject* object = child(icon, name);
            auto* player = object ? object->GetComponent<eng::ui::ClipPlayer>() : nullptr;
            if (player && player->IsPlaying()) return true;
        }
        return false;
    };
    switch (m_eHeroAnimState) {
        case NewAnimStart:
            // No new hero: the marks and badges have nothing to show, so both steps are skipped.
            if (m_pHeroIconList.empty()) {
                m_eHeroAnimState = ListCheck;
                break;
            }
            for (const auto& icon : m_pHeroIconList)
                ShowCatchObject(child(icon, "ResultNewAnim"), true);
            m_eHeroAnimState = NewAnimUpdate;
            break;
        case NewAnimUpdate:
            if (!anyPlaying("ResultNewAnim")) m_eHeroAnimState = RankAnimStart;
            break;
        case RankAnimStart:
            for (const auto& icon : m_pHeroIconList) ShowCatchObject(child(icon, "Rank"), true);
            m_eHeroAnimState = RankAnimUpdate;
            break;
        case RankAnimUpdate:
            if (!anyPlaying("Rank")) m_eHeroAnimState = ListCheck;
            break;
        case ListCheck: {
            // A reveal whose icon has gone is passed over rather than waited for.
            while (!m_pHeroIconList.empty() && !m_pHeroIconList.front())
                m_pHeroIconList.erase(m_pHeroIconList.begin());
            if (!m_pHeroIconList.empty()) {
                // May come back null. UpdateToDialog and UpdateToEnd treat that as a finished
                // clip, and the hero is still taken off the queue.
                m_pPlayingAnim =
                    m_pHeroIconList.front()->Owner().GetComponent<eng::ui::ClipPlayer>();
                if (m_pPlayingAnim) m_pPlayingAnim->Play(kHeroRevealClip);
                PlaySe(SE_PUZZLE::SE_PUZZLE_ITEM);
                m_eHeroAnimState = UpdateToDialog;
                break;
            }
            Ui::Dialog::RecipeReleaseDialog* recipe = _recipeReleaseDialog.Get();
            // ListCheck is reached again after the dialog closes. By then IsEndClose is true, so
            // the dialog is not opened a second time and the phase can end.
            if (recipe && !recipe->IsEndClose() && !recipe->IsDisplay()) {
                recipe->Display();
                m_eHeroAnimState = RecipeReleaseWait;
                break;
            }
            SetPhase(ResultPhaseHeroCatch);
            BeginHeroCatchAdvice(kHeroCatchTextId, SE_PUZZLE::SE_PUZZLE_HERO_CATCH);
            break;
        }
        case UpdateToDialog: {
            // front() needs a queued hero. ListCheck enters this state only with one in the queue,
            // and within this sequence it is not removed before Remove.
            eng::GameObject* card = child(m_pHeroIconList.front(), "DataObj");
            auto* panel = card ? card->GetComponent<eng::ui::Panel>() : nullptr;
            // Without a clip or a card there is nothing to hold for.
            if (!m_pPlayingAnim || !m_pPlayingAnim->IsPlaying() || !panel) {
                m_eHeroAnimState = UpdateToEnd;
                break;
            }
            // The card counts as shown once it is active and fully opaque; the clip is frozen
            // there until a touch.
            if (card->ActiveSelf() && panel->Alpha() >= 1.f) {
                // Read before Stop, so that the resume point does not depend on what stopping does
                // to the clip's position.
                m_fHeroDialogWaitTime = m_pPlayingAnim->Time();
                m_pPlayingAnim->Stop();
                m_eHeroAnimState = DialodWait;
            }
            break;
        }
        case DialodWait:
            if (!AnyTouch()) break;
            if (m_pPlayingAnim) {
                // The clip is started again and moved to where it was held: held at 1.5 seconds of
                // a 2 second clip, it resumes at 0.75. The length check avoids dividing by zero.
                const float length = m_pPlayingAnim->ClipLength(kHeroRevealClip);
                m_pPlayingAnim->Play(kHeroRevealClip);
                if (length > 0.f) m_pPlayingAnim->SetNormalizedTime(m_fHeroDialogWaitTime / length);
            }
            // Goes on to UpdateToEnd rather than back to UpdateToDialog, where the card, still
            // opaque, would be held again.
            m_eHeroAnimState = UpdateToEnd;
            break;
        case UpdateToEnd:
            if (!m_pPlayingAnim || !m_pPlayingAnim->IsPlaying()) m_eHeroAnimState = Remove;
            break;
        case Remove:
            if (!m_pHeroIconList.empty()) m_pHeroIconList.erase(m_pHeroIconList.begin());
            // Dropped so that the next hero's steps cannot act on this hero's player.
            m_pPlayingAnim = nullptr;
            m_eHeroAnimState = ListCheck;
            break;
        case RecipeReleaseWait:
            // A dialog that no longer exists counts as closed, so the wait cannot last for ever.
            if (!_recipeReleaseDialog || _recipeReleaseDialog->IsEndClose())
                m_eHeroAnimState = ListCheck;
            break;
        default:
            break;
    }
}

bool EndlessResult::AdviceOnFullPage() const {
    // A message already ended has shown its whole text as well.
    return !wnd || wnd->IsMessageWait() || wnd->IsEndMessageWindow();
}

// Waits for the advice to be fully shown. With no chests the page moves on without a touch;
// otherwise it needs both a touch and the tutorial's permission, and a touch made before that
// permission is given has no effect by itself.
void EndlessResult::ProcHeroCatch() {
    if (!AdviceOnFullPage()) return;
    if (m_pTreaAnimList.empty()) {
        SetPhase(ResultPhaseHeroCatchTutorialWait);
        return;
    }
    if (!AnyTouch() || !_isTutorialResultMonsterHeroCatchNextEnabled) return;
    _StartItemAnim();
    SetPhase(ResultPhaseItemAnim);
}

// Runs for a single step: starts all the chests at once and moves straight on to the wait.
void EndlessResult::ProcItemAnim() {
    for (size_t i = 0; i < m_pTreaAnimList.size(); ++i) {
        if (eng::ui::ClipPlayer* player = m_pTreaAnimList[i].Get())
            player->Play(m_pTreaAnimStrList[i]);
        // Outside the player check, so the sound is requested once per chest even if a chest has
        // no player.
        PlaySe(SE_PUZZLE::SE_PUZZLE_ITEM);
    }
    m_pTreaAnimPlay = true;
    SetPhase(ResultPhaseItemWait);
}

// Ends only when no chest is still playing and the advice is fully shown. A chest without a player
// is not waited for.
void EndlessResult::ProcItemWait() {
    for (const auto& player : m_pTreaAnimList)
        if (player && player->IsPlaying()) return;
    if (!AdviceOnFullPage()) return;
    SetPhase(ResultPhaseHeroCatchTutorialWait);
}

}  // namespace Qel::Battle
