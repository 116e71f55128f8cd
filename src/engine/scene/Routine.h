#pragma once

#include <utility>

// The web build's standard library still keeps coroutines in its experimental header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
// clang 14 warns that later versions take coroutines from <coroutine> only; this library has no other yet.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace engine {
namespace coro = std::experimental;
}
#endif

namespace engine {

/// What a routine can `co_await`.
struct Wait {
    enum class Until { laterFrame, endOfFrame };

    Until until = Until::laterFrame;
    float seconds = 0;
};

/// Resumes after the next frame's per-frame steps.
inline Wait NextFrame() {
    return {};
}
/// Resumes in the first later frame by which this much game time has passed.
inline Wait Seconds(float seconds) {
    return {Wait::Until::laterFrame, seconds};
}
/// Resumes after this frame is drawn; asked for at the end of a frame, it resumes at the end of the next.
inline Wait EndOfFrame() {
    return {Wait::Until::endOfFrame};
}

/// A coroutine that does nothing until `Component::StartRoutine` takes it. Take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        coro::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    using Handle = coro::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
