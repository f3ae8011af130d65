/*
 * Binds the widgets of a sheet to a view and writes a box entry's values into them. Find resolves
 * fixed paths under the sheet root into references, and Fill writes through those references, so a
 * view has to go through Find before Fill shows anything. A null reference is skipped wherever it
 * is used, which lets a sheet lack some of its widgets. Nothing is kept between calls: the views
 * belong to the caller, and the picture alone may be finished later, in a load callback. SheetOf
 * picks which of the sheets fits an entry, and ShowOnly makes it the one visible.
 */
#include "ui/boxcell/EntrySheetViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/TextID.h"
#include "core/libdef.h"
#include "domain/MonsterUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui/AttributeClass.h"
#include "ui/BlockBGClass.h"
#include "ui/ScreenServices.h"
#include "ui/SpriteClass.h"
#include "ui/TextColor.h"

namespace Qel::UI {

namespace {

// The reference is null when the part is null, when the path leads nowhere or when the object
// found has no such component. The three cases look alike to the callers, which just test Get().
template <class T>
eng::Ref<T> At(eng::GameObject* part, std::string_view path) {
    eng::GameObject* o = part ? part->Find(path) : nullptr;
    return eng::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}
eng::Ref<eng::GameObject> ObjectAt(eng::GameObject* part, std::string_view path) {
    return eng::Ref<eng::GameObject>(part ? part->Find(path) : nullptr);
}
// The order of the children is kept, because ShowStars lights the stars by their position in this
// list. A missing path gives an empty list.
std::vector<eng::Ref<eng::GameObject>> ChildrenAt(eng::GameObject* part, std::string_view path) {
    std::vector<eng::Ref<eng::GameObject>> out;
    if (eng::GameObject* o = part ? part->Find(path) : nullptr)
        for (eng::GameObject* c : o->Children()) out.emplace_back(c);
    return out;
}
void SetText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}
// Switches the object that owns the widget rather than the widget itself.
template <class W>
void Show(const eng::Ref<W>& w, bool active) {
    if (W* widget = w.Get()) widget->Owner().SetActive(active);
}
// Lights the first count stars and hides the rest: with five stars and a count of 3, indices 0 to
// 2 are on, 3 and 4 off. A count of 0 or less hides them all, and one past the list shows them
// all. The index is cast to int so that a negative count compares as negative instead of as a huge
// unsigned number.
void ShowStars(const std::vector<eng::Ref<eng::GameObject>>& stars, int count) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (eng::GameObject* s = stars[i].Get()) s->SetActive(static_cast<int>(i) < count);
}
// The square the layout gives the sheet's picture inside its frame.
constexpr float kPictureBox = 200.f;

// The callback holds its own copy of the reference, since it may run after this call has returned,
// when the caller's reference could be gone. The owner is made active here without waiting for the
// texture.
void LoadImage(ItemKindID kind, int id, const eng::Ref<eng::ui::TextureWidget>& image) {
    eng::ui::TextureWidget* widget = image.Get();
    if (!widget) return;
    // The load sizes the picture to its pixels, which leaves a small portrait in the middle
    // of the large frame: it is grown to fill the frame's square, keeping its shape.
    Domain::Core::LoadTextureUtility::LoadTextureAsync(
        kind, id, widget, false, [image](Domain::Core::TexturePtr texture) {
            // Asked for again instead of using the pointer from above, as the widget may have gone
            // while the texture was loading. A texture without width or height is left alone,
            // which also keeps the divisions below from dividing by zero.
            eng::ui::TextureWidget* w = image.Get();
            if (!w || !texture || texture->Width() <= 0 || texture->Height() <= 0) return;
            const float tw = static_cast<float>(texture->Width());
            const float th = static_cast<float>(texture->Height());
            // The smaller ratio makes the longer side fill the square and keeps the other inside
            // it. A 100 by 50 picture gets min(2, 4) = 2 and becomes 200 by 100; a 400 by 100 one
            // gets 0.5 and becomes 200 by 50.
            const float scale = std::min(kPictureBox / tw, kPictureBox / th);
            w->SetSize(tw * scale, th * scale);
        });
    widget->Owner().SetActive(true);
}
// Pads to at least three digits and cuts nothing: 7 becomes No.007, 1234 becomes No.1234.
std::string No(int number) {
    return fmt::format("No.{:03d}", number);
}
struct Parts {
    eng::GameObject *top, *center, *bottom;
};
// A null sheet gives three null parts, which At, ObjectAt and ChildrenAt accept, so the Find
// methods need no check of their own.
Parts PartsOf(eng::GameObject* sheet) {
    auto find = [sheet](const char* name) { return sheet ? sheet->Find(name) : nullptr; };
    return {find("Top"), find("Center"), find("Bottom")};
}
void Deeper(const eng::Ref<eng::ui::Panel>& left, float depth) {
    if (eng::ui::Panel* p = left.Get()) p->SetDepth(depth + 1.f);
}
// Counts UTF-8 characters by leaving out continuation bytes, those of the form 10xxxxxx. Two
// characters of three bytes each count 2, not 6; counting bytes would push the attribute icon
// three times too far left.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

