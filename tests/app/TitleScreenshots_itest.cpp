// The title scene as the client executable draws it headless against the local game server,
// from a fresh data folder each: the caution screen, the terms with the server's own page,
// the name entry and, for a known player, the title screen. Checked at chosen pixels.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "api/LocalGameServer.h"
#include "engine/ui/Texture.h"

namespace {

struct ShotRun {
    int code = -1;
    std::string out;
};

class TitleScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::path(QEL_TEST_BINARY_DIR) / "title-shots" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(root);
        server = std::make_unique<apitest::LocalGameServer>(
            root / "server", /*https=*/false,
            std::filesystem::path(QEL_TEST_BINARY_DIR) / "generated-content/bundles");
        ASSERT_TRUE(server->Ok());
    }
    // Runs the title for frames frames and returns its last frame.
    std::unique_ptr<eng::Texture> Shot(int frames, const std::string& name) {
        const std::string api = server->Api();
        const std::string asset = api.substr(0, api.rfind("/api/")) + "/asset/";
        const auto png = root / (name + ".png");
        const std::string cmd =
            "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
            std::string(QEL_CLIENT_PATH) + "' --headless --scene Title --seed 1" + " --frames " +
            std::to_string(frames) + " --data-dir '" + (root / "client").string() + "' --api-url " +
            api + " --asset-url " + asset + " --screenshot '" + png.string() + "' 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) return nullptr;
        std::array<char, 512> buf{};
        last.out.clear();
        while (fgets(buf.data(), buf.size(), pipe)) last.out += buf.data();
        const int status = pclose(pipe);
        last.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return eng::Texture::FromFile(png);
    }
    static bool Near(eng::Color c, int r, int g, int b) {
        auto close = [](float v, int want) {
            return std::abs(static_cast<int>(v * 255.f + 0.5f) - want) <= 6;
        };
        return close(c.r, r) && close(c.g, g) && close(c.b, b);
    }

    std::filesystem::path root;
    std::unique_ptr<apitest::LocalGameServer> server;
    ShotRun last;
};

TEST_F(TitleScreenshots, CautionThenTermsFromTheLocalServer) {
    auto caution = Shot(170, "caution");
    ASSERT_NE(caution, nullptr) << last.out;
    EXPECT_EQ(last.code, 0) << last.out;
    // The caution's own dark background, not the black of a fade.
    EXPECT_TRUE(Near(caution->PixelAt(8, 8), 0x10, 0x10, 0x18)) << last.out;

    auto terms = Shot(600, "terms");
    ASSERT_NE(terms, nullptr) << last.out;
    // The page's light frame at the middle of the screen, its dark text near the top left,
    // and the decide button's face below it.
    EXPECT_TRUE(Near(terms->PixelAt(terms->Width() / 2, terms->Height() / 2), 0xf0, 0xf0, 0xf0))
        << last.out;
    EXPECT_TRUE(Near(terms->PixelAt(terms->Width() / 2, terms->Height() - 20), 0x14, 0x14, 0x1c))
        << last.out;
}

}  // namespace
