#pragma once
// The drawing that a document keeps: the sections of its DXF file, its tables, its blocks
// (model space first) with their entities, and the handles. Tables and objects are kept as the
// tags of their records, so that whatever a drawing made elsewhere holds is written back as it
// was read; entities of the kinds the host knows are objects (see entity.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dxf/code_page.h"
#include "dxf/tags.h"
#include "host/embedded/dimension_style.h"
#include "host/embedded/shared_name.h"

namespace bexel::host::embedded {

using dxf::CodePage;

class BlockImpl;

// Hash and equality of names without regard to the case of ASCII letters, so that a table keyed
// by upper-case names finds a name in any spelling without a copy.
struct IgnoringCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct IgnoringCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
template <class Value>
using NameTable = std::unordered_map<std::string, Value, IgnoringCaseHash, IgnoringCaseEqual>;

// One record of a symbol table: its name (UTF-8), handle and tags (without the "0" tag).
struct TableRecord {
  std::string name;
  Handle handle = 0;
  Tags tags;
};

// A symbol table: the tags of its head (without "0 TABLE") and its records.
struct SymbolTable {
  std::string type;  // "LAYER", ...
  Tags head;
  std::vector<TableRecord> records;
};

struct TextStyleInfo {
  std::string name;
  std::string fontFile;  // as the drawing names it
  double widthFactor = 1;
};

// What the host shows of the drawing: a view and the screen it fills.
struct View {
  double centerX = 0;
  double centerY = 0;
  double height = 1000;
  double screenWidth = 1024;  // pixels
  double screenHeight = 768;
};

class Drawing {
 public:
  Drawing();
  ~Drawing();  // every entity and block handed out refuses further calls
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  // The file's version ("AC1015") and the code page of its text (see dxf/code_page.h).
  std::string version = "AC1015";
  CodePage codePage = CodePage::OfNewDrawings();
  // A text for the file: never refused for well-formed UTF-8 (escapes stand for characters
  // the code page lacks). A name kept as the bytes of the file (see DecodeOrKeep) goes back as
  // those bytes.
  std::string Encode(std::string_view utf8Text) const;
  // A text of the file; refused when its bytes are no text in the code page.
  std::string Decode(std::string_view fileText) const { return codePage.Decode(fileText); }
  // A name of the file decoded, or its bytes as they are when they are no text in the code
  // page: such a name matches only itself, and the drawing still loads.
  std::string DecodeOrKeep(std::string_view fileText) const;

  Tags header;                      // HEADER section body; $HANDSEED is written afresh
  Tags classes;                     // CLASSES section body (may be empty)
  std::vector<SymbolTable> tables;  // in file order; BLOCK_RECORD records come from the blocks
  Tags objects;                     // OBJECTS section body
  std::vector<Tags> otherSections;  // sections the host does not know, whole
  View view;
  // What the user should hear of the load (texts kept as bytes because they do not fit the
  // code page, ...), each naming the file, the section and record, and the line.
  std::vector<std::string> loadMessages;

  // A new handle; refused when the drawing has run out of them.
  Handle AllocateHandle();
  // A handle read from a file: allocation stays above it. Refused when it is so large that
  // no handles would be left (see kHighestHandle).
  void NoteHandle(Handle handle);
  // The file's $HANDSEED: the next handle to allocate, at least.
  void NoteHandleSeed(Handle seed);
  Handle NextHandle() const { return nextHandle_; }

  // The geometry block a dimension was read with (keyed by the dimension's handle): saving
  // the dimension again gives its block the same name and handles, so that an unchanged
  // drawing is written back byte for byte.
  struct SavedDimensionBlock {
    std::string name;
    Handle record = 0, begin = 0, end = 0;
    std::vector<Handle> entities;
  };
  std::map<Handle, SavedDimensionBlock> dimensionBlocks;

  SymbolTable* Table(std::string_view type);
  const SymbolTable* Table(std::string_view type) const;
  // Adds a record and makes its name known to the checks below.
  void AddTableRecord(std::string_view type, TableRecord record);

