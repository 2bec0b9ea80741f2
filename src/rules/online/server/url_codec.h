#pragma once

#include <string>
#include <string_view>

namespace lk {

class ParamMap;

// The byte-exact escaping that the game server expects. Stock encoders differ from it in which characters they
// leave alone (for instance "*", "(" and "~" stay, "@" and "!" do not) and in the case of the hex digits, and the
// server checks signatures over values it recovers by undoing exactly these rules.
class UrlCodec {
 public:
  // A parameter value for a query: space becomes "+", reserved and non-printable bytes "%xx" in lower case.
  static std::string Escape(std::string_view text);
  // A key or value of a form body: as Escape, but space becomes "%20".
  static std::string FormEscape(std::string_view text);
  // Undoes Escape: "+" becomes a space and "%xx" (either case) its byte. Text without "%" or "+" comes back as it
  // is, and a "%" that is not followed by two hex digits is kept as it stands.
  static std::string Unescape(std::string_view text);

  // The body of a form POST: each key and value form-escaped, "key=value" joined by "&" in the map's order.
  static std::string EncodeForm(const ParamMap& fields);
  // `url` with the query appended after "?" (or "&" when it has one already). Keys and values go in exactly as
  // given: the caller escapes them first.
  static std::string BuildUrl(std::string_view url, const ParamMap* query);
};

}  // namespace lk
