// Whole-file reading and the safe replacement of a file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "air/format/field_types.h"
#include "air/format/mapped_file.h"

namespace air {

// Reads the whole file; on failure returns false and a reason a person can read. Anything but a regular
// file (a folder, a pipe, a socket, a device) is refused before a byte is read, and never waited for;
// so is a file longer than 2^31 - 1 bytes, before memory is asked for.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason);

// The bytes of a whole file: read into memory, or a long file mapped (air/format/mapped_file.h), whose
// long texts and blocks the document then shares through keeper() rather than copying them.
class FileBytes {
 public:
  FileBytes() = default;
  explicit FileBytes(std::vector<uint8_t> bytes) : read_(std::move(bytes)) {}

  std::span<const uint8_t> span() const;
  std::size_t size() const { return span().size(); }
  // Keeps a mapped file's bytes alive; empty for bytes read into memory, which are copied from.
  FileKeeper keeper() const { return mapped_; }
  void clear();

 private:
  friend bool ReadFileBytes(const std::string& path, FileBytes& file, std::string& reason);
  std::vector<uint8_t> read_;
  std::shared_ptr<const MappedFile> mapped_;
};

// ReadWholeFile, mapping a file of a mebibyte or more where long files are mapped.
bool ReadFileBytes(const std::string& path, FileBytes& file, std::string& reason);

// Whether ReadFileBytes maps long files (at start: yes). A run of the command line reads each file
// once and is over in moments; the window keeps a document open for as long as the user likes,
// while other programs may rewrite its file, so it reads every file into memory.
void MapLongFiles(bool map);

// Whether a save to `path` would replace something: a file, a folder or a link, a link that points
// nowhere included.
bool FileExists(const std::string& path);

// What the last step of a save may do when a file of the target's name is there by then.
enum class Overwrite {
  kReplace,  // put the new file in its place
  kRefuse,   // fail ("File exists") and leave it as it is
};

// A new file written next to the one it replaces and put in its place in one step, so that a failed
// write never destroys the file that was there. A link is followed: the file it points to is replaced,
// next to that file, and the link stays. Until Commit the content goes to a temporary file of its own
// short name in the target's folder; the folder is held open and the temporary file is created,
// renamed and removed relative to it, so that removing it reaches it wherever the folder was moved.
// A target that is there but is no regular file once links are followed (a folder, pipe, device or
// socket) is refused at Begin and again at Commit, with either Overwrite. SIGTERM, SIGHUP and SIGINT
// remove the temporary file before they end the process (air/temporary_files.h). A target that is not
// there yet is written, where the file system allows it, as a file without any name, which Commit
// links under the target's: nothing of it is left to remove then.
class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();  // an uncommitted temporary file goes
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool Begin(const std::string& path, std::string& reason);
  bool Write(std::span<const uint8_t> bytes, std::string& reason);
  // The parts of one file, one after the other.
  bool Write(std::span<const std::span<const uint8_t>> parts, std::string& reason);
  // Flushes the new file, gives it the mode, owner and group of the file it replaces (the owner only
  // where the user may give it), and renames it into place.
  bool Commit(Overwrite overwrite, std::string& reason);

 private:
  void Discard();
  // Refuses a target that is no regular file by now, and gives the new file the owner and mode of one
  // that is; false (and all given up) when refused.
  bool TakeOverTarget(std::string& reason);
  // Commit's last step for a file made without a name (Begin, for a target not there yet).
  bool CommitUnnamed(Overwrite overwrite, std::string& reason);

  int folder_ = -1;
  int fd_ = -1;
  int slot_ = -1;            // where a signal that ends the process finds the temporary file
  std::size_t written_ = 0;  // bytes of the temporary file
  std::size_t flushed_ = 0;  // of which handed to the writeback
  std::string tempName_;
  std::string targetName_;
};

// While one is alive, the saves of every thread leave the flush of their folders' new names to its
// end: once a folder for a run over a library, not once a file. The file itself is still flushed
// before its rename, so that a crash leaves under its name the old file or the whole new one, never
// a part; what waits is only the durability of the new name, which the run has before it ends and
// says how it went. At most 64 folders wait; the saves into any further one flush it themselves.
class FolderSyncBatch {
 public:
  FolderSyncBatch();
  ~FolderSyncBatch();  // flushes each folder once
  FolderSyncBatch(const FolderSyncBatch&) = delete;
  FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
};

// The parts of one file, written one after the other.
using FileParts = std::span<const std::span<const uint8_t>>;

// Writes the parts through a FileReplacement. False and a reason on failure, and then nothing changed.
bool ReplaceFile(const std::string& path, FileParts parts, std::string& reason,
                 Overwrite overwrite = Overwrite::kReplace);
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string& reason,
                 Overwrite overwrite = Overwrite::kReplace);

}  // namespace air
