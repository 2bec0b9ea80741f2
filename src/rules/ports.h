#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lk {

class ConveyorTileData;
struct DishConfig;
struct GetAllProductDTO;
struct GetTradeOrderListDTO;
struct TradeOrderDTO;

// The few calls that the game services make into the board, the panels, analytics and the game server. The
// application's wiring connects them; an empty slot means that part is not running (no home scene, no server), and
// the service logs it and goes on. They are reset with the rest of the static state.
class RulesPorts {
 public:
  using Fail = std::function<void(int code, const std::string& message)>;

  // The board view: puts a dish of that row and level on the first free tile (or two-by-two block).
  static inline std::function<void(const DishConfig& row, int level)> addDishToBoard;
  // The board and belt views: empty the first tile holding that dish at that level; false when none holds it.
  static inline std::function<bool(const DishConfig& row, int level)> removeDishFromBoard;
  static inline std::function<bool(const DishConfig& row, int level)> removeDishFromBelt;
  // The belt view shows a tile the belt has just grown by.
  static inline std::function<void(const std::shared_ptr<ConveyorTileData>& tile)> addBeltTile;

  // The developer window's switch that offers the free level-up on every build.
  static inline std::function<bool()> cheatFreeLevelUp;

  // Analytics: "GameOperation_<key>" and "GameOperation_<key>_<id>" with the event key.
  static inline std::function<void(const std::string& key, const std::string& eventKey)> sendGameOperationEvent;
  static inline std::function<void(const std::string& key, const std::string& id, const std::string& eventKey)>
      sendGameOperationEventById;

  // The game server. A null answer stands for an empty one.
  static inline std::function<void(std::function<void(const GetTradeOrderListDTO*)> success, Fail fail)>
      getPaySuccessTradeOrder;
  static inline std::function<void(const std::string& tradeOrderId, std::function<void()> success, Fail fail)>
      finishTradeOrder;
  // One order as the server has it now.
  static inline std::function<void(const std::string& tradeOrderId, std::function<void(const TradeOrderDTO*)> success,
                                   Fail fail)>
      getTradeOrder;
  static inline std::function<void(std::function<void(const GetAllProductDTO*)> success, Fail fail)> getProductList;
  // Runs the action once after the delay, on the main thread; empty while no clock runs.
  static inline std::function<void(int delayMs, std::function<void()> action)> runLater;
};

}  // namespace lk
