#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

struct SDL_Renderer;

namespace lk {

class AtlasPage;
class SkeletonLibrary;
class FontLibrary;
class Texture;

// The pictures and fonts the game draws with. Sprites are named by resource path and found in the atlas
// index (atlas/index.json); a page's pixels load when a sprite on it is first drawn. A sprite that does not
// exist draws as a placeholder and is counted once as a missing asset.
class Assets {
 public:
  explicit Assets(std::filesystem::path root);
  ~Assets();

  const std::filesystem::path& Root() const { return root; }
  // The sprite, or the placeholder when there is none of that name.
  const Sprite& GetSprite(std::string_view name);
  // The sprite, or null when there is none of that name; not counted.
  const Sprite* FindSprite(std::string_view name);
  // The sprites directly inside a resource folder, by name.
  std::vector<const Sprite*> SpritesIn(std::string_view folder);
  // A plain white picture, for coloured rectangles.
  const Sprite& White() const { return white; }
  // The texture a sprite draws from; null without a renderer.
  const Texture* TextureOf(const Sprite& sprite);
  // Called after each frame is drawn: a page none of whose sprites was drawn in the last few seconds lets go of
  // its texture, so that the pictures of a scene or window left behind do not stay in memory.
  void FrameDrawn();
  std::size_t LoadedPages() const;
  // What a picture whose page cannot be read draws instead.
  const Texture* PlaceholderTexture() const { return placeholderTexture.get(); }

  FontLibrary& Fonts() const { return *fonts; }
  // The armatures under skeleton/.
  SkeletonLibrary& Skeletons() const { return *skeletons; }
  void SetRenderer(SDL_Renderer* value);
  SDL_Renderer* RendererHandle() const { return renderer; }

 private:
  void LoadIndex();

  std::filesystem::path root;
  std::vector<std::unique_ptr<AtlasPage>> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, Sprite, std::less<>> missing;
  Sprite white;
  std::unique_ptr<Texture> whiteTexture;
  std::unique_ptr<Texture> placeholderTexture;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<SkeletonLibrary> skeletons;
  SDL_Renderer* renderer = nullptr;
  std::uint64_t frame = 1;
  bool indexLoaded = false;
};

}  // namespace lk
