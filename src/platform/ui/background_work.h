#pragma once

#include <functional>

namespace platform {

// Hands a step of work to the event loop, where the windows may be touched.
using PostToLoop = std::function<void(std::function<void()>)>;

// Work that must not hold up the event loop, such as a fetch from the web: `work` runs away from
// the loop and may post steps to it (a progress text); `done` runs on the loop once the work is
// over, as an event of its own. The host decides how: the real window on a thread of its own,
// a script at once, so that a script's pictures are the same at every run.
class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;
  virtual void Start(std::function<void(const PostToLoop& post)> work,
                     std::function<void()> done) = 0;
  // True once the program is ending: work still running should stop as soon as it can.
  virtual bool stopping() const { return false; }
};

// Runs the work and then `done` at once, in the caller's event, each posted step in its turn.
class WorkAtOnce final : public BackgroundWork {
 public:
  void Start(std::function<void(const PostToLoop& post)> work,
             std::function<void()> done) override {
    work([](const std::function<void()>& step) { step(); });
    done();
  }
};

}  // namespace platform
