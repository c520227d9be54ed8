#include "host/embedded/dxf_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "common/error.h"
#include "common/mapped_file.h"
#include "dxf/tags.h"
#include "dxf/text_check.h"
#include "dxf/tokens.h"
#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_entity_reader.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

// The readers and writers of the drawing speak the format's own terms.
using namespace dxf;
namespace {

using Iterator = const TagView*;

// The end of the tags up to the next "0" tag.
Iterator BodyEnd(Iterator at, Iterator end) {
  while (at != end && at->code != 0) ++at;
  return at;
}

bool Is(Iterator at, Iterator end, std::string_view value) { return at != end && at->code == 0 && at->value == value; }

std::string_view HeaderValue(Iterator begin, Iterator end, std::string_view variable) {
  for (Iterator at = begin; at != end && at + 1 != end; ++at) {
    if (at->code == 9 && at->value == variable) return (at + 1)->value;
  }
  return {};
}

std::string Quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

// Handles seen: a bitmap while they are dense (the usual case: a drawing's handles count up
// from a few dozen), a hash set for those far beyond.
class HandleSet {
 public:
  // True when the handle was not in the set.
  bool Insert(Handle handle) {
    if (!InBits(handle) && handle < 64 * (count_ + kSlack)) {
      bits_.resize(std::max<std::size_t>(static_cast<std::size_t>(handle / 64) + 1, bits_.size() * 2));
    }
    if (!InBits(handle)) {
      if (!others_.insert(handle).second) return false;
      ++count_;
      return true;
    }
    std::uint64_t& word = bits_[handle / 64];
    const std::uint64_t bit = std::uint64_t{1} << (handle % 64);
    if ((word & bit) != 0 || (!others_.empty() && others_.count(handle) != 0)) return false;
    word |= bit;
    ++count_;
    return true;
  }
  bool Contains(Handle handle) const {
    if (InBits(handle) && (bits_[handle / 64] & (std::uint64_t{1} << (handle % 64))) != 0) return true;
    return !others_.empty() && others_.count(handle) != 0;
  }

 private:
  static constexpr Handle kSlack = 1 << 16;
  bool InBits(Handle handle) const { return handle / 64 < bits_.size(); }
  std::vector<std::uint64_t> bits_;
  std::unordered_set<Handle> others_;
  Handle count_ = 0;
};

// Told now and then how far the reader has come in the file: the bytes before that may be
// dropped from memory (they are read again from the file when needed).
using Progress = std::function<void(const char* upTo)>;

class Reader {
 public:
  Reader(std::string_view bytes, Progress progress)
      : bytes_(bytes), progress_(std::move(progress)), drawing_(std::make_shared<Drawing>()), names_(*drawing_) {}

  std::shared_ptr<Drawing> Read() {
    std::vector<SectionRange> sections = Sections();
    // The header comes first, wherever it stands: its code page decodes every name after it.
    auto header = std::find_if(sections.begin(), sections.end(),
                               [](const SectionRange& section) { return section.name == "HEADER"; });
    if (header == sections.end()) BadFile("缺少 HEADER 段");
    const TagViews headerTags = SplitTags(header->body, header->bodyLine);
    Header(headerTags.data(), headerTags.data() + headerTags.size());
    if (std::string message = textCheck_.Message(drawing_->codePage, codePageDeclared_); !message.empty()) {
      drawing_->loadMessages.push_back(std::move(message));
    }
    std::set<std::string_view> seen;
    for (const SectionRange& section : sections) {
      if (!seen.insert(section.name).second && section.name != "THUMBNAILIMAGE") {
        BadFile(AtLine(section.line) + "段" + Quoted(section.name) + "出现了两次");
      }
      if (&section != &*header) Section(section);
    }
    Finish();
    return drawing_;
  }

 private:
  struct SectionRange {
    std::string_view name;
    std::uint32_t line = 0;      // of "0 SECTION"
    std::string_view body;       // between the name and "0 ENDSEC"
    std::uint32_t bodyLine = 0;  // the body's first line
  };

