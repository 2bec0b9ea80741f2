/*
 * Scans the text for string literals without parsing it as JSON. Everything is copied as it stands
 * until a literal containing "token" is followed by a colon; the value after that colon is then
 * skipped and the mask written instead. StringEnd and NestedEnd find where a value stops, and both
 * fall back on the end of the text when it is cut short.
 */
#include "foundation/util/token_mask.h"

#include <algorithm>
#include <cctype>

namespace lk {
namespace {

constexpr std::string_view MASK = "***";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The index just past the string literal that opens at `start`, or the end of the text when it is cut short.
std::size_t StringEnd(std::string_view text, std::size_t start, bool* closed = nullptr) {
  std::size_t i = start + 1;
  while (i < text.size()) {
    if (text[i] == '\\') {
      // Steps over the escaped character as well, so \" does not end the literal. A text cut right
      // after the backslash takes the index past the end, which is why the size is returned below.
      i += 2;
      continue;
    }
    if (text[i] == '"') {
      if (closed != nullptr) {
        *closed = true;
      }
      return i + 1;
    }
    ++i;
  }
  if (closed != nullptr) {
    *closed = false;
  }
  return text.size();
}

// The index just past the object or list that opens at `start`, or the end of the text.
std::size_t NestedEnd(std::string_view text, std::size_t start) {
  int depth = 0;
  std::size_t i = start;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      // Strings are skipped whole, so a bracket inside one does not change the depth.
      i = StringEnd(text, i);
      continue;
    }
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth == 0) {
        return i + 1;
      }
    }
    ++i;
  }
  return text.size();
}

bool NamesToken(std::string_view literal) {
  constexpr std::string_view WORD = "token";
  if (literal.size() < WORD.size()) {
    return false;
  }
  for (std::size_t i = 0; i + WORD.size() <= literal.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < WORD.size() && same; ++k) {
      // The cast matters because tolower is undefined for negative char values, which bytes
      // outside ASCII can be.
      same = std::tolower(static_cast<unsigned char>(literal[i + k])) == WORD[k];
    }
    if (same) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string MaskTokens(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      out += text[i++];
      continue;
    }
    const std::size_t start = i;
    const std::size_t end = StringEnd(text, i);
    out.append(text.substr(start, end - start));
    i = end;
    if (!NamesToken(text.substr(start, end - start))) {
      continue;
    }
    std::size_t k = i;
    while (k < text.size() && IsSpace(text[k])) {
      ++k;
    }
    if (k >= text.size() || text[k] != ':') {
      continue;  // a value, not a member name
    }
    ++k;
    while (k < text.size() && IsSpace(text[k])) {
      ++k;
    }
    // The colon and the spaces around it are kept; only the value is replaced.
    out.append(text.substr(i, k - i));
    if (k >= text.size()) {
      i = k;
      break;
    }
    std::size_t valueEnd = k;
    if (text[k] == '"') {
      bool closed = false;
      valueEnd = std::min(StringEnd(text, k, &closed), text.size());
      out += '"';
      out.append(MASK);
      // The closing quote is written only if the value had one: {"token":"ab becomes
      // {"token":"***, which still shows that the text was cut.
      if (closed) {
        out += '"';
      }
    } else if (text[k] == '{' || text[k] == '[') {
      valueEnd = NestedEnd(text, k);
      out.append(MASK);
    } else {
      // Numbers, true, false and null run up to a separator. With nothing before the separator the
      // mask is still written, so "token":, gives "token":***,.
      while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' && text[valueEnd] != ']' &&
             !IsSpace(text[valueEnd])) {
        ++valueEnd;
      }
      out.append(MASK);
    }
    i = valueEnd;
  }
  return out;
}

}  // namespace lk
