// The monster growth messages: composition, evolution and skill inheritance (its skill
// state, an estimate and the execution). Each answer brings the box after the action.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/SharedRecords.h"

namespace Qel::API::Request::Synthesis {

using Text = std::optional<std::string>;

// One element of the itemlist array in the reinforcement request. The key on the wire is the
// string given to Field, so renaming the member alone changes nothing the server sees.
struct ItemListParam {
    Text boxseq;
    static constexpr auto Fields = std::tuple{Field("boxseq", &ItemListParam::boxseq)};
};
// The same shape as ItemListParam, kept as its own type so that the inheritance lists can change
// without touching reinforcement. Its Field must point at its own member, since the mapper applies
// the pointer to an object of this class.
struct InheritanceItemListParam {
    Text boxseq;
    static constexpr auto Fields = std::tuple{Field("boxseq", &InheritanceItemListParam::boxseq)};
};

// The material list travels as JSON inside a JSON text. A list such as [{"boxseq":"12"}] is a
// plain string to the mapper, so the writer escapes its quotes and sends "[{\"boxseq\":\"12\"}]".
// Declaring itemlist as a vector would send a real array instead.
struct SynthesisReinforceExecApiRequest {
    Text monsterseq;
    Text itemlist;  // JSON text of the ItemListParam array, in slot order
    // The order here is the order of the keys in the body, which the server compares byte for
    // byte. Reordering the tuple changes the payload.
    static constexpr auto Fields =
        std::tuple{Field("monsterseq", &SynthesisReinforceExecApiRequest::monsterseq),
                   Field("itemlist", &SynthesisReinforceExecApiRequest::itemlist)};
    static SynthesisReinforceExecApiRequest Make(std::string monsterseq,
                                                 const std::vector<std::string>& materials) {
        // The braces fill the members in the order they are declared. Both are Text, so swapping
        // the declarations would still compile and send each value under the other's key.
        return {std::move(monsterseq), Box::BoxSeqListText<ItemListParam>(materials)};
    }
};

// There is no Make here, so the caller sets both members. One left unset is still sent, as null
// under its key.
struct SynthesisEvolutionExecApiRequest {
    Text boxseq;
    // Held as text, so the first evolution goes out as the string "0" and not as the number 0.
    Text evolutionno;  // counted from 0
    static constexpr auto Fields =
        std::tuple{Field("boxseq", &SynthesisEvolutionExecApiRequest::boxseq),
                   Field("evolutionno", &SynthesisEvolutionExecApiRequest::evolutionno)};
};

// Asks what an inheritance would give. The execution request derives from this one, so a change to
// these members or to their order changes both bodies.
struct SynthesisInheritanceEstimateApiRequest {
    Text monsterseq;
    Text itemlist;  // JSON text of the InheritanceItemListParam array, in the order chosen
    static constexpr auto Fields =
        std::tuple{Field("monsterseq", &SynthesisInheritanceEstimateApiRequest::monsterseq),
                   Field("itemlist", &SynthesisInheritanceEstimateApiRequest::itemlist)};
    static SynthesisInheritanceEstimateApiRequest Make(std::string monsterseq,
                                                       const std::vector<std::string>& materials) {
        return {std::move(monsterseq), Box::BoxSeqListText<InheritanceItemListParam>(materials)};
    }
};

// Has no Fields of its own. The mapper finds the base's through T::Fields, and the base's member
// pointers work on the derived object, so the body has exactly the estimate's keys. A member added
// here would not be written until this type declares a Fields that joins the base's tuple with the
// new entry.
struct SynthesisInheritanceExecApiRequest : SynthesisInheritanceEstimateApiRequest {
    static SynthesisInheritanceExecApiRequest Make(std::string monsterseq,
                                                   const std::vector<std::string>& materials) {
        // The outer braces initialise the base part of this aggregate from the estimate's Make,
        // which this Make hides and so must be called by its qualified name.
        return {SynthesisInheritanceEstimateApiRequest::Make(std::move(monsterseq), materials)};
    }
};

}  // namespace Qel::API::Request::Synthesis

