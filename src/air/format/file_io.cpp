#include "air/format/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <utility>

#include "air/format/temporary_files.h"

namespace air {
namespace {

constexpr const char* kNotRegular = "not a regular file";
constexpr off_t kLongestFile = 0x7FFFFFFF;
constexpr int kMaxLinkHops = 40;  // as the system allows when it follows links itself

std::string ErrnoText(int err) {
  return std::strerror(err);
}

const char* KindProblem(mode_t mode) {
  return S_ISDIR(mode) ? "Is a directory" : kNotRegular;
}

// Where a chain of links that starts at `path` ends: the path itself when it is no link. The end may
// not exist yet (a link that points nowhere names the file a save creates); `endMode` is its kind,
// or 0 when there is nothing.
bool FollowLinks(const std::string& path, std::string& target, mode_t& endMode, std::string& reason) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      endMode = 0;
      if (errno == ENOENT) return true;
      reason = ErrnoText(errno);
      return false;
    }
    endMode = st.st_mode;
    if (!S_ISLNK(st.st_mode)) return true;
    std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    ssize_t n = 0;
    while ((n = ::readlink(target.c_str(), to.data(), to.size())) >= static_cast<ssize_t>(to.size()))
      to.resize(2 * to.size());
    if (n <= 0) {
      reason = ErrnoText(n < 0 ? errno : ENOENT);
      return false;
    }
    to.resize(static_cast<std::size_t>(n));
    const auto cut = target.find_last_of('/');
    // A relative link is relative to the folder that holds it.
    target = (to.front() == '/' || cut == std::string::npos) ? to : target.substr(0, cut + 1) + to;
  }
  reason = ErrnoText(ELOOP);
  return false;
}

// Whether a file made without a name can be given one: through its descriptor's link in /proc,
// which a chroot or a container may lack.
bool UnnamedFilesCanBeLinked() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

std::string TemporaryName() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".kelvaro-";
  for (int i = 0; i < 10; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name + ".tmp";
}

}  // namespace

namespace {

constexpr std::size_t kMapAtLeast = std::size_t{1} << 20;
std::atomic<bool> longFilesMapped{true};

// Opens a regular file for reading, giving its size. The kind is known before the file is opened:
// opening a pipe for reading waits for a writer, and opening a device may act on it. The open itself
// does not wait either, in case the name was given to a pipe in between.
int OpenToRead(const std::string& path, std::size_t& size, std::string& reason) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    reason = ErrnoText(errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    reason = KindProblem(st.st_mode);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = KindProblem(st.st_mode);
    ::close(fd);
    return -1;
  }
  // No .AIR file is longer than its signed 32-bit length field can say; a longer one is refused
  // before memory for it is asked for.
  if (st.st_size > kLongestFile) {
    reason = "the file is " + std::to_string(st.st_size) + " bytes, more than an .AIR file can hold";
    ::close(fd);
    return -1;
  }
  size = static_cast<std::size_t>(st.st_size);
  return fd;
}

