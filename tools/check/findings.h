#pragma once

#include <set>
#include <string>

namespace kiru::check {

// The mistakes found so far, each "file:line: reason". One in a shared template is told once, however many
// use it.
class Findings {
 public:
  // Notes what the check throws, and gives whether it passed.
  template <class Check>
  bool Try(Check&& check) {
    try {
      check();
      return true;
    } catch (const std::exception& error) {
      Add(error.what());
      return false;
    }
  }

  void Add(std::string finding) { all_.insert(std::move(finding)); }
  const std::set<std::string>& All() const { return all_; }

 private:
  std::set<std::string> all_;
};

}  // namespace kiru::check
