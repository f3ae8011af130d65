// The home scene in process against the local game server: reached through the standalone
// start, its own home data sent once and applied after the mine has loaded; a failed
// answer keeps it behind the error dialog until Retry; the mine drawn in the hour's look;
// and, for a player past the tutorial with fake panels, the home data from a fixture, the
// panel switching, the shop download's recovery, the entry modes and the exits.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/ClientFlowFixture.h"
#include "core/libdef.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SoundManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/Scenes.h"
#include "engine/ui/Sprite.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineMap.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"

namespace {

using Qel::MainMenu;
using Status = MainMenu::Status;
using MenuType = MainMenu::MenuType;

// A panel that records what the home asks of it.
struct FakeRoom final : Qel::MaouRoomPanel {
    std::vector<std::string>* calls;
    explicit FakeRoom(std::vector<std::string>* c) : calls(c) {}
    void SetDisp(bool d) override { calls->push_back(d ? "room shown" : "room hidden"); }
    void SetAlpha(float) override {}
    void Process(float) override {}
    void SetDestination(DestinationType d) override {
        calls->push_back("destination " + std::to_string(static_cast<int>(d)));
    }
    void SetFadeOut(bool) override {}
    void SetAllMenuButtonDisabled() override {}
    void Reposition() override {}
    bool IsDownload(float) override { return !failNext; }
    bool IsDownloadError() const override { return failNext; }
    void InitializeDownload() override {
        failNext = false;
        calls->push_back("room download");
    }
    void ClearErrorDialog() override {}
    bool failNext = false;
};

struct FakeDeco final : Qel::DecoPanel {
    std::vector<int>* opened;
    explicit FakeDeco(std::vector<int>* o) : opened(o) {}
    void SetDisp(bool) override {}
    void SetAlpha(float) override {}
    void Process(float) override {}
    int GetBadgeNum() const override { return 0; }
    void SetBadgeNum(int) override {}
    void ShowDecoBox() override {}
    void SetOpenDetailDisplayDecoId(int decoId) override { opened->push_back(decoId); }
};

// An event view that counts what the home asks of it.
struct FakeEventView final : Qel::EventInfoView {
    int* filled;
    explicit FakeEventView(int* f) : filled(f) {}
    void SetData() override { ++*filled; }
};

// Panels that record, by name, each SetDisp the home sends them.
struct PanelLog {
    std::vector<std::string> calls;
    void Disp(const char* name, bool d) { calls.push_back(std::string(name) + (d ? "+" : "-")); }
};

template <class Base>
struct LoggedPanel : Base {
    PanelLog* log;
    const char* name;
    LoggedPanel(PanelLog* l, const char* n) : log(l), name(n) {}
    void SetDisp(bool d) override { log->Disp(name, d); }
    void SetAlpha(float) override {}
    void Process(float) override {}
};

template <class Base>
struct LoggedBadgePanel : LoggedPanel<Base> {
    using LoggedPanel<Base>::LoggedPanel;
    int GetBadgeNum() const override { return 0; }
    void SetBadgeNum(int) override {}
};

struct LoggedNews final : LoggedBadgePanel<Qel::NewsPanel> {
    using LoggedBadgePanel::LoggedBadgePanel;
    void GetURL() override {}
};
struct LoggedPresent final : LoggedBadgePanel<Qel::PresentPanel> {
    using LoggedBadgePanel::LoggedBadgePanel;
    void ShowPresentBox() override {}
};
struct LoggedDeco final : LoggedBadgePanel<Qel::DecoPanel> {
    using LoggedBadgePanel::LoggedBadgePanel;
    void ShowDecoBox() override {}
    void SetOpenDetailDisplayDecoId(int) override {}
};
struct LoggedMenu final : LoggedPanel<Qel::MenuPanel> {
    using LoggedPanel::LoggedPanel;
    bool GoToMine() const override { return false; }
    bool GoToTitle() const override { return false; }
};
struct LoggedRoom final : LoggedPanel<Qel::MaouRoomPanel> {
    using LoggedPanel::LoggedPanel;
    void SetDestination(DestinationType) override {}
    void SetFadeOut(bool) override {}
    void SetAllMenuButtonDisabled() override {}
    void Reposition() override {}
    bool IsDownload(float) override { return true; }
    bool IsDownloadError() const override { return false; }
    void InitializeDownload() override {}
    void ClearErrorDialog() override {}
};
// A shop whose downloads fail while failures remain; each start is recorded with its page.
struct LoggedShop final : LoggedPanel<Qel::ShopPanel> {
    using LoggedPanel::LoggedPanel;
    void DownloadStart(Qel::ShopMenuType page) override {
        pages.push_back(page);
        downloading = true;
        error = false;
    }
    bool IsDownload() const override { return downloading; }
    bool DownloadProc(float) override {
        if (failures > 0) {
            --failures;
            error = true;
            return false;
        }
        downloading = false;
        return true;
    }
    bool IsDownloadError() const override { return error; }
    std::vector<Qel::ShopMenuType> pages;
    int failures = 0;
    bool downloading = false, error = false;
};

class HomeFlowTest : public apptest::ClientFlowFixture {
protected:
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        qeltest::UiProbe::Install();
        StubScenes({"WorldMapNew", "Dig", "Gacha", "Mission", "Bingo"});
    }

