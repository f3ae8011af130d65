/*
 * Binds the widgets of a detail sheet by their child paths and fills its monster, hero or item
 * face, with one face shown at a time. Monster data is first gathered into a ParameterData, from a
 * box entry or an evolution destination, and SetItemObjects then writes it to a card, with
 * CompareValue colouring numbers that differ from a reference card. StartInitialize has to run
 * before any fill, as unbound widgets are skipped silently. The before card must be filled ahead
 * of the after card, because its texts are the reference.
 */
#include "monster_room/party/MaouRoomParameter.h"

#include "domain/BoxEntryModel.h"
#include "domain/HeroTypeUtility.h"
#include "domain/MonsterUtility.h"
#include "domain/images/BaitLoadTexture.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/ui/Color.h"
#include "monster_room/party/MaouRoomPartyWidgets.h"
#include "ui/BlockBGClass.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/TextColor.h"

namespace Qel::Room {

namespace {

void SetParameterText(const eng::Ref<eng::ui::Label>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

// A missing label reads as empty text, which CompareValue in turn takes as 0.
std::string TextOf(const eng::Ref<eng::ui::Label>& label) {
    const auto* l = label.Get();
    return l ? l->Text() : std::string();
}

constexpr eng::Color kHigher{0.f, 1.f, 1.f, 1.f};
constexpr eng::Color kLower{1.f, 0.f, 0.f, 1.f};
constexpr eng::Color kHeld{1.f, 0.92156863f, 0.015686275f, 1.f};
// Must equal the length of the "Lv." that SetItemObjects writes before both skill levels; the
// number is read back from just behind it.
constexpr size_t kLevelPrefix = 3;  // "Lv."
constexpr const char* kCompareLine = "Lines/2";

}  // namespace

// Also used to bind again: the stored numbers are cleared so that nothing of an earlier card
// serves as a reference. The widgets only party cards have, and partyno and orderno, are not
// touched.
void ItemObjects::Bind(eng::GameObject* root, const char* linePath) {
    monsterTexture = ChildAt<eng::ui::TextureWidget>(root, "Left/Monster");
    monsterBG = ChildAt<eng::ui::Sprite>(root, "BG");
    nameBG = ChildAt<eng::ui::Sprite>(root, "Top/Name");
    name = ChildAt<eng::ui::Label>(root, "Top/Name/Name");
    cost = ChildAt<eng::ui::Label>(root, "Top/Cost/Value");
    attack = ChildAt<eng::ui::Label>(root, "Center/Attack/Value");
    levellimit = ChildAt<eng::ui::Label>(root, "Center/Level/Value");
    skillname = ChildAt<eng::ui::Label>(root, "Bottom/ASkill/Name");
    skilllevel = ChildAt<eng::ui::Label>(root, "Bottom/ASkill/Name/Level");
    pskillname = ChildAt<eng::ui::Label>(root, "Bottom/PSkill/Name");
    pskilllevel = ChildAt<eng::ui::Label>(root, "Bottom/PSkill/Name/Level");
    passiveSkillIconView =
        ChildAt<PassiveSkillIconView>(root, "Bottom/PSkill/Icon/PassiveSkillIconView");
    skillline = linePath ? ChildAt<eng::GameObject>(root, linePath) : nullptr;
    level.clear();
    limit.clear();
    boxseq.clear();
}

// The three faces are bound first because all the other paths, except the close button's, start
// from them. A missing face leaves its widgets null.
void MaouRoomParameter::StartInitialize(eng::GameObject* baseObj) {
    m_goType[Index(ParameterType::Monster)] = ChildAt<eng::GameObject>(baseObj, "Monster");
    m_goType[Index(ParameterType::Hero)] = ChildAt<eng::GameObject>(baseObj, "Hero");
    m_goType[Index(ParameterType::Item)] = ChildAt<eng::GameObject>(baseObj, "Item");
    eng::GameObject* monster = Face(ParameterType::Monster);
    m_goParameter[Index(MonsterParameter::MonsterCompare)] =
        ChildAt<eng::GameObject>(monster, "Compare");
    m_goParameter[Index(MonsterParameter::MonsterSolo)] = ChildAt<eng::GameObject>(monster, "Solo");
    CompareObject(ParameterCompare::Befor)
        .Bind(ChildAt<eng::GameObject>(monster, "Compare/Befor"), kCompareLine);
    CompareObject(ParameterCompare::After)
        .Bind(ChildAt<eng::GameObject>(monster, "Compare/After"), kCompareLine);
    // The single card has no separator line, so its skillline stays null and SetItemObjects passes
    // over it.
    m_CIOMonsterSolo.Bind(ChildAt<eng::GameObject>(monster, "Solo/Data"), nullptr);

    m_mrcClose = ChildAt<eng::GameObject>(baseObj, "Close");

    eng::GameObject* hero = Face(ParameterType::Hero);
    m_phoHero.imageTexture = ChildAt<eng::ui::TextureWidget>(hero, "Image");
    m_phoHero.name = ChildAt<eng::ui::Label>(hero, "Top/Name/Label");
    m_phoHero.rare = ChildAt<eng::ui::Label>(hero, "Top/Rare");
    m_phoHero.level = ChildAt<eng::ui::Label>(hero, "Center/Level");
    m_phoHero.type = ChildAt<eng::ui::Label>(hero, "Center/Type");
    m_phoHero.explain = ChildAt<eng::ui::Label>(hero, "Bottom/Explain");
    m_phoHero.haveCount = ChildAt<eng::ui::Label>(hero, "HaveCount");

    eng::GameObject* item = Face(ParameterType::Item);
    m_pioItem.imageTexture = ChildAt<eng::ui::TextureWidget>(item, "Image");
    m_pioItem.name = ChildAt<eng::ui::Label>(item, "Top/Name/Label");
    m_pioItem.explain = ChildAt<eng::ui::Label>(item, "Bottom/Explain");
    m_pioItem.haveCount = ChildAt<eng::ui::Label>(item, "HaveCount");
    // Emptied first, or a second binding would add the same stars again.
    m_pioItem.m_goStarList.clear();
    if (eng::GameObject* stars = ChildAt<eng::GameObject>(item, "Top/Star"))
        for (eng::GameObject* star : stars->Children()) m_pioItem.m_goStarList.emplace_back(star);
}

std::string MaouRoomParameter::HaveCountText(int haveCount) {
    // A count of 0 gives red, 1 or more gives yellow. The colour code wraps the whole text, not
    // just the number.
    return TextColor::ColorCodeString(haveCount < 1 ? kLower : kHeld,
                                      std::to_string(haveCount) + " 所持");
}

// The image is loaded asynchronously and may appear after the texts. The type is stored as the
// hero's type text and turned into its display name here.
void MaouRoomParameter::SetHeroObject(const HeroParameter& hero, int haveCount) {
    if (auto* tex = m_phoHero.imageTexture.Get())
        Domain::Hero::HeroLoadTexture::Instance().LoadTextureAsync(hero.id, tex, false, nullptr);
    SetParameterText(m_phoHero.name, hero.name);
    SetParameterText(m_phoHero.rare, hero.rare);
    SetParameterText(m_phoHero.level, std::to_string(hero.level));
    SetParameterText(m_phoHero.type, Domain::Hero::HeroTypeUtility::GetHeroTypeName(hero.type));
    SetParameterText(m_phoHero.explain, hero.appearance);
    SetParameterText(m_phoHero.haveCount, HaveCountText(haveCount));
    ChangeTypeDisplay(ParameterType::Hero);
}

void MaouRoomParameter::SetItemObject(const ItemParameter& item, int haveCount) {
    if (auto* tex = m_pioItem.imageTexture.Get())
        Domain::Bait::BaitLoadTexture::Instance().LoadTextureAsync(item.id, tex, false, nullptr);
    SetParameterText(m_pioItem.name, item.name);
    SetParameterText(m_pioItem.explain, item.explain);
    // Stars are only switched off here, and nothing in this class switches them on.
    for (const auto& star : m_pioItem.m_goStarList)
        if (auto* o = star.Get()) o->SetActive(false);
    SetParameterText(m_pioItem.haveCount, HaveCountText(haveCount));
    ChangeTypeDisplay(ParameterType::Item);
}

// Pass one of the three real faces: Max is their count and would index past the end of m_goType.
void MaouRoomParameter::ChangeTypeDisplay(ParameterType type) {
    for (const auto& face : m_goType)
        if (auto* o = face.Get()) o->SetActive(false);
    if (auto* o = Face(type)) o->SetActive(true);
}

// Activates the chosen view and deactivates the other in the same pass, so the comparison and the
// single card are never shown together.
void MaouRoomParameter::ShowMonsterView(MonsterParameter view) {
    ChangeTypeDisplay(ParameterType::Monster);
    for (size_t i = 0; i < m_goParameter.size(); ++i)
        if (auto* o = m_goParameter[i].Get()) o->SetActive(i == Index(view));
}

// Only the number itself is returned, coloured or plain; callers add prefixes. With prevText
// "Lv.7", substr 3 and next 9, the reference is 7 and the result is a cyan "9"; without colouring
// it is a plain "9".
std::string MaouRoomParameter::CompareValue(const std::string& prevText, int next, bool coloring,
                                            int substr, bool revers) {
    int prev = 0;
    if (substr < 1)
        prev = ReadCardNumber(prevText);
    else if (!prevText.empty())
        prev = static_cast<size_t>(substr) < prevText.size()
                   ? ReadCardNumber(std::string_view(prevText).substr(static_cast<size_t>(substr)))
                   : 0;
    if (!coloring || next == prev) return std::to_string(next);
    const bool higher = next > prev;
    // With revers set a rise counts as worse: a cost going from 12 to 15 has higher and revers
    // both true, so it turns red, and a drop to 10 turns cyan.
    return TextColor::ColorCodeString(higher != revers ? kHigher : kLower, std::to_string(next));
}

// setItem and prevItem may be the same card, as for the before card and the single card, which is
// why the order of reading and writing matters throughout.
void MaouRoomParameter::SetItemObjects(ItemObjects& setItem, const ItemObjects& prevItem,
                                       const ParameterData& p, bool coloring, int id) {
    if (auto* tex = setItem.monsterTexture.Get())
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(id, tex, false, nullptr);
    if (auto* bg = setItem.nameBG.Get()) bg->SetSpriteName(p.bgspritename);
    SetParameterText(setItem.name, p.name);
    // Reference texts are read before anything is written: the before card compares with itself.
    const std::string prevCost = TextOf(prevItem.cost);
    const std::string prevAttack = TextOf(prevItem.attack);
    const std::string prevSkill = TextOf(prevItem.skilllevel);
    const std::string prevPSkill = TextOf(prevItem.pskilllevel);
    // Level and limit are compared with the stored plain strings, not with the label: that shows
    // both joined, such as "12/50", and may hold colour codes.
    const std::string levelText = CompareValue(prevItem.level, p.level, coloring, 0, false);
    const std::string limitText = CompareValue(prevItem.limit, p.levellimit, coloring, 0, false);

    // The cost is the one number compared in reverse, since a cheaper monster is the better one
    // for a party.
    SetParameterText(setItem.cost, CompareValue(prevCost, p.cost, coloring, 0, true));
    SetParameterText(setItem.attack, CompareValue(prevAttack, p.attack, coloring, 0, false));
    SetParameterText(setItem.levellimit, levelText + "/" + limitText);
    SetParameterText(setItem.skillname, p.skillname);
    // A skill level below 1 means no skill: the level text is emptied and the line hidden. The
    // next comparison reads that empty text as 0, so a skill gained later shows as higher.
    const bool hasSkill = p.skilllevel >= 1;
    SetParameterText(
        setItem.skilllevel,
        hasSkill ? "Lv." + CompareValue(prevSkill, p.skilllevel, coloring, kLevelPrefix, false)
                 : std::string());
    if (auto* line = setItem.skillline.Get()) line->SetActive(hasSkill);
    SetParameterText(setItem.pskillname, p.pskillname);
    // Unlike the active skill's, this level is written even when it is 0, giving "Lv.0". The
    // prefix stays outside the colour code, so only the number is coloured.
    SetParameterText(setItem.pskilllevel, "Lv." + CompareValue(prevPSkill, p.pskilllevel, coloring,
                                                               kLevelPrefix, false));
    if (auto* icons = setItem.passiveSkillIconView.Get()) icons->SetSkillIcon(id);
    // Stored last, after the old values have been compared, and kept without colour codes.
    // SetEvolveMonsterItemObjects reads the limit back as a number, and the party editor uses
    // boxseq to recognise the replaced monster.
    setItem.level = std::to_string(p.level);
    setItem.limit = std::to_string(p.levellimit);
    setItem.boxseq = p.boxseq;
}

// Copies the values out, so the entry is not needed afterwards. The name plate is not part of the
// entry; it is chosen from the monster's block level.
MaouRoomParameter::ParameterData MaouRoomParameter::FromBox(const Domain::Box::BoxEntryModel& box) {
    ParameterData p;
    p.boxseq = box.GetBoxSeq();
    p.bgspritename = BlockBGClass::GetSprite(box.GetMonsterBlockLv());
    p.name = box.GetName();
    p.skillname = box.GetSkillName();
    p.pskillname = box.GetPSkillName();
    p.cost = box.GetCost();
    p.attack = box.GetAttack();
    p.level = box.GetLv();
    p.levellimit = box.GetLevelLimit();
    p.skilllevel = box.GetSkillLv();
    p.pskilllevel = box.GetPSkillLevel();
    return p;
}

// The reference is the before card whichever card is filled. Filling the before card with
// colouring on would therefore mark differences from whatever it showed previously.
void MaouRoomParameter::SetMonsterItemObjects(ParameterCompare compare,
                                              const Domain::Box::BoxEntryModel& box,
                                              bool coloring) {
    SetItemObjects(CompareObject(compare), CompareObject(ParameterCompare::Befor), FromBox(box),
                   coloring, box.GetID());
    ShowMonsterView(MonsterParameter::MonsterCompare);
}

// Needs a filled before card, since two values come from it rather than from the destination. The
// boxseq stays empty, as the destination is not a box entry.
void MaouRoomParameter::SetEvolveMonsterItemObjects(const EvolveParameter& d) {
    const ItemObjects& before = CompareObject(ParameterCompare::Befor);
    ParameterData p;
    if (const auto* plate = before.nameBG.Get()) p.bgspritename = plate->SpriteName();
    p.name = d.name;
    p.skillname = d.skillname;
    p.pskillname = d.pskillname;
    p.cost = d.cost;
    p.level = d.level;
    p.skilllevel = d.skilllevel;
    p.pskilllevel = d.pskilllevel;
    p.attack = Domain::Monster::MonsterUtility::GetAttack(d.id, -1, -1);
    // Taken from the before card's stored limit, so both sides of the comparison are equal and the
    // limit is never coloured. A before card not yet filled gives 0.
    p.levellimit = ReadCardNumber(before.limit);
    SetItemObjects(CompareObject(ParameterCompare::After), before, p, true, d.id);
    ShowMonsterView(MonsterParameter::MonsterCompare);
}

// The card is passed as its own reference, which has no effect because colouring is off and every
// number comes out plain.
void MaouRoomParameter::SetComposeMonsterItemObjects(const Domain::Box::BoxEntryModel& box) {
    SetItemObjects(m_CIOMonsterSolo, m_CIOMonsterSolo, FromBox(box), false, box.GetID());
    ShowMonsterView(MonsterParameter::MonsterSolo);
}

}  // namespace Qel::Room
