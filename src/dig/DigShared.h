// Small questions the dig scene's units share.
#pragma once

#include "core/savedata/GlobalVariable.h"
#include "ui/TutorialManager.h"

namespace Qel::DigShared {

// The main tutorial is over (no tutorial manager counts as over).
inline bool TutorialEnded() {
    return TutorialManager::MainTutorialOver();
}

// The player's box is full by the player info held now.
inline bool BoxFull() {
    GlobalVariable* global = GlobalVariable::Instance();
    return global && global->GetLoginUserInfo() && global->GetLoginUserInfo()->IsBoxFull();
}

}  // namespace Qel::DigShared
