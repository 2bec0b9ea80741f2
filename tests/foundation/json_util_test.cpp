/*
 * Checks how records are written to JSON and read back: field order, number forms, null against
 * empty, lenient names and values, and what happens when a member is bad. The types at the top are
 * the test data; LK_JSON_FIELDS lists their fields, LK_ENUM_NAMES names the enum's values, and a
 * JsonConverter specialisation replaces the usual form for Size. Most tests go through
 * JsonUtil::ToString and JsonUtil::ToObject, and LogCapture shows what a failure logs. The
 * defaults in the structs are part of the tests, since they tell a member that was read from one
 * that was absent.
 */
#include "foundation/json/json_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/foundation/log_capture.h"

namespace lk {

// A type with a form of its own: "3x4".
struct Size {
  int w = 0;
  int h = 0;
};
// Stands outside the unnamed namespace because a specialisation has to be declared in a namespace
// that encloses its template.
template <>
struct JsonConverter<Size> {
  static void Write(nlohmann::ordered_json& out, const Size& value) {
    out = std::to_string(value.w) + "x" + std::to_string(value.h);
  }
  static void Read(const nlohmann::ordered_json& in, Size& value) {
    // Throws if the value is not a string. For "7x8" the "x" is found at 1, so the parts are "7"
    // and "8".
    const std::string text = in.get<std::string>();
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
      throw JsonError("not a size");
    }
    value = {std::stoi(text.substr(0, x)), std::stoi(text.substr(x + 1))};
  }
};

