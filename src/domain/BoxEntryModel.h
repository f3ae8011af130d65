// One entry of the player's box (a monster, a captured hero or a bait item) as every
// box-like screen models it: the server's text fields read leniently, and every question a
// cell asks answered from the master table of the entry's kind. The entry object is shared
// with the screen's list, so a favourite written here is the list's favourite too.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/records/BoxListClass.h"

namespace Qel::Domain::Box {

// The box record as the server sends it, every field a text (absent when not sent); the
// fields are the answer's own record, so the two cannot drift apart.
struct BoxEntry : API::ResponseParam::BoxListClass {
    // From the answer's record of the same fields.
    template <class Response>
    static BoxEntry From(const Response& r) {
        return {{r.boxseq, r.boxkind, r.id, r.lv, r.lvlimit, r.exp, r.skilllv, r.pskilllv, r.plus,
                 r.plusexp, r.partyflg, r.getdate, r.favoriteflg}};
    }
};

enum class ItemAttribute : int {
    None = 0,
    ItemAttributeHero = 1,
    ItemAttributeMonster = 2,
    ItemAttributeItem = 3,
    MAX = 3,
};

class BoxEntryModel {
public:
    static constexpr const char* kNoSkillName = "なし";

    BoxEntryModel() = default;
    explicit BoxEntryModel(std::shared_ptr<BoxEntry> entry) : m_CBoxListClass(std::move(entry)) {}
    virtual ~BoxEntryModel() = default;
    BoxEntryModel(const BoxEntryModel&) = default;
    BoxEntryModel& operator=(const BoxEntryModel&) = default;

    void SetEntry(std::shared_ptr<BoxEntry> entry) { m_CBoxListClass = std::move(entry); }
    const std::shared_ptr<BoxEntry>& GetEntry() const { return m_CBoxListClass; }

    // --- Entry fields ---
    std::string GetBoxSeq() const;
    std::string GetBoxKind() const;
    ItemAttribute GetItemAttribute() const;
    int GetItemKindId() const { return static_cast<int>(GetItemAttribute()); }
    int GetID() const;
    int GetLv() const;
    int GetLevelLimit() const;
    int GetExp() const;
    int GetSkillLv() const;
    int GetPlus() const;
    int GetPlusExp() const;
    int GetCalculateLevel() const { return GetLv() - 1; }
    int64_t GetDate() const;
    bool IsParty() const;
    bool IsFavorite() const;
    // Only "0" and "1" are favourite flags; anything else is ignored.
    void SetFavorite(const std::string& favorite);
    // A copy that refers to the same entry (and, for a display cell, the same widgets).
    virtual std::unique_ptr<BoxEntryModel> Clone() const {
        return std::make_unique<BoxEntryModel>(*this);
    }

    // --- Answers by kind; an id its table lacks reads as 0, "" or "なし" ---
    std::string GetName() const;
    int GetCost() const;
    int GetAttack() const;
    int GetHP() const;
    int GetDefense() const;
    int GetAttribute() const;
    int GetSkillID() const;
    std::string GetSkillName() const;
    int GetSkillTurn() const;
    std::string GetSkillText() const;
    int GetPSkillID() const;
    std::string GetPSkillName() const;
    int GetPSkillLevel() const { return 0; }
    std::string GetPSkillExplain() const;
    int GetRank() const;
    std::string GetRankText() const;
    int GetType() const;
    std::string GetTypeName() const;
    std::string GetExplain() const;
    int GetMonsterBlockLv() const;
    int GetEvolutionCurrent() const;
    int GetEvolutionMax() const;
    int GetChangePower() const;
    bool IsPreRegisterRecipeHero() const;

    static int GetMonsterSortNo(int id);

protected:
    static std::string TextOf(const BoxEntry::Text& t) { return t.value_or(std::string()); }

    std::shared_ptr<BoxEntry> m_CBoxListClass;
};

}  // namespace Qel::Domain::Box