  // The sections of the file, found in one pass that keeps no tags; their texts are noted for
  // the check of the code page.
  std::vector<SectionRange> Sections() {
    std::vector<SectionRange> sections;
    Tokenizer tokenizer(bytes_);
    reported_ = bytes_.data();
    TagView tag;
    for (;;) {
      if (!tokenizer.Next(tag)) BadFile("缺少文件结束标记，文件不完整");
      if (tag.code == 0 && tag.value == "EOF") break;
      TagView name;
      if (tag.code != 0 || tag.value != "SECTION" || !tokenizer.Next(name) || name.code != 2) {
        BadFile(AtLine(tag.line) + "这不是 DXF 文件，或者文件结构已损坏（应为“0 SECTION”）");
      }
      SectionRange section{name.value, tag.line, {}, tokenizer.Line()};
      const char* body = tokenizer.Position();
      TextPlace place{0, section.name, {}, 0};
      const bool header = section.name == "HEADER";
      for (;;) {
        const char* before = tokenizer.Position();
        if (!tokenizer.Next(tag)) BadFile(AtLine(section.line) + "段" + Quoted(section.name) + "没有结束，文件不完整");
        if (tag.code == 0 && tag.value == "ENDSEC") {
          section.body = std::string_view(body, static_cast<std::size_t>(before - body));
          break;
        }
        if (tag.code == 0 || (header && tag.code == 9)) {
          place.record = tag.value;
          place.recordLine = tag.line;
        }
        place.line = tag.line + 1;  // the value's line
        textCheck_.Note(tag.value, place);
        if (tag.code == 0) Progressed(before);
      }
      sections.push_back(section);
    }
    return sections;
  }

  const TagViews& Keep(const SectionRange& section) {
    kept_.push_back(SplitTags(section.body, section.bodyLine));
    return kept_.back();
  }

  void Section(const SectionRange& section) {
    Drawing& d = *drawing_;
    const std::string_view name = section.name;
    if (name == "ENTITIES" && tablesRead_ && blocksRead_) {
      // The usual order: the entities are read into their blocks as they come.
      PrepareBlocks();
      StreamEntities(section);
      return;
    }
    const TagViews tags =
        name == "BLOCKS" || name == "ENTITIES" ? TagViews() : SplitTags(section.body, section.bodyLine);
    Iterator begin = tags.data(), end = tags.data() + tags.size();
    if (name == "CLASSES") {
      d.classes = OwnTags(begin, end);
    } else if (name == "TABLES") {
      Tables(begin, end);
      tablesRead_ = true;
    } else if (name == "BLOCKS") {
      Blocks(section);
      blocksRead_ = true;
    } else if (name == "ENTITIES") {
      const TagViews& kept = Keep(section);
      Entities(kept.data(), kept.data() + kept.size());
    } else if (name == "OBJECTS") {
      d.objects = OwnTags(begin, end);
      NoteHandles(begin, end);
    } else {
      Tags whole{{0, "SECTION"}, {2, std::string(name)}};
      Tags body = OwnTags(begin, end);
      whole.insert(whole.end(), std::make_move_iterator(body.begin()), std::make_move_iterator(body.end()));
      whole.push_back({0, "ENDSEC"});
      d.otherSections.push_back(std::move(whole));
      NoteHandles(begin, end);
    }
  }

  void Header(Iterator begin, Iterator end) {
    Drawing& d = *drawing_;
    d.header = OwnTags(begin, end);
    d.version = std::string(HeaderValue(begin, end, "$ACADVER"));
    if (d.version.size() != 6 || d.version.rfind("AC", 0) != 0) BadFile("HEADER 段缺少版本号（$ACADVER）");
    if (d.version < "AC1015") BadFile("只能读取 R2000（AC1015）及以后版本的 DXF 文件，本文件的版本是 " + d.version);
    d.codePage = d.version >= "AC1021" ? CodePage::Utf8() : FileCodePage(begin, end);
    d.NoteHandleSeed(ParseHandle(HeaderValue(begin, end, "$HANDSEED")));
  }

