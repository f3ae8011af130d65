// The debug kinds: the request entry refuses the four that the debug tools post straight to
// the transport, which still carries them with their records; a release build knows none.
#include "api/ApiTestSupport.h"
#include "api/messages/DebugMessages.h"

namespace apitest {
namespace {

using Qel::API::Controller::ApiController;
using Qel::API::Controller::ApiName;
using No = Qel::API::Controller::ApiKind::No;

class DebugKindsTest : public ApiFixture {};

#if defined(QEL_DEBUG_TOOLS)

TEST_F(DebugKindsTest, EntryRefusesTheDirectKindsAndTheTransportPostsThem) {
    namespace Dbg = Qel::API::RequestParam::Debug;
    // Stays 0 for a refused kind: the false return is the whole answer, and the callback is never
    // run.
    int calls = 0;
    for (No kind : {No::DebugAddItem, No::DebugDeleteUser, No::DebugSetAxe, No::DebugSetPower}) {
        EXPECT_FALSE(ApiController::SendApi(
            kind, std::string("{}"), [&](Qel::API::Response::ResultBase*) { ++calls; }, true));
    }
    // A few frames give a wrongly accepted request the chance to reach the peer before the list is
    // checked.
    h_.Step(3);
    EXPECT_TRUE(peer_.SeenRequests().empty());
    EXPECT_EQ(calls, 0);

    peer_.Queue("debug_add_item", Envelope("0000"));
    const std::string body =
        Qel::JsonMapper::ToJson(Dbg::DebugAddItemRequestParam{"1", "7", "500"});
    // Connect takes the name and not the kind, so the refusal in SendApi does not apply. The name
    // is dereferenced unchecked, which holds only in a build that knows the kind.
    auto info = nm_->Connect(std::string(*ApiName::GetName(No::DebugAddItem)), std::string("guid"),
                             std::string("sid"), body, false);
    ASSERT_TRUE(StepUntil([&] { return info->IsEnd(); }));
    // Exactly one request also shows that the four refused calls left nothing waiting.
    ASSERT_EQ(peer_.SeenRequests().size(), 1u);
    EXPECT_EQ(peer_.SeenRequests()[0].path, "debug_add_item");
    EXPECT_EQ(peer_.SeenRequests()[0].Json(), R"({"itemid":"1","itemkind":"7","itemnum":"500"})");
}

TEST_F(DebugKindsTest, TheOtherDebugKindsGoThroughTheEntry) {
    namespace Dbg = Qel::API::RequestParam::Debug;
    peer_.Queue("debug_set_offset_sec", Envelope("0000"));
    bool answered = false;
    ASSERT_TRUE(ApiController::SendApi(
        No::DebugSetOffsetSec, Qel::JsonMapper::ToJson(Dbg::DebugSetOffsetSecRequestParam{60}),
        [&](Qel::API::Response::ResultBase* r) { answered = r != nullptr; }, true));
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    // The offset is a number in the record and goes out without quotes, unlike the item fields
    // above.
    EXPECT_EQ(peer_.SeenRequests()[0].Json(), R"({"offsetSec":60})");
}

#else

TEST_F(DebugKindsTest, AReleaseBuildKnowsNoDebugKind) {
    // Nine raw values, 72 to 80 inclusive: each must have no name and be refused by the entry.
    for (int v = 72; v <= 80; ++v) {
        const auto kind = static_cast<No>(v);
        EXPECT_FALSE(ApiName::GetName(kind)) << v;
        EXPECT_FALSE(ApiController::SendApi(kind, std::string("{}"), nullptr, true)) << v;
    }
    h_.Step(3);
    EXPECT_TRUE(peer_.SeenRequests().empty());
}

#endif

}  // namespace
}  // namespace apitest
