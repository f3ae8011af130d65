// A preference store in a temporary folder, a server list with the test cipher settings and
// a fixed player id: what the settings, keys and marks tests share.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerClass.h"
#include "engine/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/ServerList.h"
#include "support/TempDir.h"

namespace coretest {

inline constexpr const char* kServers = R"json({
  "selected": "test",
  "cipher": { "key": "Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "iv": "5281736490816253" },
  "servers": [
    { "name": "Release", "type": 12, "label": "", "api": "https://api.test.invalid/api/",
      "asset": "https://asset.test.invalid/asset/" },
    { "name": "test", "type": 12, "label": "テスト", "api": "https://test.invalid/api/",
      "asset": "https://test.invalid/asset/" },
    { "name": "Local", "type": 4, "label": "ローカル環境(perl)", "api": "http://127.0.0.1:9/api01/",
      "asset": "http://127.0.0.1:9/asset/", "key": "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "iv": "IIIIIIIIIIIIIIII" }
  ] })json";

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = temp_ / "core";
        std::filesystem::remove_all(dir_);
        Reopen();
        auto list = platform::ServerList::Parse(kServers);
        ASSERT_TRUE(list.ok()) << list.error();
        Qel::Plugins::ServerClass::SetServerList(std::move(list).value());
        Qel::OverwriteSeverInfo::Reset();
        Qel::LocalStorageKeys::SetPlayerIdSource([this] { return pid; });
    }
    void TearDown() override {
        Qel::LocalStorageKeys::SetPlayerIdSource(nullptr);
        Qel::LocalStorage::SetStore(nullptr);
        Qel::Plugins::ServerClass::ResetServerList();
        Qel::OverwriteSeverInfo::Reset();
        std::filesystem::remove_all(dir_);
    }
    // Closes the store file and opens it again, as a restart of the client would.
    void Reopen() {
        Qel::LocalStorage::SetStore(nullptr);
        Qel::LocalStorage::SetStore(platform::PreferenceStore::Open(dir_ / "prefs.sqlite"));
        ASSERT_TRUE(Qel::LocalStorage::Store().IsPersistent());
    }

    std::string pid = "5";
    eng::ScopedFakeDevice device;

private:
    qeltest::TempDir temp_;
    std::filesystem::path dir_;
};

}  // namespace coretest
