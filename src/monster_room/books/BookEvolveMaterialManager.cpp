/*
 * Fills the materials page for one evolution cell: the monster's picture and name plate on top,
 * then a stack of blocks, one for each entry in the cell's item lists. Initialize makes sure
 * enough blocks exist before it fills them, because the update step only walks blocks already
 * wrapped. Each block places its heroes first and its items after them in one shared run of slots,
 * and derives its height from how many were used. Those heights set where the next block stands
 * and, summed up, how far the main object is lifted.
 */
#include "monster_room/books/BookEvolveMaterialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "domain/GlobalData.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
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
constexpr int kNoMaterialId = MaouRoomBookBase::m_ciNoneID;
}  // namespace

// --- BookEvolveMaterialManager ---

BookEvolveMaterialManager::MaterialObjects::MaterialObjects(eng::GameObject* baseObj)
    : m_pMain(baseObj) {
    m_pHero = ObjectAt(baseObj, "Hero");
    _heroImageTexture = At<eng::ui::TextureWidget>(baseObj, "Hero/Image");
    m_pLevel = At<eng::ui::Label>(baseObj, "Hero/Level");
    m_pItem = ObjectAt(baseObj, "Item");
    _itemImageTexture = At<eng::ui::TextureWidget>(baseObj, "Item/Image");
    if (eng::GameObject* stars = baseObj ? baseObj->Find("Item/StarList") : nullptr)
        for (eng::GameObject* s : stars->Children()) m_pStarList.emplace_back(s);
}

void BookEvolveMaterialManager::MaterialObjects::SetDisplay(bool display) {
    Show(m_pMain.Get(), display);
}

// Hero and item share one slot, so showing one group hides the other; a slot reused from an
// earlier page may still have the wrong one on.
void BookEvolveMaterialManager::MaterialObjects::SetHero(int id, int level) {
    SetDisplay(true);
    Show(m_pHero.Get(), true);
    Show(m_pItem.Get(), false);
    shownId_ = id;
    LoadPicture(ItemKindID::Hero, id, _heroImageTexture.Get());
    if (eng::ui::Label* l = m_pLevel.Get()) l->SetText(fmt::format("Lv.{}", level));
}

void BookEvolveMaterialManager::MaterialObjects::SetItem(int id, int star) {
    SetDisplay(true);
    Show(m_pHero.Get(), false);
    Show(m_pItem.Get(), true);
    shownId_ = id;
    LoadPicture(ItemKindID::Item, id, _itemImageTexture.Get());
    std::vector<eng::GameObject*> stars;
    for (const auto& s : m_pStarList) stars.push_back(s.Get());
    MaouRoom::SortStar(star, stars);
}

// The slots are the children of "Materials" in the layout, so the layout fixes how many materials
// a block can show; the list is built once and never grows.
BookEvolveMaterialManager::BookEvolveMaterialData::BookEvolveMaterialData(eng::GameObject* obj)
    : obj_(obj) {
    m_goBase = ObjectAt(obj, "Base");
    _prevImageTexture = At<eng::ui::TextureWidget>(obj, "Base/Monster");
    m_pBG = At<eng::ui::Sprite>(obj, "BG");
    if (eng::GameObject* slots = obj ? obj->Find("Materials") : nullptr)
        for (eng::GameObject* s : slots->Children()) m_pMaterialList.emplace_back(s);
}

// Fills the block and settles its height, which the caller must read only afterwards. Two heroes
// and three items make a count of 5, so the block takes two rows: height 240 and base at -60.
void BookEvolveMaterialManager::BookEvolveMaterialData::Initialize(
    int prevMonsterId, const std::vector<NeedHero>* heroList,
    const std::vector<NeedItem>* itemList) {
    LoadPicture(ItemKindID::Monster, prevMonsterId, _prevImageTexture.Get());
    int count = 0;
    // The order matters: count carries on from the heroes to the items, so items start in the
    // first slot the heroes left free.
    SetMaterialHero(heroList, count);
    SetMaterialItem(itemList, count);
    // Slots past the last material may still show an earlier cell's content, so they are hidden.
    for (int i = count; i < SlotCount(); ++i) Slot(i).SetDisplay(false);
    const bool oneRow = count <= m_ciLineBreak;
    m_iHeight = oneRow ? m_ciDefaultBG : 2 * m_ciDefaultBG;
    // With two rows the base moves down by half a row, 60, to stay in the middle of the taller
    // block.
    if (eng::GameObject* base = m_goBase.Get())
        base->SetLocalPosition({0.f, oneRow ? 0.f : -m_ciDefaultBG / 2.f, 0.f});
    if (eng::ui::Sprite* bg = m_pBG.Get()) bg->SetSize(bg->Width(), static_cast<float>(m_iHeight));
}

namespace {
// Fills the slots from count on with the list, as far as they go; count follows.
template <class Block, class List, class Fill>
void FillSlots(Block& block, const List* list, int& count, Fill fill) {
    // A null list means nothing is needed of that kind; count stays as it was.
    if (!list) return;
    for (const auto& material : *list) {
        // Materials beyond the last slot are left out, so count never exceeds SlotCount and the
        // row choice rests on what is really shown.
        if (count >= block.SlotCount()) return;
        fill(block.Slot(count++), material);
    }
}
}  // namespace

void BookEvolveMaterialManager::BookEvolveMaterialData::SetMaterialHero(
    const std::vector<NeedHero>* heroList, int& count) {
    FillSlots(*this, heroList, count, [](MaterialObjects& slot, const NeedHero& h) {
        slot.SetHero(h.HeroId(), h.GetLv());
    });
}

