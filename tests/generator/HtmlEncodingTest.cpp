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

TEST_P(HtmlEncodingTest, EncodesOnlyWhatWouldBreakThePage)
{
    EXPECT_EQ(HtmlEncoding::Text(GetParam().input), GetParam().text);
    EXPECT_EQ(HtmlEncoding::Link(GetParam().input), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HtmlEncodingTest,
    testing::Values(EncodingCase{"2003 Holiday 001.jpg", "2003 Holiday 001.jpg", "2003 Holiday 001.jpg"},
                    EncodingCase{"", "", ""},
                    EncodingCase{"Rock & Roll", "Rock &amp; Roll", "Rock &amp; Roll"},
                    EncodingCase{"a<b>\"c\"", "a&lt;b&gt;&quot;c&quot;", "a&lt;b&gt;&quot;c&quot;"},
                    EncodingCase{"50% #1?", "50% #1?", "50%25 %231%3F"},
                    EncodingCase{"back\\slash", "back\\slash", "back%5Cslash"},
                    // An entity-looking name is escaped once, not decoded.
                    EncodingCase{"&amp;", "&amp;amp;", "&amp;amp;"},
                    EncodingCase{"Caf\xc3\xa9 'n' $H", "Caf\xc3\xa9 'n' $H", "Caf\xc3\xa9 'n' $H"}));

TEST(CssUrlTest, ForwardSlashesAndQuotesWhenNeeded)
{
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "paper.gif"), "url(../Bitmaps/paper.gif)");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "my paper (2).gif"), "url(\"../Bitmaps/my paper (2).gif\")");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "say \"hi\".gif"), "url(\"../Bitmaps/say \\\"hi\\\".gif\")");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "100%#?.gif"), "url(../Bitmaps/100%25%23%3F.gif)");
    EXPECT_EQ(HtmlEncoding::CssUrl("../Bitmaps", "a\\b.gif"), "url(../Bitmaps/a%5Cb.gif)");
}

}  // namespace
}  // namespace pictavelo
