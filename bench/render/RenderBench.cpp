// Drawing a 540 x 960 frame through the node tree beside a raw SDL loop that
// draws the same quads (the floor), each drawn whole; the menu's frame that
// changes nothing (nothing drawn); fields of images (`--fields=N,N,...`, by
// default 250, 1,000, 4,000 and 10,000) of one sprite, of 50 sprites on one
// atlas page, and of 50 sprites with a texture each (as drawn before atlases),
// with the cost an image; a counting label laid out from cached glyphs beside
// rasterising and uploading the whole string (as before); a screen capture's
// readback, PNG encoding and shrinking to a card beside a plain copy of the
// frame's bytes. Run headless (offscreen).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/render/BenchScenes.h"
#include "bench/render/RawFrames.h"
#include "bench/render/SpriteSet.h"
#include "platform/Engine.h"
#include "platform/assets/Resources.h"
#include "platform/formats/Png.h"
#include "platform/render/BlendModes.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"
#include "platform/window/Capture.h"
#include "platform/window/Window.h"

namespace {
// The window, the engines and the raw frames take this one size, so the tree and the raw loop are
// timed over the same area.
constexpr Platform::Vec2 kScreen{540, 960};

// Members are destroyed in reverse order, so the window, declared ahead of the renderer, the
// engines and the raw frames, outlives them all. Keep it first among them: they draw through its
// SDL renderer.
struct Setup {
    std::filesystem::path storage = std::filesystem::temp_directory_path() / "pavrel-bench-render";
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::SceneRenderer> renderer;
    std::unique_ptr<Platform::Engine> menu;
    std::unique_ptr<Platform::Engine> sprites;
    std::unique_ptr<Bench::RawFrame> menuRaw;
    std::unique_ptr<Bench::RawFrame> spritesRaw;
    Platform::FramePixels frame;
    // image fields by name ("1000/one"), and the sprite sets they show
    std::map<std::string, std::unique_ptr<Platform::Engine>> fields;
    std::unique_ptr<Platform::Resources> packed;
    std::unique_ptr<Platform::Resources> loose;
    unsigned menuDrawCalls = 0;
};
constexpr int kDifferentSprites = 50;
// Points at main's local Setup. Benchmarks registered as plain functions receive only the State,
// so they reach the window, renderer and captured frame through this.
Setup* g_setup = nullptr;

std::unique_ptr<Platform::Engine> MakeEngine(const Setup& s) {
    Platform::EngineOptions o;
    o.contentDir = PAVREL_CONTENT_DIR;
    o.storageDir = s.storage;
    o.screenSize = kScreen;
    return std::make_unique<Platform::Engine>(o);
}

// DrawWhole waits for the renderer on each pass, so the time covers the finished drawing and not
// just the queueing of it. The counter is read once after the loop and describes the last frame.
void DrawTree(benchmark::State& state, Platform::Engine& engine) {
    for (auto _ : state) Bench::DrawWhole(*g_setup->renderer, g_setup->window->Renderer(), engine);
    state.counters["draw calls"] = g_setup->renderer->LastFrame().drawCalls;
}

// A field of `images` drawn whole, with the cost an image.
void DrawField(benchmark::State& state, Platform::Engine& engine, int images) {
    DrawTree(state, engine);
    // The library multiplies the value by the iterations, divides by the elapsed seconds and then
    // inverts it, which leaves nanoseconds an image. For 1,000 images at 2 ms a frame: 1000 * 1e-9
    // / 0.002 = 0.0005, inverted 2000 ns.
    state.counters["ns/image"] = benchmark::Counter(double(images) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
}

// A frame that changes nothing: the walk that finds so, nothing drawn.
void IdleFrame(benchmark::State& state, Platform::Engine& engine) {
    // An untimed draw first: the benchmark before this one may have left another engine's frame on
    // screen, and the change to this one must not be counted as idle work.
    g_setup->renderer->DrawFrame(engine);
    for (auto _ : state) g_setup->renderer->DrawFrame(engine);
    // Checked after the loop, so it tells of the last frame. The error keeps a time that includes
    // drawing from being reported as an idle one.
    if (g_setup->renderer->Drawn()) state.SkipWithError("the frame was drawn");
}

// Finish closes each pass because DrawWhole waits too; without it the raw loop would be charged
// only for queueing, and the ratio to the tree would mean nothing.
void DrawRaw(benchmark::State& state, Bench::RawFrame& raw) {
    for (auto _ : state) {
        raw.Draw();
        Bench::Finish(g_setup->window->Renderer());
    }
}

// A label whose number changes every frame, once its digits are cached: the
// layout the renderer asks of the text cache.
void LabelFromGlyphs(benchmark::State& state) {
    // A cache of its own, so its counters start with this run and no other label has filled it.
    Platform::TextCache texts(g_setup->window->Renderer());
    Platform::Scene scene("label", -1, false);
    Platform::Node& node = scene.CreateRoot("score");
    node.text.emplace();
    node.text->fontSize = 40;
    node.text->text = "0123456789";
    // Lays out all ten digits before timing. The numbers below use no other characters, so the
    // timed layouts find their glyphs cached.
    texts.Get(node, *node.text, 1.0f, {300.0f, 0.0f});
    // The strings are built ahead, which keeps number formatting out of the timed loop.
    // Neighbouring entries differ, and so do the last and the first where the index wraps, so each
    // pass changes the text.
    std::vector<std::string> numbers;
    for (int i = 1000; i < 10000; ++i) numbers.push_back(std::to_string(i));
    size_t n = 0;
    for (auto _ : state) {
        // short strings: the assignment copies in place
        node.text->text = numbers[n++ % numbers.size()];
        benchmark::DoNotOptimize(texts.Get(node, *node.text, 1.0f, {300.0f, 0.0f}));
    }
    state.counters["glyph renders"] = texts.GlyphRenders();
    // About 1 means each changed text was laid out once; a value near 0 would mean that the loop
    // was timing lookups of an old layout.
    state.counters["layouts/iter"] = double(texts.Layouts()) / double(state.iterations());
}

// The same label as drawn before the glyph cache: the whole string rasterised
// and uploaded as a texture of its own whenever it changes.
void LabelRasterised(benchmark::State& state) {
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(Platform::TextMeasure::FontFile().c_str(), 40);
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    unsigned n = 0;
    // Kept outside the loop so that its storage is reused, and the passes after the first need not
    // allocate it anew.
    std::vector<uint32_t> white;
    for (auto _ : state) {
        // Runs through 1000 to 9999 and wraps, the same numbers as the glyph version, and the wrap
        // width of 300 matches it as well.
        const std::string text = std::to_string(1000 + (n++ % 9000));
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 300);
        white.resize(size_t(s->w) * size_t(s->h));
        // Turns the text's coverage into premultiplied white by copying the alpha in the top byte
        // to all four: 0x80 * 0x01010101 = 0x80808080. Rows are stepped by pitch, since a
        // surface's row may be longer than its width in pixels.
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                white[size_t(y) * size_t(s->w) + size_t(x)] =
                    (reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24) *
                    0x01010101u;
        SDL_Texture* t = Platform::MakePremultipliedTexture(g_setup->window->Renderer(), s->w, s->h,
                                                            reinterpret_cast<const uint8_t*>(white.data()));
        SDL_FreeSurface(s);
        SDL_DestroyTexture(t);
    }
    TTF_CloseFont(font);
}

// Each pass draws the menu again with the clock stopped. DrawWhole also waits for that drawing, so
// its cost does not leak into the timed read. The pixels stay in the shared frame for the encode,
// shrink and copy runs.
void Readback(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Bench::DrawWhole(*g_setup->renderer, g_setup->window->Renderer(), *g_setup->menu);
        state.ResumeTiming();
        g_setup->window->ReadFrame(g_setup->frame);
    }
}

