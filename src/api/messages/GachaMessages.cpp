#include "api/messages/GachaMessages.h"

#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::API::Response::Gacha {
namespace {

const std::string kNoSkill = "なし";

std::string DigSkillName(int skillId) {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDigSkill();
    const auto* r = table ? table->Find(skillId) : nullptr;
    return r ? r->skillName.str() : kNoSkill;
}

}  // namespace

std::string NormalGachaListClass::GetSkillName() const {
    return GetSkillKind() == 1 ? DigSkillName(GetSkillID()) : kNoSkill;
}

std::string GachaStartApiResponse::GetSkillName() const {
    return DigSkillName(GetSkillID());
}

std::optional<int> SpecialGachaListClass::GetGold1() const {
    return Get::StrictInt(GetDiscounFlag() ? gold1 : discountgold1);
}

std::optional<int> SpecialGachaListClass::GetGold10() const {
    return Get::StrictInt(GetDiscounFlag() ? gold10 : discountgold10);
}

std::optional<Request::Gacha::GachaDrawApiRequest> SpecialGachaListClass::MakeDrawRequest(
    int drawCount) const {
    std::optional<int> price;
    if (drawCount == 1) price = GetGold1();
    if (drawCount == 10) price = GetGold10();
    if (!price || *price < 0) return std::nullopt;
    // The sender gives the draw its key.
    return Request::Gacha::GachaDrawApiRequest{
        gachaid, gachakind, std::to_string(drawCount), std::to_string(*price), "0", {}};
}

}  // namespace Qel::API::Response::Gacha

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(GachaInfo);
QEL_API_KIND_PARSER(GachaStart);
QEL_API_KIND_PARSER(GachaEnd);
QEL_API_KIND_PARSER(GachaEstimate);
QEL_API_KIND_PARSER(GachaPresentCheck);
QEL_API_KIND_PARSER(GachaDraw);

}  // namespace Qel::API::Controller
