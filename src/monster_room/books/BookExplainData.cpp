/*
 * Fills the explanation page from master data. The constructor looks up the page's widgets by path
 * and keeps references to them; Initialize then takes either the monster or the hero branch,
 * writes the labels, and shows one group of objects while hiding the other. Monster data comes
 * mostly through CollectionMonsterClass, hero data straight from the hero and dig skill tables.
 * Paired lists hold the monster's widgets at index 0 and the hero's at index 1, and label enums
 * serve as positions in them, so path tables and enums must keep the same order. A widget that
 * isn't found is skipped when its text, image or visibility is set.
 */
#include "monster_room/books/BookExplainData.h"

#include <fmt/format.h>

#include "domain/GlobalData.h"
#include "domain/HeroTypeUtility.h"
#include "domain/HeroUtility.h"
#include "domain/MonsterUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/books/BookData.h"
#include "monster_room/books/CollectionMonster.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "ui/AttributeClass.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"

namespace Qel::Room {

namespace {
using Domain::Core::GlobalData;
// Each kind has its objects under three separate parents, so showing a monster or a hero means
// switching all three; ShowGroup walks these lists.
constexpr const char* kMonsterGroup[] = {"Top/Monster", "Center/Right/Monster", "Bottom/Monster"};
constexpr const char* kHeroGroup[] = {"Top/Hero", "Center/Right/Hero", "Bottom/Hero"};
// Order follows CenterLabelMonster: the enum value is the index, so "Attack/Text" must stay at 4.
// An entry moved here alone would put text in the wrong label.
constexpr const char* kCenterMonster[] = {"Level/Text", "Group/Text", "Racial/Text",
                                          "Attribute/Text", "Attack/Text"};
// Order follows CenterLabelHero, which differs from the monster's: Attribute is at 4 here and at 3
// there.
constexpr const char* kCenterHero[] = {"Level/Text", "HP/Text", "Defense/Text", "Type/Text",
                                       "Attribute/Text"};
// Order follows BottomLabelMonster. The first six labels lie on the skill page, the last on the
// profile page.
constexpr const char* kBottomMonster[] = {"Page1/PSkill/Text/Name",
                                          "Page1/PSkill/Text/Explain",
                                          "Page1/ASkill/Text/Name",
                                          "Page1/ASkill/Text/Level",
                                          "Page1/ASkill/Text/Count",
                                          "Page1/ASkill/Text/Explain",
                                          "Page2/Explain"};
constexpr const char* kBottomHero[] = {"Text/Skill", "Text/Explain"};
// Used both for the cap printed beside the level and for the level at which the top attack is
// worked out, so the two figures agree.
constexpr int kMaxLevel = 10;

// Tolerates a null root and a missing path, so lookups can be chained from a group that wasn't
// found.
template <class T>
T* ExplainAt(eng::GameObject* root, const char* path) {
    eng::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

// N is deduced from the table, so the list has one slot for each path. A label that isn't found
// still takes its slot, empty, which keeps later labels at their enum index.
template <size_t N>
std::vector<eng::Ref<eng::ui::Label>> Labels(eng::GameObject* root, const char* const (&paths)[N]) {
    std::vector<eng::Ref<eng::ui::Label>> out;
    for (const char* p : paths) out.emplace_back(ExplainAt<eng::ui::Label>(root, p));
    return out;
}

void SetExplainText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

// Two overloads: this one takes the object itself, the template below takes a widget reference and
// switches the object that owns it.
void ShowExplainPart(eng::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
template <class W>
void ShowExplainPart(const eng::Ref<W>& w, bool shown) {
    if (W* p = w.Get()) p->Owner().SetActive(shown);
}
}  // namespace

// Does the lookups only; no text or picture is set until Initialize. The paths must match the
// names in the page's object tree, since a renamed child just leaves its reference empty.
BookExplainData::BookExplainData(eng::GameObject* obj) {
    if (!obj) return;
    eng::GameObject* top = obj->Find("Top");
    m_goStar = obj->Find("Top/Monster/Star");
    m_ulRank = ExplainAt<eng::ui::Label>(obj, "Top/Hero/Rank");
    m_ulNo = ExplainAt<eng::ui::Label>(obj, "Top/No");
    m_usName = ExplainAt<eng::ui::Sprite>(obj, "Top/Name");
    m_ulName = ExplainAt<eng::ui::Label>(obj, "Top/Name/Name");
    (void)top;
    // The slots follow ImageType: Monster is 0, Hero is 1.
    _imageTextures[0] = ExplainAt<eng::ui::TextureWidget>(obj, "Center/Left/Monster");
    _imageTextures[1] = ExplainAt<eng::ui::TextureWidget>(obj, "Center/Left/Hero");
    eng::GameObject* centerMonster = obj->Find("Center/Right/Monster");
    eng::GameObject* centerHero = obj->Find("Center/Right/Hero");
    m_ulCenterList[0] = Labels(centerMonster, kCenterMonster);
    m_ulCenterList[1] = Labels(centerHero, kCenterHero);
    // Both attribute icons are children of their attribute label, so the offset set in
    // SetAttributeImage is relative to that label.
    m_usAttributeMonster = ExplainAt<eng::ui::Sprite>(centerMonster, "Attribute/Text/Image");
    m_usAttributeHero = ExplainAt<eng::ui::Sprite>(centerHero, "Attribute/Text/Image");
    _monsterEvolveView = ExplainAt<MonsterEvolveView>(centerMonster, "Evo/EvoGrid");
    eng::GameObject* bottomMonster = obj->Find("Bottom/Monster");
    m_ulBottomList[0] = Labels(bottomMonster, kBottomMonster);
    m_ulBottomList[1] = Labels(obj->Find("Bottom/Hero"), kBottomHero);
    m_CmrbbSkill = ExplainAt<MaouRoomBookButton>(bottomMonster, "Button/Skill");
    m_CmrbbProfile = ExplainAt<MaouRoomBookButton>(bottomMonster, "Button/Profile");
    m_CmrbbEvolve = ExplainAt<MaouRoomBookButton>(bottomMonster, "Button/Evolve");
    // Both arrays are indexed by BottomPage, skill first. The group is tested here because Find is
    // called on it directly, not through ExplainAt.
    m_goButtonList = {bottomMonster ? bottomMonster->Find("Button/Skill") : nullptr,
                      bottomMonster ? bottomMonster->Find("Button/Profile") : nullptr};
    m_goPageList = {bottomMonster ? bottomMonster->Find("Page1") : nullptr,
                    bottomMonster ? bottomMonster->Find("Page2") : nullptr};
    _passiveSkillIconView =
        ExplainAt<PassiveSkillIconView>(bottomMonster, "Page1/PSkill/Icon/PassiveSkillIconView");
    m_pClose = obj->Find("Close");
    m_CmrbbClose = ExplainAt<MaouRoomBookButton>(obj, "Close");
    for (const char* p : kMonsterGroup) m_goTypeList[0].emplace_back(obj->Find(p));
    for (const char* p : kHeroGroup) m_goTypeList[1].emplace_back(obj->Find(p));
}

// An index outside the list gives null. The list number itself isn't checked and must be 0 for a
// monster or 1 for a hero.
eng::ui::Label* BookExplainData::Center(int list, int i) const {
    const auto& l = m_ulCenterList[static_cast<size_t>(list)];
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)].Get() : nullptr;
}
eng::ui::Label* BookExplainData::Bottom(int list, int i) const {
    const auto& l = m_ulBottomList[static_cast<size_t>(list)];
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)].Get() : nullptr;
}
eng::GameObject* BookExplainData::ButtonObject(BottomPage page) const {
    return m_goButtonList[static_cast<size_t>(page)].Get();
}
eng::GameObject* BookExplainData::PageObject(BottomPage page) const {
    return m_goPageList[static_cast<size_t>(page)].Get();
}
// Max is a count, not a slot, so it is answered with null before the array is indexed.
eng::ui::TextureWidget* BookExplainData::Portrait(ImageType type) const {
    return type == ImageType::Max ? nullptr : _imageTextures[static_cast<size_t>(type)].Get();
}