    // Every panel a logged fake; the shop is kept in shop_ for the download cases.
    void InstallLoggedPanels(PanelLog& log) {
        auto& makers = Qel::HomePanelMakers::Get();
        makers.maouRoom = [&log](eng::GameObject*, MainMenu&) {
            return std::make_unique<LoggedRoom>(&log, "room");
        };
        makers.menu = [&log](eng::GameObject*, MainMenu&) {
            return std::make_unique<LoggedMenu>(&log, "menu");
        };
        makers.news = [&log](eng::GameObject*, MainMenu&) {
            return std::make_unique<LoggedNews>(&log, "news");
        };
        makers.present = [&log](eng::GameObject*, MainMenu&) {
            return std::make_unique<LoggedPresent>(&log, "present");
        };
        makers.deco = [&log](eng::GameObject*, MainMenu&) {
            return std::make_unique<LoggedDeco>(&log, "deco");
        };
        makers.shop = [this, &log](eng::GameObject*, MainMenu&) {
            auto shop = std::make_unique<LoggedShop>(&log, "shop");
            shop_ = shop.get();
            return shop;
        };
    }
    LoggedShop* shop_ = nullptr;
    void HideHomeButtons() {
        eng::GameObject* bar = h.Find("OverUIRoot/Camera/MenuInfomation");
        bar->GetComponent<Qel::MenuInfoManager>()->SetSelectButton(Qel::MenuButtonType::Home);
        h.Step(1);
        ASSERT_TRUE(Root()->IsButtonDispOff());
    }
    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    template <class T>
    T* ComponentAt(std::string_view path) {
        eng::GameObject* obj = h.Find(path);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    Qel::MenuInfoManager* Info() {
        return ComponentAt<Qel::MenuInfoManager>("OverUIRoot/Camera/MenuInfomation");
    }
    // The footer the home switches off before the tutorial's end.
    static constexpr Qel::MenuButtonType kFooter[] = {
        Qel::MenuButtonType::Home,   Qel::MenuButtonType::MaouRoom, Qel::MenuButtonType::Gacha,
        Qel::MenuButtonType::Shop,   Qel::MenuButtonType::Dig,      Qel::MenuButtonType::Back,
        Qel::MenuButtonType::Dungeon};
    // Off is the greyed face: the window in the bar's disabled colour.
    bool FooterOff(Qel::MenuButtonType type) {
        Qel::MenuButton* button = Info() ? Info()->Button(type) : nullptr;
        return button && button->WindowSprite() &&
               button->WindowSprite()->GetColor() == Info()->_disableButtonColor.ToColor();
    }
    Qel::PuzzleMessage* Advice() {
        return ComponentAt<Qel::PuzzleMessage>("OverUIRoot/Camera/AdviceWindow");
    }
    Status State() { return Root() ? Root()->GetState() : Status::None; }
    int HomeDataRequests() {
        auto paths = server->Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), "home_data"));
    }
    // Opens the home directly: the standalone start registers and logs in, then the home
    // loads again and fetches its own data. With tutorialDone the account has finished the
    // main tutorial before the home asks.
    ::testing::AssertionResult ReachHome(bool tutorialDone) {
        // The first visit detours through the standalone start, so it is not reached here.
        (void)h.LoadScene(MainMenu::kSceneName);
        if (tutorialDone) {
            if (auto r = Await([&] { return HomeDataRequests() >= 1; }, "registered"); !r) return r;
            server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
        }
        return Await([&] { return State() == Status::Waiting; }, "home waiting");
    }
};

TEST_F(HomeFlowTest, FailedHomeDataWaitsBehindTheDialogAndRetryCompletesIt) {
    (void)h.LoadScene(MainMenu::kSceneName);  // by way of the standalone start
    // Once the start's own home data is answered, the home's first one fails.
    ASSERT_TRUE(Await(
        [&] {
            if (HomeDataRequests() < 1) return false;
            server->Control("POST", "faults",
                            {{"path", "home_data"}, {"kind", "drop"}});
            return true;
        },
        "start's home data"));
    auto dialogShown = [] {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    };
    ASSERT_TRUE(Await(dialogShown, "error dialog"));
    h.Step(30);
    EXPECT_EQ(State(), Status::Download);
    EXPECT_EQ(Root()->HomeDataSendCount(), 1);

    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting"));
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"regist", "login", "home_data", "home_data", "home_data"}));
    // The answer came after the mine had loaded and went in in one frame, once.
    EXPECT_TRUE(Root()->Mine()->IsInitialize());
    EXPECT_EQ(h.Log().Count("MainMenu: home data applied"), 1);
    // A new account is in the tutorial: no footer, although the answer came with the mine
    // ready, while the request still held the footer's touch.
    EXPECT_FALSE(Qel::TutorialManager::Instance()->IsEndMainTutorial());
    for (Qel::MenuButtonType b : kFooter) EXPECT_TRUE(FooterOff(b)) << static_cast<int>(b);
}

