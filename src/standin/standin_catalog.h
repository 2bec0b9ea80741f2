#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// A product offered for real money, kept as the JSON object the data file gives, which is also what an order's
// `productDetail` carries.
struct StandinProduct {
  int id = 0;
  std::string name;
  std::string description;
  int realPrice = 0;
  std::string json;
};

// `maxUses` counts redemptions over all accounts (below 0: no limit); with `oncePerAccount` an account redeems
// the code once. `expiresAtMs` 0 never expires. `rewardsJson` is the file's list of {id, type, number}.
struct StandinRedeemCode {
  std::string code;
  int maxUses = -1;
  bool oncePerAccount = true;
  std::int64_t expiresAtMs = 0;
  std::string rewardsJson;
};

// A configuration table offered as newer than the game's copy; its text is the file's content.
struct StandinConfigOffer {
  std::string name;
  std::string version;
  std::string gameVersion;
  int platform = 0;
  std::filesystem::path file;
};

// What the stand-in server sells and offers, read from the data files of one folder:
//   products.json       [ {product as the product list sends it: id, category, type, name, ..., itemConfig}, ... ]
//   redeem_codes.json   [ {"code", "rewards": [{"id", "type", "number"}, ...], "maxUses", "oncePerAccount",
//                          "expiresAtMs"}, ... ]
//   config_offers.json  [ {"name", "version", "file" (relative to the folder), "gameVersion", "platform"}, ... ]
// A missing file offers nothing; a malformed one, a repeated product id, code or table name is an error. Redeem
// codes match whatever their case, with blanks around them ignored, as players type them; two codes that differ
// only so are the same code.
class StandinCatalog {
 public:
  static StandinCatalog Load(const std::filesystem::path& folder);
  // What a typed code is matched by: without the blanks around it (a full-width one too), in capitals.
  static std::string RedeemKey(std::string_view typed);

  const std::vector<StandinProduct>& Products() const { return products; }
  const std::vector<StandinConfigOffer>& ConfigOffers() const { return configOffers; }
  const StandinProduct* FindProduct(int id) const;
  // The code that `typed` means, or null.
  const StandinRedeemCode* FindRedeemCode(std::string_view typed) const;

 private:
  std::vector<StandinProduct> products;
  std::vector<StandinRedeemCode> redeemCodes;
  std::vector<StandinConfigOffer> configOffers;
};

}  // namespace lk
