/*
 * Exercises StandinCatalog::Load with bad, absent and real data. One test writes a single bad file
 * at a time into a temporary folder and expects a throw, then loads the same path once the folder
 * is gone. The other loads the data files of the source tree and parses each product's JSON text
 * again to check the fields inside it.
 */
#include "standin/standin_catalog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace lk {
namespace {

TEST(StandinCatalogFilesTest, AMalformedOrRepeatingDataFileIsAnError) {
  struct Case {
    const char* file;
    const char* text;
  };
  // Each row breaks one rule, such as a missing or repeated id, cut-off JSON, or a version of
  // "1.2". The codes "Ab" and " aB" must clash, so codes are compared without regard to letter
  // case or the leading space.
  const Case cases[] = {
      {"products.json", "{\"id\": 1}"},
      {"products.json", "[{\"id\": 1}, {\"id\": 1}]"},
      {"products.json", "[{\"name\": \"no id\"}]"},
      {"products.json", "[{\"id\": 1"},
      {"redeem_codes.json", "[{\"code\": \"A\"}]"},
      {"redeem_codes.json", "[{\"code\": \"A\", \"rewards\": [{\"id\": 1, \"type\": \"coin\", \"number\": 1}]}]"},
      {"redeem_codes.json", "[{\"code\": \"A\", \"rewards\": []}, {\"code\": \"A\", \"rewards\": []}]"},
      {"redeem_codes.json", "[{\"code\": \"Ab\", \"rewards\": []}, {\"code\": \" aB\", \"rewards\": []}]"},
      {"config_offers.json", "[{\"name\": \"config/a\", \"version\": \"1.2\", \"file\": \"a.json\"}]"},
      {"config_offers.json",
       "[{\"name\": \"config/a\", \"version\": \"1\", \"file\": \"a\"}, {\"name\": \"config/a\", \"version\": \"2\", "
       "\"file\": \"b\"}]"},
  };
  const auto folder = std::filesystem::temp_directory_path() / ("lk-catalog-" + std::to_string(getpid()));
  for (const Case& c : cases) {
    // Without this, a bad file left by the previous case could cause the throw and hide that the
    // current one was accepted.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder / c.file) << c.text;
    EXPECT_THROW(StandinCatalog::Load(folder), std::runtime_error) << c.file << ": " << c.text;
  }
  std::filesystem::remove_all(folder);
  const StandinCatalog empty = StandinCatalog::Load(folder);  // no files: nothing offered
  EXPECT_TRUE(empty.Products().empty());
  EXPECT_EQ(empty.FindRedeemCode("LANTERN"), nullptr);
}

// The game's own stand-in data: it must load, and hold what the shop relies on.
TEST(StandinCatalogFilesTest, TheGamesDataFilesLoadAndHoldOneFirstChargeBag) {
  const auto folder = std::filesystem::path(LK_SOURCE_DIR) / "assets/standin";
  if (!std::filesystem::exists(folder / "products.json")) {
    GTEST_SKIP() << "no stand-in data files in this tree";
  }
  const StandinCatalog catalog = StandinCatalog::Load(folder);
  int bags = 0;
  for (const StandinProduct& product : catalog.Products()) {
    const auto json = nlohmann::json::parse(product.json);
    EXPECT_EQ(json["category"], 2) << product.id;
    // itemConfig is a string that itself holds JSON, so it needs a second parse.
    const auto item = nlohmann::json::parse(json["itemConfig"].get<std::string>());
    if (json["type"] == 1) {
      ++bags;
      EXPECT_EQ(json["canBuyTime"], 1);
      EXPECT_EQ(item["type"], 20);
      EXPECT_EQ(item["id"], 10);
      EXPECT_FALSE(item["itemList"].empty());
    } else {
      EXPECT_EQ(json["type"], 2) << product.id;
      EXPECT_EQ(item["type"], 1) << product.id;
    }
  }
  // Also fails when the catalog loads with no products, since the loop would then check nothing.
  EXPECT_EQ(bags, 1);
}

}  // namespace
}  // namespace lk