TEST_F(HomeFlowTest, HomeDataFromAFixtureFeedsTheHeaderAndTheBlockLevels) {
    ASSERT_TRUE(ReachHome(true));
    auto* save = Qel::GameSaveData::Instance();
    ASSERT_NE(save, nullptr);
    // Stale ids on every level, so a level the answer leaves out must be cleared.
    for (int level = 0; level < 5; ++level) save->ChangeMonster(level, 900 + level, "");

    MainMenu::HomeDataResponse r;
    r.playerinfo.emplace();
    r.playerinfo->lv = "23";
    r.playerinfo->power = "150";
    r.playerinfo->axe = "7";
    r.playerinfo->maxaxe = "9";
    r.playerinfo->maintutorial = "19";
    r.monsterlist.emplace();
    r.monsterlist->monsterlist.emplace();
    for (const char* id : {"101", "x", "", "205"}) {
        Qel::API::ResponseParam::MonsterListClass slot;
        slot.monsterid = id;
        r.monsterlist->monsterlist->push_back(slot);
    }
    const int appliedBefore = h.Log().Count("MainMenu: home data applied");
    Root()->ApplyHomeData(r);
    h.Step(2);
    EXPECT_EQ(h.Log().Count("MainMenu: home data applied"), appliedBefore + 1);

    eng::GameObject* infoObj = h.Find("OverUIRoot/Camera/MenuInfomation");
    ASSERT_NE(infoObj, nullptr);
    auto* info = infoObj->GetComponent<Qel::MenuInfoManager>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetUserRank(), 23u);
    EXPECT_EQ(info->GetPower(), 150u);
    EXPECT_EQ(info->GetPickNum(), 7u);
    EXPECT_EQ(info->GetPickMax(), 9u);

    // Slot by position; an id that is no number, an empty one and a missing slot give 0.
    const int expected[5] = {101, 0, 0, 205, 0};
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(level), expected[level])
            << "level " << level;
}

TEST_F(HomeFlowTest, ChangeMenuPerTypeSetsTheFadeTheBlurAndThePanels) {
    PanelLog log;
    InstallLoggedPanels(log);
    ASSERT_TRUE(ReachHome(true));
    MainMenu& home = *Root();
    const struct {
        MenuType type;
        std::optional<float> fadeFrom;  // where the panel fade starts; none: left as it is
        bool blur;
        std::vector<std::string> disp;
    } cases[] = {
        {MenuType::Mine, 1.f, false, {"news-"}},
        {MenuType::MaouRoom, 0.f, true, {"room+", "news-"}},
        {MenuType::Shop, std::nullopt, true, {"shop+", "news-"}},
        {MenuType::Menu, 0.f, true, {"menu+", "news-"}},
        {MenuType::News, 0.f, true, {"news+"}},
        {MenuType::Present, 0.f, true, {"news-", "deco-"}},
        {MenuType::Deco, 0.f, true, {"news-", "present-"}},
    };
    for (const auto& c : cases) {
        const int type = static_cast<int>(c.type);
        log.calls.clear();
        home._ChangeMenu(c.type);
        EXPECT_EQ(home.GetNextMenuType(), c.type) << type;
        EXPECT_EQ(log.calls, c.disp) << type;
        EXPECT_EQ(home.Mine()->IsBlur(), c.blur) << type;
        if (c.fadeFrom) {
            EXPECT_FLOAT_EQ(home.FadeValue(), *c.fadeFrom) << type;
        }
        EXPECT_EQ(home.GetState(), Status::Waiting) << type << ": a panel, not an exit";
        EXPECT_EQ(home.GetEndType(), MainMenu::EndType::None) << type;
    }
    // The leaving types touch no panel and cover the screen for their scene.
    const std::pair<MenuType, MainMenu::EndType> exits[] = {
        {MenuType::Gacha, MainMenu::EndType::GotoGacha},
        {MenuType::Dig, MainMenu::EndType::GotoDig},
        {MenuType::Mission, MainMenu::EndType::GoToMission},
        {MenuType::Bingo, MainMenu::EndType::GoToBingo},
        {MenuType::WorldMap, MainMenu::EndType::GotoPuzzle},
    };
    for (auto [type, end] : exits) {
        log.calls.clear();
        home._ChangeMenu(type);
        EXPECT_EQ(home.GetEndType(), end) << static_cast<int>(type);
        EXPECT_EQ(home.GetState(), Status::FadeOut) << static_cast<int>(type);
        EXPECT_TRUE(log.calls.empty()) << static_cast<int>(type);
    }
}