// The hexadecimal tag opens a colour and "[-]" ends it, so only the bracketed part is tinted. For
// str "5" with turn set, the tinted text is "(最大:5掘)".
std::string BookExplainData::GetMaxText(eng::Color color, const std::string& str, bool turn) {
    return "[" + TextColor::Hexadecimal(color) + "](最大:" + str + (turn ? "掘" : "") + ")[-]";
}

// Counts the bytes that start a character: in UTF-8 every continuation byte has the form 10xxxxxx
// and is skipped. "最大" is six bytes and gives 2, where size() would give 6.
int BookExplainData::CharacterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// A non-null collectionMonster selects the monster branch and heroId is then ignored; null selects
// the hero. The branch runs first because it picks the portrait widget that InitImage needs
// afterwards.
void BookExplainData::Initialize(MaouRoom* parent, int allNum, const std::string& bgSpriteName,
                                 int heroId, const CollectionMonsterClass* collectionMonster) {
    m_CmrParent = parent;
    // The id finds the picture and the number is what gets printed. They are the same for a hero,
    // while a monster prints its sort number.
    int id = heroId, number = heroId, kind = static_cast<int>(BookData::Kind::Hero);
    std::string sprite;
    eng::ui::TextureWidget* image = nullptr;
    if (collectionMonster) {
        id = collectionMonster->GetId();
        number = collectionMonster->GetSortNo();
        InitializeMonster(id, *collectionMonster, sprite, image);
        kind = static_cast<int>(BookData::Kind::Monster);
    } else {
        InitializeHero(heroId, sprite, image);
    }
    SetNumber(allNum, number);
    // Both groups are set on each call, so a page that last showed a hero drops the hero's objects
    // when a monster comes next.
    ShowGroup(0, collectionMonster != nullptr);
    ShowGroup(1, collectionMonster == nullptr);
    // The book gives a hero no plate of its own: the hero's black plate stands.
    InitImage(kind, id, image, collectionMonster || !bgSpriteName.empty() ? bgSpriteName : sprite);
    using B = MaouRoomBookButton::ExplainButton;
    if (auto* b = m_CmrbbEvolve.Get()) b->InitBookExplain(parent, this, B::Evolve);
    if (auto* b = m_CmrbbSkill.Get()) b->InitBookExplain(parent, this, B::Skill);
    if (auto* b = m_CmrbbProfile.Get()) b->InitBookExplain(parent, this, B::Profile);
    if (auto* b = m_CmrbbClose.Get()) b->InitBookExplain(parent, this, B::Close);
}