// Reads up to `size` bytes of `fd` (closed then) in pieces appended to room reserved for them, rather
// than into a buffer sized (and so zero-filled) first: a large file is written over once, not twice.
bool ReadOpenFile(int fd, std::size_t size, std::vector<uint8_t>& bytes, std::string& reason) {
  bytes.clear();
  bytes.reserve(size);
  std::array<uint8_t, 64 * 1024> piece;
  while (bytes.size() < size) {
    const ssize_t n = ::read(fd, piece.data(), std::min(piece.size(), size - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = ErrnoText(errno);
      ::close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;  // the file shrank while it was read
    bytes.insert(bytes.end(), piece.data(), piece.data() + n);
  }
  ::close(fd);
  return true;
}

// The folders whose flush waits for the end of the batches alive, by device and inode.
struct DeferredFolders {
  std::mutex mutex;
  int batches = 0;
  std::map<std::pair<dev_t, ino_t>, int> folders;  // a descriptor of each, to flush it by
};
constexpr std::size_t kMostDeferredFolders = 64;

DeferredFolders& Deferred() {
  static DeferredFolders deferred;
  return deferred;
}

// Whether a batch takes over the flush of `folder` (an open descriptor).
bool DeferFolderSync(int folder) {
  DeferredFolders& d = Deferred();
  // Which folder it is, found before the lock: the saves of a parallel run all pass here.
  struct stat st {};
  if (::fstat(folder, &st) != 0) return false;
  const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
  const std::lock_guard lock(d.mutex);
  if (d.batches == 0) return false;
  if (d.folders.contains(id)) return true;
  if (d.folders.size() >= kMostDeferredFolders) return false;
  const int fd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return false;
  d.folders.emplace(id, fd);
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason) {
  bytes.clear();
  std::size_t size = 0;
  const int fd = OpenToRead(path, size, reason);
  return fd >= 0 && ReadOpenFile(fd, size, bytes, reason);
}

std::span<const uint8_t> FileBytes::span() const {
  return mapped_ ? mapped_->bytes() : std::span<const uint8_t>(read_);
}

void FileBytes::clear() {
  read_.clear();
  read_.shrink_to_fit();
  mapped_.reset();
}

void MapLongFiles(bool map) {
  longFilesMapped.store(map, std::memory_order_relaxed);
}

bool ReadFileBytes(const std::string& path, FileBytes& file, std::string& reason) {
  file.clear();
  std::size_t size = 0;
  const int fd = OpenToRead(path, size, reason);
  if (fd < 0) return false;
  if (size >= kMapAtLeast && longFilesMapped.load(std::memory_order_relaxed)) {
    auto mapped = std::make_shared<const MappedFile>(fd, size);
    if (!mapped->empty()) {
      ::close(fd);
      file.mapped_ = std::move(mapped);
      return true;
    }
  }
  return ReadOpenFile(fd, size, file.read_, reason);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

FileReplacement::~FileReplacement() {
  Discard();
}

void FileReplacement::Discard() {
  if (fd_ >= 0) ::close(fd_);
  written_ = flushed_ = 0;
  if (!tempName_.empty()) ::unlinkat(folder_, tempName_.c_str(), 0);
  ForgetTemporaryFile(slot_);
  slot_ = -1;
  if (folder_ >= 0) ::close(folder_);
  fd_ = folder_ = -1;
  tempName_.clear();
  targetName_.clear();
}

bool FileReplacement::Begin(const std::string& path, std::string& reason) {
  Discard();
  if (path.empty()) {
    reason = ErrnoText(ENOENT);
    return false;
  }
  std::string target;
  mode_t targetMode = 0;
  if (!FollowLinks(path, target, targetMode, reason)) return false;
  const auto cut = target.find_last_of('/');
  const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : target.substr(0, cut);
  targetName_ = cut == std::string::npos ? target : target.substr(cut + 1);
  if (targetName_.empty() || targetName_ == "." || targetName_ == "..") {
    reason = KindProblem(S_IFDIR);
    return false;
  }
  // A folder the user may write to but not list can still take the file.
  folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0 && errno == EACCES) folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  // What the name stands for was seen at the end of the links; a pipe, device or socket is never
  // swapped for a regular file of its name, whatever Overwrite says.
  if (targetMode != 0 && !S_ISREG(targetMode)) {
    reason = KindProblem(targetMode);
    return false;
  }
  // A new file is made without a name where the system allows it: it takes the target's name only
  // once it is whole and flushed, in one step that refuses a name taken meanwhile, and a crash or a
  // failure leaves nothing of it behind. (A library run into one folder also waits less: a named
  // one takes two changes of the folder, its creation and its rename.)
  if (targetMode == 0 && UnnamedFilesCanBeLinked()) {
    fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd_ >= 0) return true;
  }
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    const std::string name = TemporaryName();
    fd_ = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ >= 0) tempName_ = name;
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  slot_ = NoteTemporaryFile(folder_, tempName_.c_str());
  return true;
}

namespace {

// A long file goes to the disk while the rest of it is still being written: each finished stretch
// of this many bytes is handed to the system's writeback at once, so that Commit's flush waits for
// the last only.
constexpr std::size_t kStretch = std::size_t{8} << 20;
// Parts of a file that one call hands over together.
constexpr std::size_t kPartsAtOnce = 64;

// Why a write that wrote nothing failed: the bytes given are gone only when the mapped file they
// came from was cut short.
std::string WriteFailure(ssize_t n) {
  return n < 0 && errno == EFAULT ? "the file it was read from was cut short by another program meanwhile"
                                  : ErrnoText(n < 0 ? errno : ENOSPC);
}

}  // namespace

bool FileReplacement::Write(std::span<const uint8_t> bytes, std::string& reason) {
  std::size_t put = 0;
  while (put < bytes.size()) {
    if (written_ - flushed_ >= kStretch) {
      ::sync_file_range(fd_, static_cast<off_t>(flushed_), static_cast<off_t>(written_ - flushed_),
                        SYNC_FILE_RANGE_WRITE);
      flushed_ = written_;
    }
    const std::size_t piece = std::min(bytes.size() - put, kStretch);
    const ssize_t n = ::write(fd_, bytes.data() + put, piece);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = WriteFailure(n);
      return false;
    }
    put += static_cast<std::size_t>(n);
    written_ += static_cast<std::size_t>(n);
  }
  return true;
}

bool FileReplacement::Write(FileParts parts, std::string& reason) {
  // A short file of a few parts (an FS5 file and the texts it keeps) is handed over in one call; a
  // long one part by part, in its stretches.
  std::size_t total = 0;
  for (const auto& part : parts) total += part.size();
  if (total >= kStretch || parts.size() > kPartsAtOnce) {
    for (const auto& part : parts)
      if (!Write(part, reason)) return false;
    return true;
  }
  std::array<iovec, kPartsAtOnce> pieces{};
  std::size_t count = 0;
  for (const auto& part : parts)
    if (!part.empty()) pieces[count++] = {const_cast<uint8_t*>(part.data()), part.size()};
  std::size_t first = 0;
  while (first < count) {
    ssize_t n = ::writev(fd_, pieces.data() + first, static_cast<int>(count - first));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = WriteFailure(n);
      return false;
    }
    written_ += static_cast<std::size_t>(n);
    // Past the pieces written whole, into the one written in part.
    for (auto left = static_cast<std::size_t>(n); left > 0;) {
      iovec& piece = pieces[first];
      const std::size_t taken = std::min(left, piece.iov_len);
      piece.iov_base = static_cast<uint8_t*>(piece.iov_base) + taken;
      piece.iov_len -= taken;
      left -= taken;
      if (piece.iov_len == 0) ++first;
    }
  }
  return true;
}

