// The decoration entity: the player's decorations as the server last reported them,
// whether the feature is shown at home, and the worth of the set deco's skills that the
// battle, the board and the dig read.
#pragma once

#include <string>

#include "domain/DecoData.h"
#include "domain/MasterTableRef.h"

namespace Qel::Domain::Deco {

class DecoEntity {
public:
    const DecoDataList& Decos() const { return _decos; }
    DecoDataList& Decos() { return _decos; }

    bool IsVisible() const { return _isVisible; }
    void SetVisibleFlag(bool isVisible) { _isVisible = isVisible; }
    void SetVisible(bool visible) { SetVisibleFlag(visible); }

    template <class Responses>
    void UpdateDecos(const Responses& responses) {
        _decos.UpdateDecos(responses);
    }
    template <class Response>
    void UpdateDeco(const Response& response) {
        _decos.UpdateDeco(response);
    }

    const Data::Master::Csv::MasterCsvDecoRecord* FindFromMaster(int id) const;
    // Any deco id, owned or not; "" for an id the table lacks.
    std::string GetName(int id) const;
    std::string GetDetail(int id) const;

    // 0 when no deco is set or the set one lacks the skill.
    float GetSettingDecoSkillValue(int skillType, float originValue) const;
    // The flat and the percent part together, each only once its own condition holds.
    float GetSettingDecoComboAttackSkillValue(int comboCount, float originValue) const;
    float GetSettingDecoMonsterAttackSkillValue(int monsterId, float originValue) const;

private:
    QEL_MASTER_TABLE_REF(MasterCsvDeco) _masterCsvDeco;
    DecoDataList _decos;
    bool _isVisible = true;
};

}  // namespace Qel::Domain::Deco