TEST_F(HomeFlowTest, AFailedShopDownloadRetriesTheSamePageAndOpensTheShop) {
    PanelLog log;
    InstallLoggedPanels(log);
    ASSERT_TRUE(ReachHome(true));
    ASSERT_NE(shop_, nullptr);
    shop_->failures = 1;
    Root()->FadeOutShop(Qel::ShopMenuType::Recovery);
    ASSERT_TRUE(Await([&] { return State() == Status::Error; }, "download error", 240));
    // The shop's error dialog is up: the home waits behind it until the player answers.
    eng::GameObject* dialog = h.Find("OverUIRoot/Camera/DialogBox");
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->GetComponent<Qel::DialogBoxManager>();
    ASSERT_NE(box, nullptr);
    box->InitMessage("error", "OK");
    h.Step(30);
    EXPECT_EQ(State(), Status::Error);
    EXPECT_EQ(shop_->pages.size(), 1u);
    box->_WindowFadeOut();
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "shop open", 240));
    // Started once, failed, started again on the page asked for, not on the default one.
    EXPECT_EQ(shop_->pages, (std::vector<Qel::ShopMenuType>{Qel::ShopMenuType::Recovery,
                                                            Qel::ShopMenuType::Recovery}));
    EXPECT_EQ(Root()->GetMenuType(), MenuType::Shop);
    EXPECT_EQ(Root()->GetShopMenuType(), Qel::ShopMenuType::None) << "cleared once loaded";
    EXPECT_TRUE(Root()->Mine()->IsBlur());
    EXPECT_NEAR(Root()->FadeValue(), 1.f, 1e-4);
}

