#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/single_instance.h"

namespace ProtoPackage {
class GameDataMessage;
}

namespace lk {

struct GameData;
struct UserBackupDataDTO;

// Keeps a copy of the whole game on the game server. It uploads a snapshot of every service when the game pauses
// or quits and after each level gained, proving first that the snapshot reads back; at start-up, before the
// services load, it writes the server's newest copy over the local documents, all of them or none. It keeps no
// state between calls: each upload stands alone and nothing is retried. Once a backup the server offered could not be
// restored, no upload follows in that run: the game on the device is not the account's, and must not replace it.
class BackupDataRecoverySvr : public SingleInstance<BackupDataRecoverySvr> {
 public:
  using SingleInstance<BackupDataRecoverySvr>::INSTANCE;
  using Fail = std::function<void(int code, const std::string& message)>;

  static constexpr std::string_view CLASS_NAME = "backupDataRecoverySvr";

  // Connects the pause and level-up uploads; the destructor disconnects them.
  BackupDataRecoverySvr();
  ~BackupDataRecoverySvr();

  // Builds, frames, proves and posts one snapshot. Does nothing unless the home scene is showing and the services
  // have started with saving on and hold a player and a play-time record. Failures are reported, never thrown.
  void BackupAllDataToServer();
  // The snapshot of the running services.
  std::unique_ptr<ProtoPackage::GameDataMessage> ConvertDataToMessage() const;
  // Whether the first `length` bytes of the backup text parse and convert; a failure is reported.
  bool CheckDecodeMessage(const std::string& data, long long length);

  // Asks the server for a backup ahead of the given level and experience. `success` gets null when there is none.
  void GetServerBackupData(int level, int exp, std::function<void(const UserBackupDataDTO*)> success, Fail failed);
  // Restores a server backup into the store; null does nothing. A failed restore holds every later upload of the
  // run. Never throws.
  void RecoveryNewestBackupDataIfNeed(const UserBackupDataDTO* backup);
  bool AreUploadsHeld() const { return uploadsHeld; }
  // True when the backup's documents were written, or held by a store that takes no writes until it does. A
  // backup that cannot be read, lacks the player or play-time record, or is refused by the store leaves every
  // document as it was and is reported.
  bool DoRecoveryData(const UserBackupDataDTO& backup);
  // The records of a server backup. Throws when the text does not decode or parse.
  GameData ConvertByVersion(const UserBackupDataDTO& backup) const;
  // Writes the 29 carried documents in one transaction; false (nothing written) when the store refuses it.
  bool SaveRecoveryDataToStorage(const GameData& data) const;

  // Deletes the server's copy; either action may be empty.
  void RemoveServerBackupData(std::function<void()> success, Fail failed);

 private:
  bool CanBackup() const;

  bool uploadsHeld = false;
};

}  // namespace lk
