/*
 * Fills a party card from a server party and sums its attack, then optionally adds what an event's
 * special effects give. Initialize binds the child widgets, SetData stores each slot's monster and
 * resets both sums, and SetEventSpecialEffect reads the stored ids, so they have to run in that
 * order. The static helpers hold the bonus arithmetic and the star layout and depend on no card.
 */
#include "stage_select/PartyItem.h"

#include <cmath>

#include "core/ConvertClass.h"
#include "domain/EventSpecialUtility.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterKinds.h"
#include "domain/MonsterUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/special/EventSpecialEffectView.h"
#include "stage_select/StageSelectList.h"

namespace Qel {

namespace {

using Domain::Event::EventSpecialUtility;
using Domain::Monster::MonsterUtility;

constexpr float kStarX[PartyItem::kStars] = {-40.f, -20.f, 0.f, 20.f, 40.f};

int ParsedOrZero(const std::optional<std::string>& text) {
    return ConvertClass::TryParseInt(text.value_or(""));
}

}  // namespace

int PartyItem::GetAddAttackBonus(int effectType, int effectValue, int baseAttack) {
    if (!EventSpecialUtility::IsAttackUpType(effectType)) return 0;
    // A flat effect adds its value whatever the base attack.
    if (!EventSpecialUtility::IsEffectTypeRate(effectType)) return effectValue;
    // The rate is in hundredths of a percent: 1500 becomes 0.15, so a base attack of 333 gives
    // 49.95, rounded up to 50.
    const float rate = static_cast<float>(effectValue) * 0.01f * 0.01f;
    return static_cast<int>(std::ceil(static_cast<float>(baseAttack) * rate));
}

// Each row is centred on 0 with 20 between neighbours. The first number is the star sprite counted
// from 1, the second its x: rarity 2 lights sprites 1 and 2 at -10 and 10. A rarity outside 1 to 5
// lights none.
std::vector<PartyItem::StarPlace> PartyItem::StarsOf(int rarity) {
    switch (rarity) {
        case 1:
            return {{3, 0.f}};
        case 2:
            return {{1, -10.f}, {2, 10.f}};
        case 3:
            return {{2, -20.f}, {3, 0.f}, {4, 20.f}};
        case 4:
            return {{1, -30.f}, {2, -10.f}, {3, 10.f}, {4, 30.f}};
        case 5:
            return {{1, -40.f}, {2, -20.f}, {3, 0.f}, {4, 20.f}, {5, 40.f}};
        default:
            return {};
    }
}

std::string PartyItem::AttributeSprite(int attribute) {
    return CharaAttrIconName(static_cast<CharaAttr>(attribute));
}

void PartyItem::Initialize() {
    eng::GameObject& self = Owner();
    for (int i = 0; i < kSlots; ++i) {
        // Children are named from 1 while the arrays count from 0, so slot 0 is Block1 and its
        // first star is Star/1.
        eng::GameObject* block = self.Find("Block" + std::to_string(i + 1));
        const size_t s = static_cast<size_t>(i);
        m_pMonsterTexture[s] = StageSelect::ComponentAt<eng::ui::TextureWidget>(block, "Texture");
        m_pMonsterLevelLabel[s] = StageSelect::ComponentAt<eng::ui::Label>(block, "Level");
        m_pAttribute[s] = StageSelect::ComponentAt<eng::ui::Sprite>(block, "Attr");
        _eventSpecialEffectView[s] = StageSelect::ComponentAt<Event::EventSpecialEffectView>(
            block, "EventSpecialEffectView");
        for (int k = 0; k < kStars; ++k) {
            m_pStarSprite[s][static_cast<size_t>(k)] =
                StageSelect::ComponentAt<eng::ui::Sprite>(block, "Star/" + std::to_string(k + 1));
            // Stars start hidden, so a card that is not filled yet shows no rarity.
            if (eng::ui::Sprite* star = m_pStarSprite[s][static_cast<size_t>(k)].Get())
                star->Owner().SetActive(false);
        }
    }
}

void PartyItem::SetData(const Party& party) {
    m_pServerPartyItem = party;
    // A card filled again sums its new monsters only.
    m_fPower = 0.f;
    _eventSpecialPower = 0.f;
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    for (int i = 0; i < kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        // A party with fewer monsters than slots leaves the rest null, and those slots are filled
        // with id 0 and level 0. This also clears what an earlier party left there.
        const API::ResponseParam::MonsterListClass* monster =
            party.monsterlist && s < party.monsterlist->size() ? &(*party.monsterlist)[s] : nullptr;
        const int id = monster ? ParsedOrZero(monster->monsterid) : 0;
        const int level = monster ? ParsedOrZero(monster->monsterlv) : 0;
        m_pMonsterID[s] = id;
        m_pMonsterLevel[s] = level;
        if (eng::ui::TextureWidget* picture = m_pMonsterTexture[s].Get()) {
            picture->SetTexture(Domain::Monster::MonsterLoadTexture::Instance().LoadTexture(id));
            // The scale is set back to 1 before the picture is sized, so a scale left from an
            // earlier fill does not carry over.
            picture->Owner().SetLocalScale({1.f, 1.f, 1.f});
            picture->MakePixelPerfect();
        }
        if (eng::ui::Label* label = m_pMonsterLevelLabel[s].Get())
            label->SetText("Lv." + std::to_string(level));
        const int plus = monster ? ParsedOrZero(monster->plus) : 0;
        // The attack lookup counts levels from 0, so a level 1 monster asks for 0.
        m_fPower += static_cast<float>(MonsterUtility::GetAttack(id, level - 1, plus));

        // All stars go back to their default places and are hidden before the rarity's own are
        // lit. Otherwise a card refilled from rarity 5 to 2 would keep sprites 3 to 5 showing.
        for (int k = 0; k < kStars; ++k)
            if (eng::ui::Sprite* star = m_pStarSprite[s][static_cast<size_t>(k)].Get()) {
                star->Owner().SetLocalPosition({kStarX[k], star->Owner().LocalPosition().y, 0.f});
                star->Owner().SetActive(false);
            }
        for (const StarPlace& place : StarsOf(monsters ? monsters->GetRarity(id) : 0))
            if (eng::ui::Sprite* star =
                    m_pStarSprite[s][static_cast<size_t>(place.star - 1)].Get()) {
                star->Owner().SetLocalPosition({place.x, star->Owner().LocalPosition().y, 0.f});
                star->Owner().SetActive(true);
            }
        if (eng::ui::Sprite* attr = m_pAttribute[s].Get())
            attr->SetSpriteName(AttributeSprite(monsters ? monsters->GetAttribute(id) : -1));
    }
}

void PartyItem::SetEventSpecialEffect(int eventId, int dungeonId) {
    // Starts from 0 so that a second call, perhaps for another dungeon, replaces the sum. The
    // bonus counts even for a slot that has no effect view.
    _eventSpecialPower = 0.f;
    for (int i = 0; i < kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (Event::EventSpecialEffectView* view = _eventSpecialEffectView[s].Get()) {
            view->SetData(eventId, dungeonId, m_pMonsterID[s]);
            view->Display();
        }
        _eventSpecialPower +=
            static_cast<float>(GetBonusDamage(eventId, dungeonId, m_pMonsterID[s]));
    }
}

int PartyItem::GetBonusDamage(int eventId, int dungeonId, int monsterId) {
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    // The level comes from the local monster data and not from the party, so the base attack here
    // can differ from the one summed in SetData.
    const int level = monsters ? monsters->GetLv(monsterId) : 1;
    const int baseAttack = MonsterUtility::GetAttack(monsterId, level - 1, -1);
    const auto* record = EventSpecialUtility::Find(eventId, dungeonId, monsterId);
    if (!record) return 0;
    int bonus = 0;
    // Each effect is rounded up by itself before adding: two rates of 1000 on an attack of 101
    // give 11 + 11 = 22, not the 21 that a joint 20.2 would.
    for (int e = 0; e < EventSpecialUtility::EffectNum; ++e)
        bonus += GetAddAttackBonus(EventSpecialUtility::EffectTypeOf(*record, e),
                                   EventSpecialUtility::EffectValueOf(*record, e), baseAttack);
    return bonus;
}

eng::ui::Label* PartyItem::LevelLabel(int slot) const {
    return m_pMonsterLevelLabel[static_cast<size_t>(slot)].Get();
}

// The slot counts from 0 but the star from 1, as in StarPlace, so star has to lie between 1 and
// kStars.
eng::ui::Sprite* PartyItem::Star(int slot, int star) const {
    return m_pStarSprite[static_cast<size_t>(slot)][static_cast<size_t>(star - 1)].Get();
}

eng::ui::Sprite* PartyItem::Attribute(int slot) const {
    return m_pAttribute[static_cast<size_t>(slot)].Get();
}

}  // namespace Qel
