// One party card of the party choice (and of the event party screens): five monster slots
// with picture, level, rarity stars, attribute and event-special badge; the party's power
// is the sum of its monsters' attacks, and the event bonus what an event's specials add.
#pragma once

#include <array>
#include <string>

#include "api/messages/BoxMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

namespace Event {
class EventSpecialEffectView;
}

class PartyItem final : public eng::Component {
public:
    using Party = API::Response::Box::PartyListClass;
    static constexpr const char* kTemplate = "Prefab/UI/WorldMap/PartyItem";
    static constexpr int kSlots = 5;
    static constexpr int kStars = 5;

    // What one event-special effect adds to a base attack: a flat value, or for a rate the
    // ceiling of base x value x 0.01 x 0.01 in single precision (value in hundredths of a
    // percent); nothing for a score effect or none.
    static int GetAddAttackBonus(int effectType, int effectValue, int baseAttack);
    // The star names (1 to 5) a rarity shows, with their x positions; none for another rarity.
    struct StarPlace {
        int star;
        float x;
    };
    static std::vector<StarPlace> StarsOf(int rarity);
    static std::string AttributeSprite(int attribute);

    void Initialize();
    void SetData(const Party& party);
    void SetEventSpecialEffect(int eventId, int dungeonId);
    static int GetBonusDamage(int eventId, int dungeonId, int monsterId);

    std::string GetPartyNo() const { return m_pServerPartyItem.partyno.value_or(""); }
    std::string GetPartyName() const { return m_pServerPartyItem.GetPartyName(); }
    float GetPartyPower() const { return m_fPower; }
    float GetPartyEventSpecialPower() const { return _eventSpecialPower; }
    const Party& GetServerPartyItem() const { return m_pServerPartyItem; }

    // --- Read by tests ---
    int MonsterId(int slot) const { return m_pMonsterID[static_cast<size_t>(slot)]; }
    eng::ui::Label* LevelLabel(int slot) const;
    eng::ui::Sprite* Star(int slot, int star) const;
    eng::ui::Sprite* Attribute(int slot) const;

private:
    Party m_pServerPartyItem;
    std::array<int, kSlots> m_pMonsterID{};
    std::array<int, kSlots> m_pMonsterLevel{};
    std::array<eng::Ref<eng::ui::TextureWidget>, kSlots> m_pMonsterTexture;
    std::array<eng::Ref<eng::ui::Label>, kSlots> m_pMonsterLevelLabel;
    std::array<std::array<eng::Ref<eng::ui::Sprite>, kStars>, kSlots> m_pStarSprite;
    std::array<eng::Ref<eng::ui::Sprite>, kSlots> m_pAttribute;
    std::array<eng::Ref<Event::EventSpecialEffectView>, kSlots> _eventSpecialEffectView;
    float m_fPower = 0.f;
    float _eventSpecialPower = 0.f;
};

}  // namespace Qel
