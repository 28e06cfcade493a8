#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A test's files as bytes, without a test framework: the core's tests and the Qt tests share it.
namespace pictavelo::test {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes content to path, creating the folders on the way.
inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace pictavelo::test