// Deeper comes last because it reads the leftpanel reference bound a few lines above it.
void EntrySheetViews::Find(Hero& h, eng::GameObject* sheet, float depth) {
    const auto [top, center, bottom] = PartsOf(sheet);
    h.id = At<eng::ui::Label>(top, "ID");
    h.name = At<eng::ui::Label>(top, "Name/Name");
    h.leftpanel = At<eng::ui::Panel>(center, "Left");
    h.favorite = At<eng::ui::Sprite>(center, "Left/Favorite");
    h.imageTexture = At<eng::ui::TextureWidget>(center, "Left/Image");
    h.attribute = At<eng::ui::Label>(center, "Right/Attribute/Text");
    h.attributeIcon = At<eng::ui::Sprite>(center, "Right/Attribute/Text/Attribute");
    h.rarity = At<eng::ui::Label>(center, "Right/Rarity/Text");
    h.hp = At<eng::ui::Label>(center, "Right/HP/Text");
    h.defense = At<eng::ui::Label>(center, "Right/Defense/Text");
    h.type = At<eng::ui::Label>(center, "Right/Type/Text");
    h.level = At<eng::ui::Label>(center, "Bottom/Level/Value");
    h.skillname = At<eng::ui::Label>(bottom, "Skill/Name");
    h.skillexplain = At<eng::ui::Label>(bottom, "Skill/Explain");
    Deeper(h.leftpanel, depth);
}

void EntrySheetViews::Find(Monster& m, eng::GameObject* sheet, float depth) {
    const auto [top, center, bottom] = PartsOf(sheet);
    m.nameBG = At<eng::ui::Sprite>(top, "Name");
    m.id = At<eng::ui::Label>(top, "ID");
    m.name = At<eng::ui::Label>(top, "Name/Name");
    m.starList = ChildrenAt(top, "Star");
    m.leftpanel = At<eng::ui::Panel>(center, "Left");
    m.equip = At<eng::ui::Sprite>(center, "Left/Equip");
    m.favorite = At<eng::ui::Sprite>(center, "Left/Favorite");
    m.imageTexture = At<eng::ui::TextureWidget>(center, "Left/Image");
    m.monsterBG = At<eng::ui::Sprite>(center, "Left/BG");
    m.plusname = At<eng::ui::Label>(center, "Left/Plus");
    m.group = At<eng::ui::Label>(center, "Right/Group/Text");
    m.racial = At<eng::ui::Label>(center, "Right/Racial/Text");
    m.attribute = At<eng::ui::Label>(center, "Right/Attribute/Text");
    m.attributeIcon = At<eng::ui::Sprite>(center, "Right/Attribute/Text/Attribute");
    m.attack = At<eng::ui::Label>(center, "Right/Attack/Text");
    m.plusattack = At<eng::ui::Label>(center, "Right/Attack/Plus");
    m.cost = At<eng::ui::Label>(center, "Right/Cost/Text");
    m.exp = At<eng::ui::Label>(center, "Bottom/Value");
    m.level = At<eng::ui::Label>(center, "Bottom/Level/Value");
    m.expbar = At<eng::ui::ProgressBar>(center, "Bottom/ExpObj");
    m.pskillname = At<eng::ui::Label>(bottom, "PSkill/Name");
    m.pskillexplain = At<eng::ui::Label>(bottom, "PSkill/Explain");
    m.skillname = At<eng::ui::Label>(bottom, "ASkill/Name");
    m.skilllevel = At<eng::ui::Label>(bottom, "ASkill/Level/Value");
    m.skillturn = At<eng::ui::Label>(bottom, "ASkill/Turn/Value");
    m.skillexplain = At<eng::ui::Label>(bottom, "ASkill/Explain");
    // The captions and values that make sense only with an active skill, switched together by
    // Fill. The two values are bound a second time here as objects: their text goes through
    // skilllevel and skillturn, their visibility through this list.
    m.skillList = {ObjectAt(bottom, "ASkill/Level"), ObjectAt(bottom, "ASkill/Level/Value"),
                   ObjectAt(bottom, "ASkill/Turn"), ObjectAt(bottom, "ASkill/Turn/Value")};
    Deeper(m.leftpanel, depth);
}