TEST_F(HomeFlowTest, TheMineShowsTheHoursLookAndTheDailyBox) {
    // 18:13 on the device's clock (22:13 UTC, four hours behind): the dusk blocks and floor.
    h.Device().utcOffsetSeconds = -4 * 3600;
    ASSERT_TRUE(ReachHome(/*tutorialDone=*/true));
    Qel::MinePanelManager* mine = Root()->Mine();
    const Qel::MineMap& map = mine->GetMineMap();
    EXPECT_EQ(h.SpriteName("UI Root/Camera/MinePanel/BG"), "004_floor");
    int blocks = 0;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            eng::GameObject* block = mine->BlockObject(x, y);
            if (!block || !map.Is(x, y, Qel::GroundType::Block_00)) continue;
            ++blocks;
            EXPECT_EQ(qeltest::UiProbe::SpriteName(*block), "Ground_14");
        }
    EXPECT_GT(blocks, 0);
    // Today's bonus is due: the daily box stands closed with its shine on the first
    // treasure cell, shown now that the tutorial is over; the sample special bonuses take
    // the next two, closed and open in their own looks.
    ASSERT_EQ(mine->LoginBonusTreasureIndex(), 0);
    ASSERT_EQ(map.treasure.size(), 3u);
    const char* looks[] = {"item_open_00", "item_open_10", "item_open_21"};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* box = mine->BlockObject(map.treasure[i].x, map.treasure[i].y);
        ASSERT_NE(box, nullptr) << i;
        EXPECT_TRUE(box->ActiveInHierarchy()) << i;
        EXPECT_EQ(qeltest::UiProbe::SpriteName(*box), looks[i]);
        EXPECT_EQ(box->Find("Effect") != nullptr, i < 2) << "shine on closed boxes only";
    }
    EXPECT_EQ(mine->SpecialBoxes().Treasures.size(), 2u);
    // The set decoration stands on the map's anchor.
    ASSERT_EQ(mine->DecoObjects().size(), 1u);
    const Qel::BlockPos anchor = map.decoPos[0];
    EXPECT_EQ(mine->DecoObjects()[0]->Name(),
              fmt::format("deco_{:02d}-{:02d}", anchor.y + 1, anchor.x + 1));
    EXPECT_EQ(mine->BlockCount(), map.CountBreakableBlocks());

    // Its picture comes out of a bundle a few frames later.
    auto* decoPicture = mine->DecoObjects()[0]->GetComponent<eng::ui::TextureWidget>();
    ASSERT_NE(decoPicture, nullptr);
    ASSERT_TRUE(Await([&] { return decoPicture->GetTexture() != nullptr; }, "the decoration's picture"));

    // As drawn: a block in the dusk colour, the floor where the map is open, the boxes in
    // their looks, the decoration over the floor, and the header bar above the mine.
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    auto hex = [](eng::Color c) { return qeltest::UiProbe::Hex(c); };
    // Cells clear of the header above and the advice window below.
    auto inView = [](eng::Vec2 p) { return p.y > 300 && p.y < 1000 && p.x > 40 && p.x < 680; };
    std::optional<Qel::BlockPos> ref;
    for (int y = 0; y < map.height && !ref; ++y)
        for (int x = 0; x < map.width && !ref; ++x)
            if (eng::GameObject* b = mine->BlockObject(x, y);
                b && map.Is(x, y, Qel::GroundType::Block_00) && inView(h.ScreenPointOf(*b)))
                ref = Qel::BlockPos{x, y};
    ASSERT_TRUE(ref.has_value());
    const eng::Vec2 refAt = h.ScreenPointOf(*mine->BlockObject(ref->x, ref->y));
    EXPECT_EQ(hex(frame.At(refAt)), "a05046ff") << "Ground_14's face";
    auto cellAt = [&](Qel::BlockPos p) {
        return refAt + eng::Vec2{(p.x - ref->x) * Qel::MinePanelManager::BlockSizeX,
                                 (ref->y - p.y) * Qel::MinePanelManager::BlockSizeY};
    };
    // A dug-out cell away from the decoration's 3 by 2 shows the dusk floor.
    std::optional<eng::Vec2> floorAt;
    for (int y = 0; y < map.height && !floorAt; ++y)
        for (int x = 0; x < map.width && !floorAt; ++x)
            if (map.InBreakableArea(x, y) && map.Is(x, y, Qel::GroundType::None) &&
                !mine->BlockObject(x, y) && std::abs(x - anchor.x) > 2 &&
                std::abs(y - anchor.y) > 2 && inView(cellAt({x, y})))
                floorAt = cellAt({x, y});
    ASSERT_TRUE(floorAt.has_value());
    EXPECT_EQ(hex(frame.At(*floorAt)), "643c2dff") << "004_floor";
    // The boxes, sampled clear of the shine: the daily box closed in gold, the first special
    // one closed in blue, the second open in pink.
    auto boxTexel = [&](int i, float tx, float ty) {
        const auto rect =
            qeltest::UiProbe::ScreenRect(*mine->BlockObject(map.treasure[i].x, map.treasure[i].y));
        return rect ? frame.At({rect->x + tx, rect->y + rect->h - ty}) : eng::Color{};
    };
    EXPECT_EQ(hex(boxTexel(0, 18, 20)), "dcaa28ff");
    EXPECT_EQ(hex(boxTexel(1, 18, 20)), "50aae6ff");
    EXPECT_EQ(hex(boxTexel(2, 32, 45)), "dc50a0ff");
    EXPECT_EQ(hex(boxTexel(2, 32, 20)), "1e140aff") << "the open lid's dark inside";
    const eng::Color decoPixel = frame.At(h.ScreenPointOf(*mine->DecoObjects()[0].Get()));
    EXPECT_NE(hex(decoPixel), "643c2dff") << "the decoration covers the floor";
    EXPECT_GT(qeltest::UiProbe::FinalAlpha(*mine->DecoObjects()[0].Get()).value_or(0.f), 0.99f);
    // Between the rank's plate and the power (the back button's plate stands at the left).
    EXPECT_EQ(hex(frame.At({240, 1136})), "090c31ff") << "the header bar's face";
    EXPECT_GT(Root()->GetLastMaouTextId(), 0);
    EXPECT_NE(Root()->GetLastMaouTextId(), MainMenu::kMaouTalkStart) << "the demon lord talked";
    EXPECT_EQ(Qel::SoundManager::Instance()->NowBgmName(), Qel::SoundManager::BGM_MAOUROOM);
}

