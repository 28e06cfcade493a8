#include "UiTestCatalogue.h"

#include <map>

namespace pictavelo::test {

namespace {

// Made on first use: the test files add their classes while static objects are made, in an
// order of the linker's choosing.
std::map<std::string, UiTestCatalogue::Maker>& Makers()
{
    static std::map<std::string, UiTestCatalogue::Maker> makers;
    return makers;
}

}  // namespace

bool UiTestCatalogue::Add(const char* name, Maker make)
{
    Makers().emplace(name, make);
    return true;
}

std::unique_ptr<QObject> UiTestCatalogue::Make(const std::string& name) { return Makers().at(name)(); }

std::vector<std::string> UiTestCatalogue::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, make] : Makers()) names.push_back(name);
    return names;
}

}  // namespace pictavelo::test