  CodePage FileCodePage(Iterator begin, Iterator end) {
    std::uint32_t line = 0;
    for (Iterator at = begin; at != end; ++at) {
      if (at->code == 9 && at->value == "$DWGCODEPAGE") line = at->line;
    }
    const std::string_view name = HeaderValue(begin, end, "$DWGCODEPAGE");
    if (line == 0) return *CodePage::Named(kCodePageWhenMissing);
    codePageDeclared_ = true;
    if (std::optional<CodePage> codePage = CodePage::Named(name)) return *codePage;
    BadFile(
        AtLine(line) + "不支持图形的代码页" + Quoted(name) +
        "（头变量 $DWGCODEPAGE 的值无效或未知），无法正确读出其中的文字；支持的代码页如 ANSI_936、ANSI_1252、ANSI_932");
  }

  void NoteHandles(Iterator begin, Iterator end) {
    for (Iterator at = begin; at != end; ++at) {
      if (at->code == 5 || at->code == 105) Note(*at);
    }
  }

  void Note(const TagView& tag) {
    try {
      drawing_->NoteHandle(ParseHandle(tag.value));
    } catch (const RuntimeError& error) {
      BadFile(AtLine(tag.line) + error.description());
    }
  }

  void Tables(Iterator at, Iterator end) {
    std::set<std::string> types;
    while (at != end) {
      if (!Is(at, end, "TABLE")) BadFile(AtLine(at->line) + "TABLES 段的结构无效（应为“0 TABLE”）");
      const std::uint32_t line = at->line;
      ++at;
      Iterator headEnd = BodyEnd(at, end);
      SymbolTable table;
      table.head = OwnTags(at, headEnd);
      NoteHandles(at, headEnd);
      if (const std::string* type = FindTag(table.head, 2)) table.type = *type;
      if (!types.insert(table.type).second) BadFile(AtLine(line) + "表" + Quoted(table.type) + "出现了两次");
      at = headEnd;
      drawing_->tables.push_back({table.type, std::move(table.head), {}});
      while (at != end && !Is(at, end, "ENDTAB")) {
        const std::string_view type = at->value;
        const std::uint32_t recordLine = at->line;
        if (type != table.type) {
          BadFile(AtLine(recordLine) + "表" + Quoted(table.type) + "中出现了" + Quoted(type) + "记录");
        }
        ++at;
        Iterator recordEnd = BodyEnd(at, end);
        TableRecord record;
        record.tags = OwnTags(at, recordEnd);
        const int handleCode = type == "DIMSTYLE" ? 105 : 5;
        for (Iterator tag = at; tag != recordEnd; ++tag) {
          if (tag->code == 5 || tag->code == 105) Note(*tag);
        }
        const std::string* handle = FindTag(record.tags, handleCode);
        record.handle = handle != nullptr ? ParseHandle(*handle) : 0;
        const std::string* name = FindTag(record.tags, 2);
        record.name = name != nullptr ? drawing_->DecodeOrKeep(*name) : "";
        at = recordEnd;
        if (table.type == "BLOCK_RECORD") {
          blockRecords_.push_back({std::move(record), recordLine});
        } else {
          drawing_->AddTableRecord(table.type, std::move(record));
        }
      }
      if (at == end) BadFile(AtLine(line) + "表" + Quoted(table.type) + "没有结束（缺少“0 ENDTAB”）");
      ++at;
    }
  }

