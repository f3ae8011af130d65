/*
 * Plays a dig result by feeding each frame's input to a step machine and turning its answers into
 * clips, textures, labels and active flags on children found by path. Initialize wires the buttons
 * and loads the clips, SetAnimationData prepares a result and its pictures, SetStateUpdate starts
 * it, and Process then runs per frame until it returns FadeOut. Process gathers input, steps,
 * takes the one-shot answers (sounds, overflow, loop effect) and ends in Show, which applies the
 * standing state. The step machine's entries and items_ share their indices, so the two have to be
 * replaced together.
 */
#include "dig/GachaAnimManager.h"

#include <cstdio>
#include <string>
#include <utility>

#include "api/messages/MessageGetters.h"
#include "core/sound/SePuzzle.h"
#include "dig/DigPanelManager.h"
#include "dig/buttons/GachaDialogButton.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterEntity.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Assets.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gacha_shop/ExceedLimitNotice.h"
#include "ui/BlockBGClass.h"
#include "ui/MenuInfoManager.h"
#include "ui/MonsterStarView.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using ItemKind = Scripts::Domain::ItemKind::ItemKindUtility;
using Item = API::ResponseParam::GetItemListClass;

constexpr const char* kAnim = "Anim";
constexpr const char* kOk = "ItemBox/BtnOK";
constexpr const char* kSkip = "ItemBox/BtnSkip";
constexpr const char* kLoopEffect = "Anim/LoopEffect";
constexpr const char* kLoopItems = "Anim/LoopEffect/Effect01";
constexpr const char* kParticles = "Anim/ParticleEffect";
constexpr const char* kContinuity = "Anim/Continuity";
constexpr const char* kMask = "Anim/Mask";
constexpr const char* kReveal = "Anim/Reveal";
constexpr const char* kRecipeMix = "Anim/RecipeMix";
constexpr const char* kRecipeSuccess = "Anim/RecipeSuccess";
constexpr const char* kMix = "RecipeMixAnim";
constexpr const char* kItemList = "ItemBox/ItemList";
constexpr int kCapsuleLayouts = 3;
// Particle group 2 belongs to the rarest items alone.
constexpr int kUltraOnlyGroup = 2;

bool TouchEndedThisFrame() {
    for (const eng::Touch& t : eng::Input::Touches())
        if (t.phase == eng::TouchPhase::Ended) return true;
    return false;
}

ItemKindID KindOf(const Item& item) {
    return static_cast<ItemKindID>(API::Get::Int(item.itemkind));
}

// A monster's window is its block colour's background; anything else, and a monster the table
// lacks, the plain block.
std::string WindowSprite(const Item& item, bool monster) {
    if (!monster) return "Block";
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    const int blockLv = monsters ? monsters->GetBlockLv(API::Get::Int(item.itemid)) : -1;
    return blockLv >= 0 ? BlockBGClass::GetSprite(blockLv) : "Block";
}

int StarsOf(const Item& item) {
    return ItemKind::GetItemStar(KindOf(item), API::Get::Int(item.itemid));
}

bool IsNew(const Item& item) {
    return KindOf(item) == ItemKindID::Monster && API::Get::Int(item.newflag) != 0;
}

// "name×count", as the reveal and the result page write a find.
std::string NameAndCount(const Item& item) {
    return ItemKind::GetItemName(KindOf(item), API::Get::Int(item.itemid)) + "×" +
           std::to_string(API::Get::Int(item.itemnum));
}

void SetActiveAt(eng::GameObject& owner, const char* path, bool active) {
    if (eng::GameObject* obj = owner.Find(path)) obj->SetActive(active);
}

// A missing parent, child or component gives null alike, so callers test one pointer and pass over
// a part the panel lacks.
template <typename T>
T* At(eng::GameObject* parent, const char* path) {
    eng::GameObject* obj = parent ? parent->Find(path) : nullptr;
    return obj ? obj->GetComponent<T>() : nullptr;
}

