#pragma once

struct SDL_Renderer;

namespace lk {

// Keeps the graphics driver at most one frame behind the game. A driver may queue frames while the game runs
// ahead and hold every queued frame's geometry until it is drawn: a software rasteriser on a busy machine then
// gathers dozens of frames and keeps that memory for good. After each frame is presented, the fence waits until
// the frame before it has been drawn. It does nothing where the renderer offers no fences.
class FrameFence {
 public:
  explicit FrameFence(SDL_Renderer* renderer);
  ~FrameFence();
  FrameFence(const FrameFence&) = delete;
  FrameFence& operator=(const FrameFence&) = delete;

  // Called right after a frame is presented.
  void FramePresented();
  bool Active() const { return fenceSync != nullptr; }

 private:
  // The driver's entry points and the last frame's fence, kept opaque so that no GL header is needed here.
  void* fenceSync = nullptr;
  void* clientWaitSync = nullptr;
  void* deleteSync = nullptr;
  void* previous = nullptr;
};

}  // namespace lk
