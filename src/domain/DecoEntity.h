// The decoration entity: the player's decorations and whether they are shown at home. This
// unit holds the creation state the domain holder relies on; the list arrives with decos.
#pragma once

#include "domain/MasterTableRef.h"

namespace Qel::Domain::Deco {

class DecoEntity {
public:
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible) { _isVisible = visible; }

private:
    bool _isVisible = true;
    QEL_MASTER_TABLE_REF(MasterCsvDeco) _masterCsvDeco;
};

}  // namespace Qel::Domain::Deco