  struct RawEntity {
    std::string_view type;
    Iterator begin, end;  // the tags after the "0" tag, followers included
  };
  struct ParsedBlock {
    TagViews tags;  // its own: the BLOCK and ENDBLK tags, and the entities unless it waits
    Iterator beginTags, beginEnd, endTags, endEnd;
    std::uint32_t line = 0;
    std::vector<RawEntity> entities;
    // An anonymous dimension block ("*D…") without dimensions inside is the geometry of a
    // dimension more often than not, which is drawn afresh: its entities are split into tags
    // only when it stays (see Finish). Meanwhile the span of its entities and their handles.
    bool waits = false;
    std::string_view waiting;
    std::uint32_t waitingLine = 0;
    std::vector<Handle> waitingHandles;
  };

  // The BLOCKS section, block by block: the tags of one block at a time are split into
  // `scratch_`.
  void Blocks(const SectionRange& section) {
    Tokenizer tokenizer(section.body, section.bodyLine);
    TagView tag;
    bool have = tokenizer.Next(tag);
    while (have) {
      if (tag.code != 0 || tag.value != "BLOCK") BadFile(AtLine(tag.line) + "BLOCKS 段的结构无效（应为“0 BLOCK”）");
      ParsedBlock block;
      block.line = tag.line;
      scratch_.clear();
      scratch_.push_back(tag);
      const char* entitiesStart = nullptr;
      std::uint32_t entitiesLine = 0;
      const char* entitiesEnd = nullptr;
      bool ended = false;
      for (;;) {
        const char* before = tokenizer.Position();
        const std::uint32_t beforeLine = tokenizer.Line();
        if (!(have = tokenizer.Next(tag))) break;
        if (tag.code == 0 && entitiesStart == nullptr) {
          entitiesStart = before;
          entitiesLine = beforeLine;
        }
        if (ended && tag.code == 0) break;
        if (tag.code == 0 && tag.value == "ENDBLK") {
          entitiesEnd = before;
          ended = true;
        }
        scratch_.push_back(tag);
      }
      Iterator at = scratch_.data() + 1, end = scratch_.data() + scratch_.size();
      Iterator beginEnd = BodyEnd(at, end);
      Iterator name = at;
      while (name != beginEnd && name->code != 2) ++name;
      std::vector<RawEntity> entities;
      Iterator entity = beginEnd;
      while (entity != end && !Is(entity, end, "ENDBLK")) entities.push_back(NextEntity(entity, end));
      if (entity == end) BadFile(AtLine(block.line) + "块没有结束标记（缺少“0 ENDBLK”）");
      NoteHandles(at, beginEnd);
      NoteHandles(entity + 1, end);
      if (name == beginEnd) BadFile(AtLine(block.line) + "块没有名称");
      std::string key = UpperAscii(drawing_->DecodeOrKeep(name->value));
      if (blocks_.count(key) != 0) BadFile(AtLine(block.line) + "块" + Quoted(name->value) + "定义了两次");
      block.waits = StartsWithIgnoringCase(key, "*D") && Deferrable(entities);
      if (block.waits) {
        // Only the BLOCK and ENDBLK tags are kept.
        const std::size_t head = static_cast<std::size_t>(beginEnd - scratch_.data());
        const std::size_t tail = static_cast<std::size_t>(entity - scratch_.data());
        block.tags.assign(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(head));
        block.tags.insert(block.tags.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(tail), scratch_.end());
        for (const RawEntity& raw : entities) block.waitingHandles.push_back(RawHandle(raw));
        block.waiting = entitiesEnd > entitiesStart
                            ? std::string_view(entitiesStart, static_cast<std::size_t>(entitiesEnd - entitiesStart))
                            : std::string_view();
        block.waitingLine = entitiesLine;
        block.beginTags = block.tags.data() + 1;
        block.beginEnd = block.tags.data() + head;
        block.endTags = block.beginEnd + 1;
        block.endEnd = block.tags.data() + block.tags.size();
      } else {
        block.tags = scratch_;
        const TagView* base = block.tags.data();
        const auto moved = [&](Iterator it) { return base + (it - scratch_.data()); };
        for (RawEntity& raw : entities) {
          raw.begin = moved(raw.begin);
          raw.end = moved(raw.end);
        }
        block.entities = std::move(entities);
        block.beginTags = base + 1;
        block.beginEnd = moved(beginEnd);
        block.endTags = moved(entity) + 1;
        block.endEnd = base + block.tags.size();
      }
      blocks_.emplace(std::move(key), std::move(block));
    }
  }

