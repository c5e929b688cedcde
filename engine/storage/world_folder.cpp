/*
 * Reads, writes and locks the files of one folder, or holds them in maps when the folder's path is
 * empty. On disk, a write fills a draft beside its target, flushes it and then renames it over the
 * target. Staged content waits in State and shadows what is in place for exists(), read(),
 * read_in_pieces() and read_if_exists(), until publish() sends it through the same put_in_place()
 * that write() uses. Failed writes come back as text, while the constructor and the stricter reads
 * throw StorageError.
 */
#include "engine/storage/world_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/text.h"

namespace hollowdeep {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it at the end of its scope. It cannot be copied, since two owners
// would close the same number twice.
class OpenFile {
 public:
  // The mode counts only where O_CREAT makes the file, and the umask narrows it. O_CLOEXEC keeps
  // the descriptor, and with it the folder's lock, from programs that this process starts.
  OpenFile(const std::string& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) ::close(descriptor_);
  }

  // Each gives false or nothing on failure, with the reason in errno.
  bool is_open() const { return descriptor_ >= 0; }
  bool is_pipe_or_device() const;
  bool flush() { return ::fsync(descriptor_) == 0; }
  // Without LOCK_NB this would wait for the holder to let go; with it, a lock held elsewhere fails
  // at once with EWOULDBLOCK.
  bool try_lock() { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }

  bool write_all(std::string_view content) {
    while (!content.empty()) {
      const ssize_t written = ::write(descriptor_, content.data(), content.size());
      if (written < 0 && errno != EINTR) return false;
      // The system may take less than it was given: of 10 bytes with 4 written, the next round
      // offers the other 6.
      if (written > 0) content.remove_prefix(written);
    }
    return true;
  }

  // Reads straight into room for the size the file has now, so that a file of tens of megabytes is not copied each
  // time the text outgrows its room. A file that grows meanwhile is still read to its end.
  std::optional<std::string> read_all() {
    struct stat status {};
    const std::size_t expected = ::fstat(descriptor_, &status) == 0 && status.st_size > 0 ? status.st_size : 0;
    // The one byte more lets the end be seen without growing: a file of 100 bytes gets room for
    // 101, the first read fills 100, and the next asks for 1 and gets 0. A size that is unknown or
    // zero starts with room for 1.
    std::string content(expected + 1, '\0');
    std::size_t size = 0;
    for (;;) {
      // A read into no room would return 0 and pass for the end of the file, so there must be room
      // before each read.
      if (size == content.size()) content.resize(content.size() * 2);
      const ssize_t count = ::read(descriptor_, content.data() + size, content.size() - size);
      if (count == 0) break;
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) size += count;
    }
    content.resize(size);
    return content;
  }

  bool read_to_end() {
    char buffer[1 << 16];
    for (;;) {
      const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
    }
  }

 private:
  int descriptor_;
};

// A pipe or a device, whose open would wait for a writer and whose reads may never end. Open without waiting.
bool is_pipe_or_device(int descriptor) {
  struct stat status {};
  // A descriptor whose kind cannot be told counts as one, so that callers refuse it. A folder does
  // not count: reading it fails by itself.
  return ::fstat(descriptor, &status) != 0 || S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) ||
         S_ISBLK(status.st_mode) || S_ISSOCK(status.st_mode);
}

// The system would silently cut the path short there.
bool has_zero_byte(std::string_view path) { return path.find('\0') != path.npos; }

bool stays_inside(std::string_view name) {
  if (name.empty() || name.starts_with('/') || has_zero_byte(name)) return false;
  // The slashes around the name let one search find ".." at the start, in the middle or at the
  // end: "a/.." becomes "/a/../" and is refused, while "..a" becomes "/..a/" and passes.
  return !contains(cat('/', name, '/'), "/../");
}

// The namespace must be spelled out, since the bare name would find this member and not the
// function above.
bool OpenFile::is_pipe_or_device() const { return hollowdeep::is_pipe_or_device(descriptor_); }

std::string cannot_write(std::string_view path, std::string_view why) { return cat("cannot write ", path, ": ", why); }

// The file beside the target that a write fills before it takes the target's place.
std::string draft_of(std::string_view path) { return cat(path, ".tmp"); }

