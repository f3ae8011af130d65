// What the decoration panel's confirmation shows and sends for a chosen decoration: the
// question and decide caption by whether none, another or the chosen one is set, which
// decoration each pane holds, the deco_set body's id and the result message.
#pragma once

#include <string_view>

#include "core/TextID.h"
#include "domain/DecoData.h"

namespace Qel {

struct DecoCheckCase {
    TextID question = TextID::DECO_TEXT_01;
    TextID decide = TextID::DECO_TEXT_04;
    const Domain::Deco::DecoData* nowPane = nullptr;     // the set one, or none
    const Domain::Deco::DecoData* selectPane = nullptr;  // the chosen one, or none
    int requestDecoId = 0;                               // 0 takes the set one off
    std::string_view resultText;

    static constexpr std::string_view kSetText = "デコを設置しました";
    static constexpr std::string_view kRemovedText = "デコをはずしました";

    static DecoCheckCase For(const Domain::Deco::DecoDataList& owned, int chosenDecoId);
};

}  // namespace Qel
