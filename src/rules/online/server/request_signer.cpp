/*
 * Produces the signed headers of a request. Sign fills in the app id, time, subject and signature
 * type, has GetSign compute the signature over these and the request parameters, and only then
 * adds the caller's extra headers. Query brings parameters into one canonical text, so the order
 * in which they were added does not affect the signature.
 */
#include "rules/online/server/request_signer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "foundation/util/log.h"
#include "rules/online/server/param_map.h"

namespace lk {

ParamMap RequestSigner::Sign(const ParamMap* extraHeaders, const ParamMap& params, std::string_view appId,
                             std::string_view appSecret, std::int64_t timestampMs, std::string_view subject) {
  ParamMap headers;
  headers.Set(std::string(APPID_KEY), std::string(appId));
  headers.Set(std::string(TIMESTAMP_KEY), std::to_string(timestampMs));
  headers.Set(std::string(SUBJECT_KEY), std::string(subject));
  headers.Set(std::string(SIGN_TYPE_KEY), std::string(SIGN_TYPE));
  // Computed before the signature and the extra headers are added, so neither is part of the
  // signed text.
  const std::string sign = GetSign(headers, params, appSecret);
  headers.Set(std::string(SIGN_KEY), sign);
  if (extraHeaders != nullptr) {
    for (const auto& [key, value] : *extraHeaders) {
      if (headers.Contains(key)) {
        Log::Warning("Repeat header key=[{0}]", key);
      }
      // On a repeated key the caller's value wins and keeps the position of the header it
      // replaces.
      headers.Set(key, value);
    }
  }
  return headers;
}

// Parameters b=2, a=1 give "a=1&b=2", followed by "&", the sorted headers, "&" and the secret as
// the last pair. Without parameters the text starts directly with the headers, with no leading
// "&".
std::string RequestSigner::GetSign(const ParamMap& signHeaders, const ParamMap& params, std::string_view appSecret) {
  std::string text = Query(params);
  if (!text.empty()) {
    text += '&';
  }
  text += Query(signHeaders);
  text += '&';
  text += APP_SECRET;
  text += '=';
  text += appSecret;
  return Md5(text);
}

std::string RequestSigner::Query(const ParamMap& params) {
  std::vector<const ParamMap::Entry*> sorted;
  for (const ParamMap::Entry& entry : params) {
    // Empty values are left out of the signed text, though an empty header such as the subject is
    // still sent.
    if (!entry.second.empty()) {
      sorted.push_back(&entry);
    }
  }
  // Compares keys byte by byte, so uppercase letters sort before lowercase ones: "B" comes before
  // "a".
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::string out;
  for (const ParamMap::Entry* entry : sorted) {
    if (!out.empty()) {
      out += '&';
    }
    out += entry->first;
    out += '=';
    out += entry->second;
  }
  return out;
}

std::string RequestSigner::Md5(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 digest failed");
  }
  constexpr char HEX_DIGITS[] = "0123456789abcdef";
  std::string out;
  out.reserve(static_cast<std::size_t>(length) * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // Writes the high half of the byte first, so 0x0A becomes "0a"; the 16 bytes of an MD5 give 32
    // lowercase digits.
    out += HEX_DIGITS[digest[i] >> 4];
    out += HEX_DIGITS[digest[i] & 0x0F];
  }
  return out;
}

}  // namespace lk
