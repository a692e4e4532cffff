/*
 * Lets deferred work be written as coroutines that a scheduler resumes. A wait stores its kind,
 * its time and the suspended handle in a shared RoutineState; the scheduler reads these and
 * resumes that handle. Awaiting another Routine passes the same state down, so the scheduler sees
 * just the innermost wait. When the inner routine ends, control goes straight back to the one
 * awaiting it.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Platform {

enum class WaitKind { None, Seconds, Frame, EndOfFrame };

// Where a running routine (and any routine it awaits) stands; the scheduler reads it.
struct RoutineState {
    WaitKind wait = WaitKind::None;
    float secondsLeft = 0.0f;
    // Points at the innermost suspended coroutine, not always the outermost, and does not own its
    // frame.
    std::coroutine_handle<> resume;
    bool done = false;
    // the engine's routine step at which it last suspended
    uint64_t stamp = 0;
};

// A deferred routine: `co_await WaitSeconds{1}`, `WaitFrame{}`, `WaitEndOfFrame{}`,
// or another Routine. Started through Behaviour::StartRoutine, ended with its owner.
class Routine {
public:
    struct promise_type {
        // Must be set before the body reaches a wait, which dereferences it. The body starts
        // suspended, which leaves time for that.
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                // An inner routine hands control back without touching done; only one with no
                // continuation marks the shared state finished. Suspending here keeps the frame
                // alive until its Routine destroys it.
                if (p.continuation) return p.continuation;
                if (p.state) p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    // Emptying the source leaves one owner, so the frame is destroyed once.
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle GetHandle() const { return m_handle; }

    // Awaiting a routine runs it inside the awaiting one's state.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    // Reached only for an unfinished routine. Returning the handle starts it at once, without a
    // trip through the scheduler.
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        m_handle.promise().state = awaiting.promise().state;
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        // Destroying a suspended frame also destroys its locals, including any Routine it holds.
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {
template <WaitKind K>
struct WaitAwaiter {
    float seconds = 0.0f;
    // Always suspends, so even WaitSeconds(0) gives control back.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
        RoutineState& s = *h.promise().state;
        s.wait = K;
        s.secondsLeft = seconds;
        s.resume = h;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds : detail::WaitAwaiter<WaitKind::Seconds> {
    explicit WaitSeconds(float s) { seconds = s; }
};
struct WaitFrame : detail::WaitAwaiter<WaitKind::Frame> {};
struct WaitEndOfFrame : detail::WaitAwaiter<WaitKind::EndOfFrame> {};

}  // namespace Platform
