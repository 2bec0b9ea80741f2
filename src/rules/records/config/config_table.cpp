/*
 * Keeps one slot per manager kind, filled on construction and emptied on destruction, so that Find
 * can reach a manager by its kind, and reads the text of built-in resources for the tables.
 */
#include "rules/records/config/config_table.h"

#include <array>

#include "foundation/util/resource_util.h"

namespace lk {
namespace {

// PROP must stay the last kind: its value 18 gives 19 slots, and a kind added after it would index
// past the array.
constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(ConfigMgrKind::PROP) + 1;

std::array<ConfigMgrBase*, KIND_COUNT>& Live() {
  // A local static is built on first use, so a manager constructed during static initialisation
  // still finds the array ready.
  static std::array<ConfigMgrBase*, KIND_COUNT> live{};
  return live;
}

}  // namespace

ConfigLoadError::ConfigLoadError(std::string_view path, std::string_view reason)
    : std::runtime_error(std::string(path) + ": " + std::string(reason)), path(path) {}

ConfigMgrBase::ConfigMgrBase(ConfigMgrKind kind) : kind(kind) {
  ConfigMgrBase*& slot = Live()[static_cast<std::size_t>(kind)];
  if (slot != nullptr) {
    throw std::logic_error("a second table manager of one kind");
  }
  slot = this;
}

ConfigMgrBase::~ConfigMgrBase() {
  ConfigMgrBase*& slot = Live()[static_cast<std::size_t>(kind)];
  if (slot == this) {
    slot = nullptr;
  }
}

ConfigMgrBase* ConfigMgrBase::Find(ConfigMgrKind kind) { return Live()[static_cast<std::size_t>(kind)]; }

namespace ConfigUtil {

std::optional<std::string> LoadResourceText(std::string_view path) {
  const std::string name(path);
  if (!ResourceUtil::Find(name)) {
    return std::nullopt;
  }
  return ResourceUtil::LoadString(name);
}

}  // namespace ConfigUtil

}  // namespace lk
