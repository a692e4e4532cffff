// "ptddata.txt" of 20 scenes x 50 objects x 6 pairs: records to text and back,
// beside nlohmann::json's own parse and dump of the same text, and the atomic
// write of it with and without the flush to the device.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/Fields.h"
#include "platform/storage/Storage.h"
#include "platform/support/Log.h"
#include "pretend/save/PtdPersisterData.h"
#include "pretend/save/SaveKeys.h"

using namespace Pavrel::Pretend;

namespace {
// 20 scenes of 50 objects with 6 pairs each make 6000 pairs.
constexpr int kScenes = 20;
constexpr int kObjects = 50;

// Every value follows from the object's index, so each run measures the same text. Object 7 gets
// PosX -400 + 119 = -281, PosY 900 - 217 = 683, active 1 and tappable index 0.
PtdPersisterData MakeData() {
    PtdPersisterData data = PtdPersisterData::CreateDefault();
    for (int s = 0; s < kScenes; ++s) {
        auto scene = std::make_shared<SceneData>("scene" + std::to_string(s));
        for (int o = 0; o < kObjects; ++o) {
            auto object = std::make_shared<SaveObjectData>("obj" + std::to_string(o));
            object->AddPair(KVData(SaveKeys::PosX, -400 + 17 * o));
            object->AddPair(KVData(SaveKeys::PosY, 900 - 31 * o));
            // Every fifth object has an empty parent; the others name a lower index, so no cycle
            // can form. Object 7 gets "obj1".
            object->AddPair(KVData(SaveKeys::Parent, o % 5 ? "obj" + std::to_string(o / 5) : std::string()));
            object->AddPair(KVData(std::string(SaveKeys::IsActive) + "0", o % 2));
            object->AddPair(KVData(std::string(SaveKeys::TappableIndex) + "1", o % 7));
            object->AddPair(
                KVData(std::string(SaveKeys::PoolableRelease) + "2", "obj" + std::to_string(o + 1)));
            scene->m_saveables.push_back(std::move(object));
        }
        data.m_sceneData.push_back(std::move(scene));
    }
    return data;
}

// Built on the first call, then shared read-only by the benchmarks.
const PtdPersisterData& Data() {
    static const PtdPersisterData data = MakeData();
    return data;
}

// Parsers and writers all work from this one text, and its size is the byte count behind each
// rate.
const std::string& Text() {
    static const std::string text = Platform::ToJsonText(Data());
    return text;
}

void RecordsToText(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        // The string lives outside the loop, so later iterations can reuse the room it has already
        // grown.
        out.clear();
        Platform::JsonWriter writer(out);
        Platform::WriteValue(writer, Data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Text().size()));
    state.counters["kB"] = double(Text().size()) / 1000.0;
}
BENCHMARK(RecordsToText)->Unit(benchmark::kMicrosecond);

void TextToRecords(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh record set each time, so freeing the previous one is timed as well.
        PtdPersisterData data;
        if (!Platform::FromJsonText(Text(), data)) state.SkipWithError("the text does not read back");
        benchmark::DoNotOptimize(data.m_sceneData.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Text().size()));
}
BENCHMARK(TextToRecords)->Unit(benchmark::kMicrosecond);

void NlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(Text());
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Text().size()));
}
BENCHMARK(NlohmannParse)->Unit(benchmark::kMicrosecond);

void NlohmannDump(benchmark::State& state) {
    // Parsed outside the loop, so that only the dump is timed.
    const nlohmann::json j = nlohmann::json::parse(Text());
    for (auto _ : state) {
        std::string out = j.dump();
        benchmark::DoNotOptimize(out.data());
    }
    // Uses the size of Text(), not of the dump, so the rates share one base.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Text().size()));
}
BENCHMARK(NlohmannDump)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 flushes to the device before the rename, 0 does not.
void AtomicWrite(benchmark::State& state) {
    Platform::Log::SetEcho(false);
    const auto folder =
        std::filesystem::temp_directory_path() / ("pavrel-bench-" + std::to_string(::getpid()));
    {
        // The inner block destroys the storage before its folder is removed.
        Platform::Storage storage(folder);
        storage.SetDurable(state.range(0) != 0);
        for (auto _ : state)
            if (!storage.WriteText("ptddata.txt", Text())) state.SkipWithError("the write failed");
    }
    std::filesystem::remove_all(folder);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Text().size()));
}
// Registers two runs, durable:1 and then durable:0, whose difference is the cost of the flush.
BENCHMARK(AtomicWrite)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