  void Entities(Iterator at, Iterator end) {
    while (at != end) {
      RawEntity entity = NextEntity(at, end);
      bool paper = false;
      for (Iterator tag = entity.begin; tag != entity.end; ++tag) {
        if (tag->code == 0) break;
        if (IsPaperSpaceFlag(tag->code, tag->value)) paper = true;
      }
      (paper ? paperEntities_ : modelEntities_).push_back(entity);
    }
  }

  // One entity, with the attributes or vertices that belong to it.
  RawEntity NextEntity(Iterator& at, Iterator end) {
    if (at->code != 0) BadFile(AtLine(at->line) + "应为实体的开始（“0”组码）");
    RawEntity entity{at->value, at + 1, at + 1};
    ++at;
    at = BodyEnd(at, end);
    bool followers = entity.type == "POLYLINE";
    if (entity.type == "INSERT") {
      for (Iterator tag = entity.begin; tag != at; ++tag) {
        followers = followers || (tag->code == 66 && tag->value.find('1') != std::string_view::npos);
      }
    }
    while (followers && at != end && (Is(at, end, "ATTRIB") || Is(at, end, "VERTEX") || Is(at, end, "SEQEND"))) {
      bool last = at->value == "SEQEND";
      at = BodyEnd(at + 1, end);
      if (last) break;
    }
    entity.end = at;
    for (Iterator tag = entity.begin; tag != entity.end; ++tag) {
      if (tag->code == 5) Note(*tag);
    }
    return entity;
  }

  struct BlockRecordRead {
    TableRecord record;
    std::uint32_t line = 0;
  };

  // The blocks from their records and definitions; the entities of the definitions are read
  // into them.
  void PrepareBlocks() {
    if (prepared_) return;
    prepared_ = true;
    Drawing& d = *drawing_;
    if (blockRecords_.empty()) BadFile("缺少块记录表（BLOCK_RECORD）");
    // Model space and paper space come first.
    std::stable_sort(blockRecords_.begin(), blockRecords_.end(),
                     [](const BlockRecordRead& a, const BlockRecordRead& b) {
                       return LayoutRank(a.record.name) < LayoutRank(b.record.name);
                     });
    if (UpperAscii(blockRecords_.front().record.name) != "*MODEL_SPACE") BadFile("缺少模型空间（*Model_Space）");
    std::vector<std::pair<std::shared_ptr<BlockImpl>, std::vector<RawEntity>>> filling;
    std::vector<std::pair<BlockImpl*, ParsedBlock>> waiting;
    for (BlockRecordRead& read : blockRecords_) {
      TableRecord& record = read.record;
      if (d.FindBlock(record.name)) BadFile(AtLine(read.line) + "块记录" + Quoted(record.name) + "出现了两次");
      auto parsed = blocks_.find(UpperAscii(record.name));
      if (parsed == blocks_.end()) BadFile(AtLine(read.line) + "块" + Quoted(record.name) + "没有定义");
      auto block = std::make_shared<BlockImpl>(d, record.name);
      block->recordHandle = record.handle;
      block->recordTags = std::move(record.tags);
      block->beginTags = OwnTags(parsed->second.beginTags, parsed->second.beginEnd);
      block->endTags = OwnTags(parsed->second.endTags, parsed->second.endEnd);
      block->basePoint = BasePoint(block->beginTags);
      if (parsed->second.waits) {
        parsed->second.tags = {};
        waiting.emplace_back(block.get(), std::move(parsed->second));
      } else {
        filling.emplace_back(block, std::move(parsed->second.entities));
        kept_.push_back(std::move(parsed->second.tags));  // the entities' tags
      }
      blocks_.erase(parsed);
      d.AddBlock(block);
      if (UpperAscii(record.name) == "*PAPER_SPACE" && paper_ == nullptr) paper_ = block.get();
    }
    if (!blocks_.empty()) {
      BadFile(AtLine(blocks_.begin()->second.line) + "块" + Quoted(blocks_.begin()->first) + "没有块记录");
    }
    blockRecords_.clear();
    model_ = d.Blocks().front().get();
    if (paper_ == nullptr) paper_ = model_;
    // Entities in the definition of model or paper space come before those of the ENTITIES
    // section. Anonymous dimension blocks ("*D…") are read only at the end, when they are not
    // the geometry of a modelled dimension (which is drawn afresh).
    for (auto& [block, entities] : filling) {
      for (const RawEntity& raw : entities) Take(raw.type, raw.begin, raw.end, *block);
    }
    for (auto& [block, parsed] : waiting) {
      pendingIndex_.emplace(block, pending_.size());
      pending_.push_back({block, parsed.waiting, parsed.waitingLine, std::move(parsed.waitingHandles)});
    }
  }

