/*
 * Pins down the exact text that UrlCodec produces and checks it against FormDecoding, the server's
 * side of the exchange. Escaping and form encoding differ in how they write a space, and a value
 * may pass through both, so the tests follow such a value there and back. The last test covers
 * ParamMap, which holds the fields that are encoded.
 */
#include "rules/online/server/url_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/online/server/param_map.h"
#include "standin/form_decoding.h"

namespace lk {
namespace {

TEST(UrlCodecTest, EscapesExactlyTheReservedAndUnprintableBytes) {
  struct Case {
    std::string raw;
    std::string escaped;
  };
  // Hex digits come out in lower case, and text beyond ASCII is escaped byte by byte, so one
  // three-byte character becomes three escapes.
  const Case cases[] = {
      {"", ""},
      {"abcXYZ019", "abcXYZ019"},
      {"a b", "a+b"},
      {"+/=", "%2b%2f%3d"},
      {"@&;:<>=?\"'/\\!#%+$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
      {"-_.*()~", "-_.*()~"},
      {"\n\t\x7f", "%0a%09%7f"},
      {"燈", "%e7%87%88"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UrlCodec::Escape(c.raw), c.escaped) << c.raw;
    EXPECT_EQ(UrlCodec::Unescape(c.escaped), c.raw) << c.escaped;
  }
}

TEST(UrlCodecTest, FormEncodingWritesSpaceAsPercentTwentyAndEscapesAnEscapedValueAgain) {
  ParamMap fields{{"name", "a b"}, {"data", UrlCodec::Escape("x+y z")}};
  // Escape first gives "x%2by+z"; the form step then turns % into %25 and + into %2b. The name
  // stays ahead of data, so fields keep the order they were given in.
  EXPECT_EQ(UrlCodec::EncodeForm(fields), "name=a%20b&data=x%252by%2bz");
  // The server's two steps of decoding give back the raw value.
  const auto pairs = FormDecoding::DecodePairs(UrlCodec::EncodeForm(fields));
  ASSERT_TRUE(pairs);
  EXPECT_EQ(FormDecoding::Unescape((*pairs)[1].second), "x+y z");
}

TEST(UrlCodecTest, UnescapeKeepsWhatIsNotAnEscape) {
  EXPECT_EQ(UrlCodec::Unescape("100%"), "100%");
  // Neither wrong hex digits nor an escape cut short by the end of the text is dropped or changed.
  EXPECT_EQ(UrlCodec::Unescape("%zz%4"), "%zz%4");
  EXPECT_EQ(UrlCodec::Unescape("%2B%2b"), "++");
  // The server is strict about the same text.
  EXPECT_FALSE(FormDecoding::Unescape("100%"));
  EXPECT_FALSE(FormDecoding::DecodePairs("a=%g1"));
}

TEST(UrlCodecTest, BuildUrlAppendsTheQueryUnescaped) {
  const ParamMap query{{"a", "1"}, {"b", "x&y"}};
  // The & inside the value goes out as it is, so a value that needs escaping must be escaped
  // before it enters the map.
  EXPECT_EQ(UrlCodec::BuildUrl("http://h/p", &query), "http://h/p?a=1&b=x&y");
  // An address that already has a query is continued with & instead of a second question mark.
  EXPECT_EQ(UrlCodec::BuildUrl("http://h/p?z=0", &query), "http://h/p?z=0&a=1&b=x&y");
  EXPECT_EQ(UrlCodec::BuildUrl("http://h/p", nullptr), "http://h/p");
}

TEST(ParamMapTest, SettingAKeyAgainReplacesItInPlace) {
  ParamMap map{{"gameId", "a"}, {"gameVersion", "1"}};
  map.Set("level", "3");
  map.Set("gameId", "b");
  EXPECT_EQ(map, (ParamMap{{"gameId", "b"}, {"gameVersion", "1"}, {"level", "3"}}));
}

}  // namespace
}  // namespace lk
