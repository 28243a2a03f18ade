#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace kiru {

// A field that only makes sense together with its component's other fields. It keeps what was written until
// the component takes it while the template loads, so instances do not copy it.
class Authored {
 public:
  struct Source {
    Data data;
    std::vector<std::string> art;

    ReadContext Context() const { return {.art = art}; }
  };

  Source Take() { return std::exchange(source_, {}); }

  friend void Read(const Data& data, const ReadContext& context, Authored& out) {
    out.source_ = {data, {context.art.begin(), context.art.end()}};
  }

 private:
  Source source_;
};

// An authored field that also hands on to instances what was made of it.
template <class T>
struct Compiled : Authored {
  T value;
};

}  // namespace kiru
