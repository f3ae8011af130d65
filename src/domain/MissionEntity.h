// The mission entity: the player's missions, their master rows and rewards. This unit holds
// the creation state the domain holder relies on; the lists arrive with the mission model.
#pragma once

#include "domain/MasterTableRef.h"

namespace Qel::Domain::Mission {

class MissionEntity {
public:
    bool HoldsMasterTables() const { return _masterCsvRecipeHint.IsHeld() && _masterCsvMissionText.IsHeld(); }

private:
    QEL_MASTER_TABLE_REF(MasterCsvRecipeHint) _masterCsvRecipeHint;
    QEL_MASTER_TABLE_REF(MasterCsvMissionText) _masterCsvMissionText;
};

}  // namespace Qel::Domain::Mission
