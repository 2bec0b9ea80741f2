// The commands that read and write the device's store: `doc KEY` and `put KEY JSON`.

#include <optional>
#include <string>

#include "app/application.h"
#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/platform/game.h"
#include "foundation/ports.h"
#include "foundation/storage/local_storage_util.h"
#include "play_command.h"

namespace lk {
namespace {

void RequireStore() {
  if (!LocalStorageUtil::IsReady()) {
    throw PlayError("the store is not open");
  }
}

// The answer's value: the document as JSON, its text when it is not JSON, or null when there is none.
nlohmann::json AsValue(const std::optional<std::string>& text) {
  if (!text) {
    return nullptr;
  }
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    return *text;
  }
  return parsed;
}

LK_PLAY_COMMAND("doc", [](PlayContext&, const PlayArgs& a) {
  const std::string& key = a.At(0, "a key");
  RequireStore();
  if (FoundationPorts::saveMarkedDocuments) {
    FoundationPorts::saveMarkedDocuments();
  }
  return nlohmann::json{{"value", AsValue(LocalStorageUtil::LoadStr(key))}};
});

LK_PLAY_COMMAND("put", [](PlayContext& c, const PlayArgs& a) {
  const std::string& key = a.At(0, "a key");
  const std::size_t start = a.rest.find(key) + key.size();
  const std::size_t json = a.rest.find_first_not_of(' ', start);
  if (json == std::string::npos) {
    throw PlayError("put needs a key and a JSON document");
  }
  if (c.game.GetEngine().GetClocks().FrameCount() > 0) {
    throw PlayError("put works only before the first frame");
  }
  // Before the first frame the game has not opened its store yet: open it as its start-up will, so that the
  // document is there when the services read it.
  if (!LocalStorageUtil::IsReady() && Application::INSTANCE != nullptr) {
    Application::INSTANCE->InitStore();
  }
  RequireStore();
  if (!LocalStorageUtil::SaveStr(key, a.rest.substr(json))) {
    throw PlayError("the store refused " + key);
  }
  return nlohmann::json::object();
});

}  // namespace
}  // namespace lk
