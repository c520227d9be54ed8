/*
 * Holds a Drawing's look-ups: layers, linetypes, text and dimension styles and blocks are found by
 * name ignoring ASCII case, through upper-case keys or the folding hash and equality defined here.
 * Adding a table record or a block notes its handle, so that AllocateHandle continues above the
 * highest one seen. LAYER, LTYPE, STYLE and DIMSTYLE records are also entered in the name maps.
 * The current text and dimension styles are read from the header through a memo that is refreshed
 * when the header entry or the style tables change.
 */
#include "host/embedded/drawing.h"

#include <algorithm>

#include "common/utf8.h"
#include "host/embedded/block.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters are left as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// `upperPrefix` must already be upper case, since only `text` is folded. For example, "Standard"
// starts with "STAN".
bool StartsWithIgnoringCase(std::string_view text, std::string_view upperPrefix) {
  if (text.size() < upperPrefix.size()) return false;
  for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upperPrefix[i]) return false;
  }
  return true;
}

namespace {

unsigned char FoldedAscii(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

}  // namespace

std::size_t IgnoringCaseHash::operator()(std::string_view name) const {
  // The hash and the equality fold letters the same way. Names that differ only in ASCII case
  // therefore hash alike and compare equal, as unordered containers require.
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the folded bytes
  for (const char c : name) {
    hash ^= FoldedAscii(c);
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

bool IgnoringCaseEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldedAscii(a[i]) != FoldedAscii(b[i])) return false;
  }
  return true;
}

bool SameIgnoringCase(std::string_view text, std::string_view upper) {
  // As with StartsWithIgnoringCase, `upper` must already be upper case.
  return text.size() == upper.size() && StartsWithIgnoringCase(text, upper);
}

Drawing::Drawing() = default;

Drawing::~Drawing() {
  // Each block is orphaned before the drawing's block list goes away.
  for (const auto& block : blocks_) block->Orphan();
}

// Text that fails to decode is returned as its raw bytes.
std::string Drawing::DecodeOrKeep(std::string_view fileText) const {
  try {
    return Decode(fileText);
  } catch (const std::exception&) {
    return std::string(fileText);
  }
}

// The same text gives back the same SharedName. Once 4096 are held, the whole map is cleared, so
// an earlier text then gets a new SharedName rather than the one handed out before.
SharedName Drawing::Shared(std::string text) {
  if (auto found = sharedNames_.find(text); found != sharedNames_.end()) return found->second;
  constexpr std::size_t kMostRemembered = 4096;
  if (sharedNames_.size() >= kMostRemembered) sharedNames_.clear();
  SharedName name(text);
  sharedNames_.emplace(std::move(text), name);
  return name;
}

std::string Drawing::Encode(std::string_view utf8Text) const {
  // Text that is not valid UTF-8 and has no line break is passed through as raw bytes, so bytes
  // kept by DecodeOrKeep go back out unchanged. Everything else goes through the code page.
  if (!IsValidUtf8(utf8Text) && utf8Text.find_first_of("\r\n") == std::string_view::npos) {
    return std::string(utf8Text);  // the bytes of the file, kept as read
  }
  return codePage.Encode(utf8Text);
}

Handle Drawing::AllocateHandle() {
  // The refusal comes once the counter is past kHighestHandle, so no handle above it is ever
  // returned.
  if (nextHandle_ > kHighestHandle) Refuse("图形的句柄已用完，无法再添加对象");
  return nextHandle_++;
}

void Drawing::NoteHandle(Handle handle) {
  if (handle > kHighestHandle) Refuse("句柄 " + dxf::HandleText(handle) + " 太大，图形无法再添加对象");
  // A noted handle only ever raises the next one; for example, after noting 0x2F the next
  // allocation is 0x30.
  if (handle >= nextHandle_) nextHandle_ = handle + 1;
}

void Drawing::NoteHandleSeed(Handle seed) {
  // The seed may be one past the highest handle, because it names the next handle to allocate
  // rather than one in use.
  if (seed > kHighestHandle + 1) Refuse("句柄种子 " + dxf::HandleText(seed) + " 太大，图形无法再添加对象");
  if (seed > nextHandle_) nextHandle_ = seed;
}

