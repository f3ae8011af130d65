// The hero entity: lookups of the hero and hero-text tables by hero id, and the roster of
// the current stage's heroes. This unit holds the creation state the domain holder relies
// on; the lookups and the roster are added with the hero model.
#pragma once

#include "domain/MasterTableRef.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroText.h"

namespace Qel::Domain::Hero {

class HeroEntity {
public:
    const Data::Master::Csv::MasterCsvHero* GetMasterCsvHero() const { return _masterCsvHero.Get(); }
    const Data::Master::Csv::MasterCsvHeroText* GetMasterCsvHeroText() const {
        return _masterCsvHeroText.Get();
    }

private:
    QEL_MASTER_TABLE_REF(MasterCsvHero) _masterCsvHero;
    QEL_MASTER_TABLE_REF(MasterCsvHeroText) _masterCsvHeroText;
};

}  // namespace Qel::Domain::Hero