// Group 0 is the monster's, group 1 the hero's, as filled in the constructor.
void BookExplainData::ShowGroup(int group, bool shown) {
    for (const auto& o : m_goTypeList[static_cast<size_t>(group)]) ShowExplainPart(o.Get(), shown);
}

// Here id is the number to print, which for a monster is the sort number and not its id. allNum
// goes to PaddedNumber along with it.
void BookExplainData::SetNumber(int allNum, int id) {
    SetExplainText(m_ulNo, "No." + BookData::PaddedNumber(allNum, id));
}

// The kind arrives as a BookData::Kind value turned into an int and is cast to ItemKindID, so the
// two enums must agree on the values for monster and hero. The name plate is set even when there
// is no portrait widget.
void BookExplainData::InitImage(int kindId, int id, eng::ui::TextureWidget* imageTexture,
                                const std::string& bgSpriteName) {
    if (imageTexture) {
        Domain::Core::LoadTextureUtility::LoadTextureAsync(static_cast<ItemKindID>(kindId), id,
                                                           imageTexture, false, nullptr);
        // Needed because the branch for the other kind hides this portrait; without it, a monster
        // shown after a hero would have no picture.
        imageTexture->Owner().SetActive(true);
    }
    if (eng::ui::Sprite* plate = m_usName.Get()) plate->SetSpriteName(bgSpriteName);
}

