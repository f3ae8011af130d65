// The hierarchy event's ranking on the screen harness, reached as a player reaches it: the
// event list, the event's dungeon list and its ranking button, answered with a first page.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/savedata/GlobalVariable.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "events/EventMainPanel.h"
#include "events/EventRankingView.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "masterdata/EventCsvLoad.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"

namespace qeltest {

// The player's id in the ranking tests.
inline constexpr int kOwnPid = 123456789;

class EventRankingFixture : public ::testing::Test {
protected:
    static constexpr const char* kPanel = "OverUIRoot/Camera/EventMainPanel/";
    using Kind = ScreenHarness::Kind;

    void SetUp() override {
        UiProbe::Install();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Qel::Domain::Core::GlobalData::Instance().EventEntity()->SetEvents(
            Qel::Domain::Event::EventList::EventInfos{{{101, 0}, {102, 0}}});
        Qel::GlobalVariable::Instance()->SetServerPID(std::to_string(kOwnPid));
    }
    Qel::EventScene* Root() { return eng::Scenes::ActiveRoot<Qel::EventScene>(); }
    Qel::Event::Ranking::EventRankingView* Ranking() {
        return h.Find(std::string(kPanel) + "EventRankingView")
            ->GetComponent<Qel::Event::Ranking::EventRankingView>();
    }
    ::testing::AssertionResult OpenRanking(const std::string& page) {
        if (auto r = h.LoadScene(Qel::EventScene::kSceneName); !r) return r;
        if (auto r = h.StepUntil([&] { return Root() && Root()->IsOpened(); }, 300, "opened"); !r)
            return r;
        h.Answer(Kind::DungeonEventList, R"({"boxfull":"0","dungeonlist":[
            {"eventid":"102","dungeonid":"1","openflg":"1","newflg":"0","stagelist":[]}]})");
        auto* row = Root()->Panel()->SelectView()->Row(1);
        if (auto r = h.Tap(std::string(kPanel) + "EventSelectView/ScrollView/Grid/" +
                           row->Owner().Name() + "/SelectButton");
            !r)
            return r;
        if (auto r = h.StepUntilAnswered(); !r) return r;
        // The harness holds every table already: the stage table asked for counts as loaded.
        Qel::Domain::Core::EventCsvLoad::Reset();
        const std::string button = std::string(kPanel) + "DungeonView/RankingButton";
        if (auto r = h.StepUntil([&] { return h.IsActive(button); }, 60, "ranking button"); !r)
            return r;
        h.Answer(Kind::HierarchyRankingNear, page);
        if (auto r = h.Tap(button); !r) return r;
        return h.StepUntilWithAnswers(
            [&] { return Ranking()->IsDisplay() && !Ranking()->IsLoading(); }, "first page");
    }
    ScreenHarness h;
};

}  // namespace qeltest
