/*
 * Finds sprites by name and gives the texture to draw each from. The atlas index is read at the
 * first lookup, but a page is asked to load only when TextureOf needs it. FrameDrawn moves on the
 * frame count that TextureOf passes to the pages, and uses it to release those left undrawn.
 * Unknown names get a placeholder, so GetSprite has a sprite to return in any case.
 */
#include "engine/render/assets.h"

#include <fstream>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/core/problems.h"
#include "engine/render/atlas_page.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"

namespace lk {
namespace {

// Relative to the assets root; the page files it names are looked for in the same folder as the
// index.
constexpr const char* kIndexFile = "atlas/index.json";
// Frames a page stays loaded after its last drawn sprite: ten seconds at the game's pace, long enough that a
// window closed and opened again finds its pictures, short enough that the login's are gone once home shows.
constexpr std::uint64_t kIdleFrames = 600;
// Pages are looked over once a second rather than every frame.
constexpr std::uint64_t kSweepFrames = 60;

// Makes a square texture, plain white or a checkerboard of 4-pixel squares starting with magenta
// at the top left. Returns null when SDL cannot make the surface or the texture.
std::unique_ptr<Texture> MakeTexture(SDL_Renderer* renderer, int size, bool checker) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    return nullptr;
  }
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool dark = checker && ((x / 4 + y / 4) % 2 == 0);
      // The pitch counts bytes and may include padding, so a row's step is pitch / 4 pixels rather
      // than `size`.
      pixels[y * (surface->pitch / 4) + x] = checker ? (dark ? SDL_MapRGBA(surface->format, 200, 0, 200, 255)
                                                             : SDL_MapRGBA(surface->format, 40, 40, 40, 255))
                                                     : SDL_MapRGBA(surface->format, 255, 255, 255, 255);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_unique<Texture>(texture, size, size);
}

}  // namespace

// The parameter has been moved from by the time the skeleton library is made, hence `this->root`;
// the member must therefore be initialised before `skeletons`.
Assets::Assets(std::filesystem::path root)
    : root(std::move(root)),
      fonts(std::make_unique<FontLibrary>()),
      skeletons(std::make_unique<SkeletonLibrary>(this->root / "skeleton")) {
  white.name = "white";
  // The middle 2 by 2 pixels of the 4 by 4 white texture: the rim left around them is white too,
  // so filtering at the sprite's edge picks up no other colour.
  white.pixelMin = {1.0f, 1.0f};
  white.pixelSize = {2.0f, 2.0f};
  white.scale = 1.0f;
  white.opaque = true;
}

Assets::~Assets() = default;

// Textures belong to the renderer that made them, so both are made anew for a new one. With null
// they are dropped, and TextureOf then gives null for placeholders and for sprites without a page.
void Assets::SetRenderer(SDL_Renderer* value) {
  renderer = value;
  whiteTexture = value != nullptr ? MakeTexture(value, 4, false) : nullptr;
  placeholderTexture = value != nullptr ? MakeTexture(value, 16, true) : nullptr;
  fonts->SetRenderer(value);
}

