/*
 * Binds one cell of the evolution diagram to a widget and draws it: position, line pieces,
 * picture, colours and button action. The widget's parts are looked up once and kept until another
 * widget is given. A cell without monster data stays active to carry its lines, with its ground
 * and picture hidden, and later steps tell such a cell by that hidden picture. Initialize clears
 * the materials, so they must be set after it.
 */
#include "monster_room/books/BookEvolveObjData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "domain/GlobalData.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/books/BookEvolveDraw.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/common/RoomChildRefs.h"
#include "ui/BlockBGClass.h"

namespace Qel::Room {

namespace {
using BookDraw::LoadPicture;
using BookDraw::Show;
using LineV = MaouRoomBookBase::LineVertical;
using LineH = MaouRoomBookBase::LineHorizon;

// Darkens the colour but keeps its alpha, so dimmed parts don't turn transparent.
eng::Color Scaled(eng::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The sprites of the children of a group, in child order.
std::vector<eng::Ref<eng::ui::Sprite>> SpritesUnder(eng::GameObject* group) {
    std::vector<eng::Ref<eng::ui::Sprite>> out;
    if (!group) return out;
    // Each child gets an entry, even one without a sprite, so an index in the list still matches
    // the child's place, on which the choice of line piece relies.
    for (eng::GameObject* c : group->Children()) out.emplace_back(c->GetComponent<eng::ui::Sprite>());
    return out;
}
}  // namespace

// --- BookEvolveObjData ---

void BookEvolveObjData::Bind(eng::GameObject* obj) {
    // The same widget keeps its bindings, so drawing it again costs no new lookups.
    if (m_goItem.Get() == obj) return;
    m_goItem = obj;
    m_ubButton = eng::Ref<eng::ui::Button>(obj ? obj->GetComponent<eng::ui::Button>() : nullptr);
    m_CmrbbEvolve = eng::Ref<MaouRoomBookButton>(obj ? obj->GetComponent<MaouRoomBookButton>() : nullptr);
    m_usBG = At<eng::ui::Sprite>(obj, "BG");
    _imageTexture = At<eng::ui::TextureWidget>(obj, "Monster");
    m_goSelect = ObjectAt(obj, "Select");
    m_goLineEven = ObjectAt(obj, "Lines/Even");
    m_goLineEvenList = SpritesUnder(m_goLineEven.Get());
    m_goLineV = SpritesUnder(obj ? obj->Find("Lines/Ver") : nullptr);
    m_goLineH = SpritesUnder(obj ? obj->Find("Lines/Hor") : nullptr);
}

void BookEvolveObjData::Initialize(MaouRoom* parent, eng::GameObject* obj, int x, int y,
                                   bool select, bool button, bool evenFlag, bool cardinalFlag,
                                   LineVertical lineV, LineHorizon lineH,
                                   const CollectionMonsterClass* data, const Action& action) {
    m_CmrParent = parent;
    Bind(obj);
    m_bCardinal = cardinalFlag;
    m_eLineV = lineV;
    m_eLineH = lineH;
    m_bButton = button;
    // Without a widget nothing can be drawn; id, name and materials stay as they were.
    if (!obj) return;
    // Slots 0, 1, 2, 3, 4 sit at 0, -140, 140, -280, 280; a lane beside an even fork shifts
    // half a column.
    const float half = std::ceil(static_cast<float>(x) / 2.f);
    float px = (x % 2 == 0 ? m_ciIntervalX : -m_ciIntervalX) * half;
    // In an even fork the lanes straddle the centre: slots 0, 1, 2, 3 move from 0, -140, 140, -280
    // to 70, -70, 210, -210. The cardinal cell stays unshifted.
    if (evenFlag && !cardinalFlag) px += m_ciIntervalX / 2.f;
    obj->SetLocalPosition({px, m_ciIntervalY * static_cast<float>(y), 0.f});
    obj->SetActive(true);
    if (MaouRoomBookButton* b = m_CmrbbEvolve.Get()) {
        const EvolveButton type = button ? EvolveButton::Material : EvolveButton::Close;
        // The widget may outlive this cell: the action finds its cell again when tapped.
        b->InitAction(parent, MaouRoomPhase::MaouRoomPhaseBookEvolve, button, [action, type] {
            if (action) action(type);
        });
    }
    Show(m_goSelect.Get(), select);
    // A reused widget may still show the pieces of its former cell, so all are hidden before the
    // right ones are picked.
    for (const auto& s : m_goLineV) Show(s, false);
    for (const auto& s : m_goLineH) Show(s, false);
    // A cardinal cell shows the even piece in place of the vertical and horizontal ones.
    Show(m_goLineEven.Get(), cardinalFlag);
    if (!cardinalFlag) {
        const auto v = static_cast<size_t>(lineV), h = static_cast<size_t>(lineH);
        // Line values count from 1 and children from 0, so value 2 shows child 1. A value with no
        // matching child shows nothing.
        if (lineV != LineVertical::None && v - 1 < m_goLineV.size()) Show(m_goLineV[v - 1], true);
        if (lineH != LineHorizon::None && h - 1 < m_goLineH.size()) Show(m_goLineH[h - 1], true);
    }
    _prevMonsterIdList.clear();
    m_pMaterialHero.clear();
    m_pMaterialItem.clear();
    if (data) {
        m_iID = data->GetId();
        m_bDataSet = data->IsGotMonster();
        m_sName = data->GetName();
        InitImage(_imageTexture.Get(), m_iID);
        // Runs only for a cell with a monster; one that only carries lines keeps its former
        // colours here.
        SetColorEnable(m_bDataSet);
    } else {
        m_iID = m_ciNoneID;
        m_bDataSet = false;
        m_sName.clear();
    }
    Show(m_usBG, data != nullptr);
    Show(_imageTexture, data != nullptr);
}

void BookEvolveObjData::InitImage(eng::ui::TextureWidget* imageTexture, int monsterId) {
    LoadPicture(ItemKindID::Monster, monsterId, imageTexture);
}

// Only hides the widget; bindings and data stay, so a later Initialize can show it again.
void BookEvolveObjData::Close() { Show(m_goItem.Get(), false); }

void BookEvolveObjData::UpdateButtonEnabled(bool flag) {
    eng::ui::TextureWidget* image = _imageTexture.Get();
    // A hidden picture marks a slot that only carries lines; its button state is left alone.
    if (!image || !image->Owner().ActiveSelf()) return;
    if (eng::ui::Button* b = m_ubButton.Get()) b->SetEnabled(flag);
}

// Entries at the same index in the three lists belong to the same previous form. Call it after
// Initialize, which empties them.
void BookEvolveObjData::SetMaterial(std::vector<int> prevMonsterIdList,
                                    std::vector<std::vector<NeedHero>> hero,
                                    std::vector<std::vector<NeedItem>> item) {
    _prevMonsterIdList = std::move(prevMonsterIdList);
    m_pMaterialHero = std::move(hero);
    m_pMaterialItem = std::move(item);
}

// Black turns the picture of a monster not owned into a silhouette.
void BookEvolveObjData::SetColorEnable(bool flag) {
    if (eng::ui::TextureWidget* t = _imageTexture.Get())
        t->SetColor(flag ? eng::Color::White() : eng::Color::Black());
    SetColorBG(flag);
}

// Hidden line pieces are painted too, so they have the right colour once shown. The button shades
// build on the same base: for a monster not owned it is half the owned colour, so hover comes to
// 0.4 of that and pressed to 0.3.
void BookEvolveObjData::SetColorBG(bool flag) {
    const eng::Color base = flag ? kOwnedBG : Scaled(kOwnedBG, 0.5f);
    auto paint = [&](const eng::Ref<eng::ui::Sprite>& s) {
        if (eng::ui::Sprite* sprite = s.Get()) sprite->SetColor(base);
    };
    paint(m_usBG);
    for (const auto& s : m_goLineV) paint(s);
    for (const auto& s : m_goLineH) paint(s);
    for (const auto& s : m_goLineEvenList) paint(s);
    if (eng::ui::Button* b = m_ubButton.Get()) {
        b->normal = base;
        b->hover = Scaled(base, 0.8f);
        b->pressed = Scaled(base, 0.6f);
        b->disabled = Scaled(base, 0.6f);
    }
}

void BookEvolveObjData::OnClick() {
    // Goes through the button component found by Bind; without one the click is dropped.
    if (MaouRoomBookButton* b = m_CmrbbEvolve.Get()) b->OnClick();
}

}  // namespace Qel::Room
