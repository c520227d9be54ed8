#include "host/embedded/dxf_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_entity_reader.h"
#include "host/embedded/dxf_tokens.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

using Iterator = Tags::const_iterator;

// The tags up to the next "0" tag.
Tags Body(Iterator& at, Iterator end) {
  Iterator start = at;
  while (at != end && at->code != 0) ++at;
  return Tags(start, at);
}

bool Is(Iterator at, Iterator end, const char* value) { return at != end && at->code == 0 && at->value == value; }

std::string HeaderValue(const Tags& header, std::string_view variable) {
  for (std::size_t i = 0; i + 1 < header.size(); ++i) {
    if (header[i].code == 9 && header[i].value == variable) return header[i + 1].value;
  }
  return "";
}

class Reader {
 public:
  explicit Reader(const Tags& tags) : tags_(tags), drawing_(std::make_shared<Drawing>()) {}

  std::shared_ptr<Drawing> Read() {
    std::vector<SectionRange> sections = Sections();
    // The header comes first, wherever it stands: its code page decodes every name after it.
    auto header = std::find_if(sections.begin(), sections.end(),
                               [](const SectionRange& section) { return section.name == "HEADER"; });
    if (header == sections.end()) BadFile("缺少 HEADER 段");
    Header(header->begin, header->end);
    for (const SectionRange& section : sections) {
      if (&section != &*header) Section(section);
    }
    Finish();
    return drawing_;
  }

 private:
  struct SectionRange {
    std::string name;
    Iterator start, begin, end;  // "0 SECTION", the body, "0 ENDSEC"
  };

  std::vector<SectionRange> Sections() const {
    std::vector<SectionRange> sections;
    Iterator at = tags_.begin(), end = tags_.end();
    while (!Is(at, end, "EOF")) {
      if (at == end) BadFile("缺少文件结束标记，文件不完整");
      if (!Is(at, end, "SECTION") || std::next(at) == end || std::next(at)->code != 2) {
        BadFile("这不是 DXF 文件，或者文件结构已损坏");
      }
      SectionRange section{std::next(at)->value, at, at + 2, at + 2};
      while (section.end != end && !Is(section.end, end, "ENDSEC")) ++section.end;
      if (section.end == end) BadFile("段“" + section.name + "”没有结束，文件不完整");
      at = std::next(section.end);
      sections.push_back(std::move(section));
    }
    return sections;
  }

  void Section(const SectionRange& section) {
    Drawing& d = *drawing_;
    const std::string& name = section.name;
    if (name == "HEADER") {
      BadFile("HEADER 段出现了两次");
    } else if (name == "CLASSES") {
      d.classes.assign(section.begin, section.end);
    } else if (name == "TABLES") {
      Tables(section.begin, section.end);
    } else if (name == "BLOCKS") {
      Blocks(section.begin, section.end);
    } else if (name == "ENTITIES") {
      Entities(section.begin, section.end);
    } else if (name == "OBJECTS") {
      d.objects.assign(section.begin, section.end);
    } else {
      d.otherSections.emplace_back(section.start, std::next(section.end));
    }
  }

  void Header(Iterator begin, Iterator end) {
    Drawing& d = *drawing_;
    d.header.assign(begin, end);
    d.version = HeaderValue(d.header, "$ACADVER");
    if (d.version.size() != 6 || d.version.rfind("AC", 0) != 0) BadFile("缺少版本号");
    if (d.version < "AC1015") BadFile("只能读取 R2000（AC1015）及以后版本的 DXF 文件，本文件的版本是 " + d.version);
    d.codePage = d.version >= "AC1021" ? CodePage::Utf8() : FileCodePage(d.header);
    d.NoteHandle(ParseHandle(HeaderValue(d.header, "$HANDSEED")));
  }

  static CodePage FileCodePage(const Tags& header) {
    const std::string name = HeaderValue(header, "$DWGCODEPAGE");
    if (std::optional<CodePage> codePage = CodePage::Named(name.empty() ? kCodePageWhenMissing : name)) {
      return *codePage;
    }
    BadFile("不支持图形的代码页“" + name + "”，无法正确读出其中的文字");
  }