SymbolTable* Drawing::Table(std::string_view type) {
  for (SymbolTable& table : tables) {
    if (table.type == type) return &table;
  }
  return nullptr;
}

// The const overload reuses the non-const search and only hands back a const pointer.
const SymbolTable* Drawing::Table(std::string_view type) const { return const_cast<Drawing*>(this)->Table(type); }

void Drawing::AddTableRecord(std::string_view type, TableRecord record) {
  SymbolTable* table = Table(type);
  if (table == nullptr) {
    tables.push_back({std::string(type), {}, {}});
    table = &tables.back();
  }
  // NoteHandle may refuse, in which case the record is not added.
  NoteHandle(record.handle);
  NoteRecord(type, record);
  table->records.push_back(std::move(record));
  NoteChange();
}

TextStyleInfo Drawing::ParseTextStyle(const TableRecord& record, const Drawing& drawing) {
  TextStyleInfo info;
  info.name = record.name;
  if (const std::string* font = FindTag(record.tags, 3)) info.fontFile = drawing.DecodeOrKeep(*font);
  if (const std::string* width = FindTag(record.tags, 41)) {
    try {
      // A malformed width gives 1, and a missing width leaves the TextStyleInfo default.
      info.widthFactor = std::stod(*width);
    } catch (const std::exception&) {
      info.widthFactor = 1;
    }
  }
  return info;
}

void Drawing::NoteRecord(std::string_view type, const TableRecord& record) {
  const std::string key = UpperAscii(record.name);
  if (type == "LAYER") {
    // emplace keeps an existing entry, so for a duplicate name the first record stays in the map.
    // styleTables_ counts the STYLE and DIMSTYLE records noted, and the style memo compares
    // against it.
    layers_.emplace(key, record.name);
  } else if (type == "LTYPE") {
    linetypes_.emplace(key, record.name);
  } else if (type == "STYLE") {
    textStyles_.emplace(key, ParseTextStyle(record, *this));
    ++styleTables_;
  } else if (type == "DIMSTYLE") {
    DimStyleInfo info{record.name, ParseDimStyleValues(record.tags), ""};
    // The text style name is resolved only from the STYLE records present now, with the last
    // matching record winning. A STYLE record added later does not update it.
    if (const SymbolTable* styles = Table("STYLE")) {
      for (const TableRecord& style : styles->records) {
        if (style.handle == info.values.textStyle) info.textStyleName = style.name;
      }
    }
    dimStyles_.emplace(key, std::move(info));
    ++styleTables_;
  }
}

bool Drawing::HasLayer(std::string_view name) const { return layers_.count(name) != 0; }

std::string Drawing::CheckLayer(std::string_view name) const {
  auto found = layers_.find(name);
  if (found == layers_.end()) Refuse("图层“" + std::string(name) + "”不存在");
  return found->second;
}

std::string Drawing::CheckLinetype(std::string_view name) const {
  auto found = linetypes_.find(name);
  if (found == linetypes_.end()) Refuse("线型“" + std::string(name) + "”不存在");
  return found->second;
}

const TextStyleInfo& Drawing::CheckTextStyle(std::string_view name) const {
  auto found = textStyles_.find(name);
  if (found == textStyles_.end()) Refuse("文字样式“" + std::string(name) + "”不存在");
  return found->second;
}

const DimStyleInfo& Drawing::CheckDimStyle(std::string_view name) const {
  auto found = dimStyles_.find(name);
  if (found == dimStyles_.end()) Refuse("标注样式“" + std::string(name) + "”不存在");
  return found->second;
}

namespace {

// Where the header names the variable (its value follows), or npos.
std::size_t HeaderIndex(const Tags& header, std::string_view variable) {
  // The bound i + 1 < size ensures the value tag after the code-9 name exists. The first match is
  // returned.
  for (std::size_t i = 0; i + 1 < header.size(); ++i) {
    if (header[i].code == 9 && header[i].value == variable) return i;
  }
  return std::string_view::npos;
}

template <class Table>
std::string CurrentStyle(const Table& styles, const std::string& wanted) {
  // The fallback order is: the wanted style, else STANDARD, else "Standard" when there are no
  // styles at all, else the style whose upper-case key sorts first. Every look-up ignores case.
  auto found = styles.find(wanted);
  if (found != styles.end()) return found->second.name;
  found = styles.find(std::string_view("STANDARD"));
  if (found != styles.end()) return found->second.name;
  if (styles.empty()) return "Standard";
  // The style first by its upper-case name.
  auto first = styles.begin();
  // The map is unordered, so the smallest key is found by a full scan.
  for (auto it = styles.begin(); it != styles.end(); ++it) {
    if (it->first < first->first) first = it;
  }
  return first->second.name;
}

}  // namespace

