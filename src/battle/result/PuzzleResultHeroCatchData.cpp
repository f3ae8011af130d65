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

// Replaces each "[NUM]" in the text with the number, so a text "No.[NUM]" with 12 becomes "No.12".
// The search can resume at the same position because a printed number never contains the key, so
// the loop ends.
std::string WithNum(int id, int value) {
    std::string text = Text(id);
    const std::string key = "[NUM]";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), std::to_string(value));
    return text;
}

void ShowLabelText(LabelRef& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowCatchDataObject(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Goes from the hero to its dig skill id and then to the skill's record. An id of 0 counts as no
// skill, and a missing hero table, skill table or record also gives an empty string.
std::string DigSkillText(int heroId) {
    const auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
    const int skillId = heroes ? heroes->GetDigSkillID(heroId) : 0;
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDigSkill();
    const auto* record = table && skillId != 0 ? table->Find(skillId) : nullptr;
    return record ? record->skillText.str() : std::string();
}

}  // namespace

// The index is the hero's place in the roster, while heroId identifies the hero itself; the
// texture and the dig skill are looked up by the id, the other hero figures by the index.
void PuzzleResultHeroCatchData::Setup(int index, const Domain::Hero::HeroList& heroList,
                                      const API::Response::Common::ResultHeroInfo& resultHeroInfo,
                                      int heroCollectMax) {
    const int heroId = heroList.GetId(index);
    ShowLabelText(DataLabel, Text(1208));
    ShowLabelText(DataItemTopNo, WithNum(1206, heroId));
    ShowLabelText(DataItemTopName, heroList.GetName(index));
    ShowLabelText(DataItemTopLv, "Lv." + std::to_string(heroList.GetLevel(index)));
    ShowLabelText(DataItemTopRera, heroList.GetRarityTypeString(index));
    if (ItemBottomTexture)
        Domain::Hero::HeroLoadTexture::Instance().LoadTextureAsync(heroId, ItemBottomTexture.Get(),
                                                                   false, nullptr);
    ShowLabelText(ItemBottomHP_Title, Text(390));
    ShowLabelText(ItemBottomHP_Label, std::to_string(heroList.GetHitPoint(index)));
    ShowLabelText(ItemBottomDefense_Title, Text(392));
    ShowLabelText(ItemBottomDefense_Label, std::to_string(heroList.GetDefense(index)));
    ShowLabelText(ItemBottomJob_Title, Text(1201));
    // The text ids run in the order of the enum values: type value 2 reads text 32, and attribute
    // value 3 below reads text 989. Reordering either enum would show the wrong words.
    ShowLabelText(ItemBottomJob_Label, Text(30 + static_cast<int>(heroList.GetType(index))));
    ShowLabelText(ItemBottomType_Title, Text(1202));
    ShowLabelText(ItemBottomType_Label, Text(986 + static_cast<int>(heroList.GetAttribute(index))));

    ShowLabelText(SkillTopType, Text(1204));
    const std::string& skillName = heroList.GetSkillName(index);
    const bool hasSkill = !skillName.empty();
    // Without a skill the two labels keep their old text, which is harmless only because their
    // objects are switched off below and the "None" object takes their place.
    if (hasSkill) {
        ShowLabelText(SkillTopName, skillName);
        ShowLabelText(SkillTopLv, WithNum(1207, heroList.GetSkillLevel(index)));
    }
    // The label is tested first because its owner is reached through it.
    if (SkillTopName) ShowCatchDataObject(&SkillTopName->Owner(), hasSkill);
    if (SkillTopLv) ShowCatchDataObject(&SkillTopLv->Owner(), hasSkill);
    ShowCatchDataObject(SkillTopNone.Get(), !hasSkill);
    // The dig skill is separate from the skill above and is written even when hasSkill is false;
    // an empty text clears what an earlier hero left.
    ShowLabelText(SkillBottomLabel, DigSkillText(heroId));

    ShowLabelText(RegistLabel, Text(1205));
    ShowLabelText(RegistNumNow, std::to_string(resultHeroInfo.collectionNum));
    ShowLabelText(RegistNumMax, std::to_string(heroCollectMax));
}

}  // namespace Qel::Battle
