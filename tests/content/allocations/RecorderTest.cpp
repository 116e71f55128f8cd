// A program of its own, because it replaces the allocator.

#include <cstdlib>

#include "content/replay/ReplayTest.h"

namespace {
thread_local int allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}

namespace game {
namespace {

TEST_F(ReplayTest, TheRecorderAllocatesNothingWhileItSamples) {
    Start(100);
    Play("wait 10");  // Until the panels of a new court have come and gone.
    recorder->StartRecording();
    ASSERT_GT(allocations, 0);

    allocations = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        app.clock.BeginFrame();
        scene.ResumeRoutines();
        scene.EndFrame();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(recorder->index, recorder->maxSamples);
}

}  // namespace
}  // namespace game
