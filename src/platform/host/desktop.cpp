#include "platform/host/desktop.h"

#include <chrono>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/host/desktop_input.h"
#include "platform/host/heap.h"
#include "platform/host/window.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto STEP = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
// A step may run this much before it is due. Without the slack, a display that refreshes at the
// game's own rate would get now no step and now two, as its timing wavers around the due time.
constexpr auto SLACK = STEP / 4;
constexpr int MOST_STEPS_PER_FRAME = 4;
// How soon a suspended game notices a signal.
constexpr int SUSPENDED_WAIT_MILLISECONDS = 200;

class MainLoop {
 public:
  MainLoop(Window& window, Engine& engine)
      : window_(window), engine_(engine), input_(window, engine) {}

  void run() {
    while (!engine_.hasQuit()) {
      if (engine_.isSuspended()) {
        idle();
      } else {
        playFrame();
      }
    }
  }

 private:
  void playFrame() {
    std::this_thread::sleep_until(due_ - SLACK);
    SDL_Event event;
    while (SDL_PollEvent(&event)) input_.handle(event);
    if (engine_.isSuspended()) return;
    runDueSteps();
    prepareTextures();
    window_.draw();
  }

  // After the last one, the room that the decoders worked in goes back to the system.
  void prepareTextures() {
    const bool wasDecoding = std::exchange(isDecoding_, renderer::prepareTextures());
    if (wasDecoding && !isDecoding_) heap::releaseUnused();
  }

  // A stall longer than a few steps is lost time, not something to race through.
  void runDueSteps() {
    const Clock::time_point now = Clock::now();
    for (int steps = 0; steps < MOST_STEPS_PER_FRAME; ++steps) {
      input_.advancePinch();
      engine_.step();
      due_ += STEP;
      if (due_ > now) return;
    }
    due_ = Clock::now();
  }

  void idle() {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, SUSPENDED_WAIT_MILLISECONDS)) return;
    input_.handle(event);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      window_.draw();
    }
    due_ = Clock::now();
  }

  Window& window_;
  Engine& engine_;
  DesktopInput input_;
  Clock::time_point due_ = Clock::now();
  bool isDecoding_ = false;
};

}  // namespace

void runInWindow(LaunchOptions options, const Application& application) {
  heap::prepareForLaunch();
  Window window(options.size);
  options.size = options.size.value_or(window.pixelSize());
  Engine engine(options);
  window.setIcon(files::pathFor("images/icon.png", files::Directory::Resource));
  renderer::useCurrentContext();
  engine.start(application);
  renderer::prepareTextures();  // The decoders get on while the sound card is looked for.
  audio::openDevice();
  MainLoop(window, engine).run();
}

}  // namespace host
