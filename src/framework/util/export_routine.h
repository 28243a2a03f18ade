#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kiru {

// An authoring aid: lay a route out as child nodes, then paste their positions into the code.
class ExportRoutine : public Component {
 public:
  // Logs the text, and gives it.
  std::string Export() const;
};

}  // namespace kiru