void BookEvolveMaterialManager::BookEvolveMaterialData::SetMaterialItem(
    const std::vector<NeedItem>* itemList, int& count) {
    FillSlots(*this, itemList, count, [](MaterialObjects& slot, const NeedItem& i) {
        slot.SetItem(i.BaitId(), i.GetRank());
    });
}

BookEvolveMaterialManager::BookEvolveMaterialManager(eng::GameObject* obj) {
    m_CMRBButton = At<MaouRoomBookButton>(obj, "Close");
    m_goMainObject = ObjectAt(obj, "Main");
    _imageTexure = At<eng::ui::TextureWidget>(obj, "Main/Evolve/Monster");
    m_usName = At<eng::ui::Sprite>(obj, "Main/Evolve/Name");
    m_ulName = At<eng::ui::Label>(obj, "Main/Evolve/Name/Name");
    m_goMaterialMain = ObjectAt(obj, "Main/Materials");
    m_goMaterial = ObjectAt(obj, "Main/Materials/Material");
    // The layout's block is wrapped here as block 0 and also serves as the template for the
    // clones, so BlockCount is at least 1 from construction on.
    m_CbemdMaterial.push_back(std::make_unique<BookEvolveMaterialData>(m_goMaterial.Get()));
    extraBlocks_.SetMode(ui::CellMode::Pool);
    extraBlocks_.SetTemplate(m_goMaterial.Get());
    extraBlocks_.SetParent(m_goMaterialMain.Get());
    extraBlocks_.SetNames(ui::CellNames("Material", 1, 1));
}

BookEvolveMaterialManager::~BookEvolveMaterialManager() = default;

// Can be called again for another cell: blocks made earlier are reused and only missing ones are
// added.
void BookEvolveMaterialManager::Initialize(MaouRoom* parent, const BookEvolveObjData& cell) {
    m_CmrParent = parent;
    LoadPicture(ItemKindID::Monster, cell.GetID(), _imageTexure.Get());
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    // Without monster data the level passed on is -1.
    if (eng::ui::Sprite* plate = m_usName.Get())
        plate->SetSpriteName(
            BlockBGClass::GetSprite(monsters ? monsters->GetBlockLv(cell.GetID()) : -1));
    if (eng::ui::Label* name = m_ulName.Get()) name->SetText(cell.GetName());
    // The action captures this, so it may run only while the manager lives. It reads onClose_ when
    // it runs, so SetOnClose may also come after Initialize.
    if (MaouRoomBookButton* close = m_CMRBButton.Get())
        close->InitAction(parent, MaouRoomPhase::MaouRoomPhaseBookEvolveMaterial, false, [this] {
            if (onClose_) onClose_();
        });
    // The item lists set the number of blocks; the id and hero lists may be shorter.
    const int materialCount = static_cast<int>(cell.GetMaterialItem().size());
    AddMaterial(materialCount);
    UpdateMaterial(materialCount, cell);
}

void BookEvolveMaterialManager::AddMaterial(int materialCount) {
    // The layout's own block is the first; the pool holds the clones after it. A block stands
    // where UpdateMaterial stacks it by the heights above, so the pool places none.
    extraBlocks_.Reserve(materialCount - 1);
    // Block 0 isn't from the pool, so BlockCount() - 1 is the first clone not wrapped yet. With
    // three blocks and a pool grown to four, clones 2 and 3 are added.
    for (int i = BlockCount() - 1; i < extraBlocks_.MadeCount(); ++i)
        if (eng::GameObject* made = extraBlocks_.MadeAt(i))
            m_CbemdMaterial.push_back(std::make_unique<BookEvolveMaterialData>(made));
}

// materialCount must not exceed the cell's item lists, which are indexed without a check. Blocks
// of height 120, 240 and 120 stand at 0, -120 and -360, with a total of 480.
void BookEvolveMaterialManager::UpdateMaterial(int materialCount, const BookEvolveObjData& cell) {
    float y = 0.f;
    int total = 0;
    for (int i = 0; i < BlockCount(); ++i) {
        BookEvolveMaterialData& block = Block(i);
        eng::GameObject* obj = block.Object();
        if (i >= materialCount) {
            Show(obj, false);
            continue;
        }
        const auto at = static_cast<size_t>(i);
        Show(obj, true);
        if (obj) obj->SetLocalPosition({0.f, y, 0.f});
        const auto& prevIds = cell.GetPrevMonsterIdList();
        const auto& heroes = cell.GetMaterialHero();
        block.Initialize(at < prevIds.size() ? prevIds[at] : kNoMaterialId,
                         at < heroes.size() ? &heroes[at] : nullptr, &cell.GetMaterialItem()[at]);
        // Only now is the block's height valid, since its Initialize has just set it.
        y -= static_cast<float>(block.Height());
        total += block.Height();
    }
    AdjustPosition(total);
}

void BookEvolveMaterialManager::AdjustPosition(int height) {
    eng::GameObject* main = m_goMainObject.Get();
    if (!main) return;
    // The integer part rounds down to whole rows before halving: 240 gives 0, 360 gives 60 and 480
    // gives 120.
    const float lift = height < 360 ? 0.f : static_cast<float>(height - height % 120 - 240) / 2.f;
    main->SetLocalPosition({0.f, lift, 0.f});
}

}  // namespace Qel::Room