  void Tables(Iterator at, Iterator end) {
    while (at != end) {
      if (!Is(at, end, "TABLE")) BadFile("TABLES 段的结构无效");
      ++at;
      SymbolTable table;
      table.head = Body(at, end);
      if (const std::string* type = FindTag(table.head, 2)) table.type = *type;
      drawing_->tables.push_back({table.type, table.head, {}});
      while (at != end && !Is(at, end, "ENDTAB")) {
        std::string type = at->value;
        ++at;
        TableRecord record;
        record.tags = Body(at, end);
        const std::string* handle = FindTag(record.tags, type == "DIMSTYLE" ? 105 : 5);
        record.handle = handle != nullptr ? ParseHandle(*handle) : 0;
        const std::string* name = FindTag(record.tags, 2);
        record.name = name != nullptr ? drawing_->DecodeOrKeep(*name) : "";
        if (table.type == "BLOCK_RECORD") {
          blockRecords_.push_back(std::move(record));
        } else {
          drawing_->AddTableRecord(table.type, std::move(record));
        }
      }
      if (at == end) BadFile("表“" + table.type + "”没有结束");
      ++at;
    }
  }

  void Blocks(Iterator at, Iterator end) {
    while (at != end) {
      if (!Is(at, end, "BLOCK")) BadFile("BLOCKS 段的结构无效");
      ++at;
      ParsedBlock block;
      block.begin = Body(at, end);
      while (at != end && !Is(at, end, "ENDBLK")) block.entities.push_back(NextEntity(at, end));
      if (at == end) BadFile("块没有结束标记");
      ++at;
      block.end = Body(at, end);
      const std::string* name = FindTag(block.begin, 2);
      if (name == nullptr) BadFile("块没有名称");
      blocks_.emplace(UpperAscii(drawing_->DecodeOrKeep(*name)), std::move(block));
    }
  }

  void Entities(Iterator at, Iterator end) {
    while (at != end) {
      RawEntity entity = NextEntity(at, end);
      bool paper = false;
      for (const Tag& tag : entity.tags) {
        if (tag.code == 0) break;
        if (tag.code == 67 && tag.value.find('1') != std::string::npos) paper = true;
      }
      (paper ? paperEntities_ : modelEntities_).push_back(std::move(entity));
    }
  }

  struct RawEntity {
    std::string type;
    Tags tags;
  };
  struct ParsedBlock {
    Tags begin, end;
    std::vector<RawEntity> entities;
  };

  // One entity, with the attributes or vertices that belong to it.
  RawEntity NextEntity(Iterator& at, Iterator end) {
    RawEntity entity{at->value, {}};
    ++at;
    entity.tags = Body(at, end);
    bool followers = entity.type == "POLYLINE";
    if (entity.type == "INSERT") {
      for (const Tag& tag : entity.tags) followers = followers || (tag.code == 66 && tag.value.find('1') != std::string::npos);
    }
    while (followers && at != end && (Is(at, end, "ATTRIB") || Is(at, end, "VERTEX") || Is(at, end, "SEQEND"))) {
      bool last = at->value == "SEQEND";
      entity.tags.push_back(*at);
      ++at;
      Tags body = Body(at, end);
      entity.tags.insert(entity.tags.end(), body.begin(), body.end());
      if (last) break;
    }
    return entity;
  }

  void NoteAllHandles() {
    for (const Tag& tag : tags_) {
      if (tag.code == 5 || tag.code == 105) drawing_->NoteHandle(ParseHandle(tag.value));
    }
  }

