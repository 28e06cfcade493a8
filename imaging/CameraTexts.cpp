/*
 * Tells whether a description text says nothing of its photo: it is blank, equals a known camera
 * text, or begins with a known program's comment. The blanks around it are cut first, then it is
 * compared with two upper-case tables without regard to ASCII case.
 */
#include "imaging/CameraTexts.h"

#include <algorithm>
#include <array>

namespace pictavelo::CameraTexts {

namespace {

// Whole texts, upper case: the description a camera fills in when the user gave none.
constexpr std::array<std::string_view, 10> kWholeTexts = {
    "OLYMPUS DIGITAL CAMERA",        "SONY DSC",
    "KONICA MINOLTA DIGITAL CAMERA", "MINOLTA DIGITAL CAMERA",
    "SAMSUNG DIGITAL CAMERA",        "PENTAX DIGITAL CAMERA",
    "SANYO DIGITAL CAMERA",          "DIGITAL CAMERA",
    "DIGITAL STILL CAMERA",          "APPLEMARK",
};

// Beginnings, upper case: the comment an image program leaves in every JPEG it writes.
constexpr std::array<std::string_view, 6> kBeginnings = {
    "CREATED WITH GIMP",     "CREATOR: GD-JPEG",  "LEAD TECHNOLOGIES",
    "INTEL(R) JPEG LIBRARY", "PROCESSED BY EBAY", "FILE WRITTEN BY ADOBE PHOTOSHOP",
};

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Changes a to z only, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// unchanged.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// The start must already be upper case, as only the text's letters are raised.
bool StartsWithIgnoringCase(std::string_view text, std::string_view upperStart)
{
    return text.size() >= upperStart.size() && std::equal(upperStart.begin(), upperStart.end(), text.begin(),
                                                          [](char upper, char c) { return UpperAscii(c) == upper; });
}

}  // namespace

bool Has(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return true;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    const auto matches = [text](std::string_view known) {
        // Equal length makes the prefix test a whole match: "Sony DSC" matches, "Sony DSC on my
        // desk" does not.
        return known.size() == text.size() && StartsWithIgnoringCase(text, known);
    };
    return std::ranges::any_of(kWholeTexts, matches) ||
           std::ranges::any_of(kBeginnings,
                               [text](std::string_view start) { return StartsWithIgnoringCase(text, start); });
}

}  // namespace pictavelo::CameraTexts
