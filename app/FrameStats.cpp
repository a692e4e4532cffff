/*
 * Times the scene renderer's draws on their way through and gathers the figures of a run into
 * histograms. The draw methods leave their time in m_lastDraw; AddFrame, called after them, takes
 * it off the engine's time to get the update time, then clears it. The overlay and the JSON report
 * both read their percentiles from these same histograms.
 */
#include "app/FrameStats.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/support/Log.h"

namespace App {
namespace {
// seconds between refreshes of the overlay's figures
constexpr double kRefreshSeconds = 0.5;
constexpr float kOverlayMargin = 8;
constexpr float kOverlayWidth = 330;
constexpr float kOverlayHeight = 150;
constexpr float kOverlayFontSize = 17;

double Seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }
}  // namespace

// A sample falls into the bin of its whole number of steps: 0.016605 s at 10 µs a step is 1660.5,
// so bin 1660. The extra bin 25000 takes whatever lies past the range, for times 0.25 s and more,
// and m_worst keeps the exact maximum for it.
void FrameStats::Series::Add(double value) {
    const double step = std::max(0.0, value / m_step);
    if (!m_bins) m_bins = std::make_unique<std::array<uint32_t, kBins + 1>>();
    ++(*m_bins)[std::min(kBins, size_t(step))];
    ++m_count;
    m_worst = std::max(m_worst, value);
}

double FrameStats::Series::Percentile(double p) const {
    if (m_count == 0) return 0;
    // the smallest value that p of the samples do not exceed (the bin's upper edge, capped at the worst);
    // past the last bin only the worst is known
    const uint64_t rank = uint64_t(std::ceil(p * double(m_count)));
    // Bins are summed upwards until the rank is reached: the median of 3 samples has rank
    // ceil(1.5) = 2, the second smallest. A rank of 0 is raised to 1, or the empty first bin would
    // already satisfy it.
    uint64_t seen = 0;
    for (size_t i = 0; i < kBins; ++i)
        if ((seen += (*m_bins)[i]) >= std::max<uint64_t>(rank, 1))
            return std::min(double(i + 1) * m_step, m_worst);
    return m_worst;
}

void FrameStats::Series::Write(std::string& out) const {
    // times in milliseconds, counts as they are
    const double unit = m_step < 1 ? 1e3 : 1;
    char buf[160];
    std::snprintf(buf, sizeof buf, "{\"median\":%.3f,\"p95\":%.3f,\"p99\":%.3f,\"worst\":%.3f}",
                  Percentile(0.5) * unit, Percentile(0.95) * unit, Percentile(0.99) * unit, m_worst * unit);
    out += buf;
}

FrameStats::FrameStats(Platform::SceneRenderer* renderer) : m_renderer(renderer) {}
FrameStats::~FrameStats() {
    // The renderer may still point at m_overlayScene, a member that dies with this object. The
    // renderer therefore has to outlive it.
    if (m_renderer) m_renderer->SetOverlay(nullptr);
}

// Needs a renderer, as there is no null check here: RunGame installs this object in the engine
// only when the window's renderer exists.
void FrameStats::DrawFrame(const Platform::Engine& engine) {
    const double start = Seconds();
    m_renderer->DrawFrame(engine);
    m_lastDraw = Seconds() - start;
    m_drawCalls.Add(m_renderer->LastFrame().drawCalls);
    if (m_renderer->Drawn()) ++m_drawn;
}

// Adds to the time DrawFrame left, since both draws belong to one frame. Returning early when the
// picture is already drawn keeps m_drawn from counting that frame twice.
void FrameStats::DrawForReadBack(const Platform::Engine& engine) {
    if (m_renderer->Drawn()) return;
    const double start = Seconds();
    m_renderer->DrawForReadBack(engine);
    m_lastDraw += Seconds() - start;
    // a frame buffer that keeps its picture is read as it is
    if (m_renderer->Drawn()) ++m_drawn;
}

void FrameStats::AddFrame(double frame, double engineFrame, double present) {
    ++m_frames;
    m_frame.Add(frame);
    // Without a renderer nothing sets m_lastDraw, so the whole engine time counts as update and
    // the draw sample is 0.
    m_update.Add(std::max(0.0, engineFrame - m_lastDraw));
    m_draw.Add(m_lastDraw);
    m_present.Add(present);
    // Cleared so that a frame which draws nothing is not charged with the draw before it.
    m_lastDraw = 0;
    // The time adds up from the moment the label exists, even while the panel is hidden, so the
    // figures are recent when it is shown again. At 60 frames a second a refresh comes about every
    // 30 frames.
    if (m_label && (m_sinceRefresh += frame) >= kRefreshSeconds) {
        m_sinceRefresh = 0;
        RefreshOverlay();
    }
}

