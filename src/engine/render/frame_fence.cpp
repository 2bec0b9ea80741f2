#include "engine/render/frame_fence.h"

#include <cstring>

#include <SDL.h>
#include <SDL_opengl.h>

namespace lk {
namespace {

// A frame that takes longer than this to draw is let go, so that a stuck driver cannot hang the game.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000ULL;

}  // namespace

FrameFence::FrameFence(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
      SDL_GL_GetCurrentContext() == nullptr) {
    return;
  }
  if (SDL_GL_ExtensionSupported("GL_ARB_sync") == SDL_FALSE) {
    return;
  }
  fenceSync = SDL_GL_GetProcAddress("glFenceSync");
  clientWaitSync = SDL_GL_GetProcAddress("glClientWaitSync");
  deleteSync = SDL_GL_GetProcAddress("glDeleteSync");
  if (fenceSync == nullptr || clientWaitSync == nullptr || deleteSync == nullptr) {
    fenceSync = nullptr;
  }
}

FrameFence::~FrameFence() = default;

void FrameFence::FramePresented() {
  if (fenceSync == nullptr) {
    return;
  }
  const auto fence = reinterpret_cast<PFNGLFENCESYNCPROC>(fenceSync);
  const auto wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(clientWaitSync);
  const auto remove = reinterpret_cast<PFNGLDELETESYNCPROC>(deleteSync);
  GLsync current = fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (current == nullptr) {
    return;
  }
  const GLenum waited = wait(current, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
  remove(current);
  if (waited == GL_WAIT_FAILED) {
    // The context is gone or broken: stop fencing rather than fail on every frame.
    fenceSync = nullptr;
  }
}

}  // namespace lk
