#pragma once

#include <string>
#include <string_view>

// The folders that design previews write into the temporary folder, each with a record of
// what it wrote (PreviewRecord), held by its program while the preview shows (FolderLock). A
// program killed while its preview showed leaves its folder behind; the next start removes it.
namespace pictavelo::PreviewLeftovers {

// How a preview's folder name starts; the rest is made unique.
constexpr std::string_view kFolderPrefix = "pictavelo-preview-";

// Removes each preview folder in tempFolder that no running program holds and that holds
// nothing but its record and the files the record lists, each as it was written. Any other
// folder, and any folder holding anything else, is left as it is; nothing is reported.
void Remove(const std::string& tempFolder);

}  // namespace pictavelo::PreviewLeftovers
