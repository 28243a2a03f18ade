/*
 * Writes packs of baked content and serves lookups from them. PackWriter gathers entries in a map
 * sorted by kind and path and writes them in that order, which the binary search in LowerBound
 * relies on. Opening a pack checks its hash, maps the file and builds an index of views into the
 * mapping, so paths and bytes are not copied and must not outlive the Pack. Each entry also
 * carries the order in which it was added, from which List restores the baking order.
 */
#include "engine/assets/pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/core/outside_file.h"

// The file is the signature, a hash of all that follows it, the number of entries, an index of (kind, path,
// order, size), and then the entries' bytes in the same order. Opening it reads the whole file once for the
// hash, without keeping it in memory, and then touches the index only.
namespace kiru {
namespace {

// Raised when the format of the file or of an entry changes, so that a game never reads an older pack.
constexpr std::string_view kSignature = "pack 4\r\n";
constexpr size_t kHashBlock = 1 << 20;

using Hash = XXH64_hash_t;

// Read through a small buffer rather than the mapping, so that the check leaves nothing resident.
Hash HashOfFile(int descriptor, size_t from, size_t to) {
  const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), XXH3_freeState);
  if (!state || XXH3_64bits_reset(state.get()) != XXH_OK) Fail("there is no memory to check it");
  std::vector<char> block(kHashBlock);
  for (size_t at = from; at < to;) {
    // pread may give fewer bytes than asked for, so the offset moves on by what it gave. An
    // interrupted read is repeated at the same offset, and a count of zero means that the file
    // ended before its expected size.
    const ssize_t count =
        pread(descriptor, block.data(), std::min(block.size(), to - at), static_cast<off_t>(at));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) Fail("it cannot be read: {}", count < 0 ? std::strerror(errno) : "it ends early");
    XXH3_64bits_update(state.get(), block.data(), static_cast<size_t>(count));
    at += static_cast<size_t>(count);
  }
  return XXH3_64bits_digest(state.get());
}

std::string_view MapFile(const std::string& file) {
  const OpenedFile opened = OpenRegularFile(file, O_RDONLY);
  if (!opened.refusal.empty()) Fail("cannot open the content pack {}: {}", file, opened.refusal);
  const int descriptor = opened.file.Get();
  const size_t size = opened.size;
  // The short reasons thrown in here gain the file's name below, as in "is damaged: it is cut
  // short".
  try {
    constexpr size_t kHeader = kSignature.size() + sizeof(Hash);
    std::string header(kHeader, '\0');
    // The size is tested first, which also keeps an empty file from reaching mmap, where a length
    // of zero is an error.
    if (size < kHeader || pread(descriptor, header.data(), kHeader, 0) != static_cast<ssize_t>(kHeader))
      Fail("it is cut short");
    ByteReader in(header);
    if (in.ReadBytes(kSignature.size()) != kSignature) Fail("it has the wrong signature");
    if (in.Read<Hash>() != HashOfFile(descriptor, kHeader, size)) Fail("its contents do not match its hash");
  } catch (const Error& error) {
    Fail("the content pack {} is damaged: {}", file, error.what());
  }
  // A mapping stays valid after its descriptor is closed, so only the address and size need to be
  // kept.
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  if (address == MAP_FAILED) Fail("the content pack {} cannot be read: {}", file, std::strerror(errno));
  return {static_cast<const char*>(address), size};
}

// Of every pack that is open, so that memory outside them is never given back by mistake.
std::vector<std::string_view>& Mappings() {
  static std::vector<std::string_view> mappings;
  return mappings;
}

}  // namespace

