#pragma once

#include <filesystem>
#include <vector>

namespace kiru::bake {

enum class PreviewStyle { Assembled, EachPart };

// A contact sheet of drawings as they will be baked, each with its name and size and a cross on its origin
// (on its pivot, for a single part).
void WritePreview(const std::filesystem::path& png, const std::vector<std::filesystem::path>& drawings,
                  PreviewStyle style);

}  // namespace kiru::bake
