#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// A built-in table that is missing or cannot be read as its rows. It ends the start-up: the game cannot run on a
// table it does not have, and failing here names the table, where a later look-up would not.
class ConfigLoadError : public std::runtime_error {
 public:
  ConfigLoadError(std::string_view path, std::string_view reason);
  const std::string& Path() const { return path; }

 private:
  std::string path;
};

// The table managers, in the order in which they load: a later table may read an earlier one (the dish-study
// table looks up dish rows).
enum class ConfigMgrKind {
  DISH,
  DRINK,
  TILE,
  DEMAND,
  STORE_SCENE,
  MATERIAL,
  FORMULA,
  USER_LEVEL,
  SHOP,
  EXPLORE_AREA,
  GUEST,
  BANK,
  MYSTERIOUS_BOX,
  DISH_STUDY,
  ACHIEVEMENT,
  DIALOGUE,
  TABLE,
  BUFF,
  PROP,
};

// The base of every table manager. A manager is one live instance, owned by whoever starts the game; it makes
// itself known here when it is built, so that the loading of all tables can find it in its place of the order.
class ConfigMgrBase {
 public:
  explicit ConfigMgrBase(ConfigMgrKind kind);
  virtual ~ConfigMgrBase();
  ConfigMgrBase(const ConfigMgrBase&) = delete;
  ConfigMgrBase& operator=(const ConfigMgrBase&) = delete;

  // Loads the manager's tables; throws ConfigLoadError.
  virtual void Init() = 0;
  ConfigMgrKind Kind() const { return kind; }

  // The live manager of that kind, or null.
  static ConfigMgrBase* Find(ConfigMgrKind kind);

 private:
  ConfigMgrKind kind;
};

// The rows of one table, read once and never moved afterwards, so a row can be handed out by address for the
// life of its manager. Load is defined in config_table_load.h, which only the managers' .cpp files include.
template <class Row>
class ConfigTable {
 public:
  // Reads the built-in table at `path` ("config/normal_dish").
  void Load(std::string_view path);
  // Reads the copy that configuration versioning keeps in the local store, else the built-in table.
  void LoadStoreFirst(std::string_view path);

  const std::vector<Row>& Rows() const { return rows; }
  std::size_t Size() const { return rows.size(); }
  bool Empty() const { return rows.empty(); }

  template <class Pred>
  const Row* First(Pred pred) const {
    for (const Row& row : rows) {
      if (pred(row)) {
        return &row;
      }
    }
    return nullptr;
  }
  template <class Pred>
  const Row* Last(Pred pred) const {
    const Row* found = nullptr;
    for (const Row& row : rows) {
      if (pred(row)) {
        found = &row;
      }
    }
    return found;
  }

  // For the managers that order their rows once after loading.
  std::vector<Row>& MutableRowsWhileLoading() { return rows; }

 private:
  std::vector<Row> rows;
};

namespace ConfigUtil {

// The text of a built-in resource ("config/version", found below the asset folder as ResourceUtil finds it), or
// nothing when the application has none.
std::optional<std::string> LoadResourceText(std::string_view path);

}  // namespace ConfigUtil

}  // namespace lk