  // The checks of entity properties: the stored spelling of a name the drawing has, or a
  // refusal with a Chinese description.
  std::string CheckLayer(std::string_view name) const;
  std::string CheckLinetype(std::string_view name) const;
  const TextStyleInfo& CheckTextStyle(std::string_view name) const;
  const DimStyleInfo& CheckDimStyle(std::string_view name) const;
  bool HasLayer(std::string_view name) const;
  // The styles new texts and dimensions get ($TEXTSTYLE, $DIMSTYLE, else "Standard").
  std::string CurrentTextStyle() const;
  std::string CurrentDimStyle() const;

  // Blocks in order: model space, paper space, then the others; a new block is the last one.
  const std::vector<std::shared_ptr<BlockImpl>>& Blocks() const { return blocks_; }
  BlockImpl& ModelSpace() const { return *blocks_.at(0); }
  std::shared_ptr<BlockImpl> FindBlock(std::string_view name) const;
  std::shared_ptr<BlockImpl> CheckBlock(std::string_view name) const;  // refused when missing
  void AddBlock(std::shared_ptr<BlockImpl> block);
  void RemoveBlock(const BlockImpl& block);
  // Removes the named blocks (upper-case names) in one pass; model and paper space stay.
  void RemoveBlocks(const std::set<std::string>& upperNames);
  // A block name not yet used: prefix followed by the first free number from 0.
  std::string FreeBlockName(std::string_view prefix) const;

  // The drawing's revision: it goes up with every change made through the model (an entity
  // added, changed or deleted, a block or a table record added or removed), so that a view
  // redraws after a change and only then. The change notice, when one is set, is called at
  // each change; it must not change the drawing.
  std::uint64_t Revision() const { return revision_; }
  void NoteChange() {
    ++revision_;
    if (changeNotice_) changeNotice_();
  }
  void SetChangeNotice(std::function<void()> notice) { changeNotice_ = std::move(notice); }

  // The name as its entities share it: the same text gives the same shared copy (names used
  // lately are remembered).
  SharedName Shared(std::string text);

  // The text style record parsed from its tags (font file, width factor).
  static TextStyleInfo ParseTextStyle(const TableRecord& record, const Drawing& drawing);

 private:
  void NoteRecord(std::string_view type, const TableRecord& record);

  Handle nextHandle_ = 0x20;
  std::uint64_t revision_ = 0;
  std::function<void()> changeNotice_;
  std::vector<std::shared_ptr<BlockImpl>> blocks_;
  // Keyed by upper-case name.
  NameTable<std::string> layers_;     // -> name
  NameTable<std::string> linetypes_;  // -> name
  NameTable<TextStyleInfo> textStyles_;
  NameTable<DimStyleInfo> dimStyles_;
  NameTable<std::shared_ptr<BlockImpl>> blockNames_;
  // The current style as last worked out: where its header variable stood, the header's text of
  // it, and the style tables' version it was looked up in.
  struct CurrentStyleMemo {
    std::size_t at = 0;
    std::string raw;
    std::uint64_t tables = 0;
    std::string name;
    bool valid = false;
  };
  std::string CurrentStyleOf(std::string_view variable, CurrentStyleMemo& memo, bool dimension) const;
  std::uint64_t styleTables_ = 0;  // counts changes of textStyles_ and dimStyles_
  mutable CurrentStyleMemo currentTextStyle_;
  mutable CurrentStyleMemo currentDimStyle_;
  std::unordered_map<std::string, SharedName> sharedNames_;
};

// Handles above this are refused when read: the drawing must be able to allocate new ones.
inline constexpr Handle kHighestHandle = 0x7FFFFFFFFFFFFFFFull;

// Upper case of the ASCII letters (table names compare without regard to case).
std::string UpperAscii(std::string_view text);
// Whether `text` starts with `upperPrefix` (upper case) without regard to the case of ASCII letters.
bool StartsWithIgnoringCase(std::string_view text, std::string_view upperPrefix);
bool SameIgnoringCase(std::string_view text, std::string_view upper);

}  // namespace bexel::host::embedded