// An item's picture in its place: kinds with a picture load it into the texture (and its
// black copy) at the place's size; the others show their atlas icon, sized to the place.
void ShowPicture(eng::GameObject* place, const char* texturePath, const char* spritePath,
                 const char* blackPath, const Item& item) {
    const ItemKindID kind = KindOf(item);
    const int id = API::Get::Int(item.itemid);
    auto* texture = At<eng::ui::TextureWidget>(place, texturePath);
    auto* sprite = At<eng::ui::Sprite>(place, spritePath);
    auto* black = blackPath ? At<eng::ui::TextureWidget>(place, blackPath) : nullptr;
    const bool picture = Domain::Core::LoadTextureUtility::HasPicture(kind);
    if (texture) texture->Owner().SetActive(picture);
    if (black) {
        black->Owner().SetActive(picture);
        // Cleared before the load and for kinds without a picture too, so the previous item's
        // black copy cannot stay in view.
        black->SetTexture(std::shared_ptr<eng::Texture>());
    }
    if (sprite) sprite->Owner().SetActive(!picture);
    if (!picture) {
        if (!sprite) return;
        if (AtlasManager* atlases = AtlasManager::Instance())
            if (auto atlas = atlases->GetAtlas(
                    static_cast<AtlasObjType>(ItemKind::GetItemAtlas(kind, false))))
                sprite->SetAtlas(std::move(atlas));
        sprite->SetSpriteName(ItemKind::GetItemPalletName(kind, id));
        return;
    }
    if (!texture) return;
    texture->SetTexture(std::shared_ptr<eng::Texture>());
    // The load can finish after the widget has gone, so the callback holds a Ref and tests it. The
    // result page's places pass no black path, which makes this Ref null and the callback do
    // nothing.
    eng::Ref<eng::ui::TextureWidget> blackRef(black);
    Domain::Core::LoadTextureUtility::LoadTextureAsync(
        kind, id, texture, false, [blackRef](Domain::Core::TexturePtr loaded) {
            if (eng::ui::TextureWidget* b = blackRef.Get()) b->SetTexture(std::move(loaded));
        });
}

void SetCapsule(eng::ui::TextureWidget* texture, int capsule, bool open) {
    if (texture) texture->SetTexture(eng::Assets::LoadTexture(GachaCapsuleTexture(capsule, open)));
}

// The number is padded to two digits, as the child and clip names expect: "Item" and 3 give
// "Item03". The buffer holds 39 characters and the terminator, and snprintf cuts a longer name.
std::string TwoDigits(const char* prefix, int n) {
    char name[40];
    std::snprintf(name, sizeof name, "%s%02d", prefix, n);
    return name;
}

}  // namespace

// Built on the first call and then shared by reference. It holds 14 paths: four monster and four
// item clips, the plain start, four clips for several items and the result. The last part of a
// path is the clip name the steps use, so a clip renamed in one place has to be renamed in the
// other.
const std::vector<std::string>& GachaAnimManager::ClipResources() {
    static const std::vector<std::string> clips = [] {
        std::vector<std::string> out;
        for (const char* kind : {"Dig_Monster", "Dig_Item"})
            for (int n = 1; n <= 4; ++n) out.push_back("UI/Animation/Gatsha/" + TwoDigits(kind, n));
        const std::string multi = "UI/Animation/Gatsha/ContinuityAnim/";
        out.push_back(multi + "Dig_Continuity_Start");
        for (int n = 1; n <= 4; ++n) out.push_back(multi + TwoDigits("Dig_Continuity", n));
        out.push_back(multi + "Dig_Continuity_Result");
        return out;
    }();
    return clips;
}