// Works on whichever frame was read last: the menu's after capture/readback, or the one main read
// during set-up if a filter leaves that run out.
void Encode(benchmark::State& state) {
    const Platform::FramePixels& f = g_setup->frame;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto png = Platform::EncodeFramePng(f);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    // Counts the raw pixels going in, not the PNG bytes coming out, so the speed can be set beside
    // that of the plain copy.
    state.SetBytesProcessed(int64_t(state.iterations() * f.pixels.size()));
    state.counters["PNG KB"] = double(bytes) / 1024.0;
}

// The card-sized picture the camera's card shows, made on the main thread.
void Shrink(benchmark::State& state) {
    const Platform::FramePixels& f = g_setup->frame;
    for (auto _ : state) {
        const Platform::FramePixels small = Platform::ShrinkFrame(f, 512);
        benchmark::DoNotOptimize(small.pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations() * f.pixels.size()));
}

void Copy(benchmark::State& state) {
    const std::vector<uint8_t>& from = g_setup->frame.pixels;
    // Allocated and zeroed before timing, so the loop measures the copying alone.
    std::vector<uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        // Makes the compiler assume that memory is read here, so that it does not drop copies
        // whose result is otherwise unused.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * from.size()));
}

// The field sizes of `--fields=N,N,...` (taken out of the arguments), or the default ones.
std::vector<int> FieldSizes(int& argc, char** argv) {
    std::vector<int> sizes = {250, 1000, 4000, 10000};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // True only when the argument starts with the prefix, as the search is allowed to match at
        // position 0 alone.
        if (arg.rfind("--fields=", 0) != 0) continue;
        sizes.clear();
        // Starts after the 9 characters of the prefix. For "--fields=250,1000" the first comma is
        // at 12, giving "250"; the next search finds none and is cut to the length 17, giving
        // "1000", and at = 18 ends the loop.
        for (size_t at = 9; at < arg.size();) {
            const size_t comma = std::min(arg.find(',', at), arg.size());
            // atoi gives 0 for text that is no number, so empty, non-numeric and negative entries
            // are dropped. A list with no usable entry leaves no sizes, and then no field is
            // built.
            if (const int n = std::atoi(arg.substr(at, comma - at).c_str()); n > 0) sizes.push_back(n);
            at = comma + 1;
        }
        // Closes the gap in argv and shortens argc, so benchmark::Initialize, given the same pair
        // later, does not meet this argument. Only the first such argument is taken.
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        break;
    }
    return sizes;
}