bool FileReplacement::TakeOverTarget(std::string& reason) {
  // Checked again at the last step: the name may have been given to something else meanwhile. Links
  // are followed already: what is there by the target's name is a regular file or nothing.
  struct stat old {};
  const bool exists = ::fstatat(folder_, targetName_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    reason = KindProblem(old.st_mode);
    Discard();
    return false;
  }
  if (exists) {
    // The owner first: giving a file away clears its set-user-ID bits, which the mode then restores.
    // Whoever may not give the file away keeps at least its group where that is allowed.
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
      const int groupOnly = ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
      static_cast<void>(groupOnly);
    }
    ::fchmod(fd_, old.st_mode & 07777);
  }
  return true;
}

bool FileReplacement::Commit(Overwrite overwrite, std::string& reason) {
  const auto fail = [&](int err) {
    reason = ErrnoText(err);
    Discard();
    return false;
  };
  // A file without a name was begun for a target that was not there: the link that names it refuses
  // whatever has the name by then, so that only a file to replace needs a look first.
  if (tempName_.empty()) {
    if (::fsync(fd_) != 0) return fail(errno);
    return CommitUnnamed(overwrite, reason);
  }
  if (!TakeOverTarget(reason)) return false;
  if (::fsync(fd_) != 0) return fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(errno);
  const char* from = tempName_.c_str();
  const char* to = targetName_.c_str();
  int done = 0;
  if (overwrite == Overwrite::kReplace) {
    done = ::renameat(folder_, from, folder_, to);
  } else {
    done = ::renameat2(folder_, from, folder_, to, RENAME_NOREPLACE);
    // A file system that cannot rename without replacing still refuses a second link of a taken name.
    if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
      done = ::linkat(folder_, from, folder_, to, 0);
      if (done == 0) ::unlinkat(folder_, from, 0);
    }
  }
  if (done != 0) return fail(errno);
  tempName_.clear();
  // The new name on the disk too, where the folder allows it: now, or at the end of the batch.
  if (!DeferFolderSync(folder_)) ::fsync(folder_);
  Discard();
  return true;
}

bool FileReplacement::CommitUnnamed(Overwrite overwrite, std::string& reason) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  const auto linkAs = [&](const char* name) {
    return ::linkat(AT_FDCWD, self.c_str(), folder_, name, AT_SYMLINK_FOLLOW) == 0;
  };
  bool done = linkAs(targetName_.c_str());
  if (!done && errno == EEXIST && overwrite == Overwrite::kReplace) {
    // The name was taken meanwhile: the file goes over it as a named one does, by a rename, with the
    // owner and mode of what it replaces, on the disk before the rename too.
    if (!TakeOverTarget(reason)) return false;
    if (::fsync(fd_) != 0) {
      reason = ErrnoText(errno);
      Discard();
      return false;
    }
    for (int attempt = 0; attempt < 16 && tempName_.empty(); ++attempt) {
      const std::string name = TemporaryName();
      if (linkAs(name.c_str()))
        tempName_ = name;
      else if (errno != EEXIST)
        break;
    }
    done = !tempName_.empty() && ::renameat(folder_, tempName_.c_str(), folder_, targetName_.c_str()) == 0;
    if (done) tempName_.clear();
  }
  if (!done) {
    reason = ErrnoText(errno);
    Discard();
    return false;
  }
  // Flushed already, so that closing it has nothing left to report on the file systems that make
  // files without a name.
  ::close(fd_);
  fd_ = -1;
  if (!DeferFolderSync(folder_)) ::fsync(folder_);
  Discard();
  return true;
}

FolderSyncBatch::FolderSyncBatch() {
  const std::lock_guard lock(Deferred().mutex);
  ++Deferred().batches;
}

FolderSyncBatch::~FolderSyncBatch() {
  DeferredFolders& d = Deferred();
  const std::lock_guard lock(d.mutex);
  if (--d.batches > 0) return;
  for (const auto& [id, fd] : d.folders) {
    ::fsync(fd);
    ::close(fd);
  }
  d.folders.clear();
}

bool ReplaceFile(const std::string& path, FileParts parts, std::string& reason, Overwrite overwrite) {
  FileReplacement file;
  return file.Begin(path, reason) && file.Write(parts, reason) && file.Commit(overwrite, reason);
}

bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string& reason,
                 Overwrite overwrite) {
  const std::span<const uint8_t> parts[] = {bytes};
  return ReplaceFile(path, parts, reason, overwrite);
}

}  // namespace air