// Reads nothing from the Bottom part, as the description of an item sits in Center.
void EntrySheetViews::Find(Item& i, eng::GameObject* sheet, float depth) {
    const Parts parts = PartsOf(sheet);
    i.name = At<eng::ui::Label>(parts.top, "Name/Name");
    i.starList = ChildrenAt(parts.top, "Star");
    i.leftpanel = At<eng::ui::Panel>(parts.center, "Left");
    i.imageTexture = At<eng::ui::TextureWidget>(parts.center, "Left/Image");
    i.favorite = At<eng::ui::Sprite>(parts.center, "Left/Favorite");
    i.explain = At<eng::ui::Label>(parts.center, "Right/Explain");
    Deeper(i.leftpanel, depth);
}

void EntrySheetViews::Fill(const Hero& h, const Domain::Box::BoxEntryModel& e) {
    SetText(h.id, No(e.GetID()));
    SetText(h.name, e.GetName());
    SetFavoriteSprite(h.favorite.Get(), e.IsFavorite());
    LoadImage(ItemKindID::Hero, e.GetID(), h.imageTexture);
    SetAttribute(e.GetAttribute(), h.attribute.Get(), h.attributeIcon.Get());
    SetText(h.rarity, e.GetRankText());
    SetText(h.hp, std::to_string(e.GetHP()));
    SetText(h.defense, std::to_string(e.GetDefense()));
    // The job names are addressed by offset from the first one, so their text ids must run on in
    // the order of the type values: type 2 takes the id two after ID_HERO_JOB_0. The monster's
    // class and type names below work the same way.
    SetText(h.type, Screen::Text(static_cast<int>(TextID::ID_HERO_JOB_0) + e.GetType()));
    SetText(h.level, std::to_string(e.GetLv()));
    SetText(h.skillname, e.GetSkillName());
    SetText(h.skillexplain, e.GetSkillText());
}

