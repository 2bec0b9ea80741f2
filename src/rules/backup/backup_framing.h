#pragma once

#include <string>
#include <string_view>

namespace ProtoPackage {
class GameDataMessage;
}

namespace lk {

// The backup text: the snapshot's bytes in base64, then URL-escaped once (the client and the form escape it
// twice more on the way). Reading it back undoes both and parses a given number of the bytes.
class BackupFraming {
 public:
  // Serialises the message and frames its bytes.
  static std::string EncodeMessageString(const ProtoPackage::GameDataMessage& message);
  // The bytes inside a backup text. Throws std::runtime_error when the text is not base64 once unescaped.
  static std::string DecodeMessageString(std::string_view encoded);
  // Parses the first `length` bytes. Throws std::runtime_error when `length` is negative or beyond the bytes, or
  // when they are not a snapshot.
  static void Parse(const std::string& bytes, long long length, ProtoPackage::GameDataMessage& out);
  // How many bytes a restore parses: the sent length when it is 1 or more, never more than there are.
  static long long RestoreLength(long long sentLength, std::size_t byteCount);
};

}  // namespace lk
