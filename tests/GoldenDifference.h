#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FileBytes.h"

#include <unistd.h>

// Golden files, for the core's tests and the Qt tests alike: the expected bytes live in
// tests/data/golden (PICTAVELO_TEST_DATA), and UPDATE_GOLDEN=1 rewrites them from what a test made.
namespace pictavelo::test {

inline std::string GoldenPath(const std::string& name) { return std::string(PICTAVELO_TEST_DATA) + "/golden/" + name; }

// Nothing when actual holds the bytes of the golden file of that name; else what a test
// reports: a unified diff of the golden file against them, line ends made visible. Under
// UPDATE_GOLDEN=1 the golden file takes the bytes, and they match.
inline std::string GoldenDifference(const std::string& actual, const std::string& goldenName)
{
    const auto path = GoldenPath(goldenName);
    if (std::getenv("UPDATE_GOLDEN")) {
        WriteFile(path, actual);
        return {};
    }
    if (!std::filesystem::exists(path)) return "missing golden file " + path + " (run with UPDATE_GOLDEN=1 to make it)";
    if (ReadFile(path) == actual) return {};
    const auto actualPath = std::filesystem::temp_directory_path() / ("pictavelo-actual-" + std::to_string(::getpid()));
    WriteFile(actualPath, actual);
    const auto command = "diff -u --label expected --label actual '" + path + "' '" + actualPath.string() + "'";
    std::string diff;
    if (auto* pipe = ::popen(command.c_str(), "r")) {
        for (int c; (c = std::fgetc(pipe)) != EOF;) diff += c == '\r' ? std::string("\\r") : std::string(1, char(c));
        ::pclose(pipe);
    }
    std::filesystem::remove(actualPath);
    return goldenName + " differs from its golden file:\n" + diff;
}

}  // namespace pictavelo::test
