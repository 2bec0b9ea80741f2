#include "standin/standin_catalog.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lk {
namespace {

using Json = nlohmann::ordered_json;

// The array in `folder/name`, or an empty one when there is no such file.
Json ReadArray(const std::filesystem::path& folder, const char* name) {
  const std::filesystem::path path = folder / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return Json::array();
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    throw std::runtime_error(path.string() + " is not a JSON array");
  }
  return json;
}

std::string TextOf(const Json& entry, const char* key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

template <class T>
T NumberOf(const Json& entry, const char* key, T fallback) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_number_integer() ? found->get<T>() : fallback;
}

}  // namespace

StandinCatalog StandinCatalog::Load(const std::filesystem::path& folder) {
  StandinCatalog catalog;
  std::set<int> productIds;
  for (const Json& entry : ReadArray(folder, "products.json")) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
      throw std::runtime_error("products.json: a product without a numeric id");
    }
    StandinProduct product;
    product.id = entry["id"].get<int>();
    product.name = TextOf(entry, "name");
    product.description = TextOf(entry, "description");
    product.realPrice = NumberOf(entry, "realPrice", 0);
    product.json = entry.dump();
    if (!productIds.insert(product.id).second) {
      throw std::runtime_error("products.json: product " + std::to_string(product.id) + " listed twice");
    }
    catalog.products.push_back(std::move(product));
  }
  std::set<std::string> codes;
  for (const Json& entry : ReadArray(folder, "redeem_codes.json")) {
    StandinRedeemCode code;
    code.code = entry.is_object() ? TextOf(entry, "code") : std::string();
    if (code.code.empty() || !entry.contains("rewards") || !entry["rewards"].is_array()) {
      throw std::runtime_error("redeem_codes.json: an entry without a code or a list of rewards");
    }
    code.maxUses = NumberOf(entry, "maxUses", -1);
    code.oncePerAccount = !entry.contains("oncePerAccount") || entry["oncePerAccount"] != false;
    code.expiresAtMs = NumberOf<std::int64_t>(entry, "expiresAtMs", 0);
    for (const Json& item : entry["rewards"]) {
      if (!item.is_object() || !item.value("id", Json()).is_number_integer() ||
          !item.value("type", Json()).is_number_integer() || !item.value("number", Json()).is_number_integer()) {
        throw std::runtime_error("redeem_codes.json: a reward of " + code.code +
                                 " needs a numeric id, type and number");
      }
    }
    code.rewardsJson = entry["rewards"].dump();
    if (!codes.insert(RedeemKey(code.code)).second) {
      throw std::runtime_error("redeem_codes.json: code " + code.code + " listed twice");
    }
    catalog.redeemCodes.push_back(std::move(code));
  }
  std::set<std::string> names;
  for (const Json& entry : ReadArray(folder, "config_offers.json")) {
    StandinConfigOffer offer;
    offer.name = entry.is_object() ? TextOf(entry, "name") : std::string();
    offer.version = TextOf(entry, "version");
    offer.gameVersion = TextOf(entry, "gameVersion");
    offer.platform = NumberOf(entry, "platform", 0);
    const std::string file = TextOf(entry, "file");
    if (offer.name.empty() || offer.version.empty() || file.empty() ||
        offer.version.find_first_not_of("0123456789") != std::string::npos) {
      throw std::runtime_error("config_offers.json: an entry needs a name, a decimal version and a file");
    }
    offer.file = folder / file;
    if (!names.insert(offer.name).second) {
      throw std::runtime_error("config_offers.json: table " + offer.name + " offered twice");
    }
    catalog.configOffers.push_back(std::move(offer));
  }
  return catalog;
}

const StandinProduct* StandinCatalog::FindProduct(int id) const {
  for (const StandinProduct& product : products) {
    if (product.id == id) {
      return &product;
    }
  }
  return nullptr;
}

std::string StandinCatalog::RedeemKey(std::string_view typed) {
  static constexpr std::string_view kBlanks = " \t\n\v\f\r";
  static constexpr std::string_view kIdeographicSpace = "\xe3\x80\x80";  // what a Chinese input method types
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    if (!typed.empty() && kBlanks.find(typed.front()) != std::string_view::npos) {
      typed.remove_prefix(1);
      trimmed = true;
    } else if (typed.starts_with(kIdeographicSpace)) {
      typed.remove_prefix(kIdeographicSpace.size());
      trimmed = true;
    }
    if (!typed.empty() && kBlanks.find(typed.back()) != std::string_view::npos) {
      typed.remove_suffix(1);
      trimmed = true;
    } else if (typed.ends_with(kIdeographicSpace)) {
      typed.remove_suffix(kIdeographicSpace.size());
      trimmed = true;
    }
  }
  std::string key(typed);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

const StandinRedeemCode* StandinCatalog::FindRedeemCode(std::string_view typed) const {
  const std::string key = RedeemKey(typed);
  for (const StandinRedeemCode& entry : redeemCodes) {
    if (RedeemKey(entry.code) == key) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace lk
