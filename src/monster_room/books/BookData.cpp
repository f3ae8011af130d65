/*
 * Fills one pooled book entry with a monster or a hero and colours it by whether the player has
 * it. The constructor looks up the widgets once and hides the entry; Initialize can then be called
 * repeatedly to show another subject in the same widgets. It sets the number, then the picture and
 * background, and the owned look last, because SetColorEnable reads the background that InitImage
 * stored and replaces the button colour it set. Widgets are checked at each use, so an entry
 * lacking one skips that part.
 */
#include "monster_room/books/BookData.h"

#include <fmt/format.h>

#include "domain/GlobalData.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/books/CollectionMonster.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "ui/SpriteClass.h"

namespace Qel::Room {

namespace {
eng::Color Grey(float v) {
    return {v, v, v, 1.f};
}

// Without the monster table the level is -1, which is outside the five known levels and so gives
// the default background.
int BlockLvOf(int monsterId) {
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    return monsters ? monsters->GetBlockLv(monsterId) : -1;
}

template <class W>
void TintBook(const eng::Ref<W>& widget, eng::Color c) {
    if (W* w = widget.Get()) w->SetColor(c);
}
}  // namespace

BookData::BookData(eng::GameObject* obj, BookExplainData* explain)
    : m_goItem(obj), explain_(explain) {
    if (!obj) return;
    m_CMRBButton = obj->GetComponent<MaouRoomBookButton>();
    m_ubButton = obj->GetComponent<eng::ui::Button>();
    m_usBG = obj->GetComponent<eng::ui::Sprite>();
    if (eng::GameObject* image = obj->Find("Image"))
        _imageTexture = image->GetComponent<eng::ui::TextureWidget>();
    if (eng::GameObject* id = obj->Find("ID")) m_ulID = id->GetComponent<eng::ui::Label>();
    obj->SetActive(false);
}

std::string BookData::PaddedNumber(int total, int number) {
    // The total sets only a minimum width: with a total of 99, number 120 still prints in full. A
    // negative total counts as 0, which is one digit.
    const int digits = static_cast<int>(std::to_string(std::max(0, total)).size());
    return fmt::format("{:0{}d}", number, digits);
}

std::string BookData::BackgroundOf(int blockLv) {
    static constexpr const char* kNames[] = {"BlockGreen", "BlockBlue", "BlockRed", "BlockSkyBlue",
                                             "BlockPurple"};
    return blockLv >= 0 && blockLv < 5 ? kNames[blockLv] : m_sDefaultBG;
}

std::string BookData::NamePlateOf(int blockLv) {
    static constexpr const char* kNames[] = {"name_Square_green", "name_Square_blue",
                                             "name_Square_red", "name_Square_lightblue",
                                             "name_Square_purple"};
    return blockLv >= 0 && blockLv < 5 ? kNames[blockLv] : m_sDefaultBG;
}

std::string BookData::GetBgSpriteName() const {
    return NamePlateOf(BlockLvOf(_objectId));
}

void BookData::Initialize(MaouRoom* parent, bool getdate, int allNum,
                          const CollectionMonsterClass* collectionMonster, int heroId) {
    _allNum = allNum;
    m_CmrParent = parent;
    _collectionMonster = collectionMonster;
    _heroId = heroId;
    if (eng::GameObject* item = m_goItem.Get()) item->SetActive(true);
    std::string bg = m_sDefaultBG;
    if (collectionMonster) {
        _kindId = Kind::Monster;
        _objectId = collectionMonster->GetId();
        _sortNo = collectionMonster->GetSortNo();
        bg = BackgroundOf(BlockLvOf(_objectId));
    } else {
        // A hero's id serves as its sort number too, and its background stays the default.
        _kindId = Kind::Hero;
        _objectId = heroId;
        _sortNo = heroId;
    }
    SetNumber(allNum, _sortNo);
    InitImage(_kindId, _objectId, bg);
    SetColorEnable(getdate);
    if (MaouRoomBookButton* button = m_CMRBButton.Get()) button->InitBook(parent, this);
}

void BookData::SetNumber(int allNum, int id) {
    if (eng::ui::Label* label = m_ulID.Get()) label->SetText(PaddedNumber(allNum, id));
}

void BookData::InitImage(Kind kind, int id, const std::string& bgStr) {
    if (eng::ui::TextureWidget* image = _imageTexture.Get()) {
        // The cast relies on Kind having the same numbers as ItemKindID, so the two enumerations
        // must change together.
        auto texture =
            Domain::Core::LoadTextureUtility::LoadTexture(static_cast<ItemKindID>(kind), id);
        image->SetTexture(texture);
        if (texture) SpriteClass::SetPixelPerfect(image, false);
        image->Owner().SetActive(true);
    }
    background_ = bgStr;
    if (eng::ui::Sprite* bg = m_usBG.Get()) bg->SetSpriteName(bgStr);
    if (eng::ui::Button* button = m_ubButton.Get()) {
        // The default plate is tinted grey in each state, while a coloured one has full brightness
        // at rest and darkens to 0.8 and 0.6.
        const bool white = bgStr == m_sDefaultBG;
        button->normal = white ? Grey(m_cfDefaultColor) : Grey(1.f);
        button->hover = white ? Grey(104.f / 255.f) : Grey(0.8f);
        button->pressed = white ? Grey(78.f / 255.f) : Grey(0.6f);
        button->disabled = white ? Grey(78.f / 255.f) : Grey(0.6f);
    }
}

void BookData::SetColorEnable(bool flag) {
    // On the default plate the base is about 0.51, and 0.35 of that, about 0.18, for an entry not
    // owned; on a coloured plate the two values are 1 and 0.35.
    const float base = background_ == m_sDefaultBG ? m_cfDefaultColor : 1.f;
    const eng::Color bg = Grey(flag ? base : kDarkGrey * base);
    if (eng::ui::Button* button = m_ubButton.Get()) {
        button->normal = bg;
        button->SetEnabled(flag);
    }
    // After the button's own tint, which takes the state colour.
    TintBook(m_usBG, bg);
    // An entry not yet met keeps its number readable on its darkened plate.
    TintBook(m_ulID, flag ? eng::Color::White() : Grey(kUnknownNumberGrey));
    TintBook(_imageTexture, flag ? eng::Color::White() : eng::Color::Black());
}

}  // namespace Qel::Room