void ForgetPackBytes(std::string_view bytes) {
  const auto holds = [bytes](std::string_view mapping) {
    return bytes.data() >= mapping.data() && bytes.data() + bytes.size() <= mapping.data() + mapping.size();
  };
  // On ordinary heap memory MADV_DONTNEED would leave zeros in place of the data, so the range
  // must lie wholly inside one open mapping.
  if (bytes.empty() || std::ranges::none_of(Mappings(), holds)) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  // The start is rounded up and the end down, to spare pages shared with neighbouring bytes. With
  // pages of 4096, bytes 5000 to 13000 give back 8192 to 12288; bytes 5000 to 6000 give first =
  // 8192 and end = 4096, so nothing happens.
  const uintptr_t first = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page * page;
  const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / page * page;
  // The mapping is private and never written, so its pages are the file's and come back from it unchanged.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

std::string NormalizePath(std::string_view path) {
  std::string normal(path);
  // Only ASCII letters change, whatever the locale; the bytes of other UTF-8 letters stay as they
  // are.
  for (char& letter : normal) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return normal;
}

// Delegating to Pack() completes the object before this body runs, so when ReadIndex throws, the
// destructor still unmaps the file and removes it from Mappings().
Pack::Pack(const std::string& file) : Pack() {
  mapping_ = MapFile(file);
  Mappings().push_back(mapping_);
  try {
    ReadIndex();
  } catch (const Error& error) {
    Fail("the content pack {} is damaged: {}", file, error.what());
  }
}

Pack& Pack::operator=(Pack&& other) noexcept {
  // The entries view the mapping, so the two must change hands together. The old mapping goes to
  // `other`, whose destructor releases it.
  std::swap(mapping_, other.mapping_);
  std::swap(entries_, other.entries_);
  return *this;
}

Pack::~Pack() {
  if (mapping_.empty()) return;
  // The record goes before the memory does, so that Mappings() never lists an address that is no
  // longer mapped.
  std::erase_if(Mappings(), [this](std::string_view mapping) { return mapping.data() == mapping_.data(); });
  munmap(const_cast<char*>(mapping_.data()), mapping_.size());
}

void Pack::ReadIndex() {
  ByteReader in(mapping_);
  in.ReadBytes(kSignature.size() + sizeof(Hash));
  std::vector<uint32_t> sizes;
  for (auto count = in.Read<uint32_t>(); count > 0; --count) {
    // Braces evaluate their reads from left to right, which keeps them in the order of the file.
    // The bytes stay empty for now, because they begin only after the whole index.
    entries_.push_back({in.Read<PackKind>(), in.ReadText(), in.Read<uint32_t>(), {}});
    sizes.push_back(in.Read<uint32_t>());
  }
  // Entries lie end to end without stored offsets: with sizes 10 and 20, the second begins 10
  // bytes after the first.
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].bytes = in.ReadBytes(sizes[i]);
}

std::vector<Pack::Entry>::const_iterator Pack::LowerBound(PackKind kind, std::string_view path) const {
  return std::ranges::lower_bound(entries_, std::pair(kind, path), {},
                                  [](const Entry& entry) { return std::pair(entry.kind, entry.path); });
}

std::optional<std::string_view> Pack::Find(PackKind kind, std::string_view path) const {
  const std::string normal = NormalizePath(path);
  const auto found = LowerBound(kind, normal);
  // The lower bound is the first entry not less than the key, which may be a different path or
  // kind.
  if (found == entries_.end() || found->kind != kind || found->path != normal) return std::nullopt;
  return found->bytes;
}

std::vector<std::string> Pack::List(PackKind kind, std::string_view prefix) const {
  const std::string normal = NormalizePath(prefix);
  // Paths with one prefix are neighbours in the index, but sorted by name. If b/x was added before
  // b/a, the walk meets b/a first and this map puts b/x back in front.
  std::map<uint32_t, std::string_view> byOrder;
  for (auto entry = LowerBound(kind, normal);
       entry != entries_.end() && entry->kind == kind && entry->path.starts_with(normal); ++entry) {
    byOrder.emplace(entry->order, entry->path);
  }
  std::vector<std::string> paths;
  for (const auto& [order, path] : byOrder) paths.emplace_back(path);
  return paths;
}

bool PackWriter::Add(PackKind kind, std::string_view path, std::string bytes) {
  // The order is the number of entries so far, so a refused duplicate uses none up and no two
  // entries share one.
  Entry entry{static_cast<uint32_t>(entries_.size()), std::move(bytes)};
  return entries_.try_emplace({kind, NormalizePath(path)}, std::move(entry)).second;
}

void PackWriter::Write(const std::string& file) const {
  ByteWriter index;
  index.Write(static_cast<uint32_t>(entries_.size()));
  for (const auto& [key, entry] : entries_) {
    index.Write(key.first);
    index.WriteText(key.second);
    index.Write(entry.order);
    index.Write(static_cast<uint32_t>(entry.bytes.size()));
  }
  const std::string indexBytes = index.Take();
  const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), XXH3_freeState);
  // The hash covers the index and then the entries, just what MapFile hashes after the header.
  // Feeding it in pieces of other sizes gives the same result.
  XXH3_64bits_reset(state.get());
  XXH3_64bits_update(state.get(), indexBytes.data(), indexBytes.size());
  for (const auto& [key, entry] : entries_)
    XXH3_64bits_update(state.get(), entry.bytes.data(), entry.bytes.size());
  const Hash hash = XXH3_64bits_digest(state.get());

  const std::string draft = file + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out << kSignature;
  out.write(reinterpret_cast<const char*>(&hash), sizeof hash);
  out << indexBytes;
  for (const auto& [key, entry] : entries_) out << entry.bytes;
  out.close();
  // Closing flushes the last bytes, so a full disk may show only now. The test must come before
  // the rename, which would otherwise put a partial draft in place of a good pack.
  if (!out) Fail("cannot write {}", draft);
  std::filesystem::rename(draft, file);
}

}  // namespace kiru