TEST_F(HomeFlowTest, TouchesDigBlocksInsideTheAreaAndTheDecorationOpensOnALongPress) {
    std::vector<int> opened;
    Qel::HomePanelMakers::Get().deco = [&](eng::GameObject*, MainMenu&) {
        return std::make_unique<FakeDeco>(&opened);
    };
    ASSERT_TRUE(ReachHome(true));
    // The footer's Home hides the home buttons, so none stands over a block tapped here.
    HideHomeButtons();
    Qel::MinePanelManager* mine = Root()->Mine();
    const Qel::MineMap& map = mine->GetMineMap();
    auto findBlock = [&](bool inside) -> std::optional<Qel::BlockPos> {
        for (int y = 0; y < map.height; ++y)
            for (int x = 0; x < map.width; ++x)
                if (map.Is(x, y, Qel::GroundType::Block_00) &&
                    map.InBreakableArea(x, y) == inside && mine->BlockObject(x, y) &&
                    h.ScreenPointOf(*mine->BlockObject(x, y)).x > 40 &&
                    h.ScreenPointOf(*mine->BlockObject(x, y)).x < 680)
                    return Qel::BlockPos{x, y};
        return std::nullopt;
    };
    auto point = [&](Qel::BlockPos p) { return h.ScreenPointOf(*mine->BlockObject(p.x, p.y)); };
    const auto inside = findBlock(true);
    const auto outside = findBlock(false);
    ASSERT_TRUE(inside && outside);

    // An outer cell does not break; nor does a touch that ends on another block.
    h.TapAt(point(*outside));
    EXPECT_TRUE(map.Is(outside->x, outside->y, Qel::GroundType::Block_00));
    Qel::BlockPos neighbour{inside->x + 1, inside->y};
    if (!mine->BlockObject(neighbour.x, neighbour.y)) neighbour = {inside->x - 1, inside->y};
    ASSERT_NE(mine->BlockObject(neighbour.x, neighbour.y), nullptr);
    h.DragAt(point(*inside), point(neighbour), 3);
    h.Step(2);
    EXPECT_EQ(mine->ClashBlockCount(), 0);

    // A tap digs: the cell frees at once, the block goes when its burst has played.
    h.TapAt(point(*inside));
    EXPECT_TRUE(map.Is(inside->x, inside->y, Qel::GroundType::None));
    EXPECT_EQ(mine->ClashBlockCount(), 1);
    EXPECT_EQ(mine->PlayingBursts(), 1);
    ASSERT_NE(mine->BlockObject(inside->x, inside->y), nullptr);
    ASSERT_TRUE(Await([&] { return mine->BlockObject(inside->x, inside->y) == nullptr; },
                      "burst ended", 60));
    EXPECT_EQ(mine->PlayingBursts(), 0);

    // The decoration: released before half a second nothing, held longer its detail once.
    ASSERT_EQ(mine->DecoObjects().size(), 1u);
    const eng::Vec2 deco = h.ScreenPointOf(*mine->DecoObjects()[0].Get());
    h.PressAt(deco, 10);
    h.Release();
    h.Step(2);
    EXPECT_TRUE(opened.empty());
    h.PressAt(deco, 25);
    h.Release();
    EXPECT_EQ(opened, std::vector<int>{1});
    EXPECT_EQ(Root()->GetNextMenuType(), MenuType::Deco);
}

TEST_F(HomeFlowTest, DemonLordTalksOnceOfTheRankThenNeverTheSameLineTwice) {
    (void)h.LoadScene(MainMenu::kSceneName);
    ASSERT_TRUE(Await([&] { return HomeDataRequests() >= 1; }, "registered"));
    server->Control("POST", "account",
                    {{"status", {{"maintutorial", "19"}, {"presentcnt", "2"}, {"noticecnt", "x"}}},
                     {"state", {{"home", {{"rankingclass", "3"}}}}}});
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting"));
    // The first talk on the mine was the rank talk, with the class's title in it.
    EXPECT_EQ(Root()->GetLastMaouTextId(), MainMenu::kRankTalk);
    EXPECT_EQ(Root()->GetRankingClass(), 0);
    Qel::libdef::g_random.SetSeed(7);
    std::set<int> seen;
    int last = Root()->GetLastMaouTextId();
    for (int i = 0; i < 200; ++i) {
        bool fix = false;
        const std::string text = Root()->_GetMaouText(fix);
        const int id = Root()->GetLastMaouTextId();
        EXPECT_NE(id, last);
        EXPECT_TRUE(fix);
        EXPECT_FALSE(text.empty());
        seen.insert(id);
        last = id;
    }
    // Free talk, the presents (2) and the due daily bonus; no news (an unparsable count).
    EXPECT_EQ(seen, (std::set<int>{1122, 1123, 1124, 1130, 1131}));
}