void FrameStats::ToggleOverlay(Platform::Vec2 screen) {
    if (!m_renderer) return;
    // The label doubles as the sign that the panel has been built: the first call builds it, later
    // ones only flip its root and attach or detach the scene.
    if (m_label) {
        m_overlayScene.Roots().front()->SetActive(!m_overlayScene.Roots().front()->ActiveSelf());
        m_renderer->SetOverlay(m_overlayScene.Roots().front()->ActiveSelf() ? &m_overlayScene : nullptr);
        return;
    }
    // Screen pixels, y up: a dark panel in the top left corner with the figures on it.
    Platform::Node& panel = m_overlayScene.CreateRoot("Stats");
    panel.GetRect().SetPivot({0, 1});
    panel.GetRect().SetAnchoredPosition({kOverlayMargin, screen.y - kOverlayMargin});
    panel.GetRect().SetSizeDelta({kOverlayWidth, kOverlayHeight});
    panel.image.emplace();
    panel.image->color = {0, 0, 0, 0.7f};
    Platform::Node& label = panel.CreateChild("Figures");
    label.GetRect().SetAnchorMin({0, 0});
    label.GetRect().SetAnchorMax({1, 1});
    // With the anchors at the panel's opposite corners this is relative to its size: 330 by 150
    // less 16 by 12 leaves 314 by 138.
    label.GetRect().SetSizeDelta({-16, -12});
    label.text.emplace();
    label.text->color = {1, 1, 1, 1};
    label.text->fontSize = kOverlayFontSize;
    label.text->align = Platform::TextAlign::Left;
    m_label = &label;
    RefreshOverlay();
    m_renderer->SetOverlay(&m_overlayScene);
}

// Needs m_label and its text in place, so ToggleOverlay sets both before the first call.
void FrameStats::RefreshOverlay() {
    char buf[400];
    auto ms = [](const Series& s, double p) { return s.Percentile(p) * 1e3; };
    std::snprintf(buf, sizeof buf,
                  "frame  %.2f ms  p95 %.2f  worst %.2f\nupdate %.2f ms  p95 %.2f\ndraw   %.2f ms  p95 %.2f\n"
                  "present %.2f ms  p95 %.2f\ndraw calls %.0f   peak %.1f MB",
                  ms(m_frame, 0.5), ms(m_frame, 0.95), m_frame.Worst() * 1e3, ms(m_update, 0.5), ms(m_update, 0.95),
                  ms(m_draw, 0.5), ms(m_draw, 0.95), ms(m_present, 0.5), ms(m_present, 0.95),
                  m_drawCalls.Percentile(0.5), double(PeakResidentBytes()) / 1e6);
    m_label->text->text = buf;
}

std::string FrameStats::ToJson() const {
    std::string out = "{\"frames\":" + std::to_string(m_frames) + ",\"drawn_frames\":" + std::to_string(m_drawn) +
                      ",\"frame_ms\":";
    m_frame.Write(out);
    out += ",\"update_ms\":";
    m_update.Write(out);
    out += ",\"draw_ms\":";
    m_draw.Write(out);
    out += ",\"present_ms\":";
    m_present.Write(out);
    out += ",\"draw_calls\":";
    m_drawCalls.Write(out);
    char buf[64];
    std::snprintf(buf, sizeof buf, ",\"peak_resident_mb\":%.1f}", double(PeakResidentBytes()) / 1e6);
    return out + buf;
}

bool FrameStats::Write(const std::filesystem::path& file) const {
    // beside the file, then renamed over it: a reader never sees half a report
    std::filesystem::path part = file;
    // Appended to the whole name, so "run.json" gives "run.json.part" in the same folder, and the
    // rename stays within one file system.
    part += ".part";
    {
        // The inner scope closes the stream, which flushes it, before the file is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << ToJson() << '\n';
        if (!out) return false;
    }
    std::error_code ec, ignored;
    std::filesystem::rename(part, file, ec);
    // The removal reports into a separate error code, so that ec still holds the rename's result
    // for the return value.
    if (ec) std::filesystem::remove(part, ignored);
    return !ec;
}

uint64_t FrameStats::PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The kernel gives this line in units of 1024 bytes: "VmHWM: 20480 kB" yields 20,971,520.
    // strtoull skips the blanks before the number and stops at the unit. Where the file does not
    // exist, the loop never runs and the result is 0.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return uint64_t(std::strtoull(line.c_str() + 6, nullptr, 10)) * 1024;
    return 0;
}

}  // namespace App