namespace {

// The numbers have gaps, so a value's number cannot be mistaken for its position in the list.
enum class BoostKind { DOUBLE_EARN = 1, AUTO_HARVEST = 5, TREBLE_EARN = 201 };
// The names serve as map keys: a field of this type is written as its number, 201, but a key as
// "TREBLE_EARN".
LK_ENUM_NAMES(BoostKind, DOUBLE_EARN, AUTO_HARVEST, TREBLE_EARN)

struct Portion {
  int dishId = 0;
  int count = 0;
  LK_JSON_FIELDS(Portion, dishId, count)
};

// One member for each kind of value the conversion handles. The defaults are mostly not zero or
// empty, which makes a value kept from the constructor visible.
struct Kitchen {
  std::string name = "lantern";
  std::int64_t coins = 2000;
  float speed = 0.1f;
  double ratio = 0;
  bool open = false;
  BoostKind kind = BoostKind::DOUBLE_EARN;
  std::vector<Portion> portions;
  std::map<int, std::string> tables;
  std::map<BoostKind, std::int64_t> boosts;
  std::optional<std::string> motto;
  std::shared_ptr<Portion> special;
  // Not empty on purpose for the tests: reading adds to the list already there instead of
  // replacing it.
  std::vector<int> starters = {7};
  // The order given here is the order in the written text.
  LK_JSON_FIELDS(Kitchen, name, coins, speed, ratio, open, kind, portions, tables, boosts, motto, special, starters)
};

struct Login {
  int code = 0;
  std::string token;
  LK_JSON_FIELDS(Login, code, token)
};

struct Tile {
  int id = 0;
  LK_JSON_FIELDS(Tile, id)
};
// The base's fields are written before its own, so id comes ahead of row.
struct BoardTile : Tile {
  int row = 0;
  LK_JSON_FIELDS_WITH_BASE(BoardTile, Tile, row)
};

// Can point back to itself through next, which a plain tree of records cannot.
struct Loop {
  int id = 0;
  std::shared_ptr<Loop> next;
  LK_JSON_FIELDS(Loop, id, next)
};

TEST(JsonUtilTest, WritesFieldsInOrderWithEnumNumbersAndQuotedKeys) {
  Kitchen kitchen;
  kitchen.coins = std::numeric_limits<std::int64_t>::max();
  kitchen.open = true;
  kitchen.kind = BoostKind::TREBLE_EARN;
  kitchen.portions = {{3, 4}};
  kitchen.tables = {{5, "five"}, {-2, "minus"}};
  kitchen.boosts = {{BoostKind::TREBLE_EARN, 60000}, {BoostKind::AUTO_HARVEST, -1}};
  // Entries of a map come in key order, not in the order given above: -2 before 5, and
  // AUTO_HARVEST (5) before TREBLE_EARN (201). The float is written in its short form, 0.1, not
  // with the digits it would have as a double, and a whole double keeps its ".0".
  EXPECT_EQ(JsonUtil::ToString(kitchen),
            R"({"name":"lantern","coins":9223372036854775807,"speed":0.1,"ratio":0.0,"open":true,"kind":201,)"
            R"("portions":[{"dishId":3,"count":4}],"tables":{"-2":"minus","5":"five"},)"
            R"("boosts":{"AUTO_HARVEST":-1,"TREBLE_EARN":60000},"motto":null,"special":null,"starters":[7]})");
  EXPECT_EQ(JsonUtil::ToString(std::shared_ptr<Portion>()), "null");
  // Converters build the same form as a tree.
  nlohmann::ordered_json tree;
  json_detail::Write(tree, kitchen, 0);
  // There are two ways to the text, straight from the record or through a tree, and they must
  // agree to the character.
  EXPECT_EQ(json_detail::Dump(tree), JsonUtil::ToString(kitchen));
  EXPECT_EQ(JsonUtil::ToString(BoardTile{{4}, 2}), R"({"id":4,"row":2})");
}

TEST(JsonUtilTest, RoundTripKeepsEveryValueAndNullApartFromEmpty) {
  Kitchen kitchen;
  kitchen.coins = std::numeric_limits<std::int64_t>::min();
  kitchen.speed = 1.0f / 3.0f;
  kitchen.ratio = 0.1 + 0.2;
  kitchen.tables = {{5, ""}};
  // This is 2^53 + 1, which a double cannot hold, so a conversion that passed through one would
  // come back one less.
  kitchen.boosts = {{BoostKind::DOUBLE_EARN, 9007199254740993}};
  // Empty but present. Together with the null case at the end, it shows that "" and null stay two
  // different things.
  kitchen.motto = "";
  kitchen.special = std::make_shared<Portion>();
  const std::string text = JsonUtil::ToString(kitchen);

  Kitchen back;
  // Reading appends, so without this the default 7 would stay and the result would be {7, 7}.
  back.starters.clear();
  ASSERT_TRUE(JsonUtil::ToObject(text, back));
  EXPECT_EQ(back.coins, kitchen.coins);
  // Compared exactly: the text has to carry enough digits to give back the very same float, and
  // below the same double.
  EXPECT_EQ(back.speed, kitchen.speed);
  EXPECT_EQ(back.ratio, kitchen.ratio);
  EXPECT_EQ(back.tables, kitchen.tables);
  EXPECT_EQ(back.boosts, kitchen.boosts);
  ASSERT_TRUE(back.motto.has_value());
  EXPECT_EQ(*back.motto, "");
  ASSERT_NE(back.special, nullptr);
  EXPECT_EQ(back.starters, std::vector<int>{7});

  const auto nulls = JsonUtil::ToObject<Kitchen>(R"({"motto":null,"special":null})");
  ASSERT_TRUE(nulls.has_value());
  EXPECT_FALSE(nulls->motto.has_value());
  EXPECT_EQ(nulls->special, nullptr);
}

TEST(JsonUtilTest, ReadingMatchesExactlyThenIgnoringCaseAndFillsConstructedListsInPlace) {
  // "NAME" comes first but "name" matches exactly and wins, while "Coins" has no exact rival and
  // is taken. An unknown member is passed over, the later of two equal keys counts, an enum is
  // accepted by name in any case or by number, and the string "12" and the number 1 are converted
  // to the int and the bool.
  const auto kitchen = JsonUtil::ToObject<Kitchen>(
      R"({"NAME":"upper","name":"exact","Coins":"12","unknown":{"deep":[1,2]},"starters":[8,9],)"
      R"("tables":{"1":"a","1":"b"},"boosts":{"treble_earn":3,"5":4},"kind":"AUTO_HARVEST","open":1})");
  ASSERT_TRUE(kitchen.has_value());
  EXPECT_EQ(kitchen->name, "exact");
  EXPECT_EQ(kitchen->coins, 12);
  EXPECT_EQ(kitchen->speed, 0.1f);  // absent: the constructor's value
  EXPECT_EQ(kitchen->starters, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(kitchen->tables.at(1), "b");
  EXPECT_EQ(kitchen->boosts.at(BoostKind::TREBLE_EARN), 3);
  EXPECT_EQ(kitchen->boosts.at(BoostKind::AUTO_HARVEST), 4);
  EXPECT_EQ(kitchen->kind, BoostKind::AUTO_HARVEST);
  EXPECT_TRUE(kitchen->open);
}

TEST(JsonUtilTest, OneBadMemberFailsTheWholeRecordAndLeavesTheTargetAlone) {
  struct Case {
    const char* text;
  };
  // In order: a word for a number, an int too large in a nested record, a key that is no number,
  // an unknown enum name, null for a bool, a fraction for an integer, an object for a list, text
  // that breaks off, and a list for a record.
  const Case cases[] = {
      {R"({"name":"x","coins":"lots"})"},
      {R"({"name":"x","portions":[{"dishId":1},{"dishId":3000000000}]})"},
      {R"({"tables":{"five":"x"}})"},
      {R"({"boosts":{"NO_SUCH_BOOST":1}})"},
      {R"({"open":null})"},
      {R"({"coins":1.5})"},
      {R"({"portions":{}})"},
      {R"({"name":"x",)"},
      {R"([1,2])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    Kitchen kitchen;
    // Several cases hold a good name ahead of the bad member. The old name must survive, so
    // nothing may reach the target until the whole text has been read.
    kitchen.name = "kept";
    EXPECT_FALSE(JsonUtil::ToObject(c.text, kitchen));
    EXPECT_EQ(kitchen.name, "kept");
    EXPECT_TRUE(kitchen.portions.empty());
    EXPECT_TRUE(log.Has(LogLevel::ERROR, "DeserializeFromString fail, e:"));
    // With true as the second argument, the same failure is thrown to the caller.
    EXPECT_THROW(JsonUtil::ToObject<Kitchen>(c.text, true), JsonError);
  }
}

TEST(JsonUtilTest, EmptyTextAndNullGiveNothingAndOnlyAFailureLogs) {
  LogCapture log;
  EXPECT_FALSE(JsonUtil::ToObject<Kitchen>("").has_value());
  EXPECT_FALSE(JsonUtil::ToObject<Kitchen>("null").has_value());
  // Both give no value, as a failure does, but they count as "nothing there" and leave no line in
  // the log.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonUtilTest, TokenValuesAreMaskedInTheFailureLog) {
  // The first and last fail on the code, which is no number. The second breaks off inside the
  // token, so there is no parsed tree to mask from. The third has longer key names, a space before
  // the colon and a bare number as the value, and the last has an escape inside the value.
  const char* texts[] = {
      R"({"code":"x","token":"s3cr3t-abc"})",
      R"({"code":0,"token":"s3cr3t-abc)",
      R"({"data":{"accessToken" : "s3cr3t-abc", "refresh_token":12345678)",
      R"({"token":"s3cr3t-abc\u0001","code":"x"})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    LogCapture log;
    EXPECT_FALSE(JsonUtil::ToObject<Login>(text).has_value());
    ASSERT_TRUE(log.Has(LogLevel::ERROR, "DeserializeFromString fail"));
    EXPECT_FALSE(log.Contains("s3cr3t"));
    EXPECT_FALSE(log.Contains("12345678"));
    // Shows that the text was logged with its values masked, and not simply left out.
    EXPECT_TRUE(log.Contains("***"));
  }
}

TEST(JsonUtilTest, AReferenceLoopFailsToSerialiseWithAnEmptyTextAndAnError) {
  auto first = std::make_shared<Loop>();
  first->next = std::make_shared<Loop>();
  first->next->next = first;
  LogCapture log;
  // Following next would never end, so the writer has to give up by itself; it returns an empty
  // text and does not throw.
  EXPECT_EQ(JsonUtil::ToString(*first), "");
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "SerializeToString fail, e:"));
  // The two records own each other, so without breaking the ring neither would ever be freed.
  first->next->next.reset();
}