  // A block whose entities can wait: none of them a dimension; the blocks its references show
  // are noted now.
  bool Deferrable(const std::vector<RawEntity>& entities) {
    for (const RawEntity& raw : entities) {
      if (raw.type == "DIMENSION") return false;
    }
    for (const RawEntity& raw : entities) {
      if (raw.type != "INSERT" && raw.type != "DIMENSION") continue;
      for (Iterator tag = raw.begin; tag != raw.end && tag->code != 0; ++tag) {
        if (tag->code == 2) inserted_.insert(UpperAscii(drawing_->DecodeOrKeep(tag->value)));
      }
    }
    return true;
  }

  static Handle RawHandle(const RawEntity& raw) {
    for (Iterator tag = raw.begin; tag != raw.end && tag->code != 0; ++tag) {
      if (tag->code == 5) return ParseHandle(tag->value);
    }
    return 0;
  }

  // One entity read into the block.
  void Take(std::string_view type, Iterator begin, Iterator end, BlockImpl& block) {
    Drawing& d = *drawing_;
    std::string dimensionBlock;
    auto entity = ReadEntity(d, names_, type, begin, end, dimensionBlock);
    // A modelled entity without a handle, or with one an entity before it has, gets a new one
    // when every handle of the file is known.
    const bool seen = entity->handle == 0 || !entityHandles_.Insert(entity->handle);
    if (seen && dynamic_cast<const ForeignEntity*>(entity.get()) == nullptr) needHandles_.push_back(entity.get());
    if (!dimensionBlock.empty()) dimensions_.emplace_back(entity.get(), UpperAscii(dimensionBlock));
    // The blocks that references show, and those of dimensions kept as read, stay as they are.
    const bool foreignDimension = type == "DIMENSION" && dimensionBlock.empty();
    if (type == "INSERT" || foreignDimension) {
      for (Iterator tag = begin; tag != end && tag->code != 0; ++tag) {
        if (tag->code == 2) inserted_.insert(UpperAscii(d.DecodeOrKeep(tag->value)));
      }
    }
    block.Append(std::move(entity));
  }

  static bool InPaperSpace(Iterator begin, Iterator end) {
    for (Iterator tag = begin; tag != end && tag->code != 0; ++tag) {
      if (IsPaperSpaceFlag(tag->code, tag->value)) return true;
    }
    return false;
  }

