/*
 * Turns a snapshot message into text that can travel in a request, and back. Encoding serialises,
 * applies base64 and escapes; decoding undoes the last two, and Parse reads the message from the
 * bytes.
 */
#include "rules/backup/backup_framing.h"

#include <optional>
#include <stdexcept>

#include "foundation/storage/base64_util.h"
#include "foundation/util/log.h"
#include "rules/online/server/url_codec.h"
#include "rules/proto/GameData.pb.h"

namespace lk {

std::string BackupFraming::EncodeMessageString(const ProtoPackage::GameDataMessage& message) {
  std::string bytes;
  if (!message.SerializeToString(&bytes)) {
    throw std::runtime_error("the snapshot could not be serialised");
  }
  // Base64 can contain plus, slash and equals signs, which have meanings of their own in a URL or
  // form; the escape below protects them.
  const std::string text = Base64Util::Encode(bytes);
  Log::Info("Encode str=[{0}]", text);
  return UrlCodec::Escape(text);
}

std::string BackupFraming::DecodeMessageString(std::string_view encoded) {
  const std::string text = UrlCodec::Unescape(encoded);
  Log::Info("Decode str=[{0}]", text);
  std::optional<std::string> bytes = Base64Util::Decode(text);
  if (!bytes) {
    throw std::runtime_error("the backup text is not base64");
  }
  return std::move(*bytes);
}

void BackupFraming::Parse(const std::string& bytes, long long length, ProtoPackage::GameDataMessage& out) {
  if (length < 0 || static_cast<unsigned long long>(length) > bytes.size()) {
    throw std::runtime_error("a snapshot length of " + std::to_string(length) + " for " + std::to_string(bytes.size()) +
                             " bytes");
  }
  if (!out.ParseFromArray(bytes.data(), static_cast<int>(length))) {
    throw std::runtime_error("the bytes are not a snapshot");
  }
}

long long BackupFraming::RestoreLength(long long sentLength, std::size_t byteCount) {
  const auto count = static_cast<long long>(byteCount);
  // With 420 bytes present, a sent length of 300 gives 300, while 0, -1 and 500 all give 420. The
  // result therefore passes the range check in Parse.
  return sentLength >= 1 && sentLength < count ? sentLength : count;
}

}  // namespace lk
