/*
 * Checks text handling from the bottom up: filling patterns, counting, cutting and validating
 * UTF-8, and laying out labels in a box of a given size. The pattern and UTF tests call static
 * functions and need no engine. The label tests put each label on a new node under the scene root
 * and then ask it for its lines, size or overflow.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/problems.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/text/text_format.h"
#include "engine/text/utf.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

TEST(TextFormatTest, FillsPlaceholdersAndDoubledBraces) {
  struct Case {
    const char* pattern;
    std::vector<TextArg> args;
    const char* expected;
  };
  // The number after D is a minimum count of digits with the sign left out of it: -7 becomes -07,
  // and the smallest 64-bit integer keeps all its 19 digits. F accepts integers too, arguments may
  // be repeated or used out of order, and doubled braces yield plain ones without using an
  // argument.
  const Case cases[] = {
      {"coin:{0}", {std::int64_t{42}}, "coin:42"},
      {"{0:D2}:{1:D2}:{2:D2}", {std::int64_t{1}, std::int64_t{5}, std::int64_t{30}}, "01:05:30"},
      {"{0:D2}", {std::int64_t{-7}}, "-07"},
      {"{0:D3}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
      {"{0:F1}k", {12.345}, "12.3k"},
      {"{0:F1}", {std::int64_t{3}}, "3.0"},
      {"{1} {0} {1}", {std::string("a"), std::string("b")}, "b a b"},
      {"{{0}} is {0}", {std::string("x")}, "{0} is x"},
      {"no params", {}, "no params"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextFormat::Format(c.pattern, c.args), c.expected) << c.pattern;
  }
}

TEST(TextFormatTest, MalformedBracesAndMissingParametersFail) {
  // One argument is passed each time, so "{1}" asks for one that is not there, and the last
  // pattern fails on the lone brace at its end.
  for (const char* pattern : {"{0", "a}b", "{x}", "{}", "{1}", "{0:Q}", "{0:D}x{"}) {
    EXPECT_THROW(TextFormat::Format(pattern, {std::int64_t{1}}), FormatError) << pattern;
  }
  // A digit count applies to numbers only; text is refused, not passed through unpadded.
  EXPECT_THROW(TextFormat::Format("{0:D2}", {std::string("text")}), FormatError);
}

TEST(UtfTest, CountsAndCutsIn16BitUnits) {
  EXPECT_EQ(Utf::Utf16Length("abc"), 3u);
  // Four characters that take 12 bytes in UTF-8 but one 16-bit unit each.
  EXPECT_EQ(Utf::Utf16Length("燈籠小館"), 4u);
  EXPECT_EQ(Utf::Utf16Length("a😀b"), 4u);  // outside the basic plane: two units
  EXPECT_EQ(Utf::Utf16Substr("燈籠小館", 1, 2), "籠小");
  EXPECT_EQ(Utf::Utf16Substr("a😀b", 1, 1), "");  // a pair is never split
  // Starting at unit 1, two units cover the whole pair, so the character is kept.
  EXPECT_EQ(Utf::Utf16Substr("a😀b", 1, 2), "😀");
  EXPECT_EQ(Utf::Decode("\xE7\x87").size(), 1u);  // cut short: one replacement character
}

TEST(UtfTest, TellsWellFormedTextFromBrokenBytes) {
  // The last three sit at the limits: the highest one-byte character, U+FFFF as the highest of
  // three bytes, and U+10FFFF as the highest code point.
  for (const char* good : {"", "plain", "燈籠小館", "a😀b", "\x7F", "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_TRUE(Utf::IsValid(good)) << good;
  }
  // A stray continuation, a cut sequence, an overlong slash, a surrogate, past U+10FFFF, a byte never used.
  for (const char* bad : {"\x80", "a\xE7\x87", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(Utf::IsValid(bad)) << bad;
  }
}

class LabelTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  // Adds a node at each call, so labels made earlier stay usable beside the new one.
  Label& Make(glm::vec2 size, const std::string& text, int fontSize = 28) {
    Node& node = engine->GetWorld().SceneRoot().AddChild("label");
    node.SetSize(size);
    auto& label = node.AddComponent<Label>();
    label.SetFontSize(fontSize);
    label.SetText(text);
    return label;
  }
};

TEST_F(LabelTest, WrapsLatinAtSpacesAndChineseAnywhere) {
  EXPECT_EQ(Make({2000, 100}, "one two three four").LineCount(), 1);
  EXPECT_EQ(Make({150, 400}, "one two three four").LineCount(), 2);
  // The width is 116: four characters of 28 take 112 and a fifth would need 140. Ten characters
  // therefore break into 4 + 4 + 2, three lines.
  Label& chinese = Make({28 * 4 + 4, 400}, "一二三四五六七八九十");  // four characters to a line
  EXPECT_EQ(chinese.LineCount(), 3);
  EXPECT_EQ(Make({2000, 100}, "line\nbreak").LineCount(), 2);
}

TEST_F(LabelTest, PreferredSizeBestFitAndOverflow) {
  Label& label = Make({100, 40}, "Lantern");
  const glm::vec2 preferred = label.PreferredSize();
  EXPECT_GT(preferred.x, 60.0f);
  EXPECT_GT(preferred.y, 28.0f);
  // Read just before the long label is made, so the difference belongs to that label alone: its
  // overflow must be counted once.
  const std::size_t before = Problems::Count(ProblemKind::TEXT_OVERFLOW);
  Label& tooLong = Make({80, 40}, "a much longer text than fits");
  EXPECT_TRUE(tooLong.Overflowing());
  EXPECT_EQ(Problems::Count(ProblemKind::TEXT_OVERFLOW), before + 1);
  Label& fitted = Make({200, 40}, "a much longer text than fits", 40);
  // The size may shrink from 40 to as little as 8. The label has to settle below 40 at a size
  // where the whole text fits the box.
  fitted.SetBestFit(true, 8, 40);
  EXPECT_LT(fitted.ShownFontSize(), 40);
  EXPECT_FALSE(fitted.Overflowing());
}

TEST_F(LabelTest, ColourTagsAreNotShownAsText) {
  Label& tagged = Make({2000, 100}, "<color=#ff0000>紅</color>字");
  Label& plain = Make({2000, 100}, "紅字");
  // Equal widths show that the tag takes no room, and that splitting the text into two coloured
  // parts adds none.
  EXPECT_FLOAT_EQ(tagged.PreferredSize().x, plain.PreferredSize().x);
}

}  // namespace
}  // namespace lk