  // The ENTITIES section read entity by entity, keeping the tags of one entity at a time.
  void StreamEntities(const SectionRange& section) {
    Tokenizer tokenizer(section.body, section.bodyLine);
    reported_ = section.body.data();
    // Room for the entities of the section at once (an entity takes a hundred bytes of the
    // file or more as a rule; room that stays unused is never touched).
    constexpr std::size_t kLeastEntityBytes = 100;
    model_->Reserve(model_->Entities().size() + section.body.size() / kLeastEntityBytes);
    TagViews tags;
    TagView tag;
    bool have = tokenizer.Next(tag);
    while (have) {
      if (tag.code != 0) BadFile(AtLine(tag.line) + "应为实体的开始（“0”组码）");
      const std::string_view type = tag.value;
      tags.clear();
      while ((have = tokenizer.Next(tag)) && tag.code != 0) tags.push_back(tag);
      bool followers = type == "POLYLINE";
      if (type == "INSERT") {
        for (const TagView& t : tags)
          followers = followers || (t.code == 66 && t.value.find('1') != std::string_view::npos);
      }
      while (followers && have && (tag.value == "ATTRIB" || tag.value == "VERTEX" || tag.value == "SEQEND")) {
        const bool last = tag.value == "SEQEND";
        tags.push_back(tag);
        while ((have = tokenizer.Next(tag)) && tag.code != 0) tags.push_back(tag);
        if (last) break;
      }
      Iterator begin = tags.data(), end = tags.data() + tags.size();
      for (Iterator t = begin; t != end; ++t) {
        if (t->code == 5) Note(*t);
      }
      Take(type, begin, end, InPaperSpace(begin, end) ? *paper_ : *model_);
      Progressed(tokenizer.Position());
    }
  }

  void Finish() {
    Drawing& d = *drawing_;
    PrepareBlocks();
    for (const RawEntity& raw : modelEntities_) Take(raw.type, raw.begin, raw.end, *model_);
    for (const RawEntity& raw : paperEntities_) Take(raw.type, raw.begin, raw.end, *paper_);
    for (const PendingBlock& pending : pending_) {
      for (Handle handle : pending.handles) {
        if (handle != 0) waitingHandles_.Insert(handle);
      }
    }
    AssignHandles();
    // The geometry blocks of modelled dimensions are drawn afresh when the drawing is saved,
    // with the names and handles they had.
    std::set<std::string> dimensionBlocks;
    for (const auto& [entity, name] : dimensions_) {
      if (inserted_.count(name) != 0) continue;
      std::shared_ptr<BlockImpl> block = d.FindBlock(name);
      if (!block || block->IsLayout()) continue;
      dimensionBlocks.insert(name);
      Drawing::SavedDimensionBlock saved;
      saved.name = block->Name();
      saved.record = block->recordHandle;
      if (const std::string* handle = FindTag(block->beginTags, 5)) saved.begin = ParseHandle(*handle);
      if (const std::string* handle = FindTag(block->endTags, 5)) saved.end = ParseHandle(*handle);
      for (const auto& inside : block->Entities()) saved.entities.push_back(inside->handle);
      if (auto waiting = pendingIndex_.find(block.get()); waiting != pendingIndex_.end()) {
        const std::vector<Handle>& handles = pending_[waiting->second].handles;
        saved.entities.insert(saved.entities.end(), handles.begin(), handles.end());
      }
      d.dimensionBlocks.emplace(entity->handle, std::move(saved));
    }
    // The blocks that waited and stay are read now.
    for (const PendingBlock& pending : pending_) {
      if (dimensionBlocks.count(UpperAscii(pending.block->Name())) != 0) continue;
      kept_.push_back(SplitTags(pending.entities, pending.line));
      Iterator at = kept_.back().data(), end = at + kept_.back().size();
      while (at != end) {
        const RawEntity raw = NextEntity(at, end);
        Take(raw.type, raw.begin, raw.end, *pending.block);
      }
    }
    AssignHandles();
    d.RemoveBlocks(dimensionBlocks);
    ReadView();
  }

