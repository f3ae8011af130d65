/*
 * Makes the confirmation entries once in the constructor, then only refills, shows and moves them.
 * CheckComposeRarity packs the slots that qualify into the front entries, and
 * SortComposeCheckObjects shows that many at the places EntryOffsets works out. The returned count
 * lets the compose screen choose between opening this panel and sending at once. The buttons and
 * back decide nothing here: they look up MaouRoomComposeScreen when pressed and call it.
 */
#include "monster_growth/compose/MaouRoomComposeCheck.h"

#include "domain/ItemKindUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/compose/MaouRoomComposeScreen.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/common/RoomChildRefs.h"
#include "monster_room/presentation/MaouRoomTemplates.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
constexpr const char* kOwner = "MaouRoomComposeCheck";
}  // namespace

MaouRoomComposeCheck::MaouRoomComposeCheck(Room::MaouRoom& room) : m_CmrParent(room) {
    eng::ui::Panel* panel =
        room.PhasePanel(Room::MaouRoomPhasePanel::MaouRoomPhasePanelComposeCheck);
    eng::GameObject* base = panel ? &panel->Owner() : nullptr;
    // Starts transparent; the compose screen fades the panel in when a bait needs confirming.
    if (panel) panel->SetAlpha(0.f);
    Room::FillPhasePanel(base, kPanelTemplate);
    m_goItemList = Room::ObjectAt(base, "ItemList");
    decide_ = Room::ObjectAt(base, "DecideBtn");
    cancel_ = Room::ObjectAt(base, "CancelBtn");
    // Made hidden: SortComposeCheckObjects shows and places the ones a check needs.
    entries_.SetTemplatePath(kEntryTemplate);
    entries_.SetParent(m_goItemList.Get());
    entries_.SetPlacement(ui::CellPlacement::ParentGrid);
    entries_.SetNames(ui::CellNames("", 1));
    entries_.Reserve(MaouRoomCompose::m_ciComposeItemMax);
    // Reserve asks for as many entries as m_CccoItemList has places, and the unchecked index below
    // relies on that.
    for (int i = 0; i < entries_.MadeCount(); ++i) {
        eng::GameObject* entry = entries_.MadeAt(i);
        if (!entry) break;
        ComposeCheckObjects& o = m_CccoItemList[static_cast<size_t>(i)];
        o.main = entry;
        o.image = Room::At<eng::ui::TextureWidget>(entry, "Item");
        o.starList = MaouRoomCompose::StarsUnder(entry->Find("StarList"));
        o.star = 0;
    }
}

MaouRoomComposeCheck* MaouRoomComposeCheck::Of(const Room::MaouRoom& room) {
    return room.FindScreen<MaouRoomComposeCheck>();
}

void MaouRoomComposeCheck::Register(Room::MaouRoomPhaseTable& table) {
    // The phase has no work per update: it waits for yes, no or back.
    table.Register(
        P::MaouRoomPhaseComposeCheck, kOwner, [](float) {}, Room::MaouRoomPhaseTable::Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseComposeCheck, kOwner, [this] {
        if (MaouRoomComposeScreen* compose = MaouRoomComposeScreen::Of(m_CmrParent))
            compose->ComposeCheckClose();
    });
}

void MaouRoomComposeCheck::Initialize() {
    // The handler keeps a Ref to the room and looks the screen up at each press, so a press with
    // either missing does nothing.
    const auto bind = [this](const eng::Ref<eng::GameObject>& o, bool yes) {
        auto* button = o.Get() ? o->GetComponent<eng::ui::Button>() : nullptr;
        if (!button) return;
        eng::Ref<Room::MaouRoom> room(&m_CmrParent);
        button->onClick.Set([room, yes] {
            MaouRoomComposeScreen* compose = room ? MaouRoomComposeScreen::Of(*room) : nullptr;
            if (!compose) return;
            if (yes)
                compose->OnClickComposeYes();
            else
                compose->OnClickComposeNo();
        });
    };
    bind(decide_, true);
    bind(cancel_, false);
}

// Counts and fills in one pass. The index moves on only for a slot that qualifies, so the entries
// have no gaps: with ranks 2, 4, empty, 3, 5, entries 0 to 2 take slots 1, 3 and 4 and the answer
// is 3. An answer of 0 still runs the sort, which hides whatever an earlier check had shown.
int MaouRoomComposeCheck::CheckComposeRarity(
    const std::array<MaouRoomCompose::ComposeTopObjects, MaouRoomCompose::m_ciComposeItemMax>&
        slots) {
    int index = 0;
    for (const auto& slot : slots) {
        if (slot.Empty() || slot.star < MaouRoomCompose::kConfirmRank) continue;
        ComposeCheckObjects& o = m_CccoItemList[static_cast<size_t>(index)];
        if (eng::ui::TextureWidget* image = o.image.Get())
            Domain::Core::LoadTextureUtility::LoadTextureAsync(static_cast<ItemKindID>(slot.kindId),
                                                               slot.id, image, false, nullptr);
        o.star = slot.star;
        std::vector<eng::GameObject*> stars;
        for (const auto& s : o.starList) stars.push_back(s.Get());
        Room::MaouRoom::SortStar(o.star, stars);
        ++index;
    }
    SortComposeCheckObjects(index);
    return index;
}

// Neighbours end up 105 apart and centred on 0, but the list is not in left-to-right order: with
// three entries they stand 2, 0, 1 on screen. A count of 0 gives an empty list.
std::vector<float> MaouRoomComposeCheck::EntryOffsets(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        float x;
        if (count % 2) {
            // 0, +105, -105, +210, -210
            const int step = (i + 1) / 2;
            x = i == 0 ? 0.f : (i % 2 ? 1.f : -1.f) * m_cfInterval * static_cast<float>(step);
        } else {
            // +52.5, -52.5, +157.5, -157.5
            const int step = i / 2;
            x = (i % 2 ? -1.f : 1.f) * (m_cfIntervalHalf + m_cfInterval * static_cast<float>(step));
        }
        out.push_back(x);
    }
    return out;
}

// The count must not exceed m_ciComposeItemMax. Offsets are read only below count, so the empty
// list for 0 is never indexed.
void MaouRoomComposeCheck::SortComposeCheckObjects(int count) {
    const std::vector<float> xs = EntryOffsets(count);
    for (int i = 0; i < MaouRoomCompose::m_ciComposeItemMax; ++i) {
        eng::GameObject* o = m_CccoItemList[static_cast<size_t>(i)].main.Get();
        if (!o) continue;
        o->SetActive(i < count);
        if (i < count) o->SetLocalPosition({xs[static_cast<size_t>(i)], 0.f, 0.f});
    }
}

}  // namespace Qel::Growth