namespace Qel::API::Response::Synthesis {

using ResponseParam::BoxListClass;
using ResponseParam::List;
using ResponseParam::LoginUserInfo;
using Text = std::optional<std::string>;

// Numbers arrive as JSON texts and are converted only in the getters. A bare JSON number under
// power, maxbox or num fails the read of the whole record, while a missing key or a null leaves
// the member empty.
struct SynthesisReinforceExecApiResponse {
    Text power;
    Text maxbox;
    Text num;
    std::optional<LoginUserInfo> playerinfo;
    List<BoxListClass> boxlist;
    using R = SynthesisReinforceExecApiResponse;
    // For an answer the order does not matter: the reader looks up each incoming key by name and
    // skips those not listed here.
    static constexpr auto Fields =
        std::tuple{Field("power", &R::power), Field("maxbox", &R::maxbox), Field("num", &R::num),
                   Field("playerinfo", &R::playerinfo), Field("boxlist", &R::boxlist)};
    int GetPower() const { return Get::Int(power); }
    int GetMaxBoxCount() const { return Get::Int(maxbox); }
    int GetBoxCount() const { return Get::Int(num); }
    // A box filled exactly to its limit counts as full: 100 of 100 is true, 99 of 100 is false.
    // Both counts come from this same answer.
    bool GetFullBox() const { return GetBoxCount() >= GetMaxBoxCount(); }
    // Refers into this record, so it must not outlive it. It is empty when the answer had no
    // playerinfo, so test it before use.
    const std::optional<LoginUserInfo>& GetResultPlayerInfo() const { return playerinfo; }
};

struct EvolveExecCostOverListClass {
    Text partyname;  // Base64
    Text overcost;
    static constexpr auto Fields =
        std::tuple{Field("partyname", &EvolveExecCostOverListClass::partyname),
                   Field("overcost", &EvolveExecCostOverListClass::overcost)};
    // The member keeps the Base64 form, and each call decodes it anew into a string the caller
    // owns.
    std::string GetPartyName() const { return Get::Base64Text(partyname); }
    // Hands out the text as received, possibly empty, with no conversion to a number.
    const Text& GetCost() const { return overcost; }
};

// The flag iscostover and the list costoverlist are read independently, and nothing here checks
// that they agree.
struct SynthesisEvolutionExecApiResponse {
    Text iscostover;
    Text maxbox;
    Text num;
    Text levelupexp;
    Text newmonsterbook;
    Text newherobook;
    Text newbox;
    std::optional<LoginUserInfo> playerinfo;
    List<BoxListClass> boxlist;
    List<EvolveExecCostOverListClass> costoverlist;
    using R = SynthesisEvolutionExecApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("iscostover", &R::iscostover),
        Field("maxbox", &R::maxbox),
        Field("num", &R::num),
        Field("levelupexp", &R::levelupexp),
        Field("newmonsterbook", &R::newmonsterbook),
        Field("newherobook", &R::newherobook),
        Field("newbox", &R::newbox),
        Field("playerinfo", &R::playerinfo),
        Field("boxlist", &R::boxlist),
        Field("costoverlist", &R::costoverlist),
    };
    // Only the value 1 means true; any other number reads as false.
    bool GetCostOver() const { return Get::Int(iscostover) == 1; }
    int GetMaxBoxCount() const { return Get::Int(maxbox); }
    int GetBoxCount() const { return Get::Int(num); }
    int GetNewMonsterBook() const { return Get::Int(newmonsterbook); }
    int GetNewHeroBook() const { return Get::Int(newherobook); }
    int GetNewBox() const { return Get::Int(newbox); }
    bool GetFullBox() const { return GetBoxCount() >= GetMaxBoxCount(); }
    // One more than the number sent: "99" gives 100 and "0" gives 1. Callers get the adjusted
    // value and must not add one again.
    int GetLevelupExp() const { return Get::Int(levelupexp) + 1; }
    // The first three of the monster room's marks; the answer has no recipe-book count.
    std::vector<int> GetNewBalloonList() const {
        // The position tells the marks apart. The first is a 0 or 1 flag, the others are numbers
        // as sent: num "50", maxbox "50", newmonsterbook "2" and newherobook "0" give {1, 2, 0}.
        // newbox is not part of the list.
        return {GetFullBox() ? 1 : 0, GetNewMonsterBook(), GetNewHeroBook()};
    }
    const std::optional<LoginUserInfo>& GetResultPlayerInfo() const { return playerinfo; }
};

// Shared by the inheritance data and execution answers, so a change here affects both. Progress
// comes as two separate fractions, each in two parts: exp_n "30" over exp_d "120" is a quarter. No
// division is done here, so a caller that divides must deal with a zero denominator.
struct SkillDataListClass {
    Text boxseq, lv, exp_n, exp_d, plusexp_n, plusexp_d;
    using R = SkillDataListClass;
    static constexpr auto Fields =
        std::tuple{Field("boxseq", &R::boxseq),       Field("lv", &R::lv),
                   Field("exp_n", &R::exp_n),         Field("exp_d", &R::exp_d),
                   Field("plusexp_n", &R::plusexp_n), Field("plusexp_d", &R::plusexp_d)};
    const Text& GetBoxSeq() const { return boxseq; }
    int GetSkillLevel() const { return Get::Int(lv); }
    int GetExpNumerator() const { return Get::Int(exp_n); }
    int GetExpDenominator() const { return Get::Int(exp_d); }
    int GetPlusExpNumerator() const { return Get::Int(plusexp_n); }
    int GetPlusExpDenominator() const { return Get::Int(plusexp_d); }
};