fs::path folder_of(const std::string& path) {
  // A bare file name has no parent path, and an empty path could be neither opened nor made.
  return fs::path(path).has_parent_path() ? fs::path(path).parent_path() : ".";
}

// Holds a view and no copy, so the text must outlive the producer. The callers here use it up
// before they return.
FileProducer whole(std::string_view content) {
  return [content](const auto& out) { out(content); };
}

std::optional<std::string> write_draft(const std::string& path, const FileProducer& produce) {
  std::error_code failure;
  const fs::file_status target = fs::status(path, failure);
  // Checked before the draft is made, since a rename would put a plain file in the place of a pipe
  // or a device. A missing target passes.
  if (has_zero_byte(path) || (fs::exists(target) && !fs::is_regular_file(target)))
    return cannot_write(path, "not a regular file");

  const std::string draft_path = draft_of(path);
  // O_TRUNC clears a draft that an interrupted write left behind. O_NOFOLLOW makes the open fail
  // on a link in the draft's place, where it would otherwise write over what the link leads to.
  OpenFile draft(draft_path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  // Kept at once, since later calls may change errno.
  int reason = draft.is_open() ? 0 : errno;
  if (draft.is_open()) {
    try {
      // What is made after a failed write is passed over, and the reason kept is that of the first.
      produce([&](std::string_view piece) {
        if (reason == 0 && !draft.write_all(piece)) reason = errno;
      });
    } catch (...) {
      ::unlink(draft_path.c_str());
      throw;
    }
    // Must come before the rename: otherwise a power cut could leave the target's name on content
    // that never reached the disk.
    if (reason == 0 && !draft.flush()) reason = errno;
  }
  if (reason != 0) {
    // What could not be opened was not made here, so it is left alone.
    if (draft.is_open()) ::unlink(draft_path.c_str());
    return cannot_write(path, std::strerror(reason));
  }
  return std::nullopt;
}

std::optional<std::string> rename_draft(const std::string& path) {
  // The rename swaps the whole file in one step, so a reader finds either the old content or the
  // new, never a part.
  if (::rename(draft_of(path).c_str(), path.c_str()) != 0) return cannot_write(path, std::strerror(errno));
  // Makes the rename itself outlast a power cut, on the file systems that can.
  OpenFile(folder_of(path), O_RDONLY | O_DIRECTORY).flush();
  return std::nullopt;
}

// A world file may lie in a subfolder of its own, which its first write makes.
std::optional<std::string> make_folder_of(const std::string& path) {
  const auto failure = make_folder(folder_of(path).string());
  return failure ? std::optional(cannot_write(path, *failure)) : std::nullopt;
}

// Takes the reason from errno, so it must be called before anything else can change it.
StorageError cannot_read(std::string_view path) {
  return StorageError(cat("cannot read ", path, ": ", std::strerror(errno)));
}

// Nothing when there is no such file.
std::optional<std::string> read_existing_file(const std::string& path) {
  OpenFile file(path, O_RDONLY);
  // Only ENOENT means that there is no file. Any other failure, such as a lack of permission, goes
  // on to the throw below.
  if (!file.is_open() && errno == ENOENT) return std::nullopt;
  std::optional<std::string> content = file.is_open() ? file.read_all() : std::nullopt;
  if (!content) throw cannot_read(path);
  return content;
}

}  // namespace

FilePieces::FilePieces(std::string content, std::size_t piece) : content_(std::move(content)), piece_(piece) {}

FilePieces::FilePieces(int descriptor, std::size_t piece) : descriptor_(descriptor), piece_(piece) {}

