#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

// A test's files as bytes, without a test framework: the core's tests and the Qt tests share it.
namespace pictavelo::test {

// Read in one piece: the tests are built without optimisation, and under the sanitizers a
// character at a time takes seconds for a file of megabytes.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

// Writes content to path, creating the folders on the way.
inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace pictavelo::test
