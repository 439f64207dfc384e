/*
 * Runs each work function on its own thread and carries its steps to the event loop as
 * heap-allocated functions inside SDL events, which RunStep runs and frees.
 */
#include "platform/host/sdl_background_work.h"

#include <memory>

namespace platform {

SdlBackgroundWork::~SdlBackgroundWork() {
  // Set before the joins, so that work polling stopping() can return early; Post drops steps from
  // here on.
  stopping_ = true;
  const std::lock_guard<std::mutex> lock(threads_lock_);
  for (std::thread& thread : threads_) thread.join();
}

void SdlBackgroundWork::Start(std::function<void(const PostToLoop& post)> work,
                              std::function<void()> done) {
  const std::lock_guard<std::mutex> lock(threads_lock_);
  threads_.emplace_back([this, work = std::move(work), done = std::move(done)] {
    work([this](std::function<void()> step) { Post(std::move(step)); });
    // Queued behind the steps the work posted before returning, so done runs after them.
    Post(done);
  });
}

void SdlBackgroundWork::Post(std::function<void()> step) const {
  if (stopping_) return;
  SDL_Event event{};
  event.type = event_type_;
  // The loop takes the step back and frees it; SDL_PushEvent is safe from any thread.
  event.user.data1 = new std::function<void()>(std::move(step));
  if (sdl_.SDL_PushEvent(&event) < 0) delete static_cast<std::function<void()>*>(event.user.data1);
}

void SdlBackgroundWork::RunStep(const SDL_Event& event) {
  // Owned before the call, so the step is freed even if it throws.
  const std::unique_ptr<std::function<void()>> step(
      static_cast<std::function<void()>*>(event.user.data1));
  if (step && *step) (*step)();
}

}  // namespace platform
