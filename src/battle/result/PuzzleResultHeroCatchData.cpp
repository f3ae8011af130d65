// The captured hero's card: texts from the text table, the roster's hero, the answer's
// collection count and the hero's dig skill.
#include "api/messages/StageMessages.h"
#include "battle/result/PuzzleResultBase.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/images/HeroLoadTexture.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/ScreenServices.h"

namespace Qel::Battle {
namespace {

using Screen::Text;

std::string WithNum(int id, int value) {
    std::string text = Text(id);
    const std::string key = "[NUM]";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), std::to_string(value));
    return text;
}

void Show(LabelRef& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

std::string DigSkillText(int heroId) {
    const auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    const int skillId = heroes ? heroes->GetDigSkillID(heroId) : 0;
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDigSkill();
    const auto* record = table && skillId != 0 ? table->Find(skillId) : nullptr;
    return record ? record->skillText.str() : std::string();
}

}  // namespace

void PuzzleResultHeroCatchData::Setup(int index, const Domain::Hero::HeroList& heroList,
                                      const API::Response::Common::ResultHeroInfo& resultHeroInfo,
                                      int heroCollectMax) {
    const int heroId = heroList.GetId(index);
    Show(DataLabel, Text(1208));
    Show(DataItemTopNo, WithNum(1206, heroId));
    Show(DataItemTopName, heroList.GetName(index));
    Show(DataItemTopLv, "Lv." + std::to_string(heroList.GetLevel(index)));
    Show(DataItemTopRera, heroList.GetRarityTypeString(index));
    if (ItemBottomTexture)
        Domain::Hero::HeroLoadTexture::Instance().LoadTextureAsync(heroId, ItemBottomTexture.Get(),
                                                                   false, nullptr);
    Show(ItemBottomHP_Title, Text(390));
    Show(ItemBottomHP_Label, std::to_string(heroList.GetHitPoint(index)));
    Show(ItemBottomDefense_Title, Text(392));
    Show(ItemBottomDefense_Label, std::to_string(heroList.GetDefense(index)));
    Show(ItemBottomJob_Title, Text(1201));
    Show(ItemBottomJob_Label, Text(30 + static_cast<int>(heroList.GetType(index))));
    Show(ItemBottomType_Title, Text(1202));
    Show(ItemBottomType_Label, Text(986 + static_cast<int>(heroList.GetAttribute(index))));

    Show(SkillTopType, Text(1204));
    const std::string& skillName = heroList.GetSkillName(index);
    const bool hasSkill = !skillName.empty();
    if (hasSkill) {
        Show(SkillTopName, skillName);
        Show(SkillTopLv, WithNum(1207, heroList.GetSkillLevel(index)));
    }
    if (SkillTopName) SetActive(&SkillTopName->Owner(), hasSkill);
    if (SkillTopLv) SetActive(&SkillTopLv->Owner(), hasSkill);
    SetActive(SkillTopNone.Get(), !hasSkill);
    Show(SkillBottomLabel, DigSkillText(heroId));

    Show(RegistLabel, Text(1205));
    Show(RegistNumNow, std::to_string(resultHeroInfo.collectionNum));
    Show(RegistNumMax, std::to_string(heroCollectMax));
}

}  // namespace Qel::Battle
