#include "host/embedded/dxf_writer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "common/error.h"
#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_entity_writer.h"
#include "host/embedded/dxf_tokens.h"

namespace bexel::host::embedded {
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

void WriteTables(DxfOutput& out, const Drawing& drawing, const std::map<const DrawingEntity*, DimensionBlock>& dims) {
  out.Text(0, "SECTION");
  out.Text(2, "TABLES");
  for (const SymbolTable& table : drawing.tables) {
    if (table.type == "BLOCK_RECORD") {
      WriteTableHead(out, table, drawing.Blocks().size() + dims.size());
      for (const auto& block : drawing.Blocks()) {
        out.Text(0, "BLOCK_RECORD");
        out.Write(block->recordTags);
      }
      for (const auto& [entity, block] : dims) WriteDimensionBlockRecord(out, drawing, block);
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

void WriteBlocks(DxfOutput& out, const Drawing& drawing, const std::map<const DrawingEntity*, DimensionBlock>& dims) {
  out.Text(0, "SECTION");
  out.Text(2, "BLOCKS");
  for (const auto& block : drawing.Blocks()) {
    out.Text(0, "BLOCK");
    out.Write(block->beginTags);
    if (!IsModelSpace(*block) && !IsPaperSpace(*block)) {
      for (const auto& entity : block->Entities()) WriteEntity(out, drawing, *entity, block->recordHandle, dims);
    }
    out.Text(0, "ENDBLK");
    out.Write(block->endTags);
  }
  for (const auto& [entity, block] : dims) WriteDimensionBlock(out, drawing, block);
  out.Text(0, "ENDSEC");
}

void WriteEntities(DxfOutput& out, const Drawing& drawing, const std::map<const DrawingEntity*, DimensionBlock>& dims) {
  out.Text(0, "SECTION");
  out.Text(2, "ENTITIES");
  for (const auto& block : drawing.Blocks()) {
    if (IsModelSpace(*block)) {
      for (const auto& entity : block->Entities()) WriteEntity(out, drawing, *entity, block->recordHandle, dims);
    }
  }
  for (const auto& block : drawing.Blocks()) {
    if (IsPaperSpace(*block)) {
      for (const auto& entity : block->Entities()) WriteEntity(out, drawing, *entity, block->recordHandle, dims);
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

[[noreturn]] void SaveFailed(const std::filesystem::path& file) {
  throw RuntimeError(ErrorNumber::PathFileAccess, "无法保存图形文件“" + file.string() + "”");
}

}  // namespace

std::string DxfText(const Drawing& drawing) {
  Handle next = drawing.NextHandle();
  auto dims = PlanDimensionBlocks(drawing, next);
  DxfOutput out;
  WriteHeader(out, drawing, next);
  WriteSection(out, "CLASSES", drawing.classes);
  WriteTables(out, drawing, dims);
  WriteBlocks(out, drawing, dims);
  WriteEntities(out, drawing, dims);
  WriteSection(out, "OBJECTS", drawing.objects);
  for (const Tags& section : drawing.otherSections) {
    out.Write(section);
  }
  out.Text(0, "EOF");
  return out.str();
}

void SaveDxf(const Drawing& drawing, const std::filesystem::path& file) {
  const std::string text = DxfText(drawing);
  std::filesystem::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) SaveFailed(file);
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  bool ok = written == text.size() && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temporary.c_str(), file.c_str()) != 0) {
    std::remove(temporary.c_str());
    SaveFailed(file);
  }
}

}  // namespace bexel::host::embedded
