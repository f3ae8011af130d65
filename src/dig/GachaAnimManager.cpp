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
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Sprite.h"
#include "ui/BlockBGClass.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using ItemKind = Scripts::Domain::ItemKind::ItemKindUtility;

constexpr const char* kAnim = "Anim";
constexpr const char* kOk = "ItemBox/BtnOK";
constexpr const char* kSkip = "ItemBox/BtnSkip";
constexpr const char* kLoopEffect = "Anim/LoopEffect";
constexpr const char* kMix = "RecipeMixAnim";
constexpr const char* kItemList = "ItemBox/ItemList";

bool TouchEndedThisFrame() {
    for (const eng::Touch& t : eng::Input::Touches())
        if (t.phase == eng::TouchPhase::Ended) return true;
    return false;
}

// A monster's window is its block colour's background; anything else, and a monster the table
// lacks, the plain block.
std::string WindowSprite(const API::ResponseParam::GetItemListClass& item, bool monster) {
    if (!monster) return "Block";
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    const int blockLv = monsters ? monsters->GetBlockLv(API::Get::Int(item.itemid)) : -1;
    return blockLv >= 0 ? BlockBGClass::GetSprite(blockLv) : "Block";
}

void SetActive(eng::GameObject& owner, const char* path, bool active) {
    if (eng::GameObject* obj = owner.Find(path)) obj->SetActive(active);
}

}  // namespace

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
        button->SetOnClickCallback([ref = eng::Ref<GachaAnimManager>(this), flag] {
            if (ref.Get()) *flag = true;
        });
    }
    Show();
}

eng::ui::ClipPlayer* GachaAnimManager::Player() const {
    eng::GameObject* anim = Owner().Find(kAnim);
    return anim ? anim->GetComponent<eng::ui::ClipPlayer>() : nullptr;
}

void GachaAnimManager::SetAnimationData(const ItemList& items, const PresentList& presents,
                                        int recipeId) {
    items_ = items;
    presents_ = presents;
    recipeId_ = recipeId;
    std::vector<GachaAnimSteps::Entry> entries;
    entries.reserve(items.size());
    for (const auto& item : items) {
        const auto kind = static_cast<ItemKindID>(API::Get::Int(item.itemkind));
        entries.push_back(
            {ItemKind::GetItemStar(kind, API::Get::Int(item.itemid)), kind == ItemKindID::Monster});
    }
    const eng::ui::ClipPlayer* player = Player();
    const float mixMs = player ? player->ClipLength(kMix) * 1000.f : 0.f;
    steps_.Prepare(std::move(entries), !presents.empty(), recipeId > 0, mixMs);
    played_ = steps_.PlayCount();
    resultFilled_ = false;
    skipClicked_ = okClicked_ = false;
}

void GachaAnimManager::SetStateUpdate() {
    steps_.Start();
    Show();
}

void GachaAnimManager::SetStateEnd() {
    steps_.End();
    Show();
}

bool GachaAnimManager::IsPlaying() const {
    return steps_.GetState() != GachaAnimSteps::State::None;
}

GachaAnimManager::AnimState GachaAnimManager::Process(float elapsedMs) {
    eng::ui::ClipPlayer* player = Player();
    GachaAnimSteps::Frame frame;
    frame.elapsedMs = elapsedMs;
    frame.touchEnded = TouchEndedThisFrame();
    frame.skip = std::exchange(skipClicked_, false);
    frame.ok = std::exchange(okClicked_, false);
    frame.clipPlaying = player && player->IsPlaying();
    const eng::GameObject* loop = Owner().Find(kLoopEffect);
    frame.loopEffectActive = loop && loop->ActiveInHierarchy();
    if (DigPanelManager* page = page_.Get()) {
        if (MenuInfoManager* info = page->Header()) {
            const MenuButtonType selected = info->GetSelectButton();
            if (selected != MenuButtonType::None) {
                info->ResetSelectButton();
                frame.footerClose =
                    steps_.GetState() == GachaAnimSteps::State::Wait &&
                    (selected == MenuButtonType::Gacha || selected == MenuButtonType::Back);
            }
        }
    }
    steps_.Step(frame);
    for (int se : steps_.TakeSounds()) Screen::PlaySe(static_cast<SE_PUZZLE>(se));
    // The page's overflow hook shows nothing in this scene; the next OK closes the result.
    (void)steps_.TakeOverflow();
    (void)steps_.TakeLoopEffect();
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

void GachaAnimManager::Show() {
    eng::GameObject& owner = Owner();
    const bool on = IsPlaying();
    SetActive(owner, "ItemBox", on);
    SetActive(owner, kOk, on && steps_.OkShown());
    if (eng::GameObject* ok = owner.Find(kOk)) {
        eng::Vec3 p = ok->LocalPosition();
        p.x = steps_.OkX();
        ok->SetLocalPosition(p);
    }
    SetActive(owner, kSkip,
              on && items_.size() > 1 && !steps_.ResultPage() &&
                  steps_.GetState() != GachaAnimSteps::State::Wait);
    FillResult();
    if (eng::ui::ClipPlayer* player = Player()) {
        player->speed = steps_.ClipSpeed();
        if (steps_.PlayCount() != played_) {
            played_ = steps_.PlayCount();
            eng::Log::Info("######## アニメーション再生 [" + steps_.Clip() + "]");
            if (!player->Play(steps_.Clip())) player->Stop();
        }
    } else {
        played_ = steps_.PlayCount();
    }
}

void GachaAnimManager::FillResult() {
    eng::GameObject& owner = Owner();
    const bool show = IsPlaying() && steps_.ResultPage();
    const auto& places = steps_.ResultPlaces();
    for (size_t n = 0; n < places.size(); ++n) {
        char path[32];
        std::snprintf(path, sizeof path, "%s/Item%02d", kItemList, static_cast<int>(n));
        eng::GameObject* obj = owner.Find(path);
        if (!obj) continue;
        obj->SetActive(show && places[n].shown);
        if (!show || resultFilled_ || !places[n].shown) continue;
        eng::GameObject* window = obj->Find("Window");
        auto* sprite = window ? window->GetComponent<eng::ui::Sprite>() : nullptr;
        if (!sprite) continue;
        const auto& item = items_[static_cast<size_t>(places[n].entry)];
        const float side = static_cast<float>(places[n].window);
        sprite->SetSpriteName(
            WindowSprite(item, places[n].window == GachaAnimSteps::kMonsterWindow));
        sprite->SetSize(side, side);
    }
    resultFilled_ = show;
}

}  // namespace Qel
