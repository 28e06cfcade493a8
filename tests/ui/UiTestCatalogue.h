#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace pictavelo::test {

// The window tests' classes, all in one program: each test file adds its class under its name,
// and the program runs the one its first argument names, as a program of its own would.
class UiTestCatalogue {
public:
    using Maker = std::unique_ptr<QObject> (*)();

    // Always true: the file's static flag that holds it makes the call at start-up.
    static bool Add(const char* name, Maker make);
    // A test of the class of that name, which must be one of Names().
    static std::unique_ptr<QObject> Make(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace pictavelo::test

// In place of QTEST_MAIN, at the end of a test file, outside its namespace: the class of
// pictavelo::test that the file tests, added to the catalogue under its own name.
#define PICTAVELO_UI_TEST(TestClass)                                                                 \
    static const bool pictavelo_ui_test_added_##TestClass = ::pictavelo::test::UiTestCatalogue::Add( \
        #TestClass, [] { return std::unique_ptr<QObject>(new ::pictavelo::test::TestClass); });
