// Runs one window test class: ui_tests CLASS [Qt Test's own arguments].

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "UiTestCatalogue.h"

using pictavelo::test::UiTestCatalogue;

int main(int argc, char* argv[])
{
    const auto names = UiTestCatalogue::Names();
    const std::string name = argc > 1 ? argv[1] : "";
    if (std::ranges::find(names, name) == names.end()) {
        std::fputs("usage: ui_tests CLASS [Qt Test's arguments], CLASS one of:\n", stderr);
        for (const auto& known : names) std::fprintf(stderr, "  %s\n", known.c_str());
        return 2;
    }
    // Qt Test reads the arguments after the class, as the class's own program would.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = int(arguments.size());
    // As Qt Test's own main for a widgets test makes them: the application, then the test.
    QApplication application(count, arguments.data());
    application.setAttribute(Qt::AA_Use96Dpi, true);
    const auto test = UiTestCatalogue::Make(name);
    return QTest::qExec(test.get(), count, arguments.data());
}
