#pragma once

namespace ProtoPackage {
class GameDataMessage;
}

namespace lk {

// Fills a snapshot message from the running services, each part from its service's records. A service that is not
// running leaves its part out (a record part) or empty (a list or map). Throws std::runtime_error on a record the
// message cannot hold, such as a missing element inside a list.
class SnapshotWriter {
 public:
  static void Fill(ProtoPackage::GameDataMessage& message);
};

}  // namespace lk