  void Finish() {
    Drawing& d = *drawing_;
    NoteAllHandles();
    if (blockRecords_.empty()) BadFile("缺少块记录表");
    // Model space and paper space come first.
    std::stable_sort(blockRecords_.begin(), blockRecords_.end(), [](const TableRecord& a, const TableRecord& b) {
      return LayoutRank(a.name) < LayoutRank(b.name);
    });
    if (UpperAscii(blockRecords_.front().name) != "*MODEL_SPACE") BadFile("缺少模型空间");
    std::vector<std::pair<std::shared_ptr<BlockImpl>, std::vector<RawEntity>>> filling;
    for (TableRecord& record : blockRecords_) {
      auto block = std::make_shared<BlockImpl>(d, record.name);
      block->recordHandle = record.handle;
      block->recordTags = std::move(record.tags);
      auto parsed = blocks_.find(UpperAscii(record.name));
      if (parsed == blocks_.end()) BadFile("块“" + record.name + "”没有定义");
      block->beginTags = std::move(parsed->second.begin);
      block->endTags = std::move(parsed->second.end);
      block->basePoint = BasePoint(block->beginTags);
      filling.emplace_back(block, std::move(parsed->second.entities));
      blocks_.erase(parsed);
      d.AddBlock(block);
    }
    if (!blocks_.empty()) BadFile("块“" + blocks_.begin()->first + "”没有块记录");
    filling[0].second = std::move(modelEntities_);
    for (auto& [block, entities] : filling) {
      if (UpperAscii(block->Name()) == "*PAPER_SPACE") entities = std::move(paperEntities_);
    }
    std::set<std::string> dimensionBlocks;
    for (auto& [block, entities] : filling) {
      for (RawEntity& raw : entities) {
        std::string dimensionBlock;
        block->Append(ReadEntity(d, raw.type, std::move(raw.tags), dimensionBlock));
        if (!dimensionBlock.empty()) dimensionBlocks.insert(UpperAscii(dimensionBlock));
      }
    }
    // The geometry blocks of modelled dimensions are drawn afresh when the drawing is saved.
    d.RemoveBlocks(dimensionBlocks);
    ReadView();
  }

  static int LayoutRank(const std::string& name) {
    std::string upper = UpperAscii(name);
    return upper == "*MODEL_SPACE" ? 0 : upper == "*PAPER_SPACE" ? 1 : 2;
  }

  static Point3 BasePoint(const Tags& tags) {
    Point3 p;
    for (const Tag& tag : tags) {
      try {
        if (tag.code == 10) p.x = TagNumber(tag);
        if (tag.code == 20) p.y = TagNumber(tag);
        if (tag.code == 30) p.z = TagNumber(tag);
      } catch (const std::exception&) {
        // a base point that is no number counts as the origin
      }
    }
    return p;
  }

  // The view of the active viewport, when the drawing has one.
  void ReadView() {
    const SymbolTable* vports = drawing_->Table("VPORT");
    if (vports == nullptr) return;
    for (const TableRecord& record : vports->records) {
      if (UpperAscii(record.name) != "*ACTIVE") continue;
      View& view = drawing_->view;
      try {
        for (const Tag& tag : record.tags) {
          if (tag.code == 12) view.centerX = TagNumber(tag);
          if (tag.code == 22) view.centerY = TagNumber(tag);
          if (tag.code == 40 && TagNumber(tag) > 0) view.height = TagNumber(tag);
          if (tag.code == 41 && TagNumber(tag) > 0) view.screenWidth = view.screenHeight * TagNumber(tag);
        }
      } catch (const std::exception&) {
        drawing_->view = View{};
      }
      return;
    }
  }

  const Tags& tags_;
  std::shared_ptr<Drawing> drawing_;
  std::vector<TableRecord> blockRecords_;
  std::map<std::string, ParsedBlock> blocks_;
  std::vector<RawEntity> modelEntities_, paperEntities_;
};

}  // namespace

std::shared_ptr<Drawing> ReadDxf(std::string_view bytes) {
  if (bytes.empty()) BadFile("文件是空的");
  Tags tags = SplitTags(bytes);
  return Reader(tags).Read();
}

std::shared_ptr<Drawing> ReadDxfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Refuse("无法打开图形文件“" + file.string() + "”");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadDxf(bytes);
}

}  // namespace bexel::host::embedded
