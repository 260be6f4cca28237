#include "air/format/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "support/temp_dir.h"

namespace air {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::vector<uint8_t> B(const std::string& s) {
  return {s.begin(), s.end()};
}

std::string Contents(const fs::path& p) {
  const auto bytes = TempDir::read(p);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `read` while a watchdog waits: a read that blocks is released after a few seconds by opening
// the pipe for writing, and then counts as blocked.
bool ReadBlocked(const std::string& fifo, const std::function<void()>& read) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  bool released = false;
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    if (cv.wait_for(lock, std::chrono::seconds(5), [&] { return done; })) return;
    released = true;
    lock.unlock();
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd >= 0) ::close(fd);
  });
  read();
  {
    std::lock_guard lock(m);
    done = true;
  }
  cv.notify_one();
  watchdog.join();
  return released;
}

TEST(ReadWholeFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
  TempDir dir;
  const std::string fifo = dir.file("pipe.air");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string socketPath = dir.file("socket.air");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), addr.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  fs::create_directory(dir.file("folder.air"));
  fs::create_symlink(fifo, dir.file("link-to-pipe.air"));

  const struct {
    std::string path, reason;
  } cases[] = {{fifo, "not a regular file"},
               {dir.file("link-to-pipe.air"), "not a regular file"},
               {socketPath, "not a regular file"},
               {"/dev/null", "not a regular file"},
               {dir.file("folder.air"), "Is a directory"},
               {dir.file("none.air"), "No such file or directory"}};
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes{1};
    std::string reason;
    bool ok = true;
    EXPECT_FALSE(ReadBlocked(fifo, [&] { ok = ReadWholeFile(c.path, bytes, reason); })) << c.path;
    EXPECT_FALSE(ok) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    EXPECT_TRUE(bytes.empty());
  }
  ::close(sock);

  std::vector<uint8_t> bytes;
  std::string reason;
  const std::string file = dir.put("plain.air", B("bytes"));
  ASSERT_TRUE(ReadWholeFile(file, bytes, reason));
  EXPECT_EQ(bytes, B("bytes"));
}

TEST(ReadWholeFile, RefusesAFileLongerThanItsLengthFieldCanSayBeforeReadingIt) {
  TempDir dir;
  const std::string file = dir.file("sparse.air");
  std::ofstream(file) << "x";
  std::error_code ec;
  fs::resize_file(file, std::uintmax_t{1} << 31, ec);  // one byte more than 2^31 - 1, sparse
  if (ec) GTEST_SKIP() << "the file system holds no file of 2 GB: " << ec.message();
  std::vector<uint8_t> bytes;
  std::string reason;
  EXPECT_FALSE(ReadWholeFile(file, bytes, reason));
  EXPECT_EQ(reason, "the file is 2147483648 bytes, more than an .AIR file can hold");
  EXPECT_TRUE(bytes.empty());
}