// Fills the monster's labels and hands back the plate name and portrait widget through the two
// reference parameters. It also opens the profile page and records the ids.
void BookExplainData::InitializeMonster(int monsterId, const CollectionMonsterClass& monster,
                                        std::string& sprite,
                                        eng::ui::TextureWidget*& imageTexture) {
    const auto* monsters = GlobalData::Instance().MonsterEntity();
    // Without the monster table the block level is -1 and the rarity 0, so no star is lit.
    const int blockLv = monsters ? monsters->GetBlockLv(monsterId) : -1;
    const int cls = Domain::Monster::MonsterUtility::GetClass(monsterId);
    const int type = Domain::Monster::MonsterUtility::GetType(monsterId);
    const int rarity = monsters ? monsters->GetRarity(monsterId) : 0;
    ShowExplainPart(_imageTextures[1], false);
    imageTexture = _imageTextures[0].Get();
    sprite = BookData::NamePlateOf(blockLv);
    SetExplainText(m_ulName, monster.GetName());

    const eng::Color green = TextColor::Plus();
    auto& center = m_ulCenterList[0];
    using C = CenterLabelMonster;
    auto centerAt = [&](C l) -> const eng::Ref<eng::ui::Label>& {
        return center[static_cast<size_t>(l)];
    };
    const std::string attribute =
        AttributeClass::GetName(static_cast<CharaAttr>(monster.GetAttribute()));
    // A fixed 1 followed by the tinted cap: the plain part reads "1", the tinted part "(最大:10)".
    SetExplainText(centerAt(C::Level), "1" + GetMaxText(green, std::to_string(kMaxLevel)));
    // Works by offset: class 2 reads the text two ids after ID_MONSTER_CLASS_0. The class texts
    // must therefore have consecutive ids in class order; the type texts below rely on the same.
    SetExplainText(centerAt(C::Group),
                   Screen::Text(static_cast<int>(TextID::ID_MONSTER_CLASS_0) + cls));
    SetExplainText(centerAt(C::Racial),
                   Screen::Text(static_cast<int>(TextID::ID_MONSTER_TYPE_0) + type));
    SetExplainText(centerAt(C::Attribute), attribute);
    // Plus -1: the plus the player's own list holds for the monster.
    const int attack = Domain::Monster::MonsterUtility::GetAttack(monsterId, -1, -1);
    const int attackMax = Domain::Monster::MonsterUtility::GetAttack(monsterId, kMaxLevel, -1);
    SetExplainText(centerAt(C::Attack),
                   std::to_string(attack) + GetMaxText(green, std::to_string(attackMax)));

    auto& bottom = m_ulBottomList[0];
    using B = BottomLabelMonster;
    auto bottomAt = [&](B l) -> const eng::Ref<eng::ui::Label>& {
        return bottom[static_cast<size_t>(l)];
    };
    SetExplainText(bottomAt(B::PName), monster.GetPSkillName());
    SetExplainText(bottomAt(B::PExplain), monster.GetPSkillText());
    const std::string active = monster.GetSkillName();
    SetExplainText(bottomAt(B::AName), active);
    // A missing active skill is recognised by its name, so this must be the very constant that
    // GetSkillName returns. Level and count are emptied, not skipped, or the previous monster's
    // values would remain.
    if (active == CollectionMonsterClass::kNoSkillName) {
        SetExplainText(bottomAt(B::ALevel), "");
        SetExplainText(bottomAt(B::ACount), "");
    } else {
        SetExplainText(bottomAt(B::ALevel),
                       "Lv.1" + GetMaxText(green, std::to_string(monster.GetMaxSkillLv())));
        // The unit follows both numbers: turns of 8 and 5 print "8掘" and then "(最大:5掘)" in colour.
        // The true argument adds the second unit.
        SetExplainText(bottomAt(B::ACount),
                       std::to_string(monster.GetSkillTurn()) + "掘" +
                           GetMaxText(green, std::to_string(monster.GetSkillTurnMax()), true));
    }
    SetExplainText(bottomAt(B::AExplain), monster.GetSkillText());
    SetExplainText(bottomAt(B::Explain), monster.GetBookText());
    if (PassiveSkillIconView* icons = _passiveSkillIconView.Get()) icons->SetSkillIcon(monsterId);
    // Resets the page for each monster, so one opened after a look at another's skills still
    // starts on its profile.
    ChangePage(BottomPage::Profile);

    ShowExplainPart(m_usAttributeMonster, true);
    ShowExplainPart(m_usAttributeHero, false);
    eng::ui::Label* attributeLabel = centerAt(C::Attribute).Get();
    // Uses the attribute name written above to place the icon. With no label the font size counts
    // as 0 and the icon stays at the label's origin.
    SetAttributeImage(monster.GetAttribute(), attributeLabel ? attributeLabel->FontSize() : 0,
                      CharacterCount(attribute), m_usAttributeMonster.Get());
    if (eng::GameObject* stars = m_goStar.Get()) {
        // Lights the first stars in child order: with five children and rarity 3, indexes 0 to 2
        // are on and 3 and 4 off. Stars left over from a rarer monster are switched off too.
        int i = 0;
        for (eng::GameObject* star : stars->Children()) star->SetActive(i++ < rarity);
    }
    if (MonsterEvolveView* pips = _monsterEvolveView.Get()) {
        pips->SetData(monster.GetEvolutionCurrent(), monster.GetEvolutionMax());
        pips->SetActiveGrid();
    }
    // Only the monster branch writes these ids; showing a hero leaves them as they were.
    m_iID = monsterId;
    m_iBaseID = monster.GetBaseId();
}

