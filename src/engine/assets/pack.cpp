#include "engine/assets/pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/bytes.h"
#include "engine/core/error.h"

// The file is the signature, the number of entries, an index of (kind, path, order, size), and then the
// entries' bytes in the same order. Opening it touches the index only.
namespace kiru {
namespace {

// Raised when the format of the file or of an entry changes, so that a game never reads an older pack.
constexpr std::string_view kSignature = "pack 3\r\n";

std::string_view MapFile(const std::string& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Fail("cannot open the content pack {}: {}", file, std::strerror(errno));
  struct stat status {};
  void* address = fstat(descriptor, &status) == 0
                      ? mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0)
                      : MAP_FAILED;
  close(descriptor);
  if (address == MAP_FAILED) Fail("the content pack {} is empty or cannot be read", file);
  return {static_cast<const char*>(address), static_cast<size_t>(status.st_size)};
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
  if (bytes.empty() || std::ranges::none_of(Mappings(), holds)) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page * page;
  const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / page * page;
  // The mapping is private and never written, so its pages are the file's and come back from it unchanged.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

std::string NormalizePath(std::string_view path) {
  std::string normal(path);
  for (char& letter : normal) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return normal;
}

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
  std::swap(mapping_, other.mapping_);
  std::swap(entries_, other.entries_);
  return *this;
}

Pack::~Pack() {
  if (mapping_.empty()) return;
  std::erase_if(Mappings(), [this](std::string_view mapping) { return mapping.data() == mapping_.data(); });
  munmap(const_cast<char*>(mapping_.data()), mapping_.size());
}

void Pack::ReadIndex() {
  ByteReader in(mapping_);
  if (in.ReadBytes(kSignature.size()) != kSignature) Fail("it has the wrong signature");
  std::vector<uint32_t> sizes;
  for (auto count = in.Read<uint32_t>(); count > 0; --count) {
    entries_.push_back({in.Read<PackKind>(), in.ReadText(), in.Read<uint32_t>(), {}});
    sizes.push_back(in.Read<uint32_t>());
  }
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].bytes = in.ReadBytes(sizes[i]);
}

std::vector<Pack::Entry>::const_iterator Pack::LowerBound(PackKind kind, std::string_view path) const {
  return std::ranges::lower_bound(entries_, std::pair(kind, path), {},
                                  [](const Entry& entry) { return std::pair(entry.kind, entry.path); });
}

std::optional<std::string_view> Pack::Find(PackKind kind, std::string_view path) const {
  const std::string normal = NormalizePath(path);
  const auto found = LowerBound(kind, normal);
  if (found == entries_.end() || found->kind != kind || found->path != normal) return std::nullopt;
  return found->bytes;
}

std::vector<std::string> Pack::List(PackKind kind, std::string_view prefix) const {
  const std::string normal = NormalizePath(prefix);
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
  const std::string draft = file + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out << kSignature << index.Take();
  for (const auto& [key, entry] : entries_) out << entry.bytes;
  out.close();
  if (!out) Fail("cannot write {}", draft);
  std::filesystem::rename(draft, file);
}

}  // namespace kiru
