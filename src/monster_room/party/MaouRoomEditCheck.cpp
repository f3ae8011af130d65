/*
 * Runs the window as a small phase machine that Process steps. SetTargetPanelFade starts a fade
 * and notes the phase it leads to; Process enters that phase once the fade has ended. A fade in
 * comes to rest in Wait until another fade is started, while a fade out passes through End, which
 * closes the window and reports to the room.
 */
#include "monster_room/party/MaouRoomEditCheck.h"

#include "domain/BoxEntryModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/party/MaouRoomPartyComponents.h"
#include "ui/MenuInfoManager.h"

namespace Qel::Room {

MaouRoomEditCheck::MaouRoomEditCheck(MaouRoom* parent, eng::GameObject* baseObj)
    : m_CmrParent(parent) {
    m_pPanel = baseObj ? baseObj->GetComponent<eng::ui::Panel>() : nullptr;
    CompareObject(ParameterCompare::Befor)
        .Bind(baseObj ? baseObj->Find("Monster/Befor") : nullptr, "Lines/3");
    CompareObject(ParameterCompare::After)
        .Bind(baseObj ? baseObj->Find("Monster/After") : nullptr, "Lines/3");
    for (const char* name : {"ButtonNo", "ButtonYes"})
        if (eng::GameObject* o = baseObj ? baseObj->Find(name) : nullptr)
            if (auto* button = o->GetComponent<MaouRoomEditButton>()) button->Init(parent, this);
    m_pPanelFadeClass = std::make_unique<PanelFadeClass>();
}

void MaouRoomEditCheck::SetItemData(ParameterCompare compare, const Domain::Box::BoxEntryModel& box,
                                    bool coloring) {
    // The before card is the reference for either card, so fill Befor first; otherwise After is
    // compared with what an earlier change left there.
    SetItemObjects(CompareObject(compare), CompareObject(ParameterCompare::Befor), FromBox(box),
                   coloring, box.GetID());
}

void MaouRoomEditCheck::SetTargetPanelFade(bool fadein, bool advance) {
    // Stored at once, but the room hears of it only when the fade out reaches End.
    m_bAdvance = advance;
    m_pPanelFadeClass->SetTargetPanelFade(m_pPanel.Get(), fadein);
    m_pPhase = CheckPhase::Fade;
    // With fadein true the phases run Fade, Wait; with false Fade, End, None. A call during a fade
    // overwrites the target, so the last call decides.
    m_pNextPhase = fadein ? CheckPhase::Wait : CheckPhase::End;
}

void MaouRoomEditCheck::Process() {
    switch (m_pPhase) {
        case CheckPhase::Fade: {
            MaouRoom* room = m_CmrParent.Get();
            if (MenuInfoManager* info = room ? room->GetMenuInfoManager() : nullptr)
                info->ResetSelectButton();
            if (m_pPanelFadeClass->IsFadeEnd()) m_pPhase = m_pNextPhase;
            break;
        }
        case CheckPhase::End:
            // Leaving End first makes this step run for one frame, so a fade out raises the
            // decision once.
            m_pPhase = CheckPhase::None;
            if (eng::ui::Panel* panel = m_pPanel.Get()) panel->Owner().SetActive(false);
            if (MaouRoom* room = m_CmrParent.Get()) room->SetDecision(true);
            break;
        case CheckPhase::None:
        case CheckPhase::Wait:
            break;
    }
}

void MaouRoomEditCheck::Initialize() {
    // The panel starts clear because a fade begins from the current alpha.
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(0.f);
}

}  // namespace Qel::Room