// The page may be null: later uses test the Ref and go without the header, the notice and the
// advice window.
void GachaAnimManager::Initialize(DigPanelManager* page) {
    page_ = eng::Ref<DigPanelManager>(page);
    steps_.End();
    const auto always = [] { return true; };
    const std::pair<const char*, bool*> buttons[] = {{kOk, &okClicked_}, {kSkip, &skipClicked_}};
    for (const auto& [path, flag] : buttons) {
        eng::GameObject* obj = Owner().Find(path);
        auto* button = obj ? obj->GetComponent<GachaDialogButton>() : nullptr;
        if (!button) continue;
        button->Initialize(always);
        // The flag points into this object, so the Ref is tested before the write. The click is
        // just recorded; the next Process takes it, which keeps state changes inside the frame
        // step.
        button->SetOnClickCallback([ref = eng::Ref<GachaAnimManager>(this), flag] {
            if (ref.Get()) *flag = true;
        });
    }
    // The players start hidden, so their own lists (the starts for two and four items, the
    // recipe mix, the loops) are loaded now rather than when each is first shown.
    if (eng::GameObject* anim = Owner().Find(kAnim))
        for (auto* player : anim->GetComponentsInChildren<eng::ui::ClipPlayer>(true))
            if (!player->clipsPath.empty()) player->LoadClips(player->clipsPath);
    FindResultPlaces();
    // These replace any clip of the same name.
    if (eng::ui::ClipPlayer* player = Player())
        for (const std::string& clip : ClipResources())
            if (!player->LoadClips(clip)) eng::Log::Warning("GachaAnimManager: no clip " + clip);
    Show();
}

eng::ui::ClipPlayer* GachaAnimManager::Player() const {
    return PlayerAt(kAnim);
}

eng::ui::ClipPlayer* GachaAnimManager::PlayerAt(const char* path) const {
    return At<eng::ui::ClipPlayer>(&Owner(), path);
}

// Leaves the steps prepared but not running, so nothing plays until SetStateUpdate. Entries are
// made in the order of the items, which lets an entry number from the steps index items_. With an
// empty list CurrentEntry is -1 and ShowItem returns at once.
void GachaAnimManager::SetAnimationData(const ItemList& items, const PresentList& presents,
                                        int recipeId) {
    items_ = items;
    presents_ = presents;
    recipeId_ = recipeId;
    std::vector<GachaAnimSteps::Entry> entries;
    entries.reserve(items.size());
    for (const auto& item : items)
        entries.push_back({StarsOf(item), KindOf(item) == ItemKindID::Monster});
    const eng::ui::ClipPlayer* mix = PlayerAt(kRecipeMix);
    // The steps count in milliseconds, so a length of 1.5 becomes 1500. Without the player the
    // length is 0, and the steps end the mix on the step after the one that shows it.
    const float mixMs = mix ? mix->ClipLength(kMix) * 1000.f : 0.f;
    steps_.Prepare(std::move(entries), !presents.empty(), recipeId > 0, mixMs);
    // Prepare does not reset the count, so its present value is noted here; Show then sees no new
    // clip until Start raises it.
    played_ = steps_.PlayCount();
    skipClicked_ = okClicked_ = false;
    mixShown_ = noticeOpen_ = false;
    notice_ = {};
    shownEntry_ = -1;
    SetActiveAt(Owner(), kRecipeSuccess, false);
    SetActiveAt(Owner(), kRecipeMix, false);
    ShowItem(steps_.CurrentEntry());
    ShowContinuity();
    BuildResult();
}

// Show runs in the same call, so the first clip has been started before the next Process asks
// whether one is playing.
void GachaAnimManager::SetStateUpdate() {
    steps_.Start();
    if (eng::GameObject* reveal = Owner().Find(kReveal))
        if (auto* stars = At<MonsterStarView>(reveal, "StarGrid")) stars->Reposition();
    Show();
}

void GachaAnimManager::SetStateEnd() {
    steps_.End();
    Show();
}

bool GachaAnimManager::IsPlaying() const {
    return steps_.GetState() != GachaAnimSteps::State::None;
}

