// One decoration the player owns (its master record, whether it is the set one, when it
// was obtained, its three skill slots) and the list of owned decorations that the home
// data and the deco list answers merge into by deco id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "domain/DecoSkill.h"
#include "masterdata/MasterCsvDeco.h"

namespace Qel::Domain::Deco {

namespace detail {
inline std::string_view TextOf(const std::optional<std::string>& t) {
    return t ? std::string_view(*t) : std::string_view();
}
inline std::string_view TextOf(std::string_view t) {
    return t;
}
}  // namespace detail

class DecoData {
public:
    using Record = Data::Master::Csv::MasterCsvDecoRecord;

    // From an answer's record (home data or deco list): decoId, status, createdAt.
    template <class Response>
    requires requires(const Response& r) {
        r.decoId;
        r.status;
        r.createdAt;
    }
    explicit DecoData(const Response& response)
        : DecoData(response.decoId, response.status, detail::TextOf(response.createdAt)) {}
    DecoData(int decoId, int status, std::string_view createdAt) {
        CreateDecoData(decoId, status, createdAt);
    }
    // A deco from its master record alone: not set, obtained at the zero time.
    explicit DecoData(const Record& master);

    // An id the deco table lacks is held without skills (every slot empty) and logged: the
    // server's set deco must stay visible as set even when the table is behind.
    void CreateDecoData(int decoId, int status, std::string_view createdAt);

    int DecoId() const { return _master ? _master->decoId : _decoId; }
    std::string DecoName() const { return _master ? _master->decoName.str() : std::string(); }
    int EffectId1() const { return _skillObject1.EffectId(); }
    int EffectId2() const { return _skillObject2.EffectId(); }
    int EffectId3() const { return _skillObject3.EffectId(); }
    const std::string& EffectValue1() const { return _skillObject1.EffectValue(); }
    const std::string& EffectValue2() const { return _skillObject2.EffectValue(); }
    const std::string& EffectValue3() const { return _skillObject3.EffectValue(); }
    int EffectObject1() const { return _skillObject1.EffectObject(); }
    int EffectObject2() const { return _skillObject2.EffectObject(); }
    int EffectObject3() const { return _skillObject3.EffectObject(); }
    std::string Detail() const { return _master ? _master->detail.str() : std::string(); }
    std::string PublishedAt() const { return _master ? _master->publishedAt.str() : std::string(); }
    std::string created() const { return _master ? _master->created.str() : std::string(); }
    std::string updated() const { return _master ? _master->updated.str() : std::string(); }
    int Status() const { return _status; }
    int64_t GetCreatedAtBinary() const { return _createdAt.ToBinary(); }

    bool IsSettingDeco() const { return _status == 1; }
    std::string GetEffect1Text() const { return DecoSkill::GetSkillText(_skillObject1); }
    std::string GetEffect2Text() const { return DecoSkill::GetSkillText(_skillObject2); }
    std::string GetEffect3Text() const { return DecoSkill::GetSkillText(_skillObject3); }

    const DecoSkillObject* FindSkillObject(int skillType) const;
    float CalcSkillValue(int skillType, float originValue) const;
    float CalcSkillValueComboAttack(int comboCount, int skillType, float originValue) const;
    float CalcSkillValueMonsterAttack(int monsterId, int skillType, float originValue) const;

    // "yyyy/MM/dd HH:mm:ss" (or "-" between the date fields, "T" before the time) as an
    // unmarked binary date-time; the zero time for anything else.
    static BinaryDateTime ParseCreatedAt(std::string_view text);

private:
    void BuildSlots();

    std::shared_ptr<const Data::Master::Csv::MasterCsvDeco> _table;  // keeps _master alive
    const Record* _master = nullptr;
    int _decoId = 0;
    int _status = 0;
    BinaryDateTime _createdAt{};
    DecoSkillObject _skillObject1;
    DecoSkillObject _skillObject2;
    DecoSkillObject _skillObject3;
};

class DecoDataList {
public:
    template <class Response>
    void UpdateDecos(const std::optional<std::vector<Response>>& responses) {
        if (responses) UpdateDecos(*responses);
    }
    template <class Response>
    void UpdateDecos(const std::vector<Response>& responses) {
        for (const Response& r : responses) UpdateDeco(r);
    }
    template <class Response>
    void UpdateDeco(const Response& response) {
        UpdateDeco(std::make_shared<DecoData>(response));
    }
    // Replaces the first deco of the same id in place, else appends.
    void UpdateDeco(std::shared_ptr<DecoData> deco);

    DecoData* Find(int decoId) const;
    DecoData* FindByIndex(int index) const;
    DecoData* GetSettingDeco() const;
    int GetDecoNum() const { return static_cast<int>(_decos.size()); }
    // Shared so a sort list made earlier keeps its objects after a newer answer replaced them.
    std::shared_ptr<DecoData> Share(int index) const;

private:
    std::vector<std::shared_ptr<DecoData>> _decos;
};

}  // namespace Qel::Domain::Deco
