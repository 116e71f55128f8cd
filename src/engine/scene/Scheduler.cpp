#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"

namespace engine {
namespace {

bool CanRun(const Component& owner) {
    return !owner.IsDestroyed() && owner.Owner().IsActive();
}

}  // namespace

void Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    if (CanRun(owner)) Step(tasks_.emplace_back(Task{&owner, std::string{name}, std::move(routine)}));
}

void Scheduler::Repeat(Component& owner, std::string_view name, float delay, float period,
                       std::function<void()> call) {
    if (!CanRun(owner)) return;
    tasks_.push_back({.owner = &owner,
                      .name = std::string{name},
                      .call = std::move(call),
                      .period = std::max<std::int64_t>(Clock::ToTicks(period), 1),
                      .dueTick = Engine::Current().clock.Now() + Clock::ToTicks(delay)});
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
    for (Task& task : tasks_) task.stopped |= task.owner == &owner && task.name == name;
}

void Scheduler::StopOrphans() {
    for (Task& task : tasks_) task.stopped |= !CanRun(*task.owner);
}

void Scheduler::Resume(Wait::Until phase) {
    const Clock& clock = Engine::Current().clock;
    if (phase == Wait::Until::endOfFrame) lastEndedFrame_ = clock.Frame();
    for (Task& task : tasks_) {
        while (!task.stopped && task.phase == phase && task.dueFrame <= clock.Frame() &&
               task.dueTick <= clock.Now()) {
            Step(task);
        }
    }
}

void Scheduler::Sweep() {
    tasks_.remove_if([](const Task& task) { return task.stopped; });
}

void Scheduler::Step(Task& task) {
    if (!task.routine) {
        task.dueTick += task.period;
        task.call();
        return;
    }
    Routine::Handle handle = task.routine->handle_;
    handle.resume();
    task.stopped |= handle.done();

    const Clock& clock = Engine::Current().clock;
    const Wait wait = handle.promise().wait;
    task.phase = wait.until;
    task.dueFrame = (wait.until == Wait::Until::endOfFrame ? lastEndedFrame_ : clock.Frame()) + 1;
    task.dueTick = clock.Now() + Clock::ToTicks(wait.seconds);
}

}  // namespace engine