void Assets::LoadIndex() {
  // Set before the file is opened, so that a missing or broken index is reported once and not read
  // again at each lookup.
  indexLoaded = true;
  const std::filesystem::path file = root / kIndexFile;
  std::ifstream in(file);
  if (!in) {
    Log::Warning("no atlas index at {0}", file.string());
    return;
  }
  try {
    const nlohmann::json index = nlohmann::json::parse(in);
    const std::filesystem::path folder = file.parent_path();
    // Pages come before sprites because each sprite keeps a plain pointer to its page. The pages
    // are held by unique_ptr, so their addresses stay put as the vector grows.
    for (const auto& page : index.at("pages")) {
      pages.push_back(std::make_unique<AtlasPage>(folder / page.at("file").get<std::string>(),
                                                  page.at("width").get<int>(), page.at("height").get<int>()));
    }
    for (const auto& [name, entry] : index.at("sprites").items()) {
      Sprite sprite;
      sprite.name = name;
      const auto pageIndex = entry.at("page").get<std::size_t>();
      // Only this sprite is left out, and the rest are still read: with 3 pages, the indices 0 to
      // 2 pass and 3 does not.
      if (pageIndex >= pages.size()) {
        Log::Error("sprite {0} names page {1} of {2}", name, pageIndex, pages.size());
        continue;
      }
      sprite.page = pages[pageIndex].get();
      sprite.pixelMin = {entry.at("x").get<float>(), entry.at("y").get<float>()};
      sprite.pixelSize = {entry.at("w").get<float>(), entry.at("h").get<float>()};
      sprite.scale = entry.value("scale", 1.0f);
      if (entry.contains("pivot")) {
        sprite.pivot = {entry["pivot"][0].get<float>(), entry["pivot"][1].get<float>()};
      }
      if (entry.contains("border")) {
        for (int i = 0; i < 4; ++i) sprite.border[static_cast<std::size_t>(i)] = entry["border"][i].get<float>();
      }
      if (entry.contains("trim")) {
        for (int i = 0; i < 4; ++i) sprite.trim[static_cast<std::size_t>(i)] = entry["trim"][i].get<float>();
      }
      sprite.opaque = entry.value("opaque", false);
      sprite.opaqueCentre = entry.value("opaqueCentre", false);
      sprites.emplace(name, std::move(sprite));
    }
  } catch (const std::exception& error) {
    // A missing required member or a wrong type ends the reading here, but the pages and sprites
    // added before it stay in use.
    Log::Error("atlas index {0} cannot be read: {1}", file.string(), error.what());
  }
}

const Sprite* Assets::FindSprite(std::string_view name) {
  if (!indexLoaded) {
    LoadIndex();
  }
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : &it->second;
}

const Sprite& Assets::GetSprite(std::string_view name) {
  if (const Sprite* found = FindSprite(name)) {
    return *found;
  }
  // The placeholder is kept under the name asked for, so the problem is recorded and logged only
  // the first time, and later calls return the same sprite.
  auto it = missing.find(name);
  if (it == missing.end()) {
    Problems::Add(ProblemKind::MISSING_ASSET, std::string(name));
    Log::Warning("no sprite {0}", std::string(name));
    Sprite placeholder;
    placeholder.name = std::string(name);
    placeholder.pixelSize = {16.0f, 16.0f};
    placeholder.scale = 0.25f;  // 64 canvas pixels
    placeholder.placeholder = true;
    it = missing.emplace(std::string(name), std::move(placeholder)).first;
  }
  return it->second;
}

// Names are sorted, so those sharing the prefix lie side by side from lower_bound on. The added
// slash keeps "ui" from matching "uikit/a", and a further slash marks a subfolder: "ui/ok" is
// found, "ui/shop/ok" is not.
std::vector<const Sprite*> Assets::SpritesIn(std::string_view folder) {
  if (!indexLoaded) {
    LoadIndex();
  }
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<const Sprite*> found;
  for (auto it = sprites.lower_bound(prefix); it != sprites.end() && it->first.starts_with(prefix); ++it) {
    if (it->first.find('/', prefix.size()) == std::string::npos) {
      found.push_back(&it->second);
    }
  }
  return found;
}

const Texture* Assets::TextureOf(const Sprite& sprite) {
  // Tested first because a placeholder is given no page either and would otherwise be drawn plain
  // white.
  if (sprite.placeholder) {
    return placeholderTexture.get();
  }
  if (sprite.page == nullptr) {
    return whiteTexture.get();
  }
  return sprite.page->Load(renderer, frame);
}

// To be called once per drawn frame, since both the sweep and the pages' idle time are counted in
// these calls.
void Assets::FrameDrawn() {
  ++frame;
  if (frame % kSweepFrames != 0) {
    return;
  }
  for (const auto& page : pages) {
    // A page last drawn at frame 100 stays at the sweep of frame 660 (560 idle) and goes at 720
    // (620 idle).
    if (page->Loaded() && frame - page->LastDrawn() > kIdleFrames) {
      page->Release();
    }
  }
}

std::size_t Assets::LoadedPages() const {
  std::size_t count = 0;
  for (const auto& page : pages) {
    if (page->Loaded()) ++count;
  }
  return count;
}

}  // namespace lk