// The order matters. clipPlaying is read before the step, so it speaks of the clip an earlier Show
// started, and Show follows the step, so a newly chosen clip starts in this same frame. Started
// later, it would look finished to the next read and be passed over.
GachaAnimManager::AnimState GachaAnimManager::Process(float elapsedMs) {
    eng::ui::ClipPlayer* player = Player();
    GachaAnimSteps::Frame frame;
    frame.elapsedMs = elapsedMs;
    frame.touchEnded = TouchEndedThisFrame();
    // Taking a click clears it, so it acts in one frame. This happens while the notice is open
    // too, which drops a tap made then instead of saving it for later.
    frame.skip = std::exchange(skipClicked_, false);
    frame.ok = std::exchange(okClicked_, false);
    frame.clipPlaying = player && player->IsPlaying();
    const eng::GameObject* loop = Owner().Find(kLoopEffect);
    frame.loopEffectActive = loop && loop->ActiveInHierarchy();
    if (DigPanelManager* page = page_.Get()) {
        if (MenuInfoManager* info = page->Header()) {
            const MenuButtonType selected = info->GetSelectButton();
            if (selected != MenuButtonType::None) {
                // The choice is cleared even when it cannot close the result, so a footer button
                // pressed during the clips does not take effect once the steps reach Wait.
                info->ResetSelectButton();
                frame.footerClose =
                    !noticeOpen_ && steps_.GetState() == GachaAnimSteps::State::Wait &&
                    (selected == MenuButtonType::Gacha || selected == MenuButtonType::Back);
            }
        }
    }
    // While the notice of the presents is up, the result waits for it alone.
    if (noticeOpen_) {
        StepOverflow(false);
    } else {
        steps_.Step(frame);
        for (int se : steps_.TakeSounds()) Screen::PlaySe(static_cast<SE_PUZZLE>(se));
        StepOverflow(steps_.TakeOverflow());
        const GachaRareType rarity = steps_.TakeLoopEffect();
        if (rarity != GachaRareType::Max) StartLoopEffect(rarity);
    }
    Show();
    switch (steps_.GetState()) {
        case GachaAnimSteps::State::None:
            return AnimState::None;
        case GachaAnimSteps::State::FadeOut:
            return AnimState::FadeOut;
        default:
            return AnimState::Update;
    }
}

// With overflow set this opens the notice. Later calls pass false and watch the Ref: once it turns
// null the notice counts as closed, and the steps leave Wait to fade out.
void GachaAnimManager::StepOverflow(bool overflow) {
    if (overflow) {
        DigPanelManager* page = page_.Get();
        using Type = DigPanelManager::DialogType;
        const Type type = items_.size() == 1 ? Type::ExceedLimit : Type::ExceedLimit_10;
        // Without the notice the steps keep waiting, and the next OK closes the result.
        notice_ = eng::Ref<ExceedLimitNotice>(page ? page->OpenGachaPresentDialog(type, presents_)
                                                   : nullptr);
        noticeOpen_ = notice_.Get() != nullptr;
        return;
    }
    if (noticeOpen_ && !notice_.Get()) {
        noticeOpen_ = false;
        steps_.NoticeClosed();
    }
}

// An entry outside the list changes nothing. The star count picks the capsule: 5 stars give
// capsule 1, 4 give 2, 3 give 3 and other counts 4.
void GachaAnimManager::ShowItem(int entry) {
    if (entry < 0 || entry >= static_cast<int>(items_.size())) return;
    shownEntry_ = entry;
    const Item& item = items_[static_cast<size_t>(entry)];
    const int stars = StarsOf(item);
    const GachaRarity& rarity = GachaRarityOf(stars);
    eng::GameObject* anim = Owner().Find(kAnim);
    SetCapsule(At<eng::ui::TextureWidget>(anim, "Capsule"), rarity.capsule, false);
    SetCapsule(At<eng::ui::TextureWidget>(anim, "WhiteCapsule"), rarity.capsule, false);
    SetCapsule(At<eng::ui::TextureWidget>(anim, "OpenCapsule"), rarity.capsule, true);
    eng::GameObject* reveal = Owner().Find(kReveal);
    if (eng::GameObject* isNew = reveal ? reveal->Find("NewObject") : nullptr)
        isNew->SetActive(IsNew(item));
    eng::Log::Info("######## 「NEW」表記 [" + std::string(IsNew(item) ? "True" : "False") + "]");
    if (auto* view = At<MonsterStarView>(reveal, "StarGrid")) view->SetData(stars);
    if (auto* name = At<eng::ui::Label>(reveal, "Name")) name->SetText(NameAndCount(item));
    ShowPicture(reveal, "Item", "ItemIcon", "ItemBlack", item);
}

