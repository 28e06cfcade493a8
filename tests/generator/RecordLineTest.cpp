#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "generator/RecordLine.h"

namespace pictavelo {
namespace {

// A record line's texts read back as the texts written, and look as the JSON library writes
// them, so that a record written line by line is the record written whole.
TEST(RecordLineTest, TextsAreEscapedAsTheJsonLibraryEscapesThem)
{
    std::string everyControl;
    for (char c = 1; c < 0x20; ++c) everyControl += c;
    for (const std::string& text :
         {std::string(), std::string("Beach/Caf\xC3\xA9.jpg"), std::string("say \"cheese\"\\"),
          "\x01" + everyControl + "tail", std::string("\xF0\x9F\x8C\x85 sunrise\t\x7F")}) {
        SCOPED_TRACE(nlohmann::json(text).dump());
        std::string line;
        RecordLine(line).Text("caption", text).End();

        EXPECT_EQ(line, nlohmann::json({{"caption", text}}).dump());
        EXPECT_EQ(nlohmann::json::parse(line)["caption"], text);
    }
}

}  // namespace
}  // namespace pictavelo
