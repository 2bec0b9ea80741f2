#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lk {

// Every service that keeps data, in the order in which they start: a service may rely on every one before it
// being loaded. The main service stands first and starts the others.
enum class SvrKind {
  MAIN,
  COMMON,
  TIME_FILTER,
  USER,
  TILE,
  FORMULA,
  DISH,
  DRINK,
  MATERIAL,
  SHOP,
  STORE_SCENE,
  EXPLORE,
  DISH_STUDY,
  BANK,
  GUEST,
  TABLE,
  AD_SETTING,
  TRADE_ORDER,
  PROP,
  MALL,
  BUFF,
  ONE_CLICK_MERGE,
  LEVEL_TWO_BUILD,
  ACHIEVEMENT,
};
inline constexpr int SVR_KIND_COUNT = static_cast<int>(SvrKind::ACHIEVEMENT) + 1;

// Documents to write together: key and JSON text.
using DocumentBatch = std::vector<std::pair<std::string, std::string>>;

// The base of every service that keeps data. A service marks itself after each change of what it stores, and
// writes its documents at its next turn of the save rotation (or in the flush when the game pauses). It is one
// live instance, owned by whoever starts the game, and known here by its kind from construction to destruction.
class AbstractSvr {
 public:
  explicit AbstractSvr(SvrKind kind);
  virtual ~AbstractSvr();
  AbstractSvr(const AbstractSvr&) = delete;
  AbstractSvr& operator=(const AbstractSvr&) = delete;

  // Joins the main service's list once, loads the documents, and subscribes the listeners the first time.
  virtual void Init();
  void MarkSave() { saveMark = true; }
  // Writes the documents when marked; the mark stays when the write fails, so the next turn tries again.
  void Save();
  bool GetIsNeedToSaveData() const { return saveMark; }
  void ResetSaveMark() { saveMark = false; }
  SvrKind Kind() const { return kind; }

  // Adds the service's documents to `batch`; false when one cannot be written (nothing of it is added then).
  virtual bool CollectDocuments(DocumentBatch& batch);

  // The live service of that kind, or null.
  static AbstractSvr* Find(SvrKind kind);

 protected:
  // Loads the documents; a missing or unreadable one gives the record's defaults.
  virtual void RealInit() {}
  // Subscribes the service's listeners; called once, after the first load.
  virtual void AddEvent() {}
  // Writes the documents; the base writes what CollectDocuments gives in one transaction.
  virtual bool RealSave();

 private:
  SvrKind kind;
  bool saveMark = false;
  bool subscribed = false;
};

}  // namespace lk
