/*
 * Compares the chosen decoration with the one now set to tell a removal from a first set or a
 * replacement.
 */
#include "title_home/home/DecoCheckCase.h"

#include "api/messages/HomeMessages.h"

namespace Qel {

DecoCheckCase DecoCheckCase::For(const Domain::Deco::DecoDataList& owned, int chosenDecoId) {
    DecoCheckCase c;
    const Domain::Deco::DecoData* chosen = owned.Find(chosenDecoId);
    const Domain::Deco::DecoData* current = owned.GetSettingDeco();
    c.nowPane = current;
    c.requestDecoId =
        API::Request::Home::DecoSetApiRequest::Make(chosenDecoId, current ? current->DecoId() : 0)
            .decoId;
    // Both pointers come from the same list, so equal means already set. Testing current first
    // keeps an unknown id with nothing set, where both are null, from counting as a removal.
    if (current && chosen == current) {
        c.question = TextID::DECO_TEXT_02;
        c.decide = TextID::DECO_TEXT_05;
        c.resultText = kRemovedText;
        return c;
    }
    c.question = current ? TextID::DECO_TEXT_03 : TextID::DECO_TEXT_01;
    c.decide = TextID::DECO_TEXT_04;
    c.selectPane = chosen;
    c.resultText = kSetText;
    return c;
}

}  // namespace Qel
