#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kiru {

// The reminder that a new version is in the store.
class GetNewVersion : public Component {
 public:
  void Describe(Fields& fields) override;
  void RemindUpdate();

 private:
  // The app's number in its store. Unless authored, it is the setting of that name.
  std::string platformID;
};

}  // namespace kiru
