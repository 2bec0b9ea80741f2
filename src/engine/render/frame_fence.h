#pragma once

struct SDL_Renderer;

namespace lk {

// Keeps the graphics driver from running behind the game. A driver may queue frames while the game runs ahead and
// hold every queued frame's geometry until it is drawn: a software rasteriser on a busy machine then gathers dozens
// of frames and keeps that memory for good. After each frame is presented, the fence waits until that frame has
// been drawn. Waiting for the frame itself rather than the one before it also keeps the rasteriser off the cores
// while the game builds the next frame, and spares the next frame's texture updates (new glyphs, pages loaded
// again) a stall on a frame still in flight. It does nothing where the renderer offers no fences.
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
  // The driver's entry points, kept opaque so that no GL header is needed here.
  void* fenceSync = nullptr;
  void* clientWaitSync = nullptr;
  void* deleteSync = nullptr;
};

}  // namespace lk
