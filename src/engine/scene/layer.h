#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kiru {

class Data;
struct ReadContext;

// A named group of nodes that cameras and queries can include or leave out. A name exists from its first use;
// a run can have 32. The default is "Default".
class Layer {
 public:
  static Layer Named(std::string_view name);
  const std::string& Name() const;
  uint32_t Bit() const { return 1u << index_; }
  bool operator==(const Layer&) const = default;

 private:
  uint8_t index_ = 0;
};

// Every layer by default.
struct LayerMask {
  uint32_t bits = ~0u;

  static LayerMask Of(Layer layer) { return {layer.Bit()}; }
  bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
};

void Read(const Data& data, const ReadContext&, Layer& out);
// One name or a list of them.
void Read(const Data& data, const ReadContext&, LayerMask& out);

}  // namespace kiru