void EntrySheetViews::Fill(const Monster& m, const Domain::Box::BoxEntryModel& e,
                           const Domain::Monster::SynthesisReinforceData& levels, bool partySet) {
    const int id = e.GetID();
    // The number shown is the sort number looked up for the id, whereas the hero sheet shows the
    // id itself. The picture below is still loaded by the id.
    SetText(m.id, No(Domain::Monster::MonsterUtility::GetSortNo(id)));
    SetText(m.name, e.GetName());
    const int plus = e.GetPlus();
    // A plus of 3 gives "+3". Below 1 the text is empty but still written, so that the plus of an
    // entry shown earlier does not stay on the label.
    SetText(m.plusname, TextColor::ColorCodeString(eng::Color::White(),
                                                   plus >= 1 ? "+" + std::to_string(plus) : ""));
    LoadImage(ItemKindID::Monster, id, m.imageTexture);
    // One sprite name, chosen by the block level, serves both the picture's background and the
    // name bar, which keeps the two matching.
    const std::string bg = BlockBGClass::GetSprite(e.GetMonsterBlockLv());
    if (eng::ui::Sprite* s = m.monsterBG.Get()) s->SetSpriteName(bg);
    if (eng::ui::Sprite* s = m.nameBG.Get()) s->SetSpriteName(bg);
    SetText(m.level, std::to_string(e.GetLv()) + "/" + std::to_string(e.GetLevelLimit()));
    SetText(m.cost, std::to_string(e.GetCost()));
    SetAttribute(e.GetAttribute(), m.attribute.Get(), m.attributeIcon.Get());
    SetMonsterAttack(m, e.GetAttack());
    SetText(m.pskillname, e.GetPSkillName());
    SetText(m.pskillexplain, e.GetPSkillExplain());
    const std::string skill = e.GetSkillName();
    SetText(m.skillname, skill);
    SetText(m.skilllevel, std::to_string(e.GetSkillLv()));
    SetText(m.skillturn, std::to_string(e.GetSkillTurn()));
    SetText(m.skillexplain, e.GetSkillText());
    // Compared with the placeholder name that stands for no skill. The level and turn texts are
    // written above in either case; without a skill they are merely hidden, and a later entry with
    // a skill turns them on again.
    for (const auto& o : m.skillList)
        if (eng::GameObject* g = o.Get())
            g->SetActive(skill != Domain::Box::BoxEntryModel::kNoSkillName);
    int start = 0, end = 0;
    // The table is asked with the block level plus 1, so block level 0 reads the rows of type 1.
    // The current evolution goes in as the rarity, not the rank that sets the stars.
    GetLevelUpExp(levels, e.GetMonsterBlockLv() + 1, e.GetLv(), e.GetEvolutionCurrent(), start,
                  end);
    SetMonsterExpData(m, start, end, e.GetExp());
    Show(m.equip, partySet);
    SetFavoriteSprite(m.favorite.Get(), e.IsFavorite());
    ShowStars(m.starList, e.GetRank());
    SetText(m.group, Screen::Text(static_cast<int>(TextID::ID_MONSTER_CLASS_0) +
                                  Domain::Monster::MonsterUtility::GetClass(id)));
    SetText(m.racial, Screen::Text(static_cast<int>(TextID::ID_MONSTER_TYPE_0) +
                                   Domain::Monster::MonsterUtility::GetType(id)));
}

void EntrySheetViews::Fill(const Item& i, const Domain::Box::BoxEntryModel& e) {
    SetFavoriteSprite(i.favorite.Get(), e.IsFavorite());
    LoadImage(ItemKindID::Item, e.GetID(), i.imageTexture);
    ShowStars(i.starList, e.GetRank());
    SetText(i.name, e.GetName());
    SetText(i.explain, e.GetExplain());
}

// The rows must be in ascending order of level, since the first one above the level ends the
// search. With rows 1:0, 2:100 and 3:250, level 2 skips the first, takes 100 as start and 250 as
// end. Level 3 takes 250 as start and leaves the end at 0, which SetMonsterExpData reads as having
// no next level.
void EntrySheetViews::GetLevelUpExp(const Domain::Monster::SynthesisReinforceData& table,
                                    int blockType, int level, int rarity, int& startExp,
                                    int& endExp) {
    startExp = endExp = 0;
    const auto* rows = table.FindNeedExps(blockType, rarity);
    if (!rows) return;
    for (const auto& row : *rows) {
        if (row.Level() < level) continue;
        if (row.Level() == level) {
            startExp = row.Exp();
            continue;
        }
        endExp = row.Exp();
        return;
    }
}

