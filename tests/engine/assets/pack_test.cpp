/*
 * Writes a small pack of three entries, then damages or replaces the file and checks that opening
 * it fails with the fitting message. Each test has its own folder and file, and keeps the sound
 * bytes in memory to make the damaged forms from. Opening turns the outcome into text, so success
 * and refusal are compared alike.
 */
#include "engine/assets/pack.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/temp_folder.h"
#include "engine/core/error.h"

namespace kiru {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Bytes(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

class PackTest : public testing::Test {
 protected:
  PackTest() {
    PackWriter writer;
    writer.Add(PackKind::Document, "scenes/boot", std::string(3000, 'b'));
    writer.Add(PackKind::Texture, "pages/one", std::string(5000, 'p'));
    writer.Add(PackKind::Sound, "sounds/1", "ogg");
    writer.Write(file);
    whole = Bytes(file);
  }

  // What the pack says when opened; empty when it opens.
  std::string Opening() const {
    try {
      const Pack pack(file);
      return "";
    } catch (const Error& error) {
      return error.what();
    }
  }
  void Replace(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

  // Declared before file, whose initializer asks it for the path.
  TempFolder folder;
  const std::string file = folder.Path() / "kiru.pack";
  std::string whole;
};

TEST_F(PackTest, AWholePackOpens) {
  EXPECT_EQ(Opening(), "");
  const Pack pack(file);
  EXPECT_EQ(pack.Find(PackKind::Sound, "sounds/1"), "ogg");
}

// One bit anywhere, in the signature, the index, a name or the bytes of an entry.
TEST_F(PackTest, AnyFlippedBitIsRefusedAtOpen) {
  // Steps of 97 bytes sample the file rather than trying each byte; the masks for bits 0 and 7 are
  // 1 and 128.
  for (size_t at = 0; at < whole.size(); at += 97) {
    for (const int bit : {0, 7}) {
      std::string damaged = whole;
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      Replace(damaged);
      EXPECT_THAT(Opening(), HasSubstr("is damaged")) << "byte " << at << ", bit " << bit;
    }
  }
}

TEST_F(PackTest, ACutOrGrownOrForeignPackIsRefused) {
  // The foreign signature has 8 characters, as many as substr(8) drops, so the rest keeps its
  // place and only the signature is wrong.
  const std::pair<std::string, const char*> cases[] = {
      {"", "cut short"},
      {whole.substr(0, 12), "cut short"},
      {whole.substr(0, whole.size() - 1), "do not match"},
      {whole + "x", "do not match"},
      {"pack 2\r\n" + whole.substr(8), "wrong signature"},
  };
  for (const auto& [bytes, says] : cases) {
    Replace(bytes);
    EXPECT_THAT(Opening(), HasSubstr(says)) << bytes.size() << " bytes";
  }
}

// Opening a pipe would wait for a writer for ever, and a device would never end.
TEST_F(PackTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  // The name must be free before mkfifo can take it. Later removals do the same, and removing the
  // link leaves /dev/zero itself alone.
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  EXPECT_THAT(Opening(), HasSubstr("no regular file"));
  fs::remove(file);
  fs::create_symlink("/dev/zero", file);
  EXPECT_THAT(Opening(), HasSubstr("no regular file"));
  fs::remove(file);
  fs::create_directory(file);
  EXPECT_THAT(Opening(), HasSubstr("folder"));
  fs::remove(file);
  EXPECT_THAT(Opening(), HasSubstr("cannot open the content pack"));
}

}  // namespace
}  // namespace kiru