std::string Drawing::CurrentStyleOf(std::string_view variable, CurrentStyleMemo& memo, bool dimension) const {
  // The header is read afresh every time; only finding the variable in it (the header is long)
  // and the decoding and look-up of an unchanged value are saved.
  std::size_t at = memo.at;
  // The remembered index is reused only while it still points at a code-9 tag naming this
  // variable; otherwise the header is searched again.
  const bool stillThere = memo.valid && at != std::string_view::npos && at + 1 < header.size() &&
                          header[at].code == 9 && header[at].value == variable;
  if (!stillThere) at = HeaderIndex(header, variable);
  const std::string_view raw = at == std::string_view::npos ? std::string_view() : header[at + 1].value;
  // The cached name stands only when the position, the raw value and the count of style records
  // are all unchanged.
  if (memo.valid && memo.at == at && memo.tables == styleTables_ && memo.raw == raw) return memo.name;
  const std::string wanted = DecodeOrKeep(raw);
  memo.name = dimension ? CurrentStyle(dimStyles_, wanted) : CurrentStyle(textStyles_, wanted);
  memo.at = at;
  memo.raw = raw;
  memo.tables = styleTables_;
  memo.valid = true;
  return memo.name;
}

std::string Drawing::CurrentTextStyle() const { return CurrentStyleOf("$TEXTSTYLE", currentTextStyle_, false); }

std::string Drawing::CurrentDimStyle() const { return CurrentStyleOf("$DIMSTYLE", currentDimStyle_, true); }

std::shared_ptr<BlockImpl> Drawing::FindBlock(std::string_view name) const {
  auto found = blockNames_.find(name);
  return found == blockNames_.end() ? nullptr : found->second;
}

std::shared_ptr<BlockImpl> Drawing::CheckBlock(std::string_view name) const {
  std::shared_ptr<BlockImpl> block = FindBlock(name);
  if (!block) Refuse("块“" + std::string(name) + "”不存在");
  return block;
}

void Drawing::AddBlock(std::shared_ptr<BlockImpl> block) {
  NoteHandle(block->recordHandle);
  // The name is keyed in upper case, so a later block of the same name takes over the name's
  // entry.
  blockNames_[UpperAscii(block->Name())] = block;
  blocks_.push_back(std::move(block));
  NoteChange();
}

void Drawing::RemoveBlock(const BlockImpl& block) {
  // The block is matched by identity, and a block not in this drawing is ignored. Unlike
  // RemoveBlocks, this does not orphan it.
  auto found = std::find_if(blocks_.begin(), blocks_.end(), [&](const auto& b) { return b.get() == &block; });
  if (found == blocks_.end()) return;
  blockNames_.erase(UpperAscii(block.Name()));
  blocks_.erase(found);
  NoteChange();
}

void Drawing::RemoveBlocks(const std::set<std::string>& upperNames) {
  // The names must be given in upper case. Layout blocks are kept even when named, and NoteChange
  // runs only if a block was removed.
  const std::size_t removed = std::erase_if(blocks_, [&](const std::shared_ptr<BlockImpl>& block) {
    const std::string key = UpperAscii(block->Name());
    if (upperNames.count(key) == 0 || block->IsLayout()) return false;
    blockNames_.erase(key);
    block->Orphan();
    return true;
  });
  if (removed > 0) NoteChange();
}

std::string Drawing::FreeBlockName(std::string_view prefix) const {
  // Tries prefix0, prefix1 and so on, and returns the first name with no block under it, compared
  // ignoring case.
  for (long n = 0;; ++n) {
    std::string name = std::string(prefix) + std::to_string(n);
    if (!FindBlock(name)) return name;
  }
}

}  // namespace bexel::host::embedded