// The hero counterpart of InitializeMonster. It has a single bottom page, so ChangePage isn't
// called.
void BookExplainData::InitializeHero(int id, std::string& sprite,
                                     eng::ui::TextureWidget*& imageTexture) {
    ShowExplainPart(_imageTextures[0], false);
    imageTexture = _imageTextures[1].Get();
    sprite = kHeroNamePlate;
    const auto* heroes = GlobalData::Instance().HeroEntity();
    // Null when the table or the row is missing. Name, rank and the number labels then become
    // empty, so nothing of the previous hero stays on the page.
    const auto* record = heroes ? heroes->FindFromMaster(id) : nullptr;
    auto digSkills = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDigSkill();
    // A digSkillID of 0 means the hero has no skill, so no lookup is made. The null result leads
    // to the "no skill" name and an empty text at the end.
    const auto* dig = record && digSkills && record->digSkillID != 0
                          ? digSkills->Find(record->digSkillID)
                          : nullptr;
    SetExplainText(m_ulName, record ? std::string(record->heroName) : std::string());
    SetExplainText(m_ulRank, record ? Domain::Hero::HeroUtility::GetRarityName(
                                          std::string_view(record->rarity))
                                    : std::string());
    auto& center = m_ulCenterList[1];
    using C = CenterLabelHero;
    auto centerAt = [&](C l) -> const eng::Ref<eng::ui::Label>& {
        return center[static_cast<size_t>(l)];
    };
    // The master counts attributes from 1 while names and icons are looked up from 0: a stored 3
    // becomes 2. A missing record falls back to 0.
    const int attributeValue = record ? record->attribute - 1 : 0;
    const std::string attribute = AttributeClass::GetName(static_cast<CharaAttr>(attributeValue));
    SetExplainText(centerAt(C::Level), record ? std::to_string(record->lv) : "");
    SetExplainText(centerAt(C::Hp), record ? std::to_string(record->hp) : "");
    SetExplainText(centerAt(C::Defense), record ? std::to_string(record->defense) : "");
    // Another offset into consecutive texts, here by hero type in job order. It is looked up from
    // the id, so it doesn't depend on the record.
    SetExplainText(centerAt(C::Type), Screen::Text(static_cast<int>(TextID::ID_HERO_JOB_0) +
                                                   Domain::Hero::HeroTypeUtility::GetHeroType(id)));
    SetExplainText(centerAt(C::Attribute), attribute);
    ShowExplainPart(m_usAttributeMonster, false);
    ShowExplainPart(m_usAttributeHero, true);
    eng::ui::Label* attributeLabel = centerAt(C::Attribute).Get();
    SetAttributeImage(attributeValue, attributeLabel ? attributeLabel->FontSize() : 0,
                      CharacterCount(attribute), m_usAttributeHero.Get());
    auto& bottom = m_ulBottomList[1];
    SetExplainText(bottom[static_cast<size_t>(BottomLabelHero::Skill)],
                   dig ? std::string(dig->skillName) : CollectionMonsterClass::kNoSkillName);
    SetExplainText(bottom[static_cast<size_t>(BottomLabelHero::Explain)],
                   dig ? std::string(dig->skillText) : std::string());
}

// Sets the icon and moves it left by the length of the name, counting each character as one font
// size wide. Size 24 with two characters gives x = -48. That estimate suits full-width characters;
// narrower ones would leave a gap.
void BookExplainData::SetAttributeImage(int value, int fontSize, int length,
                                        eng::ui::Sprite* image) {
    if (!image) return;
    image->SetSpriteName(AttributeClass::GetIcon(value));
    image->Owner().SetLocalPosition({-static_cast<float>(fontSize * length), 0.f, 0.f});
}

// Shows the chosen page together with the button for the other one: on Profile, Page2 and the
// Skill button are visible. All four objects are set on each call, so the result doesn't depend on
// the previous page.
void BookExplainData::ChangePage(BottomPage page) {
    m_ePage = page;
    ShowExplainPart(m_goButtonList[0].Get(), page == BottomPage::Profile);
    ShowExplainPart(m_goButtonList[1].Get(), page == BottomPage::Skill);
    ShowExplainPart(m_goPageList[0].Get(), page == BottomPage::Skill);
    ShowExplainPart(m_goPageList[1].Get(), page == BottomPage::Profile);
}

}  // namespace Qel::Room
