/*
 * Fills one hero cell from a hero id and the optional stage record for that hero. Both SetData
 * forms end in the same code, which takes picture and attribute from the id, the tint from the
 * record, and level and name from the local hero data. Each widget is optional and skipped when
 * not bound, so differently equipped templates can share the class.
 */
#include "stage_select/PartyHeroItem.h"

#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroUtility.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/AttributeClass.h"
#include "ui/Color32.h"

namespace Qel {

namespace {

constexpr Color32 kMet{255, 255, 255, 255};
constexpr Color32 kMetNoStatus{90, 90, 90, 255};
constexpr Color32 kUnmet{0, 0, 0, 255};

// Ignores a null object and leaves one alone that already has the wanted state, so refilling a
// cell does not switch it needlessly.
void SwitchActive(eng::GameObject* obj, bool on) {
    if (obj && obj->ActiveSelf() != on) obj->SetActive(on);
}

}  // namespace

std::string PartyHeroItem::LevelText(int level) {
    return (level <= 9 ? "  " : "") + std::to_string(level);
}

void PartyHeroItem::SetData(const StageHeroInfo& info, bool isBoss) {
    SetData(info.GetHeroId(), &info, false, isBoss);
}

void PartyHeroItem::SetData(int heroId, const StageHeroInfo* info, bool isRewardHero, bool isBoss) {
    HeroId = heroId;
    const int discovery = info ? info->GetDiscovery() : 0;
    const int status = info ? info->GetStatus() : 0;
    if (eng::ui::TextureWidget* icon = _iconTexture.Get()) {
        icon->SetTexture(Domain::Hero::HeroLoadTexture::Instance().LoadTexture(heroId));
        icon->MakePixelPerfect();
        // Discovery is tested first: 0 gives a black silhouette whatever the status. A discovered
        // hero with status 0 is dimmed to 90, and any other status shows full colour. A null
        // record reads as 0 and 0, so it is black.
        const Color32 tint = discovery == 0 ? kUnmet : status != 0 ? kMet : kMetNoStatus;
        icon->SetColor(tint.ToColor());
    }
    if (eng::ui::Sprite* attr = _attrSprite.Get()) {
        attr->SetSpriteName(
            AttributeClass::GetIcon(Domain::Hero::HeroUtility::GetAttribute(heroId)));
        attr->MakePixelPerfect();
    }
    const auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    // Without hero data the cell still fills, with level 1 and an empty name.
    if (eng::ui::Label* level = _lvLabel.Get())
        level->SetText(LevelText(heroes ? heroes->GetLv(heroId) : 1));
    if (eng::ui::Label* name = _nameLabel.Get())
        name->SetText(heroes ? heroes->GetName(heroId) : std::string());
    SwitchActive(_bossObject.Get(), isBoss);
    if (eng::ui::TextureWidget* reward = _rewardIconTexture.Get())
        SwitchActive(&reward->Owner(), isRewardHero);
    SwitchActive(&Owner(), true);
}

void PartyHeroItem::SetRewardIconTexture(std::shared_ptr<eng::Texture> texture) {
    eng::ui::TextureWidget* reward = _rewardIconTexture.Get();
    if (!reward) return;
    // MakePixelPerfect may change the object's scale, so the scale set up for the icon is saved
    // before it and put back after.
    const eng::Vec3 scale = reward->Owner().LocalScale();
    reward->SetTexture(std::move(texture));
    reward->MakePixelPerfect();
    reward->Owner().SetLocalScale(scale);
}

void PartyHeroItem::Display() {
    SwitchActive(&Owner(), true);
}

void PartyHeroItem::DescribeProperties(eng::PropertyTable& t) {
    t.Value("HeroId", &PartyHeroItem::HeroId);
    t.Ref("_iconTexture", &PartyHeroItem::_iconTexture);
    t.Ref("_attrSprite", &PartyHeroItem::_attrSprite);
    t.Ref("_lvLabel", &PartyHeroItem::_lvLabel);
    t.Ref("_nameLabel", &PartyHeroItem::_nameLabel);
    t.Ref("_bossObject", &PartyHeroItem::_bossObject);
    t.Ref("_rewardIconTexture", &PartyHeroItem::_rewardIconTexture);
}

}  // namespace Qel
