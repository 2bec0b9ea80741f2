#pragma once

#include <string>

#include "engine/render/color.h"
#include "engine/scene/handle.h"
#include "presentation/ui/tabbed_window.h"
#include "presentation/ui/tile_windows.h"

namespace lk {

class DishDetailWindow;
class DishHandbook;
class DrinkDetailWindow;
class DrinkHandBookWindow;
class GuestDetailWindow;
class GuestHandbookWindow;
class LocalizationText;
class Node;
struct DishConfig;
struct DrinkConfig;
struct GuestConfig;

// The handbook: dishes, guests and drinks, each a list that a tap swaps for the entry's detail; one of the six
// panels shows at a time. Without an opener's choice it shows the guests. The drink tab belongs to the hidden
// drink feature, so its button is taken away when the window is made.
class Cookbook : public TabbedWindow, public ICookbookWindow {
  LK_COMPONENT(Cookbook)
 public:
  enum Tab : std::size_t { DISH_TAB = 0, GUEST_TAB = 1, DRINK_TAB = 2 };
  static constexpr const char* FULL_SCREEN_AD = "handbook_window_full_screen";
  static constexpr const char* FULL_SCREEN_FALLBACK_AD = "handbook_window_ad";

  // The cookbook that is open, if any; its panels and rows reach it here.
  static inline Cookbook* instance = nullptr;

  void ShowDishHandbookList() { SelectTab(DISH_TAB); }
  void ShowGuestHandbookList() override { SelectTab(GUEST_TAB); }
  void ShowDrinkHandbookList() { SelectTab(DRINK_TAB); }
  void ShowDishDetailWindow(const DishConfig& dish);
  void CloseDishDetailWindow();
  void ShowGuestDetailWindow(const std::string& position, const GuestConfig& guest);
  void CloseGuestDetailWindow();
  void ShowDrinkDetailWindow(const DrinkConfig& drink);
  void CloseDrinkDetailWindow();
  // The window's own close, which offers the interstitial advertisement.
  void Close() override;
  void OnCloseButton() override { Close(); }

  DishHandbook* DishList() const { return dishHandbook.Get(); }
  DishDetailWindow* DishDetail() const { return dishDetailWindow.Get(); }
  GuestHandbookWindow* GuestList() const { return guestHandbookWindow.Get(); }
  GuestDetailWindow* GuestDetail() const { return guestDetailWindow.Get(); }
  DrinkHandBookWindow* DrinkList() const { return drinkHandBookWindow.Get(); }
  DrinkDetailWindow* DrinkDetail() const { return drinkDetailWindow.Get(); }

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnTabSelected(std::size_t index) override;

 private:
  void CloseAllTagWindow();

  Handle<Node> drinkHandbookBtn;
  Handle<DishHandbook> dishHandbook;
  Handle<DishDetailWindow> dishDetailWindow;
  Handle<GuestHandbookWindow> guestHandbookWindow;
  Handle<GuestDetailWindow> guestDetailWindow;
  Handle<DrinkHandBookWindow> drinkHandBookWindow;
  Handle<DrinkDetailWindow> drinkDetailWindow;
  Color selectColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color unselectColor{0.29f, 0.165f, 0.11f, 1.0f};
};

}  // namespace lk