TEST(JsonUtilTest, ReadsPlainValuesAndNestedContainers) {
  EXPECT_EQ(JsonUtil::ToObject<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // One more than the largest int. It is refused, not wrapped.
  EXPECT_FALSE(JsonUtil::ToObject<int>("2147483648").has_value());
  using Table = std::map<std::string, std::map<std::string, std::string>>;
  const auto table = JsonUtil::ToObject<Table>(R"({"hello":{"zh_CN":"你好","en":"Hello"}})");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->at("hello").at("zh_CN"), "你好");
  EXPECT_EQ(JsonUtil::ToString(*table), R"({"hello":{"en":"Hello","zh_CN":"你好"}})");
  const auto tiles = JsonUtil::ToObject<std::vector<std::shared_ptr<BoardTile>>>(R"([{"id":1,"row":2},null])");
  ASSERT_TRUE(tiles.has_value());
  ASSERT_EQ(tiles->size(), 2u);
  EXPECT_EQ((*tiles)[0]->row, 2);
  // A list of pointers has a way to hold the null, so it keeps its place.
  EXPECT_EQ((*tiles)[1], nullptr);
}

// A null where a record is expected, from a server or a table, is no record: a list or map of records leaves it
// out, so no record of the constructor's values takes its place. Lists that can hold a null keep it.
TEST(JsonUtilTest, ANullAmongRecordsIsLeftOutAndNotReadAsADefaultRecord) {
  const auto kitchen = JsonUtil::ToObject<Kitchen>(R"({"portions":[null,{"dishId":4,"count":2},null]})");
  ASSERT_TRUE(kitchen.has_value());
  ASSERT_EQ(kitchen->portions.size(), 1u);
  EXPECT_EQ(kitchen->portions[0].dishId, 4);
  const auto rows = JsonUtil::ToObject<std::vector<BoardTile>>(R"([{"id":1,"row":2},null,{"id":3}])");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 2u);
  // The record after the null moves up to index 1, so positions in the list need not match those
  // in the text.
  EXPECT_EQ((*rows)[1].id, 3);
  const auto byId = JsonUtil::ToObject<std::map<int, Portion>>(R"({"1":{"dishId":1},"2":null})");
  ASSERT_TRUE(byId.has_value());
  // The key goes together with its null; no empty entry is left under 2.
  EXPECT_EQ(byId->size(), 1u);
  EXPECT_EQ(byId->count(2), 0u);
  const auto maybe = JsonUtil::ToObject<std::vector<std::optional<Portion>>>(R"([null,{"dishId":5}])");
  ASSERT_TRUE(maybe.has_value());
  ASSERT_EQ(maybe->size(), 2u);
  EXPECT_FALSE((*maybe)[0].has_value());
  EXPECT_EQ((*maybe)[1]->dishId, 5);
  EXPECT_FALSE(JsonUtil::ToObject<std::vector<int>>("[1,null]").has_value()) << "a null is still no number";
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

