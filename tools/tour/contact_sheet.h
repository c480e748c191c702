#pragma once

#include <filesystem>
#include <string>

namespace Veldra {

struct ContactSheetOptions {
    /// A regular expression for whole names.
    std::string names;
    int level = 0;
    float yaw = 35;
};

/// Draws each matching model and template, labelled with its height and triangles, into sheet1.png, sheet2.png...
void WriteContactSheets(const std::filesystem::path& folder, const ContactSheetOptions& options);

}  // namespace Veldra
