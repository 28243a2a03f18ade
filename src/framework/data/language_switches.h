#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/script.h"

// Components that switch nodes by language. Unlike the tables, they count plain Chinese as Chinese.
namespace kiru {

// Shows the child named after the language and hides all others.
class LanguageCtrller : public Component {
 public:
  // "zh" or "en".
  static std::string_view Lang();

 private:
  void OnCreate() override;
};

// Shows one node of each pair.
class I18NItems : public Script {
 public:
  struct I18NElement {
    Ref<Node> EN, ZH;

    void Describe(Fields& fields);
    void Update() const;
  };

  void Describe(Fields& fields) override;

  std::vector<I18NElement> Elements;

 private:
  void OnStart() override;
};

}  // namespace kiru
