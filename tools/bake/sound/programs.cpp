/*
 * Runs other programs and gives them a folder to exchange files in. RunProgram sends the child's
 * output to a log in a ScratchFolder of its own, waits for the child, and returns the log or
 * throws with it. A ScratchFolder's paths hold only while the object lives.
 */
#include "bake/sound/programs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace kiru::bake {

std::string RunProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // The pointers lead into the strings of `arguments`, which must stay unchanged until the program
  // is spawned.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const ScratchFolder scratch;
  const std::string log = scratch.Path("log");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // Comes after the log is opened, so that errors land in it too. Both streams share one position
  // and do not overwrite each other.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // posix_spawnp returns its error and need not set errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);

  int status = 0;
  const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Read before the check, so that a failure can quote what the program printed.
  std::string output = scratch.Read("log");
  if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], output));
  return output;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "kiru-sound-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  folder_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream file(Path(name), std::ios::binary);
  // The flush brings out errors that would otherwise stay hidden in the buffer until the file
  // closes.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + Path(name));
  return Path(name);
}

std::string ScratchFolder::Read(std::string_view name) const {
  const std::ifstream file(Path(name), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + Path(name));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

Samples ScratchFolder::ReadSamples(std::string_view name) const {
  const std::string bytes = Read(name);
  // Bytes that do not fill a whole float at the end are dropped: 10 bytes give 2 samples.
  Samples samples(bytes.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

}  // namespace kiru::bake
