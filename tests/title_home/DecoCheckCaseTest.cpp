/*
 * Checks which question, button text, panes, request id and result text DecoCheckCase::For derives
 * from the owned decorations and the chosen one, by whether none, another or the chosen one itself
 * is set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "title_home/home/DecoCheckCase.h"

namespace Qel {
namespace {

using Domain::Deco::DecoData;
using Domain::Deco::DecoDataList;

// Owns decorations 3, 5 and 8, with the flag 1 only on the one matching setId; 0 matches none, so
// nothing is set.
DecoDataList Owned(int setId) {
    DecoDataList list;
    for (int id : {3, 5, 8})
        list.UpdateDeco(std::make_shared<DecoData>(id, id == setId ? 1 : 0, "2026/04/01 12:00:00"));
    return list;
}

TEST(DecoCheckCase, QuestionPanesBodyAndResultBySetDecoration) {
    const struct {
        const char* name;
        int setId, chosenId;
        TextID question, decide;
        int nowPane, selectPane;  // deco ids, 0 for an empty pane
        // The id to request: the chosen one when it is to be set, 0 when it is already set and
        // choosing it takes it off.
        int body;
        std::string_view result;
    } cases[] = {
        {"none set", 0, 5, TextID::DECO_TEXT_01, TextID::DECO_TEXT_04, 0, 5, 5,
         DecoCheckCase::kSetText},
        {"another set", 3, 5, TextID::DECO_TEXT_03, TextID::DECO_TEXT_04, 3, 5, 5,
         DecoCheckCase::kSetText},
        {"the chosen one set", 5, 5, TextID::DECO_TEXT_02, TextID::DECO_TEXT_05, 5, 0, 0,
         DecoCheckCase::kRemovedText},
    };
    for (const auto& c : cases) {
        const DecoDataList owned = Owned(c.setId);
        const DecoCheckCase k = DecoCheckCase::For(owned, c.chosenId);
        EXPECT_EQ(k.question, c.question) << c.name;
        EXPECT_EQ(k.decide, c.decide) << c.name;
        // An empty pane reads as 0, which no owned decoration uses.
        EXPECT_EQ(k.nowPane ? k.nowPane->DecoId() : 0, c.nowPane) << c.name;
        EXPECT_EQ(k.selectPane ? k.selectPane->DecoId() : 0, c.selectPane) << c.name;
        EXPECT_EQ(k.requestDecoId, c.body) << c.name;
        EXPECT_EQ(k.resultText, c.result) << c.name;
    }
}

}  // namespace
}  // namespace Qel