TEST_F(HomeFlowTest, EntryModesAndExits) {
    std::vector<std::string> calls;
    Qel::HomePanelMakers::Get().maouRoom = [&](eng::GameObject*, MainMenu&) {
        return std::make_unique<FakeRoom>(&calls);
    };
    // A home without its shop, so the shop's mode names no panel here.
    Qel::HomePanelMakers::Get().shop = nullptr;
    ASSERT_TRUE(ReachHome(true));
    auto* global = Qel::GlobalVariable::Instance();
    ASSERT_NE(global, nullptr);
    // The room's box page opens straight from the entry.
    global->SetDispMenuMode(Qel::DispMenuMode::MaouRoomBox);
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting"));
    EXPECT_EQ(Root()->GetMenuType(), MenuType::MaouRoom);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "destination 1"), calls.end());

    // Modes naming no panel here open the mine instead of waiting in Loading.
    for (auto mode : {Qel::DispMenuMode::Gacha, Qel::DispMenuMode::Dig,
                      static_cast<Qel::DispMenuMode>(42), Qel::DispMenuMode::Shop}) {
        global->SetDispMenuMode(mode);
        ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
        ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting"));
        EXPECT_EQ(Root()->GetMenuType(), MenuType::Mine) << static_cast<int>(mode);
    }

    // A banner outside Waiting and a menu change while the menu is not current do nothing.
    Root()->ChangeMenu(MenuType::Dig, Qel::ShopMenuType::None);
    EXPECT_EQ(State(), Status::Waiting);
    EXPECT_FALSE(Root()->UpdateDecoStatus(1)) << "no decoration panel here";

    // Leaving: the scene by end type; the music stopped for the title and the world map only.
    const struct {
        std::function<void(MainMenu&)> leave;
        const char* scene;
        bool musicKept;
    } exits[] = {
        {[](MainMenu& m) { m.ChangeMenuShopToGacha(); }, "Dig", true},
        {[](MainMenu& m) { m._ChangeMenu(MenuType::Gacha); }, "Gacha", true},
        {[](MainMenu& m) { m._ChangeMenu(MenuType::Mission); }, "Mission", true},
        {[](MainMenu& m) { m._ChangeMenu(MenuType::Bingo); }, "Bingo", true},
        {[](MainMenu& m) { m.FadeOutDungeon(); }, "WorldMapNew", false},
        {[](MainMenu& m) { m.BannerTapCallback(MainMenu::BannerTransitionID::EventDungeon); },
         "WorldMapNew", false},
    };
    for (const auto& e : exits) {
        global->SetDispMenuMode(Qel::DispMenuMode::Mine);
        global->SetDispDungeonMenuMode(Qel::DispDungeonMenuMode::Event);
        ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
        ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting"));
        Qel::MaouRoom::m_SMRPTargetPhase = static_cast<Qel::MaouRoomPhase>(5);
        e.leave(*Root());
        EXPECT_EQ(State(), Status::FadeOut) << e.scene;
        ASSERT_TRUE(Await([&] { return eng::Scenes::ActiveName() == e.scene; }, e.scene, 120));
        auto* sound = Qel::SoundManager::Instance();
        EXPECT_EQ(sound->HasBgmInstance(), e.musicKept) << e.scene;
        EXPECT_EQ(Qel::MaouRoom::m_SMRPTargetPhase == Qel::MaouRoomPhase::None, !e.musicKept)
            << e.scene;
        if (std::string(e.scene) == "WorldMapNew") {
            EXPECT_EQ(global->GetDispDungeonMenuMode(), Qel::DispDungeonMenuMode::Top);
        }
        Qel::MaouRoom::m_SMRPTargetPhase = Qel::MaouRoomPhase::None;
    }
}

TEST_F(HomeFlowTest, BeforeTheTutorialsEndFooterBackKeyAndEventsStayOffThenTheNewsOpensFirst) {
    int eventViews = 0, eventViewsFilled = 0;
    auto& makers = Qel::HomePanelMakers::Get();
    makers.eventInfo = [&](eng::GameObject*, MainMenu&) {
        ++eventViews;
        return std::make_unique<FakeEventView>(&eventViewsFilled);
    };
    PanelLog log;
    makers.news = [&log](eng::GameObject*, MainMenu&) {
        return std::make_unique<LoggedNews>(&log, "news");
    };
    ASSERT_TRUE(ReachHome(/*tutorialDone=*/false));
    auto* events = Qel::Domain::Core::GlobalData::Instance().EventEntity();
    ASSERT_NE(events, nullptr);
    ASSERT_GT(events->GetEventNum(), 0) << "the sample events are open at the server's clock";
    using Button = Qel::MenuButtonType;
    for (Button b : kFooter) EXPECT_TRUE(FooterOff(b)) << static_cast<int>(b);
    auto* escape = Qel::EscapeButtonManager::Instance();
    ASSERT_NE(escape, nullptr);
    EXPECT_FALSE(escape->IsEnableEscape());
    EXPECT_EQ(eventViews, 0);
    EXPECT_FALSE(h.IsActive("OverUIRoot/Camera/EventInfoGroup"));
    EXPECT_EQ(Root()->GetMenuType(), MenuType::Mine) << "no news before the tutorial's end";
    Qel::MinePanelManager* mine = Root()->Mine();
    const int daily = mine->LoginBonusTreasureIndex();
    ASSERT_GE(daily, 0);
    const Qel::BlockPos boxCell = mine->GetMineMap().treasure[daily];
    ASSERT_NE(mine->BlockObject(boxCell.x, boxCell.y), nullptr);
    EXPECT_FALSE(mine->BlockObject(boxCell.x, boxCell.y)->ActiveInHierarchy()) << "box hidden";

    // The tutorial over, the first entry of the run opens the news by itself, with the
    // footer, the back key and the event view on.
    server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting"));
    EXPECT_EQ(Root()->GetMenuType(), MenuType::News);
    EXPECT_EQ(Root()->GetLastMaouTextId(), MainMenu::kMaouTalkStart) << "no talk over the news";
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "news+"), log.calls.end());
    EXPECT_EQ(eventViews, 1);
    EXPECT_EQ(eventViewsFilled, 1);
    EXPECT_FALSE(h.IsActive("OverUIRoot/Camera/EventInfoGroup")) << "not over the news";
    // (The room and the shop stay off here: this run has no panels for them.)
    for (Button b : {Button::Home, Button::Gacha, Button::Dig, Button::Back, Button::Dungeon})
        EXPECT_FALSE(FooterOff(b)) << static_cast<int>(b);
    EXPECT_TRUE(Qel::EscapeButtonManager::Instance()->IsEnableEscape());
    // Later entries of the run open on the mine with the demon lord's talk.
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting again"));
    EXPECT_EQ(Root()->GetMenuType(), MenuType::Mine);
    EXPECT_NE(Root()->GetLastMaouTextId(), MainMenu::kMaouTalkStart);
    EXPECT_TRUE(h.IsActive("OverUIRoot/Camera/EventInfoGroup")) << "on the bare mine";
}

