/*
 * Wraps SQLite's default VFS in a layer of its own and registers that as the new default. Open
 * places a small header before each real file and notes whether its path is watched; from then on
 * SQLite calls the functions here, which pass the work to the real file. Write, Truncate and Sync
 * first ask Refuses, which combines the file's mark with the shared full flag. Install must run
 * before a database is opened, since a connection takes its VFS at that moment, while the flag may
 * change at any time.
 */
#include "failing_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace lk {
namespace {

// Atomic, as SQLite may write on one thread while another flips the flag or reads the count.
std::atomic<bool> full = false;
std::atomic<long long> refused = 0;
sqlite3_vfs* real = nullptr;
// SQLite keeps the pointer it is given at registration, not a copy, so this needs static storage.
sqlite3_vfs layer;

// The real file follows this header in the same block that SQLite hands to xOpen.
struct LayerFile {
  // Must stay the first member: SQLite holds only a sqlite3_file pointer, and the casts back to
  // LayerFile need both to share one address.
  sqlite3_file base;
  sqlite3_file* inner;
  bool watched;
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->inner; }

// Counts as well as decides, so an operation must call it just once. Unwatched files, and calls
// made while there is room, leave the count alone.
bool Refuses(sqlite3_file* file) {
  if (!reinterpret_cast<LayerFile*>(file)->watched || !full) return false;
  ++refused;
  return true;
}

// Closes the real file only; its memory belongs to the block SQLite allocated, so nothing is freed
// here.
int Close(sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Inner(f)->pMethods->xRead(Inner(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // Returns before the real file is touched, so a refused write leaves no partial data behind.
  if (Refuses(f)) return SQLITE_FULL;
  return Inner(f)->pMethods->xWrite(Inner(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Refuses(f)) return SQLITE_FULL;
  return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  // Refused as well, so data written before the disk filled up cannot be confirmed as stored
  // afterwards.
  if (Refuses(f)) return SQLITE_FULL;
  return Inner(f)->pMethods->xSync(Inner(f), flags);
}
// The calls below hand on the inner file, not the wrapper, because the real methods cast it to
// their own structure. None of them looks at the full flag.
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); }
int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Inner(f)->pMethods->xFileControl(Inner(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page);
}

// Version 3 forwards everything; the call that the real file lacks is never made, since SQLite reads the version.
sqlite3_io_methods methods{3,
                           Close,
                           Read,
                           Write,
                           Truncate,
                           Sync,
                           FileSize,
                           Lock,
                           Unlock,
                           CheckReservedLock,
                           FileControl,
                           SectorSize,
                           DeviceCharacteristics,
                           ShmMap,
                           ShmLock,
                           ShmBarrier,
                           ShmUnmap,
                           Fetch,
                           Unfetch};

// SQLite passes a null name for temporary files, which are then unwatched. The folder name may
// stand anywhere in the path, so a journal beside its database matches too.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapped = reinterpret_cast<LayerFile*>(file);
  // Pointer arithmetic steps over one whole LayerFile. With 8-byte pointers that is 24 bytes,
  // padding included, so the real file begins at byte 24.
  wrapped->inner = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  wrapped->watched = name != nullptr && std::strstr(name, "Storage3") != nullptr;
  // Gets `real` and not the layer, since the real functions may read data kept in their own VFS
  // object.
  const int code = real->xOpen(real, name, wrapped->inner, flags, outFlags);
  // SQLite calls xClose only on a file whose methods are set; a failed open leaves them null.
  file->pMethods = wrapped->inner->pMethods != nullptr ? &methods : nullptr;
  return code;
}
// Goes through even while the disk is full, as deleting needs no room.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return real->xDelete(real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { real->xDlError(real, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return real->xDlSym(real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { real->xDlClose(real, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return real->xSleep(real, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

}  // namespace

bool FailingDisk::Install() {
  // Once the layer is the default, looking up the default again would return the layer itself, and
  // each call would forward to itself without end.
  if (real != nullptr) return true;
  real = sqlite3_vfs_find(nullptr);
  if (real == nullptr || real->iVersion < 2) return false;
  layer = sqlite3_vfs{2,
                      static_cast<int>(sizeof(LayerFile)) + real->szOsFile,
                      real->mxPathname,
                      nullptr,
                      "lk-failing-disk",
                      nullptr,
                      Open,
                      Delete,
                      Access,
                      FullPathname,
                      DlOpen,
                      DlError,
                      DlSym,
                      DlClose,
                      Randomness,
                      Sleep,
                      CurrentTime,
                      GetLastError,
                      CurrentTimeInt64};
  // The 1 makes the layer the default, so code that opens a database without naming a VFS goes
  // through it.
  return sqlite3_vfs_register(&layer, 1) == SQLITE_OK;
}

// Reaches files that are already open, since Refuses reads the flag at each call.
void FailingDisk::SetFull(bool value) { full = value; }
bool FailingDisk::IsFull() { return full; }
long long FailingDisk::RefusedWrites() { return refused; }

}  // namespace lk
