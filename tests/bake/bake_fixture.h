/*
 * Gives bake tests a private folder with sources, a cache and a pack. BakeFiles writes the
 * sources, bakes them through the cache and opens the result, while ErrorOf turns a failed bake
 * into its message.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "bake/baker.h"
#include "bake/files.h"
#include "engine/core/data.h"

namespace kiru::bake {

// Bakes sources given as text, in a folder of the test's own.
class BakeFixture : public testing::Test {
 protected:
  using Files = std::map<std::string, std::string>;

  ~BakeFixture() override { std::filesystem::remove_all(folder_); }

  Pack BakeFiles(const Files& files) {
    // Sources of an earlier bake must not leak into this one. The cache stays, so a second bake in
    // the same test can reuse it.
    std::filesystem::remove_all(folder_ / "content");
    for (const auto& [name, text] : files) WriteFileAtomically(folder_ / "content" / name, text);
    Bake(Sources({folder_ / "content"}), Cache(CacheFolder())).Write(PackFile());
    return Pack(PackFile());
  }

  std::string ErrorOf(const Files& files) {
    try {
      BakeFiles(files);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }

  std::filesystem::path CacheFolder() const { return folder_ / "cache"; }
  std::filesystem::path PackFile() const { return folder_ / "test.pack"; }

 private:
  // The process id keeps tests that run in parallel processes apart.
  std::filesystem::path folder_ = testing::TempDir() + "kiru-bake-test-" + std::to_string(getpid());
};

}  // namespace kiru::bake