// Keeps each run's time per iteration and speed by name for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_Tabular) {}
    // Called by the library as results come in. It stores the numbers under the names main looks
    // up after the run, then hands the runs on to be printed as usual.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // The name as registered, such as "menu/tree", without the "/real_time" that
            // UseRealTime adds to the printed one. The look-ups in main depend on this.
            const std::string& name = r.run_name.function_name;
            // per iteration, in the run's unit (ms or us)
            const double unit = r.time_unit == benchmark::kMicrosecond ? 1e6 : 1e3;
            seconds[name] = r.GetAdjustedRealTime() / unit;
            cpu[name] = r.GetAdjustedCPUTime() / unit;
            // Present only for benchmarks that call SetBytesProcessed; by now the library has
            // turned it into bytes a second.
            const auto it = r.counters.find("bytes_per_second");
            if (it != r.counters.end()) speed[name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
    std::map<std::string, double> speed;
    std::map<std::string, double> cpu;
};
}  // namespace

int main(int argc, char** argv) {
    Platform::Log::SetEcho(false);
    Setup setup;
    // Set before anything is registered or run, and good until main returns.
    g_setup = &setup;
    std::string error;
    setup.window = Platform::Window::Open({kScreen, "bench", true, false}, error);
    if (!setup.window) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    SDL_Renderer* sdl = setup.window->Renderer();
    setup.renderer = std::make_unique<Platform::SceneRenderer>(sdl);
    setup.menu = MakeEngine(setup);
    if (!setup.menu->LoadSceneNow("menu")) return 1;
    setup.menu->SetScreenSize(kScreen);
    setup.menuRaw = std::make_unique<Bench::RawFrame>(sdl, int(kScreen.x), int(kScreen.y));
    // Reads the quads from the engine's scenes, so the menu has to be loaded by now.
    setup.menuRaw->CollectTree(*setup.menu);
    setup.sprites = MakeEngine(setup);
    setup.spritesRaw = std::make_unique<Bench::RawFrame>(sdl, int(kScreen.x), int(kScreen.y));
    Bench::BuildSpriteScene(*setup.sprites, *setup.spritesRaw);
    // warm every cache and shader once before timing
    setup.renderer->DrawFrame(*setup.menu);
    // Taken straight after the menu's frame, because LastFrame describes the latest one and the
    // sprites are drawn next.
    setup.menuDrawCalls = setup.renderer->LastFrame().drawCalls;
    setup.renderer->DrawFrame(*setup.sprites);
    setup.menuRaw->Draw();
    setup.spritesRaw->Draw();
    // Gives the encode, shrink and copy runs pixels to work on even when a filter skips the
    // readback.
    setup.window->ReadFrame(setup.frame);

    const auto sets = std::filesystem::temp_directory_path() / "pavrel-bench-sprites";
    setup.packed = std::make_unique<Platform::Resources>(Bench::MakeSpriteSet(sets / "packed", kDifferentSprites, true));
    setup.loose = std::make_unique<Platform::Resources>(Bench::MakeSpriteSet(sets / "loose", kDifferentSprites, false));
    const auto packedSprites = Bench::LoadSpriteSet(*setup.packed, kDifferentSprites);
    const auto looseSprites = Bench::LoadSpriteSet(*setup.loose, kDifferentSprites);
    const std::vector<int> fieldSizes = FieldSizes(argc, argv);
    for (int count : fieldSizes) {
        const std::string n = std::to_string(count);
        // For a count of 1000 the benchmarks become "images1000/one", "images1000/atlas50" and
        // "images1000/loose50". The summary builds the same names again, so change both together.
        const std::pair<std::string, std::vector<Platform::SpritePtr>> kinds[] = {
            {n + "/one", {packedSprites.front()}}, {n + "/atlas50", packedSprites}, {n + "/loose50", looseSprites}};
        for (const auto& [name, sprites] : kinds) {
            auto engine = MakeEngine(setup);
            Bench::BuildImageField(*engine, sprites, count);
            setup.renderer->DrawFrame(*engine);
            // Taken before the move below empties the pointer. The map then owns the engine, which
            // stays at the same address, so the benchmark can hold this plain pointer.
            Platform::Engine* e = engine.get();
            setup.fields[name] = std::move(engine);
            // The engine pointer and the count are captured by value, as the lambda runs long
            // after this loop has ended.
            benchmark::RegisterBenchmark(("images" + name).c_str(),
                                         [e, count](benchmark::State& st) { DrawField(st, *e, count); })
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    // the fields' first frames are drawn before any is timed
    Bench::Finish(sdl);
    // The two label runs are judged by CPU time, which is also what the summary prints for them,
    // so they do without UseRealTime.
    benchmark::RegisterBenchmark("label/glyphs", LabelFromGlyphs)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("label/rasterised", LabelRasterised)->Unit(benchmark::kMicrosecond);

    // Real time, since the wait for the renderer may pass without using this thread's CPU. The
    // reference capture holds because the benchmarks run inside main.
    benchmark::RegisterBenchmark("menu/tree", [&](benchmark::State& s) { DrawTree(s, *setup.menu); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("menu/idle", [&](benchmark::State& s) { IdleFrame(s, *setup.menu); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("menu/raw", [&](benchmark::State& s) { DrawRaw(s, *setup.menuRaw); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sprites/tree", [&](benchmark::State& s) { DrawTree(s, *setup.sprites); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sprites/raw", [&](benchmark::State& s) { DrawRaw(s, *setup.spritesRaw); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    // Registered ahead of the other capture runs: benchmarks run in this order, so those then work
    // on the menu's frame.
    benchmark::RegisterBenchmark("capture/readback", Readback)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("capture/encode", Encode)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("capture/shrink", Shrink)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("capture/copy", Copy)->UseRealTime()->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    // A filter may leave out either half of a pair, so the line is printed only when both were
    // timed.
    auto ratio = [&](const char* what) {
        const std::string tree = std::string(what) + "/tree", raw = std::string(what) + "/raw";
        if (summary.seconds.count(tree) && summary.seconds.count(raw))
            std::printf("%-8s node tree %.3f ms, raw loop %.3f ms: %.2f x the floor\n", what,
                        summary.seconds[tree] * 1e3, summary.seconds[raw] * 1e3,
                        summary.seconds[tree] / summary.seconds[raw]);
    };
    ratio("menu");
    ratio("sprites");
    std::printf("menu     %u draw calls per frame (goal <= 8)\n", setup.menuDrawCalls);
    if (summary.cpu.count("menu/idle"))
        std::printf("menu     a frame that changes nothing: %.1f us of CPU, nothing drawn\n", summary.cpu["menu/idle"] * 1e6);
    for (int count : fieldSizes) {
        const std::string base = "images" + std::to_string(count);
        // Indexing a map adds a zero for a run that a filter left out; the test below then skips
        // the line and avoids dividing by zero.
        const double one = summary.seconds[base + "/one"], atlas = summary.seconds[base + "/atlas50"],
                     loose = summary.seconds[base + "/loose50"];
        if (one > 0)
            std::printf("images   %5d of 50 sprites: %.2f ms from one page = %.0f ns an image (%.2f x one sprite), "
                        "%.2f ms a texture each (%.2f x); one sprite %.2f ms = %.0f ns an image\n",
                        count, atlas * 1e3, atlas * 1e9 / count, atlas / one, loose * 1e3, loose / one, one * 1e3,
                        one * 1e9 / count);
    }
    if (summary.cpu.count("label/glyphs") && summary.cpu.count("label/rasterised"))
        std::printf("label    a changing number: %.2f us of CPU from cached glyphs (goal <= 5), %.1f us rasterised "
                    "whole\n",
                    summary.cpu["label/glyphs"] * 1e6, summary.cpu["label/rasterised"] * 1e6);
    if (summary.seconds.count("capture/readback"))
        std::printf("capture  readback on the main thread %.3f ms\n",
                    summary.seconds["capture/readback"] * 1e3);
    // Megabytes here are 1,000,000 bytes of raw pixels for both figures.
    if (summary.speed.count("capture/encode") && summary.speed.count("capture/copy"))
        std::printf("capture  encoding %.1f ms, %.0f MB/s; plain copy %.0f MB/s\n",
                    summary.seconds["capture/encode"] * 1e3, summary.speed["capture/encode"] / 1e6,
                    summary.speed["capture/copy"] / 1e6);
    benchmark::Shutdown();
    return 0;
}
