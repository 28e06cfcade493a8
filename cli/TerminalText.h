#pragma once

#include <string>
#include <string_view>

// Names from the file system reach the terminal inside messages and settings; an escape
// sequence in a name would run there. This shows such characters as C escapes instead.
namespace pictavelo::TerminalText {

// The text with every control character (U+0000 to U+001F, U+007F to U+009F) and every
// byte that is not part of well-formed UTF-8 written as an escape: \t, \n, \r or \xNN.
// Other characters, accents and CJK among them, stay as they are.
std::string Escaped(std::string_view text);

// A message of the program: its lines break with CR LF, which become the terminal's line
// breaks; everything else is escaped as above, so a name's own line break shows as \n.
std::string MessageLines(std::string_view message);

}  // namespace pictavelo::TerminalText
