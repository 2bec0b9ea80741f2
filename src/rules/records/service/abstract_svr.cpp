/*
 * Registers each service under its kind for as long as it lives, and runs the start and save steps
 * they share. Init loads first and subscribes second; calling it again reloads the data but adds
 * no listeners. Save passes through RealSave to CollectDocuments, and the mark is cleared only
 * when that path returns true.
 */
#include "rules/records/service/abstract_svr.h"

#include <array>
#include <stdexcept>

#include "foundation/storage/local_storage_util.h"
#include "rules/records/service/main_svr.h"

namespace lk {
namespace {

std::array<AbstractSvr*, SVR_KIND_COUNT>& Live() {
  static std::array<AbstractSvr*, SVR_KIND_COUNT> live{};
  return live;
}

}  // namespace

AbstractSvr::AbstractSvr(SvrKind kind) : kind(kind) {
  AbstractSvr*& slot = Live()[static_cast<std::size_t>(kind)];
  if (slot != nullptr) {
    throw std::logic_error("a second service of one kind");
  }
  slot = this;
}

AbstractSvr::~AbstractSvr() {
  // MainSvr is skipped because its own list is already destroyed when its base destructor runs.
  if (MainSvr::INSTANCE != nullptr && kind != SvrKind::MAIN) {
    MainSvr::INSTANCE->Forget(this);
  }
  AbstractSvr*& slot = Live()[static_cast<std::size_t>(kind)];
  if (slot == this) {
    slot = nullptr;
  }
}

AbstractSvr* AbstractSvr::Find(SvrKind kind) { return Live()[static_cast<std::size_t>(kind)]; }

void AbstractSvr::Init() {
  // Joining before RealInit puts MainSvr at index 0, since its RealInit starts the others.
  if (MainSvr::INSTANCE != nullptr) {
    MainSvr::INSTANCE->Join(this);
  }
  RealInit();
  if (!subscribed) {
    subscribed = true;
    AddEvent();
  }
}

void AbstractSvr::Save() {
  if (saveMark && RealSave()) {
    saveMark = false;
  }
}

bool AbstractSvr::CollectDocuments(DocumentBatch&) { return true; }

bool AbstractSvr::RealSave() {
  DocumentBatch batch;
  if (!CollectDocuments(batch)) {
    return false;
  }
  // Nothing to write counts as success, so the mark of a service without documents is cleared.
  if (batch.empty()) {
    return true;
  }
  return batch.size() == 1 ? LocalStorageUtil::SaveStr(batch[0].first, batch[0].second)
                           : LocalStorageUtil::SaveMany(batch);
}

}  // namespace lk