  void AssignHandles() {
    for (DrawingEntity* entity : needHandles_) {
      do {
        entity->handle = drawing_->AllocateHandle();
      } while (entityHandles_.Contains(entity->handle) || waitingHandles_.Contains(entity->handle));
      entityHandles_.Insert(entity->handle);
    }
    needHandles_.clear();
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
          const auto sane = [&] {
            const double value = TagNumber(tag);
            if (!(std::abs(value) <= kLargestModelledNumber)) throw std::range_error("view");
            return value;
          };
          if (tag.code == 12) view.centerX = sane();
          if (tag.code == 22) view.centerY = sane();
          if (tag.code == 40 && sane() > 0) view.height = sane();
          if (tag.code == 41 && sane() > 1e-12) view.screenWidth = view.screenHeight * sane();
        }
      } catch (const std::exception&) {
        drawing_->view = View{};
      }
      return;
    }
  }

  // Every few megabytes of the file read.
  void Progressed(const char* at) {
    constexpr std::ptrdiff_t kStep = 2 << 20;
    if (progress_ && at - reported_ >= kStep) {
      progress_(at);
      reported_ = at;
    }
  }

  std::string_view bytes_;
  Progress progress_;
  const char* reported_ = nullptr;
  std::shared_ptr<Drawing> drawing_;
  FileNames names_;
  TextCheck textCheck_;
  bool codePageDeclared_ = false;
  std::vector<TagViews> kept_;  // the tags that raw entities point into
  bool tablesRead_ = false, blocksRead_ = false, prepared_ = false;
  std::vector<BlockRecordRead> blockRecords_;
  std::map<std::string, ParsedBlock> blocks_;
  std::vector<RawEntity> modelEntities_, paperEntities_;
  BlockImpl* model_ = nullptr;
  BlockImpl* paper_ = nullptr;
  std::vector<std::pair<DrawingEntity*, std::string>> dimensions_;  // upper-case block names
  std::set<std::string> inserted_;                                  // blocks that references show
  HandleSet entityHandles_;
  HandleSet waitingHandles_;  // of the entities in blocks read last
  std::vector<DrawingEntity*> needHandles_;
  struct PendingBlock {
    BlockImpl* block;
    std::string_view entities;  // of the file
    std::uint32_t line;
    std::vector<Handle> handles;  // of its entities, in order
  };
  std::vector<PendingBlock> pending_;  // "*D…" blocks not yet read
  TagViews scratch_;                   // the block being read
  std::unordered_map<const BlockImpl*, std::size_t> pendingIndex_;
};

// The file's bytes, or the refusal that says why they cannot be had.
void CheckOpened(const MappedFile& bytes, const std::filesystem::path& file) {
  switch (bytes.problem()) {
    case MappedFile::Problem::None: return;
    case MappedFile::Problem::IsFolder:
      Refuse("无法读取图形文件" + Quoted(file.string()) + "：这是一个文件夹，不是 DXF 文件");
    case MappedFile::Problem::NotPlainFile: Refuse("无法读取图形文件" + Quoted(file.string()) + "：这不是普通文件");
    case MappedFile::Problem::CannotOpen:
      Refuse("无法打开图形文件" + Quoted(file.string()) + "：" + SystemReason(bytes.systemError()));
  }
}

}  // namespace

std::shared_ptr<Drawing> ReadDxf(std::string_view bytes) {
  if (bytes.empty()) BadFile("文件是空的");
  return Reader(bytes, nullptr).Read();
}

std::shared_ptr<Drawing> ReadDxfFile(const std::filesystem::path& file) {
  const MappedFile bytes(file);
  CheckOpened(bytes, file);
  try {
    if (bytes.bytes().empty()) BadFile("文件是空的");
    // The file's pages are let go behind the reader, so that a large drawing is not held in
    // memory twice.
    std::shared_ptr<Drawing> drawing =
        Reader(bytes.bytes(), [&bytes](const char* upTo) { bytes.Release(upTo); }).Read();
    for (std::string& message : drawing->loadMessages) message = "图形文件" + Quoted(file.string()) + "：" + message;
    return drawing;
  } catch (const RuntimeError& error) {
    throw RuntimeError(error.number(), "图形文件" + Quoted(file.string()) + "：" + error.description());
  }
}

}  // namespace bexel::host::embedded