TEST(JsonUtilTest, ATypeWithAConverterOfItsOwnUsesItBothWays) {
  // Size is used both as a field and as a list element, so the converter has to be found in either
  // place.
  struct Frame {
    Size size{3, 4};
    std::vector<Size> more;
    LK_JSON_FIELDS(Frame, size, more)
  };
  Frame frame;
  frame.more = {{1, 2}};
  EXPECT_EQ(JsonUtil::ToString(frame), R"({"size":"3x4","more":["1x2"]})");
  const auto back = JsonUtil::ToObject<Frame>(R"({"size":"7x8","more":["5x6"]})");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->size.h, 8);
  EXPECT_EQ(back->more.at(0).w, 5);
  // "seven" has no "x". The JsonError thrown by the converter ends as an ordinary failed read,
  // with no exception reaching the caller.
  EXPECT_FALSE(JsonUtil::ToObject<Frame>(R"({"size":"seven"})").has_value());
}

TEST(JsonUtilTest, TextIsValidJsonForAwkwardStringsAndNumbers) {
  // Values that are awkward in JSON text: very large and very small numbers, a whole double, a
  // float without a short decimal form, a NaN, and an integer beyond the signed range.
  struct Odd {
    std::string text;
    double big = 1e21;
    double tiny = -2.5e-8;
    double whole = 2;
    float third = 1.0f / 3.0f;
    double notANumber = std::numeric_limits<double>::quiet_NaN();
    std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    LK_JSON_FIELDS(Odd, text, big, tiny, whole, third, notANumber, huge)
  };
  Odd odd;
  // Quotes, a backslash and control characters need escaping, and the bytes ff and fe are not
  // valid UTF-8.
  odd.text = "quote\" back\\ tab\t nl\n bell\x07 del\x7f 燈 bad\xff\xfe end";
  const std::string text = JsonUtil::ToString(odd);
  ASSERT_FALSE(text.empty());
  // Parsed with the library itself, so that a mistake made in the same way by JsonUtil's writer
  // and reader would not go unnoticed.
  const auto parsed = nlohmann::json::parse(text);
  // Each of the two invalid bytes has become the replacement character, U+FFFD, while the text
  // around them is unchanged.
  EXPECT_EQ(parsed["text"].get<std::string>(),
            "quote\" back\\ tab\t nl\n bell\x07 del\x7f 燈 bad\xEF\xBF\xBD\xEF\xBF\xBD end");
  EXPECT_EQ(parsed["big"].get<double>(), 1e21);
  EXPECT_EQ(parsed["tiny"].get<double>(), -2.5e-8);
  // A 2 written without a fraction would come back as an integer here.
  EXPECT_TRUE(parsed["whole"].is_number_float());
  EXPECT_EQ(parsed["third"].get<float>(), 1.0f / 3.0f);
  // JSON has no form for NaN, so null is written.
  EXPECT_TRUE(parsed["notANumber"].is_null());
  EXPECT_EQ(parsed["huge"].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
  const auto back = JsonUtil::ToObject<Odd>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->third, odd.third);
  // For a double the null is no failure, unlike for a bool or an int, so the whole record can be
  // read back.
  EXPECT_TRUE(std::isnan(back->notANumber));
}

}  // namespace
}  // namespace lk
