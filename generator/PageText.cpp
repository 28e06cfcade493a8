/*
 * Passes the text gathered in memory to FileSystem, to write or append as bytes.
 */
#include "generator/PageText.h"

#include "platform/FileSystem.h"

namespace pictavelo {

void PageText::WriteTo(const std::string& path) const { FileSystem::WriteFile(path, text_); }

void PageText::AppendTo(const std::string& path) const { FileSystem::AppendFile(path, text_); }

}  // namespace pictavelo