// The other is left with -1, so that its destructor does not close the descriptor that this one
// now owns.
FilePieces::FilePieces(FilePieces&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      content_(std::move(other.content_)),
      at_(other.at_),
      piece_(other.piece_),
      failed_(other.failed_) {}

FilePieces::~FilePieces() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool FilePieces::next(std::string& text) {
  // No descriptor means that the text is in memory. With 5 bytes and a piece size of 2, the calls
  // add 2, 2 and 1 bytes, and the fourth adds nothing and gives false.
  if (descriptor_ < 0) {
    const std::string_view piece = std::string_view(content_).substr(at_, piece_);
    at_ += piece.size();
    text += piece;
    return !piece.empty();
  }
  const std::size_t size = text.size();
  text.resize(size + piece_);
  for (;;) {
    const ssize_t count = ::read(descriptor_, text.data() + size, piece_);
    if (count < 0 && errno == EINTR) continue;
    // Cuts the text back to what arrived: 10 bytes with room for 4 more and a read of 3 leave 13.
    // At the end or on a failure the text is as it was before the call.
    text.resize(size + std::max<ssize_t>(count, 0));
    failed_ = count < 0;
    return count > 0;
  }
}

std::optional<std::string> read_file(const std::string& path) {
  if (has_zero_byte(path)) return std::nullopt;
  // O_NONBLOCK lets the open of a pipe without a writer return at once, so that its kind can be
  // checked before any read.
  OpenFile file(path, O_RDONLY | O_NONBLOCK);
  return file.is_open() && !file.is_pipe_or_device() ? file.read_all() : std::nullopt;
}

std::optional<std::string> make_folder(const std::string& path) {
  std::error_code failure;
  fs::create_directories(path, failure);
  return failure ? std::optional(cat("cannot make the folder ", path, ": ", failure.message())) : std::nullopt;
}

std::optional<std::string> write_file(const std::string& path, std::string_view content) {
  return write_file(path, whole(content));
}

std::optional<std::string> write_file(const std::string& path, const FileProducer& produce) {
  if (auto failure = write_draft(path, produce)) return failure;
  auto failure = rename_draft(path);
  if (failure) ::unlink(draft_of(path).c_str());
  return failure;
}

struct WorldFolder::State {
  std::string path;
  std::optional<OpenFile> lock;  // the folder itself; the system lets go of it however the process ends
  NameMap<std::string> files_in_memory;
  NameMap<std::string> staged;
  // A name is never both here and in `staged`: write() and stage() each take it out of the other.
  NameSet written_at_once;
  bool written = false;
};

WorldFolder::WorldFolder(std::string path) : state_(std::make_unique<State>()) {
  // Must be set first, since in_memory() goes by it.
  state_->path = path;
  if (in_memory()) return;

  std::error_code failure;
  fs::create_directories(path, failure);
  if (failure) throw StorageError(cat("cannot make the world folder ", path, ": ", failure.message()));

  OpenFile& lock = state_->lock.emplace(path, O_RDONLY | O_DIRECTORY);
  if (!lock.is_open() || !lock.try_lock()) {
    if (errno == EWOULDBLOCK) throw StorageError(cat("the world ", path, " is in use by another process"));
    throw StorageError(cat("cannot open the world folder ", path, ": ", std::strerror(errno)));
  }
  // A world that could not be saved would lose the whole run, so it is refused before anything is loaded.
  if (::access(path.c_str(), W_OK) != 0)
    throw StorageError(cat("cannot write in the world folder ", path, ": ", std::strerror(errno)));
}

// Defined here, where State is complete, as its unique_ptr needs. Closing the folder's descriptor
// lets go of the lock; what is still staged is dropped, not published.
WorldFolder::~WorldFolder() = default;

bool WorldFolder::in_memory() const { return state_->path.empty(); }

std::string WorldFolder::path_of(std::string_view name) const {
  return cat(state_->path, in_memory() || state_->path.ends_with('/') ? "" : "/", name);
}

bool WorldFolder::exists(std::string_view name) const {
  if (!stays_inside(name)) return false;
  if (state_->staged.contains(name)) return true;
  if (in_memory()) return state_->files_in_memory.contains(name);
  std::error_code ignored;
  return fs::exists(path_of(name), ignored);
}

std::optional<std::string> WorldFolder::read(std::string_view name) const {
  if (!stays_inside(name)) return std::nullopt;
  if (const std::string* staged = find_in(state_->staged, name)) return *staged;
  if (!in_memory()) return read_file(path_of(name));
  const std::string* content = find_in(state_->files_in_memory, name);
  return content ? std::optional(*content) : std::nullopt;
}

std::optional<FilePieces> WorldFolder::read_in_pieces(std::string_view name, std::size_t piece) const {
  if (!stays_inside(name)) return std::nullopt;
  // The pieces get a copy of their own, so staging the file again or publishing it does not
  // disturb a reading under way.
  if (const std::string* staged = find_in(state_->staged, name)) return FilePieces(*staged, piece);
  if (in_memory()) {
    const std::string* content = find_in(state_->files_in_memory, name);
    return content ? std::optional(FilePieces(*content, piece)) : std::nullopt;
  }
  const int descriptor = ::open(path_of(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor >= 0 && is_pipe_or_device(descriptor)) {
    ::close(descriptor);
    return std::nullopt;
  }
  return descriptor >= 0 ? std::optional(FilePieces(descriptor, piece)) : std::nullopt;
}

std::optional<std::string> WorldFolder::read_if_exists(std::string_view name) const {
  // Needs no check of the name, since stage() lets in only names that stay inside.
  if (const std::string* staged = find_in(state_->staged, name)) return *staged;
  return read_in_place(name);
}

std::optional<std::string> WorldFolder::read_in_place(std::string_view name) const {
  if (!stays_inside(name)) return std::nullopt;
  if (!in_memory()) return read_existing_file(path_of(name));
  const std::string* content = find_in(state_->files_in_memory, name);
  return content ? std::optional(*content) : std::nullopt;
}

void WorldFolder::read_through(std::string_view name) const {
  if (in_memory() || !stays_inside(name)) return;
  const std::string path = path_of(name);
  OpenFile file(path, O_RDONLY);
  if (!file.is_open() && errno == ENOENT) return;
  // A folder can be opened but not read, so it ends in the throw too.
  if (!file.is_open() || !file.read_to_end()) throw cannot_read(path);
}

std::optional<std::string> WorldFolder::write(std::string_view name, std::string_view content) {
  return write(name, whole(content));
}

std::optional<std::string> WorldFolder::write(std::string_view name, const FileProducer& produce) {
  if (!stays_inside(name)) return cannot_write(name, "not a name within the world folder");
  // On failure it returns before any bookkeeping, so what was staged under the name still waits
  // for publish().
  if (auto failure = put_in_place(name, produce)) return failure;
  // What was staged is older than this.
  if (const auto staged = state_->staged.find(name); staged != state_->staged.end()) state_->staged.erase(staged);
  state_->written_at_once.emplace(name);
  state_->written = true;
  return std::nullopt;
}

std::optional<std::string> WorldFolder::stage(std::string_view name, std::string_view content) {
  if (!stays_inside(name)) return cannot_write(name, "not a name within the world folder");
  state_->staged.insert_or_assign(std::string(name), std::string(content));
  // The staged content is now the newer, so the file no longer counts as written at once.
  if (const auto written = state_->written_at_once.find(name); written != state_->written_at_once.end())
    state_->written_at_once.erase(written);
  state_->written = true;
  return std::nullopt;
}

const NameMap<std::string>& WorldFolder::staged() const { return state_->staged; }

std::optional<std::string> WorldFolder::publish() {
  std::vector<std::string> failures;
  // One failure does not stop the rest: if the second of three files fails, the first and third
  // are put in place and leave the map, and the second stays.
  std::erase_if(state_->staged, [&](const auto& file) {
    auto failure = put_in_place(file.first, whole(file.second));
    if (failure) failures.push_back(std::move(*failure));
    return !failure;
  });
  return failures.empty() ? std::nullopt : std::optional(join(failures, "; "));
}

NameSet WorldFolder::take_written_at_once() { return std::exchange(state_->written_at_once, {}); }

bool WorldFolder::take_written() { return std::exchange(state_->written, false); }

std::optional<std::string> WorldFolder::put_in_place(std::string_view name, const FileProducer& produce) {
  if (in_memory()) {
    std::string content;
    produce([&](std::string_view piece) { content += piece; });
    // Stored only once the producer is done, so one that throws leaves the old content, as it does
    // on disk.
    state_->files_in_memory.insert_or_assign(std::string(name), std::move(content));
  } else {
    const std::string path = path_of(name);
    if (auto failure = make_folder_of(path)) return failure;
    if (auto failure = write_file(path, produce)) return failure;
  }
  return std::nullopt;
}

}  // namespace hollowdeep
