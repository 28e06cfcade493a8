/*
 * Emits JavaScript line by line: the two area expressions go into the script as given and are
 * evaluated in the browser, while the allowances become number literals.
 */
#include "generator/PhotoFitRule.h"

#include <string>

#include "generator/PageVocabulary.h"

namespace pictavelo::PhotoFitRule {

namespace Id = PageVocabulary::ElementId;

void Write(PageText& page, std::string_view areaWidth, std::string_view areaHeight, int verticalAllowance)
{
    const auto horizontal = std::to_string(kHorizontalAllowance);
    const auto vertical = std::to_string(verticalAllowance);
    page.Line(R"(  var photo = document.getElementById(")", Id::kPhoto, R"(");)");
    page.Line("  var screenWidth = ", areaWidth, ";");
    page.Line("  var screenHeight = ", areaHeight, R"( - document.getElementById(")", Id::kPhotoHolder,
              R"(").offsetTop;)");
    page.Line("  var photoWidth = photo.width + ", horizontal, ";");
    page.Line("  var photoHeight = photo.height + ", vertical, ";");
    page.Line("  if (screenWidth > photoWidth && screenHeight > photoHeight) return;");
    // A 1200 by 800 photo with allowances of 150 and 260 counts as 1350 by 1060. In an area of
    // 1000 by 700 that gives 1.35 against about 1.51, so the height is set, to 440.
    page.Line("  if (photoWidth / screenWidth >= photoHeight / screenHeight) {");
    page.Line("    photo.width = screenWidth - ", horizontal, ";");
    page.Line("  } else {");
    page.Line("    photo.height = screenHeight - ", vertical, ";");
    page.Line("  }");
}

}  // namespace pictavelo::PhotoFitRule