// For one item or none layout_ stays -1, which matches no layout, so the loop hides the three of
// them. Several items draw one number, and that layout alone is shown.
void GachaAnimManager::ShowContinuity() {
    layout_ = -1;
    eng::GameObject* continuity = Owner().Find(kContinuity);
    if (!continuity) return;
    const bool several = items_.size() > 1;
    if (several) layout_ = eng::Random::Range(0, kCapsuleLayouts);
    for (int l = 0; l < kCapsuleLayouts; ++l) {
        eng::GameObject* layout = continuity->Find(TwoDigits("Layout", l));
        if (!layout) continue;
        layout->SetActive(l == layout_);
        if (l != layout_) continue;
        // As many capsules as the layout holds; the result page shows the first ten anyway.
        for (size_t i = 0; i < layout->Children().size(); ++i) {
            eng::GameObject* capsule = layout->Children()[i];
            // Child i stands for item i. With four items and ten children, children 0 to 3 are
            // shown and 4 to 9 hidden.
            const bool shown = i < items_.size();
            capsule->SetActive(shown);
            auto* texture = capsule->GetComponent<eng::ui::TextureWidget>();
            if (!shown || !texture) continue;
            const Item& item = items_[i];
            texture->color = eng::Color::White();
            SetCapsule(texture, GachaRarityOf(StarsOf(item)).capsule, false);
        }
    }
    if (several)
        SetCapsule(At<eng::ui::TextureWidget>(Owner().Find(kAnim), "OpenCapsule"),
                   GachaRarityOf(StarsOf(items_.front())).capsule, true);
}

// Clip names come from the rarity and the child's position, so the order of the children matters:
// for SuperRare the child at 1 plays "SuperItem01", while Rare and Normal share the bare "Item01".
void GachaAnimManager::StartLoopEffect(GachaRareType rarity) {
    const char* prefix = rarity == GachaRareType::UltraRare   ? "Ultra"
                         : rarity == GachaRareType::SuperRare ? "Super"
                                                              : "";
    if (eng::GameObject* items = Owner().Find(kLoopItems))
        for (size_t n = 0; n < items->Children().size(); ++n)
            if (auto* player = items->Children()[n]->GetComponent<eng::ui::ClipPlayer>())
                player->Play(prefix + TwoDigits("Item", static_cast<int>(n)));
    if (eng::GameObject* groups = Owner().Find(kParticles))
        for (size_t n = 0; n < groups->Children().size(); ++n) {
            eng::GameObject* group = groups->Children()[n];
            const bool shown =
                static_cast<int>(n) != kUltraOnlyGroup || rarity == GachaRareType::UltraRare;
            group->SetActive(shown);
            if (auto* player = group->GetComponent<eng::ui::ClipPlayer>(); player && shown)
                player->Play(prefix + TwoDigits("Group", static_cast<int>(n)));
        }
}

// Acts on a change alone: mixShown_ remembers what is on screen, so the mix and its message start
// and end once although Show calls this every time. Ending the presentation during a mix counts as
// a change too, since IsPlaying is part of the test.
void GachaAnimManager::StepRecipeMix() {
    const bool shown = IsPlaying() && steps_.MixShown();
    if (shown == mixShown_) return;
    mixShown_ = shown;
    SetActiveAt(Owner(), kRecipeMix, shown);
    DigPanelManager* page = page_.Get();
    if (shown) {
        if (eng::ui::ClipPlayer* mix = PlayerAt(kRecipeMix)) mix->Play(kMix);
        if (page) page->BeginRecipeAnimationMaouMessage();
        return;
    }
    SetActiveAt(Owner(), kRecipeSuccess, steps_.RecipeSuccessShown());
    if (PuzzleMessage* advice = page ? page->AdviceWindow() : nullptr) advice->EndMessage();
}