// Answers a request that has no body. The entries of expdatalist have no getter and are read from
// the member directly.
struct SynthesisInheritanceDataApiResponse {
    Text pluslimit;
    List<SkillDataListClass> expdatalist;
    static constexpr auto Fields =
        std::tuple{Field("pluslimit", &SynthesisInheritanceDataApiResponse::pluslimit),
                   Field("expdatalist", &SynthesisInheritanceDataApiResponse::expdatalist)};
    int GetPlusLimit() const { return Get::Int(pluslimit); }
};

// Carries figures only, with no box list or player info to apply. Apart from percent, which may
// have a fraction, the getters read whole numbers.
struct SynthesisInheritanceEstimateApiResponse {
    Text skilllv, exp_n, exp_d, skillturn, percent, needpower, plus, plusexp, plusexp_n, plusexp_d;
    using R = SynthesisInheritanceEstimateApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("skilllv", &R::skilllv),     Field("exp_n", &R::exp_n),
        Field("exp_d", &R::exp_d),         Field("skillturn", &R::skillturn),
        Field("percent", &R::percent),     Field("needpower", &R::needpower),
        Field("plus", &R::plus),           Field("plusexp", &R::plusexp),
        Field("plusexp_n", &R::plusexp_n), Field("plusexp_d", &R::plusexp_d),
    };
    int GetSkillLevel() const { return Get::Int(skilllv); }
    int GetExpNumerator() const { return Get::Int(exp_n); }
    int GetExpDenominator() const { return Get::Int(exp_d); }
    int GetSkillTurn() const { return Get::Int(skillturn); }
    int GetNeedPower() const { return Get::Int(needpower); }
    int GetPlus() const { return Get::Int(plus); }
    int GetPlusExp() const { return Get::Int(plusexp); }
    int GetPlusExpNumerator() const { return Get::Int(plusexp_n); }
    int GetPlusExpDenominator() const { return Get::Int(plusexp_d); }
    // The success chance as a fraction: "35" is 0.35.
    float GetPercent() const { return Get::Float(percent) * 0.01f; }
};

// Reuses SkillDataListClass for expdatalist, so entries read as they do in the data answer.
// skillexp, skillexp_prev and skillexp_next are returned as sent, with no difference or ratio
// worked out here.
struct SynthesisInheritanceExecApiResponse {
    Text power, maxbox, num, skillexp, skillexp_prev, skillexp_next;
    std::optional<LoginUserInfo> playerinfo;
    List<BoxListClass> boxlist;
    List<SkillDataListClass> expdatalist;
    using R = SynthesisInheritanceExecApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("power", &R::power),
        Field("maxbox", &R::maxbox),
        Field("num", &R::num),
        Field("skillexp", &R::skillexp),
        Field("skillexp_prev", &R::skillexp_prev),
        Field("skillexp_next", &R::skillexp_next),
        Field("playerinfo", &R::playerinfo),
        Field("boxlist", &R::boxlist),
        Field("expdatalist", &R::expdatalist),
    };
    int GetPower() const { return Get::Int(power); }
    int GetMaxBoxCount() const { return Get::Int(maxbox); }
    int GetBoxCount() const { return Get::Int(num); }
    int GetSkillExp() const { return Get::Int(skillexp); }
    int GetSkillExpPrev() const { return Get::Int(skillexp_prev); }
    int GetSkillExpNext() const { return Get::Int(skillexp_next); }
    const std::optional<LoginUserInfo>& GetResultPlayerInfo() const { return playerinfo; }
};

}  // namespace Qel::API::Response::Synthesis

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

// Each kind ties a request type to its answer type. The kind names must match the parser lines in
// the .cpp, so adding or renaming a kind means changing both places.
QEL_API_KIND(SynthesisReinforceExec, Request::Synthesis::SynthesisReinforceExecApiRequest,
             Response::ApiResponse<Response::Synthesis::SynthesisReinforceExecApiResponse>,
             "SynthesisReinforceExecApiResponse");
QEL_API_KIND(SynthesisEvolutionExec, Request::Synthesis::SynthesisEvolutionExecApiRequest,
             Response::ApiResponse<Response::Synthesis::SynthesisEvolutionExecApiResponse>,
             "SynthesisEvolutionExecApiResponse");
// NoBody stands where the other kinds name a request record.
QEL_API_KIND(SynthesisInheritanceData, NoBody,
             Response::ApiResponse<Response::Synthesis::SynthesisInheritanceDataApiResponse>,
             "SynthesisInheritanceDataApiResponse");
QEL_API_KIND(SynthesisInheritanceEstimate,
             Request::Synthesis::SynthesisInheritanceEstimateApiRequest,
             Response::ApiResponse<Response::Synthesis::SynthesisInheritanceEstimateApiResponse>,
             "SynthesisInheritanceEstimateApiResponse");
QEL_API_KIND(SynthesisInheritanceExec, Request::Synthesis::SynthesisInheritanceExecApiRequest,
             Response::ApiResponse<Response::Synthesis::SynthesisInheritanceExecApiResponse>,
             "SynthesisInheritanceExecApiResponse");

}  // namespace Qel::API::Controller
