// The debug menu's tests against the local server's debug profile: a session started as the
// title starts it, the result line cleared around each test, and the server's request log.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/LocalServerFixture.h"
#include "debug/DebugMenu.h"

namespace debugtest {

class DebugServerTest : public apitest::LocalServerFixture {
protected:
    bool DebugKinds() const override { return true; }
    // What a test resets before the session starts.
    virtual void BeforeSession() {}
    void SetUp() override {
        LocalServerFixture::SetUp();
        Qel::DebugMenu::ResultTextPresenter::Reset();
        BeforeSession();
        StartSession();
        server_->ClearLog();
    }
    void TearDown() override {
        Qel::DebugMenu::ResultTextPresenter::Reset();
        LocalServerFixture::TearDown();
    }
    // The bodies the server received on path so far.
    std::vector<std::string> Sent(const std::string& path) {
        std::vector<std::string> out;
        for (auto& r : server_->Requests())
            if (r["path"] == path)
                out.push_back(r["json"].is_string() ? r["json"].get<std::string>() : "");
        return out;
    }
    // Steps until the result line shows a text, and returns it.
    std::string Shown() {
        std::optional<std::string> shown;
        EXPECT_TRUE(StepUntil(
            [&] { return (shown = Qel::DebugMenu::ResultTextPresenter::Poll()).has_value(); }));
        return shown.value_or("");
    }
};

}  // namespace debugtest
