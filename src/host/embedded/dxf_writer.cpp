#include "host/embedded/dxf_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>

#include "common/error.h"
#include "common/mapped_file.h"
#include "dxf/tokens.h"
#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_entity_writer.h"

namespace bexel::host::embedded {

// The readers and writers of the drawing speak the format's own terms.
using namespace dxf;
namespace {

void WriteHeader(DxfOutput& out, const Drawing& drawing, Handle seed) {
  out.Text(0, "SECTION");
  out.Text(2, "HEADER");
  bool seedWritten = false;
  const Tags& header = drawing.header;
  for (std::size_t i = 0; i < header.size(); ++i) {
    out.Text(header[i].code, header[i].value);
    if (header[i].code == 9 && header[i].value == "$HANDSEED" && i + 1 < header.size()) {
      out.HandleTag(5, seed);
      seedWritten = true;
      ++i;
    }
  }
  if (!seedWritten) {
    out.Text(9, "$HANDSEED");
    out.HandleTag(5, seed);
  }
  out.Text(0, "ENDSEC");
}

void WriteTableHead(DxfOutput& out, const SymbolTable& table, std::size_t count) {
  out.Text(0, "TABLE");
  bool counted = false;
  for (const Tag& tag : table.head) {
    if (tag.code == 70 && !counted) {
      out.Integer(70, static_cast<long long>(count));
      counted = true;
    } else {
      out.Text(tag.code, tag.value);
    }
  }
}

// The active viewport's record with the document's current view put in (values that did not
// change keep their text).
Tags WithView(const TableRecord& record, const View& view) {
  Tags tags = record.tags;
  for (Tag& tag : tags) {
    double wanted = 0;
    switch (tag.code) {
      case 12: wanted = view.centerX; break;
      case 22: wanted = view.centerY; break;
      case 40: wanted = view.height; break;
      case 41: wanted = view.screenWidth / view.screenHeight; break;
      default: continue;
    }
    try {
      if (TagNumber(tag) == wanted) continue;
    } catch (const std::exception&) {
      // a value that is no number is replaced
    }
    tag.value = NumberText(wanted);
  }
  return tags;
}

bool IsPaperSpace(const BlockImpl& block) { return UpperAscii(block.Name()) == "*PAPER_SPACE"; }
bool IsModelSpace(const BlockImpl& block) { return UpperAscii(block.Name()) == "*MODEL_SPACE"; }

void WriteTables(DxfOutput& out, const Drawing& drawing, const DimensionPlan& dims) {
  out.Text(0, "SECTION");
  out.Text(2, "TABLES");
  for (const SymbolTable& table : drawing.tables) {
    if (table.type == "BLOCK_RECORD") {
      WriteTableHead(out, table, drawing.Blocks().size() + dims.blocks.size());
      for (const auto& block : drawing.Blocks()) {
        out.Text(0, "BLOCK_RECORD");
        out.Write(block->recordTags);
      }
      for (const DimensionBlock& block : dims.blocks) WriteDimensionBlockRecord(out, drawing, block);
    } else {
      WriteTableHead(out, table, table.records.size());
      for (const TableRecord& record : table.records) {
        out.Text(0, table.type);
        const bool active = table.type == "VPORT" && UpperAscii(record.name) == "*ACTIVE";
        out.Write(active ? WithView(record, drawing.view) : record.tags);
      }
    }
    out.Text(0, "ENDTAB");
  }
  out.Text(0, "ENDSEC");
}

void WriteBlocks(DxfOutput& out, const Drawing& drawing, const DimensionPlan& dims, EncodedNames& names) {
  out.Text(0, "SECTION");
  out.Text(2, "BLOCKS");
  for (const auto& block : drawing.Blocks()) {
    out.Text(0, "BLOCK");
    out.Write(block->beginTags);
    if (!IsModelSpace(*block) && !IsPaperSpace(*block)) {
      for (const auto& entity : block->Entities()) WriteEntity(out, drawing, *entity, block->recordHandle, dims, names);
    }
    out.Text(0, "ENDBLK");
    out.Write(block->endTags);
  }
  for (const DimensionBlock& block : dims.blocks) WriteDimensionBlock(out, drawing, block);
  out.Text(0, "ENDSEC");
}

void WriteEntities(DxfOutput& out, const Drawing& drawing, const DimensionPlan& dims, EncodedNames& names) {
  out.Text(0, "SECTION");
  out.Text(2, "ENTITIES");
  for (const auto& block : drawing.Blocks()) {
    if (IsModelSpace(*block)) {
      for (const auto& entity : block->Entities()) WriteEntity(out, drawing, *entity, block->recordHandle, dims, names);
    }
  }
  for (const auto& block : drawing.Blocks()) {
    if (IsPaperSpace(*block)) {
      for (const auto& entity : block->Entities()) WriteEntity(out, drawing, *entity, block->recordHandle, dims, names);
    }
  }
  out.Text(0, "ENDSEC");
}

void WriteSection(DxfOutput& out, const char* name, const Tags& body) {
  out.Text(0, "SECTION");
  out.Text(2, name);
  out.Write(body);
  out.Text(0, "ENDSEC");
}

std::size_t TagsSize(const Tags& tags) {
  std::size_t size = 0;
  for (const Tag& tag : tags) size += 7 + tag.value.size();
  return size;
}

// About the size of the file, so that its text is put together in one buffer.
std::size_t EstimatedSize(const Drawing& drawing, const DimensionPlan& dims) {
  std::size_t size = 4096 + TagsSize(drawing.header) + TagsSize(drawing.classes) + TagsSize(drawing.objects);
  for (const SymbolTable& table : drawing.tables) {
    size += TagsSize(table.head);
    for (const TableRecord& record : table.records) size += 16 + TagsSize(record.tags);
  }
  for (const auto& block : drawing.Blocks()) {
    size += TagsSize(block->recordTags) + TagsSize(block->beginTags) + TagsSize(block->endTags);
    size += block->Entities().size() * 192;
  }
  for (const DimensionBlock& block : dims.blocks) size += 700 + block.geometry.lines.size() * 160;
  for (const Tags& section : drawing.otherSections) size += TagsSize(section);
  return size + size / 8;
}

std::string Quoted(const std::filesystem::path& file) { return "“" + file.string() + "”"; }

[[noreturn]] void SaveFailed(const std::filesystem::path& file, const std::string& why) {
  throw RuntimeError(ErrorNumber::PathFileAccess, "无法保存图形文件" + Quoted(file) + "：" + why);
}

// The file a path names, symbolic links followed (also one that points to no file yet).
std::filesystem::path ThroughLinks(const std::filesystem::path& file) {
  std::filesystem::path at = file;
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) return at;
    std::filesystem::path target = std::filesystem::read_symlink(at, error);
    if (error) return at;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  SaveFailed(file, "符号链接的层次太多");
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A process that no longer runs.
bool ProcessGone(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Removes the temporary files that saves of this drawing left when their process was killed.
void RemoveLitter(const std::filesystem::path& target) {
  const std::string prefix = target.filename().string() + kTemporaryMark;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(target), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const long pid = std::stol(digits);
    std::error_code ignored;
    if (pid != ::getpid() && ProcessGone(pid) && entry.is_regular_file(ignored))
      std::filesystem::remove(entry.path(), ignored);
  }
}

// While it lives, a write beyond the file-size limit fails with EFBIG instead of killing the process.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() { old_ = std::signal(SIGXFSZ, SIG_IGN); }
  ~FileSizeSignalIgnored() {
    if (old_ != SIG_ERR) std::signal(SIGXFSZ, old_);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  void (*old_)(int);
};

// The drawing's file into `out`.
void WriteDxf(const Drawing& drawing, DxfOutput& out, bool reserve) {
  Handle next = drawing.NextHandle();
  auto dims = PlanDimensionBlocks(drawing, next);
  if (reserve) out.Reserve(EstimatedSize(drawing, dims));
  WriteHeader(out, drawing, next);
  WriteSection(out, "CLASSES", drawing.classes);
  WriteTables(out, drawing, dims);
  EncodedNames names(drawing);
  WriteBlocks(out, drawing, dims, names);
  WriteEntities(out, drawing, dims, names);
  WriteSection(out, "OBJECTS", drawing.objects);
  for (const Tags& section : drawing.otherSections) {
    out.Write(section);
  }
  out.Text(0, "EOF");
}

// A write that failed, with the system's reason.
struct WriteFailed {
  int error;
};

// Writes what `produce` hands to its sink to a temporary file and renames it over `file`.
void WriteThroughTemporary(const std::filesystem::path& file,
                           const std::function<void(const DxfOutput::Sink&)>& produce) {
  const std::filesystem::path target = ThroughLinks(file);
  struct stat status {};
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) SaveFailed(file, "这是一个文件夹");
  if (exists && !S_ISREG(status.st_mode)) SaveFailed(file, "这不是普通文件");
  if (exists && (status.st_mode & 0222) == 0) SaveFailed(file, "文件是只读的");
  RemoveLitter(target);
  std::filesystem::path temporary = target;
  temporary += kTemporaryMark + std::to_string(::getpid());
  ::unlink(temporary.c_str());  // one this process left before
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
  if (fd < 0) SaveFailed(file, SystemReason(errno));
  int failure = 0;
  if (exists) {
    // The new file keeps the old one's mode (and owner, where that is allowed).
    if (::fchmod(fd, status.st_mode & 07777) != 0) failure = errno;
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
      // not the owner: the file becomes ours, its mode stays
    }
  }
  if (failure == 0) {
    FileSizeSignalIgnored ignored;
    off_t offset = 0;
    const DxfOutput::Sink write = [fd, &offset](std::string& chunk, std::size_t size) {
      std::size_t written = 0;
      while (written < size) {
        const ssize_t n = ::write(fd, chunk.data() + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw WriteFailed{errno};
        if (n == 0) throw WriteFailed{EIO};
        written += static_cast<std::size_t>(n);
      }
      // The disk starts on this part while the next one is made, so that the sync at the end
      // waits for little; a file system that cannot do this leaves it all to the sync.
      ::sync_file_range(fd, offset, static_cast<off_t>(written), SYNC_FILE_RANGE_WRITE);
      offset += static_cast<off_t>(written);
    };
    try {
      produce(write);
    } catch (const WriteFailed& failed) {
      failure = failed.error;
    } catch (...) {
      // a drawing that cannot be written (refused while its text was made): no file is left
      ::close(fd);
      ::unlink(temporary.c_str());
      throw;
    }
  }
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    SaveFailed(file, SystemReason(failure));
  }
  // Makes the new name durable; a failure here no longer endangers either file.
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

}  // namespace

std::string DxfText(const Drawing& drawing) {
  DxfOutput out;
  WriteDxf(drawing, out, true);
  return out.Take();
}

// The text goes to the file as it is made: a large drawing is never held in memory as text.
void SaveDxf(const Drawing& drawing, const std::filesystem::path& file) {
  WriteThroughTemporary(file, [&drawing](const DxfOutput::Sink& sink) {
    DxfOutput out(sink);
    WriteDxf(drawing, out, false);
    out.Flush();
  });
}

void WriteDrawingFile(const std::filesystem::path& file, std::string_view text) {
  WriteThroughTemporary(file, [text](const DxfOutput::Sink& sink) {
    std::string chunk(text);
    sink(chunk, chunk.size());
  });
}

}  // namespace bexel::host::embedded
