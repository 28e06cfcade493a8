#include <gtest/gtest.h>

#include "generator/HtmlEncoding.h"

namespace pictavelo {
namespace {

struct EncodingCase {
    const char* input;
    const char* text;
    const char* link;
};

class HtmlEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(HtmlEncodingTest, EncodesMarkupAndEverythingBeyondAscii)
{
    EXPECT_EQ(HtmlEncoding::Text(GetParam().input), GetParam().text);
    EXPECT_EQ(HtmlEncoding::Link(GetParam().input), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HtmlEncodingTest,
    testing::Values(
        EncodingCase{"2003 Holiday 001.jpg", "2003 Holiday 001.jpg", "2003 Holiday 001.jpg"}, EncodingCase{"", "", ""},
        EncodingCase{"Rock & Roll", "Rock &amp; Roll", "Rock &amp; Roll"},
        EncodingCase{"a<b>\"c\"", "a&lt;b&gt;&quot;c&quot;", "a&lt;b&gt;&quot;c&quot;"},
        EncodingCase{"50% #1?", "50% #1?", "50%25 %231%3F"}, EncodingCase{"back\\slash", "back\\slash", "back%5Cslash"},
        // An entity-looking name is escaped once, not decoded.
        EncodingCase{"&amp;", "&amp;amp;", "&amp;amp;"}, EncodingCase{"it's $H", "it's $H", "it's $H"},
        // Pages are ASCII: characters by number in text, UTF-8 bytes in links.
        EncodingCase{"\xc3\x89t\xc3\xa9 \xc3\xa0 la plage", "&#201;t&#233; &#224; la plage",
                     "%C3%89t%C3%A9 %C3%A0 la plage"},
        EncodingCase{"\xe6\x9d\xb1\xe4\xba\xac & \xf0\x9f\x98\x80", "&#26481;&#20140; &amp; &#128512;",
                     "%E6%9D%B1%E4%BA%AC &amp; %F0%9F%98%80"},
        // Bytes that are no UTF-8 (a Latin-1 name): shown as U+FFFD, linked byte for byte.
        EncodingCase{"caf\xe9 #1", "caf&#65533; #1", "caf%E9 %231"},
        EncodingCase{"\xed\xa0\x80<", "&#65533;&#65533;&#65533;&lt;", "%ED%A0%80&lt;"},
        EncodingCase{"end \xe6\x9d", "end &#65533;", "end %E6%9D"},
        // A colon would make a bare name a URL with a scheme, leading out of the album.
        EncodingCase{"javascript:void(document.title='PWNED').jpg", "javascript:void(document.title='PWNED').jpg",
                     "javascript%3Avoid(document.title='PWNED').jpg"},
        EncodingCase{"http:evil.example.jpg", "http:evil.example.jpg", "http%3Aevil.example.jpg"},
        EncodingCase{"12:30 Lunch", "12:30 Lunch", "12%3A30 Lunch"},
        // URL parsers drop control characters and strip blanks at either end.
        EncodingCase{"line\nbreak\ttab\rcr\fff\x7f.jpg", "line\nbreak\ttab\rcr\fff\x7f.jpg",
                     "line%0Abreak%09tab%0Dcr%0Cff%7F.jpg"},
        EncodingCase{"\x01", "\x01", "%01"}, EncodingCase{"  two  blanks  ", "  two  blanks  ", "%20 two  blanks %20"},
        EncodingCase{" ", " ", "%20"},
        // A refresh URL that begins with a quote is read as a quoted one.
        EncodingCase{"'single' first", "'single' first", "%27single' first"}, EncodingCase{"'", "'", "%27"},
        EncodingCase{"last'", "last'", "last'"},
        EncodingCase{"\"double\" first", "&quot;double&quot; first", "%22double&quot; first"}));

TEST(CssUrlTest, ForwardSlashesAndQuotesWhenNeeded)
{
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "paper.gif"), "url(../Bitmaps/paper.gif)");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "my paper (2).gif"), "url(\"../Bitmaps/my paper (2).gif\")");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "say \"hi\".gif"), "url(\"../Bitmaps/say \\\"hi\\\".gif\")");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "100%#?.gif"), "url(../Bitmaps/100%25%23%3F.gif)");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "a\\b.gif"), "url(../Bitmaps/a%5Cb.gif)");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "\xc3\xa9t\xc3\xa9 caf\xe9.gif"),
              "url(\"../Bitmaps/%C3%A9t%C3%A9 caf%E9.gif\")");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "a:b.gif"), "url(../Bitmaps/a%3Ab.gif)");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", " new\nline\r.gif "), "url(../Bitmaps/%20new%0Aline%0D.gif%20)");
}

struct CssPathCase {
    const char* name;
    const char* path;
    const char* url;
};

class CssUrlOfPathTest : public testing::TestWithParam<CssPathCase> {};

// A full path in a page's inline style: whatever bytes it holds, the url stays one token
// that names the file.
TEST_P(CssUrlOfPathTest, KeepsThePathWholeInsideTheUrl)
{
    EXPECT_EQ(HtmlEncoding::CssUrlOfPath(GetParam().path), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CssUrlOfPathTest,
    testing::Values(CssPathCase{"Plain", "/home/ann/Themes/sky-2_b.gif", "url(/home/ann/Themes/sky-2_b.gif)"},
                    CssPathCase{"Blank", "/home/ann/My Themes/sky.gif", "url(/home/ann/My%20Themes/sky.gif)"},
                    CssPathCase{"Quotes", "/t/it's \"x\".gif", "url(/t/it%27s%20%22x%22.gif)"},
                    CssPathCase{"Parentheses", "/t/sky (1).gif", "url(/t/sky%20%281%29.gif)"},
                    CssPathCase{"Backslash", "/t/a\\b.gif", "url(/t/a%5Cb.gif)"},
                    CssPathCase{"UrlParts", "/t/100% #1?.gif", "url(/t/100%25%20%231%3F.gif)"},
                    CssPathCase{"Colon", "/t/12:30.gif", "url(/t/12%3A30.gif)"},
                    CssPathCase{"EndOfStyle", "/t/</style><b>.gif", "url(/t/%3C/style%3E%3Cb%3E.gif)"},
                    CssPathCase{"ControlCharacters", "/t/a\nb\tc\x7f.gif", "url(/t/a%0Ab%09c%7F.gif)"},
                    CssPathCase{"Utf8", "/t/\xc3\xa9t\xc3\xa9.gif", "url(/t/%C3%A9t%C3%A9.gif)"},
                    CssPathCase{"Latin1", "/t/caf\xe9.gif", "url(/t/caf%E9.gif)"},
                    CssPathCase{"LeadingSlashes", "//t//x///y.gif", "url(/t/x/y.gif)"}),
    [](const testing::TestParamInfo<CssPathCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pictavelo