// Takes now as cumulative experience, on the same scale as start and end. With 100, 250 and 160
// the text is the 90 still needed and the bar stands at 60 / 150 = 0.4. An end of 0 means there is
// nothing left to gain: the text is 0 and the bar full.
void EntrySheetViews::SetMonsterExpData(const Monster& m, int start, int end, int now) {
    if (end != 0) {
        SetText(m.exp, std::to_string(end - now));
        // A span of zero (a broken table) shows no progress rather than dividing by it.
        const float span = static_cast<float>(end - start);
        if (eng::ui::ProgressBar* bar = m.expbar.Get())
            bar->SetValue(span > 0.f ? static_cast<float>(now - start) / span : 0.f);
    } else {
        SetText(m.exp, "0");
        if (eng::ui::ProgressBar* bar = m.expbar.Get()) bar->SetValue(1.f);
    }
}

// The plus label is emptied before its width is read, because the attack is placed from that
// width. A width of 40 would put the attack at x = 305 - 40 = 265, and without a plus label it
// stands at 305. Its y and z are kept.
void EntrySheetViews::SetMonsterAttack(const Monster& m, int attack) {
    SetText(m.plusattack, "");
    eng::ui::Label* label = m.attack.Get();
    if (!label) return;
    label->SetText(std::to_string(attack));
    const float plusWidth = m.plusattack ? m.plusattack->Width() : 0.f;
    const eng::Vec3 p = label->Owner().LocalPosition();
    label->Owner().SetLocalPosition({kAttackRight - plusWidth, p.y, p.z});
}

// Without a label the icon is left untouched too, since its place is worked out from the label's
// font size and text.
void EntrySheetViews::SetAttribute(int value, eng::ui::Label* label, eng::ui::Sprite* icon) {
    if (!label) return;
    const std::string name = AttributeClass::GetName(static_cast<CharaAttr>(value));
    label->SetText(name);
    SetAttributeImage(value, label->FontSize(), CharacterCount(name), icon);
}

void EntrySheetViews::SetAttributeImage(int value, int fontSize, int length,
                                        eng::ui::Sprite* image) {
    if (!image) return;
    SpriteClass::SetPixelPerfect(image, AttributeClass::GetIcon(value));
    // Takes every character to be as wide as the font size: three characters at size 20 put the
    // icon at x = -60. The position is relative to the icon's parent, which on these sheets is the
    // text object itself.
    image->Owner().SetLocalPosition({-static_cast<float>(fontSize * length), 0.f, 0.f});
}

void EntrySheetViews::SetFavoriteSprite(eng::ui::Sprite* sprite, bool favorite) {
    if (!sprite) return;
    SpriteClass::SetPixelPerfect(sprite, GetFavoriteSprite(favorite));
}

void EntrySheetViews::ShowLock(eng::ui::Sprite* sprite, bool locked) {
    if (!sprite) return;
    SetFavoriteSprite(sprite, locked);
    // The scale is set to a fixed value, not multiplied, so repeated calls do not make the icon
    // grow.
    sprite->Owner().SetLocalScale({2.f, 2.f, 1.f});
}

// A null entry gives the monster sheet whatever current is; current matters only for an entry
// whose kind is none of the three.
int EntrySheetViews::SheetOf(const Domain::Box::BoxEntryModel* entry, int current) {
    if (!entry) return 1;
    switch (entry->GetItemAttribute()) {
        case Domain::Box::ItemAttribute::ItemAttributeHero:
            return 0;
        case Domain::Box::ItemAttribute::ItemAttributeMonster:
            return 1;
        case Domain::Box::ItemAttribute::ItemAttributeItem:
            return 2;
        default:
            return current;
    }
}

// Hides every sheet before showing the chosen one, so an index outside the list, such as -1,
// leaves them all hidden.
void EntrySheetViews::ShowOnly(const std::vector<eng::Ref<eng::GameObject>>& sheets, int index) {
    for (const auto& sheet : sheets)
        if (eng::GameObject* o = sheet.Get()) o->SetActive(false);
    if (index >= 0 && static_cast<size_t>(index) < sheets.size())
        if (eng::GameObject* o = sheets[static_cast<size_t>(index)].Get()) o->SetActive(true);
}

}  // namespace Qel::UI
