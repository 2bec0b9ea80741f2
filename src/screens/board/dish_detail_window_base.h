#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_base.h"

namespace lk {

class TileData;
struct DishData;

// The shared part of the four windows that a tap on a dish opens. It keeps the tile and the dish it was opened
// for, refreshes the changing values once a second, shows the dish banner while open, and offers the checks that
// make every paid press act once and only on the dish the window was opened for: the tile may have changed (a
// merge, a sale, a move to the belt) while the window was open.
class DishDetailWindowBase : public WindowBase, public IDishDetailWindow {
 public:
  static constexpr int FILL_UP_DIAMOND = 4;
  static constexpr const char* BANNER = "dish_detail_banner";
  static constexpr const char* BANNER_HIDE = "banner_ad";

  void UpdateData(const std::shared_ptr<TileData>& tile) override;

  void Awake() override;
  void AddEvent() override;
  void RemoveEvent() override;
  void OnCloseButton() override { CloseWindow(); }
  // Hides the banner, then lets the window shrink away.
  void CloseWindow();

  const std::shared_ptr<TileData>& Tile() const { return tileData; }

 protected:
  virtual void InitView() = 0;
  virtual void CountDownRefresh() = 0;
  // The special-dish windows listen to materials in place of showing the banner.
  virtual bool ShowsBanner() const { return true; }

  // True while the window takes presses and its tile still holds the dish it was opened for; otherwise the
  // window closes (when it was only the dish that changed) and the press must do nothing.
  bool HoldsOpenedDish();
  // Takes the fill-up price; a shortage shows the standard answer and gives false.
  bool PayDiamonds(int diamonds) const;
  // Fills the opened dish at once for `diamonds` and redraws its tile and this window. False, and nothing paid,
  // when the window no longer holds its dish, the dish has nothing left to fill, or the diamonds are short.
  bool FillUpForDiamonds(int diamonds);
  // Opens the sale confirmation; its Yes sells the dish only if the tile still holds it, then closes this window.
  void OpenSellConfirm();
  // Redraws the tile's view after its record changed here; a belt whose dish was sold is packed again.
  static void RedrawTile(const std::shared_ptr<TileData>& tile);

  std::shared_ptr<TileData> tileData;
  std::shared_ptr<DishData> dishData;
  // Where the icons of a harvest from the window start.
  glm::vec2 srcPos{0.0f};

 private:
  void OnEachRefresh(int ms);
};

}  // namespace lk
