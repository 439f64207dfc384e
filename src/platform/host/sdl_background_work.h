#pragma once

#include <SDL.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/host/sdl_library.h"
#include "platform/ui/background_work.h"

namespace platform {

// The real window's background work: each on a thread of its own, its posted steps and its end
// handed to the event loop as SDL events of one registered type, which the loop runs with
// RunStep. Ending the program asks running work to stop and waits for it.
class SdlBackgroundWork final : public BackgroundWork {
 public:
  SdlBackgroundWork(const SdlLibrary& sdl, Uint32 event_type)
      : sdl_(sdl), event_type_(event_type) {}
  ~SdlBackgroundWork() override;
  SdlBackgroundWork(const SdlBackgroundWork&) = delete;
  SdlBackgroundWork& operator=(const SdlBackgroundWork&) = delete;

  void Start(std::function<void(const PostToLoop& post)> work, std::function<void()> done) override;
  bool stopping() const override { return stopping_; }

  Uint32 event_type() const { return event_type_; }
  // Runs the step an event of event_type() carries.
  static void RunStep(const SDL_Event& event);

 private:
  void Post(std::function<void()> step) const;

  const SdlLibrary& sdl_;
  Uint32 event_type_;
  std::atomic<bool> stopping_{false};
  std::mutex threads_lock_;
  std::vector<std::thread> threads_;
};

}  // namespace platform
