// The frame that delivers a 1.5 MB answer to its caller (the budget is 33.3 ms):
//   /0  read in the frame, as every answer under the size threshold is: the envelope check
//       of the transport, then the presenter's read, unpack and payload parse;
//   /1  read on a worker first (not timed; reported as worker_ms), then the same frame work
//       on what the worker read.
// Both in one run, so the ratio holds on a loaded machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "api/AnswerReader.h"
#include "api/ApiPresenter.h"
#include "api/ApiResponse.h"
#include "api/ConnectionInfo.h"
#include "api/packing/JsonMapper.h"
#include "api/packing/PayloadPacking.h"
#include "core/savedata/ServerClass.h"
#include "platform/ServerList.h"

namespace {

using Qel::API::AnswerReader;
using Qel::API::Controller::ApiRequestContext;
using Qel::API::Response::ApiResponse;
using Qel::API::Response::ResultBase;
using Qel::API::Response::UnregisteredPayload;

const Qel::CipherKey kKey{"BenchKeyBenchKeyBenchKeyBenchKey", "BenchIvBenchIv00"};

void UseBenchKey() {
    const std::string json =
        R"({"selected":"bench","cipher":{"key":")" + kKey.key + R"(","iv":")" + kKey.iv +
        R"("},"servers":[{"name":"bench","type":12,"label":"",)"
        R"("api":"http://127.0.0.1:1/api/","asset":"http://127.0.0.1:1/a/"}]})";
    if (auto list = platform::ServerList::Parse(json); list.ok())
        Qel::Plugins::ServerClass::SetServerList(std::move(list).value());
}

// An answer envelope of about 1.5 MB: a compressed, enciphered payload of many small records.
const std::string& LargeAnswer() {
    static const std::string envelope = [] {
        std::string s = "{\"list\":[";
        for (int i = 0; s.size() < 6'000'000; ++i) {
            if (i) s += ',';
            s += "{\"boxseq\":\"" + std::to_string(100000 + i) + "\",\"monsterid\":\"" +
                 std::to_string(i * 7919 % 100003) + "\",\"lv\":\"" +
                 std::to_string(i * 31 % 99 + 1) + "\",\"exp\":\"" +
                 std::to_string(i * 104729 % 1000003) + "\"}";
        }
        s += "]}";
        auto packed = Qel::PayloadPacking::Pack(s, true, true, kKey);
        return R"({"result":"OK","code":"0000","data":")" + packed->data +
               R"(","cipher":1,"comp":)" + (packed->comp ? "1" : "0") + "}";
    }();
    return envelope;
}

std::shared_ptr<ApiRequestContext> FreshRequest() {
    auto ctx = std::make_shared<ApiRequestContext>();
    ctx->response = std::make_unique<ApiResponse<UnregisteredPayload>>("BenchResponse");
    return ctx;
}

void BM_FrameDeliveringLargeAnswer(benchmark::State& state) {
    UseBenchKey();
    const bool onWorker = state.range(0) == 1;
    const std::string& text = LargeAnswer();
    double worker = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ConnectionInfo info;
        info.apiName = "box_list";
        info.strDownloadText = text;
        info.request = FreshRequest();
        if (onWorker) {
            const auto start = std::chrono::steady_clock::now();
            info.reader = std::make_shared<AnswerReader>(text, info.request,
                                                         Qel::Plugins::ServerClass::GetCipherKey());
            while (!info.reader->Done()) std::this_thread::yield();
            worker +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        }
        state.ResumeTiming();
        // The transport's look at the envelope's code, then the presenter.
        if (!onWorker) {
            auto envelope = Qel::JsonMapper::ToObject<ResultBase>(info.strDownloadText);
            benchmark::DoNotOptimize(envelope);
        } else {
            benchmark::DoNotOptimize(info.reader->Envelope().ok());
        }
        Qel::API::Presenter::ApiPresenter::EndApiCallback(info);
        benchmark::DoNotOptimize(info.request->response.get());
    }
    state.counters["answer_MB"] = static_cast<double>(text.size()) / 1e6;
    if (onWorker && state.iterations())
        state.counters["worker_ms"] = worker / static_cast<double>(state.iterations());
    state.SetLabel(onWorker ? "read on a worker" : "read in the frame");
    Qel::Plugins::ServerClass::ResetServerList();
}
BENCHMARK(BM_FrameDeliveringLargeAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
