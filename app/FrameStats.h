#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace Platform {
class Node;
class SceneRenderer;
}  // namespace Platform

namespace App {

// Frame times of a run, update, draw and present apart, with peak resident
// memory and draw calls per frame: written as JSON on quit (--stats FILE) and
// shown as an overlay in a window (F3). It stands between the engine and the
// scene renderer to time the draw. Samples go into fixed histograms, so a long
// run costs no memory per frame.
class FrameStats final : public Platform::IFrameRenderer {
public:
    explicit FrameStats(Platform::SceneRenderer* renderer);
    ~FrameStats() override;

    void DrawFrame(const Platform::Engine& engine) override;
    void DrawForReadBack(const Platform::Engine& engine) override;
    // One frame's figures in seconds: all of it, the engine's frame less the draw, and the present.
    void AddFrame(double frame, double engineFrame, double present);
    // Shows or hides the overlay (a window only); it is refreshed twice a second.
    void ToggleOverlay(Platform::Vec2 screen);
    uint64_t Frames() const { return m_frames; }

    std::string ToJson() const;
    // Written whole or not at all; false when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;
    // Peak resident memory of the process in bytes; 0 when it cannot be read.
    static uint64_t PeakResidentBytes();

private:
    static constexpr double kTimeStep = 1e-5;
    // A histogram of 25,000 steps (10 µs for times, 1 for counts), the worst kept exactly.
    class Series {
    public:
        explicit Series(double step) : m_step(step) {}
        void Add(double value);
        double Percentile(double p) const;
        double Worst() const { return m_worst; }
        void Write(std::string& out) const;

    private:
        static constexpr size_t kBins = 25000;
        double m_step;
        // made with the first sample: zeroing 100 KB per series is no work for a game's first frame
        std::unique_ptr<std::array<uint32_t, kBins + 1>> m_bins;
        uint64_t m_count = 0;
        double m_worst = 0;
    };
    void RefreshOverlay();

    Platform::SceneRenderer* m_renderer;
    uint64_t m_frames = 0;
    // frames drawn and presented (the others left the picture on screen as it was)
    uint64_t m_drawn = 0;
    double m_lastDraw = 0;
    Series m_frame{kTimeStep}, m_update{kTimeStep}, m_draw{kTimeStep}, m_present{kTimeStep};
    Series m_drawCalls{1.0};
    Platform::Scene m_overlayScene{"stats", -1, false};
    Platform::Node* m_label = nullptr;
    double m_sinceRefresh = 0;
};

}  // namespace App
