/*
 * Helpers that row checks share: they fetch a table as written, or throw at a given place when a
 * template is missing or a vector text doesn't parse.
 */
#include "check/row_check.h"

#include "engine/scene/template.h"
#include "framework/util/extensions.h"

namespace kiru::check {
namespace {

// The parsed value is dropped, as only success matters. An Error is replaced by one that shows the
// expected form and the place.
void ExpectParses(auto parse, std::string_view form, std::string_view text, const Data& at) {
  try {
    if (!text.empty()) parse(text);
  } catch (const Error&) {
    at.Fail("expected {}, found '{}'", form, text);
  }
}

}  // namespace

const Data& WrittenTable(std::string_view name) {
  // Static, since the function returns a reference that must outlive the call.
  static const Data kMissing;
  const Ref<Document> table = Assets().Load<Document>(fmt::format("binconfigdata/{}", name));
  return table ? table->Root() : kMissing;
}

const Node& ExpectTemplate(std::string_view path, const Data& at) {
  const Ref<Template> found = Assets().Load<Template>(path);
  if (!found) at.Fail("there is no template at '{}'", path);
  return found->Root();
}

void ExpectVec2(std::string_view text, const Data& at) {
  ExpectParses(Extensions::String2Vec2, "[x, y]", text, at);
}

void ExpectVec3(std::string_view text, const Data& at) {
  ExpectParses(Extensions::String2Vec3, "[x, y, z]", text, at);
}

}  // namespace kiru::check