TEST_F(HomeFlowTest, TheRankTalkNamesTheClassesTitleOnceOtherClassesTalkAsUsual) {
    ASSERT_TRUE(ReachHome(true));
    const struct {
        const char* rankingclass;
        const char* title;  // null: no rank talk
    } cases[] = {
        {"1", "伝説の破壊神"}, {"2", "大魔王"}, {"3", "魔王"},     {"4", "魔将軍"},
        {"5", "魔騎士"},       {"6", "魔術師"}, {"7", "魔物使い"}, {"8", "見習い魔族"},
        {"0", nullptr},        {"9", nullptr},  {"-1", nullptr},   {"x", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        MainMenu::HomeDataResponse r;
        r.rankingclass = c.rankingclass;
        Root()->ApplyHomeData(r);
        bool fix = !c.title;
        const std::string text = Root()->_GetMaouText(fix);
        if (c.title) {
            EXPECT_EQ(text, fmt::format("イベントの結果が出たぞ！\nおぬしは「{}」だ。\n"
                                        "褒美はプレゼントボックスに届いておる。",
                                        c.title))
                << c.rankingclass;
            EXPECT_EQ(Root()->GetLastMaouTextId(), MainMenu::kRankTalk) << c.rankingclass;
            EXPECT_FALSE(fix) << "the rank talk is not a fixed message";
        } else {
            EXPECT_NE(Root()->GetLastMaouTextId(), MainMenu::kRankTalk) << c.rankingclass;
            EXPECT_TRUE(fix) << c.rankingclass;
        }
        // Once only: the talk after it is an ordinary one.
        fix = false;
        (void)Root()->_GetMaouText(fix);
        EXPECT_NE(Root()->GetLastMaouTextId(), MainMenu::kRankTalk) << c.rankingclass;
        EXPECT_TRUE(fix) << c.rankingclass;
    }
}

TEST_F(HomeFlowTest, TheSadLineComesWithTheLastDiggableBlockTheBoxCellsLeftOverIncluded) {
    (void)h.LoadScene(MainMenu::kSceneName);
    ASSERT_TRUE(Await([&] { return HomeDataRequests() >= 1; }, "registered"));
    // No special bonuses: the treasure cells beside the daily box become plain blocks.
    server->Control("POST", "account",
                    {{"status", {{"maintutorial", "19"}}},
                     {"state", {{"home", {{"specialloginbonuses", nlohmann::json::array()}}}}}});
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "home waiting"));
    // The footer's Home hides the home buttons, so none stands over a block tapped here.
    HideHomeButtons();
    Qel::MinePanelManager* mine = Root()->Mine();
    const Qel::MineMap& map = mine->GetMineMap();
    auto diggable = [&](Qel::BlockPos p) {
        return map.InBreakableArea(p.x, p.y) && (map.Is(p.x, p.y, Qel::GroundType::Block_00) ||
                                                 map.Is(p.x, p.y, Qel::GroundType::Block_01));
    };
    std::vector<Qel::BlockPos> blocks;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (diggable({x, y})) blocks.push_back({x, y});
    int leftOver = 0;
    for (int i = 0; i < static_cast<int>(map.treasure.size()); ++i)
        if (i != mine->LoginBonusTreasureIndex() && diggable(map.treasure[i])) ++leftOver;
    ASSERT_GT(leftOver, 0) << "the map has treasure cells beside the daily box";
    EXPECT_EQ(mine->BlockCount(), static_cast<int>(blocks.size()));

    Qel::PuzzleMessage* advice = Advice();
    ASSERT_NE(advice, nullptr);
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i + 1 == blocks.size()) {
            EXPECT_NE(advice->GetFaceType(), Qel::PuzzleMessage::FaceTypeMaou5)
                << "sad before the last block";
        }
        h.TapAt(h.ScreenPointOf(*mine->BlockObject(blocks[i].x, blocks[i].y)));
        h.Step(1);  // the touch is over before the next one begins
        ASSERT_EQ(mine->ClashBlockCount(), static_cast<int>(i + 1))
            << "block " << blocks[i].x << "," << blocks[i].y << " not dug";
    }
    EXPECT_EQ(advice->GetFaceType(), Qel::PuzzleMessage::FaceTypeMaou5);
    EXPECT_EQ(advice->GetText(), "わしの城が…\nすっかり掘られてしもうた…");
}

}  // namespace