// Whatever is at the target's name (a link to it followed) that is no regular file stays as it is,
// with or without replacing, and no temporary file is left next to it.
TEST(ReplaceFile, RefusesATargetThatIsNoRegularFile) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe.air").c_str(), 0644), 0);
  fs::create_symlink("pipe.air", dir.path() / "link-to-pipe.air");
  fs::create_directory(dir.path() / "folder.air");
  const std::string socketPath = dir.file("socket.air");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::copy(socketPath.begin(), socketPath.end(), addr.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  // A device node of the null device, where the user may make one.
  const bool haveDevice = ::mknod(dir.file("null.air").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

  const struct {
    const char* name;
    fs::file_type kind;
    const char* reason;
  } cases[] = {{"pipe.air", fs::file_type::fifo, "not a regular file"},
               {"link-to-pipe.air", fs::file_type::fifo, "not a regular file"},
               {"socket.air", fs::file_type::socket, "not a regular file"},
               {"null.air", fs::file_type::character, "not a regular file"},
               {"folder.air", fs::file_type::directory, "Is a directory"}};
  const auto before = Names(dir.path());
  for (const auto& c : cases) {
    if (!haveDevice && c.kind == fs::file_type::character) continue;
    for (const Overwrite overwrite : {Overwrite::kReplace, Overwrite::kRefuse}) {
      std::string reason;
      EXPECT_FALSE(ReplaceFile(dir.file(c.name), B("new"), reason, overwrite)) << c.name;
      EXPECT_EQ(reason, c.reason) << c.name;
      EXPECT_EQ(fs::status(dir.path() / c.name).type(), c.kind) << c.name;
    }
  }
  EXPECT_EQ(Names(dir.path()), before);

  // A name given to a pipe while the new file was being written is refused at the last step.
  FileReplacement file;
  std::string reason;
  ASSERT_TRUE(file.Begin(dir.file("late.air"), reason)) << reason;
  ASSERT_TRUE(file.Write(B("new"), reason));
  ASSERT_EQ(::mkfifo(dir.file("late.air").c_str(), 0644), 0);
  EXPECT_FALSE(file.Commit(Overwrite::kReplace, reason));
  EXPECT_EQ(reason, "not a regular file");
  EXPECT_EQ(fs::status(dir.path() / "late.air").type(), fs::file_type::fifo);
  EXPECT_EQ(Names(dir.path()).size(), before.size() + 1) << "no temporary file left";
  ::close(sock);
  if (!haveDevice) GTEST_SKIP() << "no device node could be made here: checked all but that";
}

TEST(ReplaceFile, AnyNameTheFileSystemTakesCanBeSaved) {
  TempDir dir;
  for (std::size_t length : {1u, 200u, 240u, 255u}) {
    const std::string name = std::string(length - 1, 'n') + "x";
    std::string reason;
    ASSERT_TRUE(ReplaceFile(dir.file(name), B("new"), reason)) << length << ": " << reason;
    EXPECT_EQ(Contents(dir.file(name)), "new");
    ASSERT_TRUE(ReplaceFile(dir.file(name), B("again"), reason)) << reason;
    EXPECT_EQ(Contents(dir.file(name)), "again");
    fs::remove(dir.file(name));
  }
  EXPECT_TRUE(fs::is_empty(dir.path())) << "no temporary file left";
  std::string reason;
  EXPECT_FALSE(ReplaceFile(dir.file(std::string(256, 'n')), B("x"), reason));
  EXPECT_EQ(reason, "File name too long");
  EXPECT_FALSE(ReplaceFile("", B("x"), reason));
  EXPECT_EQ(reason, "No such file or directory");
}

TEST(ReplaceFile, AFileOfManyPartsHoldsThemAllInOrder) {
  // Empty parts among them, and more parts than are handed over in one call.
  const struct {
    std::size_t parts;
    std::size_t emptyEvery;
  } cases[] = {{1, 0}, {5, 2}, {64, 3}, {65, 0}, {200, 7}};
  TempDir dir;
  for (const auto& c : cases) {
    std::vector<std::vector<uint8_t>> bytes;
    std::string expected;
    for (std::size_t i = 0; i < c.parts; ++i) {
      const std::string text = c.emptyEvery != 0 && i % c.emptyEvery == 0 ? "" : std::to_string(i) + ",";
      bytes.push_back(B(text));
      expected += text;
    }
    const std::vector<std::span<const uint8_t>> parts(bytes.begin(), bytes.end());
    std::string reason;
    ASSERT_TRUE(ReplaceFile(dir.file("parts.air"), parts, reason)) << c.parts << ": " << reason;
    EXPECT_EQ(Contents(dir.file("parts.air")), expected) << c.parts;
  }
}
TEST(ReplaceFile, ALinkIsFollowedAndStays) {
  TempDir dir;
  fs::create_directories(dir.path() / "a");
  fs::create_directories(dir.path() / "b");
  const fs::path target = dir.path() / "b" / "plane.air";
  std::ofstream(target) << "old";
  fs::permissions(target, fs::perms(0640));
  // A relative link in another folder, and a link to that link.
  fs::create_symlink("../b/plane.air", dir.path() / "a" / "link.air");
  fs::create_symlink(dir.path() / "a" / "link.air", dir.path() / "chain.air");

  std::string reason;
  ASSERT_TRUE(ReplaceFile((dir.path() / "chain.air").string(), B("new"), reason)) << reason;
  EXPECT_TRUE(fs::is_symlink(dir.path() / "chain.air"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "a" / "link.air"));
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  // The temporary file went next to the target: no other folder saw one.
  EXPECT_EQ(Names(dir.path() / "a"), std::vector<std::string>{"link.air"});
  EXPECT_EQ(Names(dir.path() / "b"), std::vector<std::string>{"plane.air"});

  // A link that points nowhere counts as a file that is there, and a save writes where it points.
  fs::create_symlink("b/new.air", dir.path() / "dangling.air");
  EXPECT_TRUE(FileExists(dir.file("dangling.air")));
  EXPECT_FALSE(FileExists(dir.file("nothing.air")));
  ASSERT_TRUE(ReplaceFile(dir.file("dangling.air"), B("made"), reason)) << reason;
  EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.air"));
  EXPECT_EQ(Contents(dir.path() / "b" / "new.air"), "made");

  fs::create_symlink("loop.air", dir.path() / "loop.air");
  EXPECT_FALSE(ReplaceFile(dir.file("loop.air"), B("x"), reason));
  EXPECT_EQ(reason, "Too many levels of symbolic links");
}

// Three saves of a file not there yet: the last step of the second refuses the file the first made
// meanwhile, that of the third, told to replace it, goes over it.
TEST(FileReplacement, TheLastStepRefusesAFileThatAppearedOrGoesOverItWhenToldTo) {
  TempDir dir;
  const std::string target = dir.file("out.air");
  FileReplacement first, second, over;
  std::string reason;
  ASSERT_TRUE(first.Begin(target, reason));
  ASSERT_TRUE(second.Begin(target, reason));
  ASSERT_TRUE(over.Begin(target, reason));
  ASSERT_TRUE(first.Write(B("first"), reason));
  ASSERT_TRUE(second.Write(B("second"), reason));
  ASSERT_TRUE(over.Write(B("over"), reason));
  ASSERT_TRUE(first.Commit(Overwrite::kRefuse, reason)) << reason;
  EXPECT_FALSE(second.Commit(Overwrite::kRefuse, reason));
  EXPECT_EQ(reason, "File exists");
  EXPECT_EQ(Contents(target), "first");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out.air"});
  ASSERT_TRUE(over.Commit(Overwrite::kReplace, reason)) << reason;
  EXPECT_EQ(Contents(target), "over");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out.air"});
  ASSERT_TRUE(ReplaceFile(target, B("third"), reason, Overwrite::kReplace)) << reason;
  EXPECT_EQ(Contents(target), "third");
}

TEST(FileReplacement, TheTemporaryFileGoesWhereverTheFolderWent) {
  TempDir dir;
  fs::create_directories(dir.path() / "planes");
  std::string reason;
  {
    FileReplacement file;
    ASSERT_TRUE(file.Begin(dir.file("planes/out.air"), reason));
    ASSERT_TRUE(file.Write(B("never saved"), reason));
    fs::rename(dir.path() / "planes", dir.path() / "moved");
  }  // given up
  EXPECT_TRUE(fs::is_empty(dir.path() / "moved"));

  FileReplacement file;
  ASSERT_TRUE(file.Begin(dir.file("moved/out.air"), reason));
  ASSERT_TRUE(file.Write(B("saved"), reason));
  fs::rename(dir.path() / "moved", dir.path() / "again");
  ASSERT_TRUE(file.Commit(Overwrite::kReplace, reason)) << reason;
  EXPECT_EQ(Names(dir.path() / "again"), std::vector<std::string>{"out.air"});
  EXPECT_EQ(Contents(dir.path() / "again" / "out.air"), "saved");
}

TEST(ReplaceFile, TheReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to other users";
  TempDir dir;
  const std::string target = dir.file("theirs.air");
  std::ofstream(target) << "old";
  ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(target.c_str(), 04750), 0);
  std::string reason;
  ASSERT_TRUE(ReplaceFile(target, B("new"), reason)) << reason;
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4343u);
  EXPECT_EQ(st.st_mode & 07777, 04750u);

  // A user who may not give the file away saves it all the same, as their own.
  fs::permissions(dir.path(), fs::perms::all);
  const pid_t child = ::fork();
  if (child == 0) {
    std::string why;
    const bool saved = ::setgid(65534) == 0 && ::setuid(65534) == 0 && ReplaceFile(target, B("mine"), why);
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(Contents(target), "mine");
}

// Saves from several threads into more folders than a batch keeps open: every file is in place as
// soon as its save returns, and the batch's end leaves no folder held open.
TEST(FolderSyncBatch, SavesOfManyThreadsIntoManyFoldersAreInPlaceAndNoFolderStaysOpen) {
  TempDir dir;
  const auto openDescriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto before = openDescriptors();
  {
    const FolderSyncBatch batch;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back([&, t] {
        for (int f = t; f < 80; f += 4) {
          const fs::path folder = dir.path() / std::to_string(f);
          fs::create_directory(folder);
          std::string why;
          EXPECT_TRUE(ReplaceFile((folder / "a.air").string(), B(std::to_string(f)), why)) << why;
          EXPECT_EQ(Contents(folder / "a.air"), std::to_string(f));
        }
      });
    for (std::thread& t : threads) t.join();
  }
  EXPECT_EQ(openDescriptors(), before);
  for (int f = 0; f < 80; ++f)
    EXPECT_EQ(Names(dir.path() / std::to_string(f)), std::vector<std::string>{"a.air"});
}

}  // namespace
}  // namespace air
