// Uses of the typed request entry that must not compile. Built as it stands (no case
// selected) it is well-formed and is part of the normal build; compile_fail.py compiles it
// once per case below with that same command and expects the case's error.
#include "api/ApiController.h"
#include "api/messages/AccountMessages.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/DebugMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MissionMessages.h"

namespace {

using Qel::API::Controller::ApiController;
using No = Qel::API::Controller::ApiKind::No;
namespace Req = Qel::API::Request;
namespace Resp = Qel::API::Response;

[[maybe_unused]] void WellFormed() {
    ApiController::Send<No::HomeData>(Req::Home::HomeDataApiRequest{},
                                      [](Resp::Home::HomeDataApiResponse&) {});
    ApiController::Send<No::TutorialSkip>([](Resp::ResultBase&) {}, [] {});
    ApiController::Send<No::HierarchyRankingTop>(Req::Mission::HierarchyRankingTopApiRequest{},
                                                 [](auto&) {});
    ApiController::Send<No::BoxData>([](auto&) {});
}

[[maybe_unused]] void Misuse() {
#if defined(QEL_CASE_WRONG_RECORD)  // expect: SendsRecord<.*HomeData
    ApiController::Send<No::HomeData>(Req::Login::LoginApiRequest{}, [](auto&) {});
#endif
#if defined(QEL_CASE_DERIVED_RECORD)  // expect: SendsRecord<.*HierarchyRankingNear
    ApiController::Send<No::HierarchyRankingNear>(Req::Mission::HierarchyRankingTopApiRequest{},
                                                  [](auto&) {});
#endif
#if defined(QEL_CASE_WRONG_ANSWER)  // expect: no matching function for call to .*Send<.*HomeData
    ApiController::Send<No::HomeData>(Req::Home::HomeDataApiRequest{}, [](Resp::LoginResponse&) {});
#endif
#if defined(QEL_CASE_WRONG_ANSWER_OF_SEAM)  // expect: CallbackOf<.*HomeData
    ApiController::CallbackOf<No::HomeData>([](Resp::Login::LoginApiResponse&) {}, nullptr);
#endif
#if defined(QEL_CASE_BODY_FOR_NO_DATA)  // expect: SendsRecord<.*TutorialSkip
    ApiController::Send<No::TutorialSkip>(Req::Account::TutorialUpdateRequestParam{}, [](auto&) {});
#endif
#if defined(QEL_CASE_MISSING_BODY)  // expect: SendsNoData<.*TutorialUpdate
    ApiController::Send<No::TutorialUpdate>([](auto&) {});
#endif
#if defined(QEL_CASE_REFUSED_KIND)  // expect: the request entry sends nothing for this kind
    ApiController::Send<No::DebugSetAxe>(Qel::API::RequestParam::Debug::DebugSetAxeRequestParam{},
                                         [](auto&) {});
#endif
}

}  // namespace