void GachaAnimManager::Show() {
    eng::GameObject& owner = Owner();
    const bool on = IsPlaying();
    SetActiveAt(owner, kAnim, on);
    SetActiveAt(owner, "ItemBox", on);
    SetActiveAt(owner, kOk, on && steps_.OkShown());
    if (eng::GameObject* ok = owner.Find(kOk)) {
        eng::Vec3 p = ok->LocalPosition();
        p.x = steps_.OkX();
        ok->SetLocalPosition(p);
    }
    SetActiveAt(owner, kSkip,
                on && items_.size() > 1 && !steps_.ResultPage() &&
                    steps_.GetState() != GachaAnimSteps::State::Wait);
    // The look changes before the clip starts further down, so a new clip does not open on the
    // previous item.
    if (on && steps_.CurrentEntry() != shownEntry_) ShowItem(steps_.CurrentEntry());
    // The steps raise the mask on a touch that leads to another item and lower it one step later,
    // so full alpha covers the gap between the two clips.
    if (steps_.MaskShown())
        if (auto* mask = At<eng::ui::Sprite>(&owner, kMask)) mask->color.a = 1.f;
    StepRecipeMix();
    if (!on) SetActiveAt(owner, kRecipeSuccess, false);
    FillResult();
    if (eng::ui::ClipPlayer* player = Player()) {
        // Speed 0 holds the clip in place while the recipe mix is up; 1 lets it go on.
        player->speed = steps_.ClipSpeed();
        // The count is compared, not the name: two Normal items in a row ask for
        // "Dig_Continuity01" twice, and the second has to start anew.
        if (steps_.PlayCount() != played_) {
            played_ = steps_.PlayCount();
            // The particles are the last item's until the new clip shows its loop effect.
            if (eng::GameObject* groups = owner.Find(kParticles))
                for (eng::GameObject* group : groups->Children()) group->SetActive(false);
            eng::Log::Info("######## アニメーション再生 [" + steps_.Clip() + "]");
            // When the new clip cannot play, the old one is stopped; left running, it would still
            // report itself as playing and hold the steps back.
            if (!player->Play(steps_.Clip())) player->Stop();
        }
    } else {
        played_ = steps_.PlayCount();
    }
}

// The places run from "Item00" in step with the planned ones. A missing child is kept as a null
// entry rather than left out, so those after it keep their index.
void GachaAnimManager::FindResultPlaces() {
    places_.clear();
    for (int n = 0; n < GachaAnimSteps::kItemMax; ++n)
        places_.emplace_back(Owner().Find(std::string(kItemList) + "/" + TwoDigits("Item", n)));
}

// Needs items_ set and the steps prepared, because a planned entry is an index into items_. Places
// not planned keep their old content, and FillResult leaves them hidden.
void GachaAnimManager::BuildResult() {
    if (places_.empty()) FindResultPlaces();
    const auto planned = steps_.PlannedPlaces();
    for (size_t n = 0; n < planned.size() && n < places_.size(); ++n) {
        eng::GameObject* obj = places_[n].Get();
        if (!obj || !planned[n].shown) continue;
        const Item& item = items_[static_cast<size_t>(planned[n].entry)];
        if (eng::GameObject* isNew = obj->Find("NewObject")) isNew->SetActive(IsNew(item));
        if (auto* stars = At<MonsterStarView>(obj, "Star")) stars->SetData(StarsOf(item));
        // The page is read after the capsules: each find says what it is and how many. Laid
        // out now, while the capsules wait, rather than on the frame the page opens.
        if (auto* name = At<eng::ui::Label>(obj, "Name")) {
            name->SetText(NameAndCount(item));
            name->PrintedWidth();
        }
        ShowPicture(obj, "IconTexture", "IconSprite", nullptr, item);
        auto* sprite = At<eng::ui::Sprite>(obj, "Window");
        if (!sprite) continue;
        // The side also tells the kind: PlannedPlaces gives monsters kMonsterWindow and the rest
        // kItemWindow, so the comparison below serves as the monster test.
        const float side = static_cast<float>(planned[n].window);
        sprite->SetSpriteName(
            WindowSprite(item, planned[n].window == GachaAnimSteps::kMonsterWindow));
        sprite->SetSize(side, side);
    }
}

// Changes visibility alone, as BuildResult has filled the places. With three items, places 0 to 2
// turn on once ShowResult has run and the others stay off.
void GachaAnimManager::FillResult() {
    if (places_.empty()) FindResultPlaces();
    const bool show = IsPlaying() && steps_.ResultPage();
    const auto& places = steps_.ResultPlaces();
    for (size_t n = 0; n < places.size() && n < places_.size(); ++n)
        if (eng::GameObject* obj = places_[n].Get()) obj->SetActive(show && places[n].shown);
}

}  // namespace Qel
