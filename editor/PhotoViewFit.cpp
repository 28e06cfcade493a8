#include "editor/PhotoViewFit.h"

#include <QString>

#include <string_view>

#include "generator/PageText.h"
#include "generator/PageVocabulary.h"
#include "generator/PhotoFitRule.h"

namespace pictavelo::PhotoViewFit {

namespace {

namespace Vocabulary = PageVocabulary;

// A fitting function of the rule for a page whose photo has the allowance above and below it.
void WriteFit(PageText& script, std::string_view name, int verticalAllowance)
{
    script.Line("function ", name, "() {");
    // The view's whole size, as the screen's: the scroll bar of a photo not yet fitted goes with the fitting.
    PhotoFitRule::Write(script, "window.innerWidth", "window.innerHeight", verticalAllowance);
    script.Line("}");
}

std::string ScriptText()
{
    PageText script;
    script.Line("(function () {");
    WriteFit(script, "fitPhotoPage", PhotoFitRule::kPhotoPageAllowance);
    WriteFit(script, "fitCoverPage", PhotoFitRule::kCoverPageAllowance);
    script.Line("function refit() {");
    // A view resized while the page loads waits for the load: until then the file's sizes are
    // still being noted (BrowserPage), and the page's own fit is still to come.
    script.Line(R"(  if (document.readyState !== "complete") return;)");
    script.Line(R"(  var type = document.querySelector('meta[name=")", Vocabulary::kPageTypeMeta, R"("]');)");
    script.Line(R"(  if (type === null) return;)");
    script.Line(R"(  var fit = type.content === ")", Vocabulary::PageType::kPhoto, R"(" ? fitPhotoPage)");
    script.Line(R"(      : type.content === ")", Vocabulary::PageType::kHome, R"(" ? fitCoverPage : null;)");
    script.Line(R"(  var photo = document.getElementById(")", Vocabulary::ElementId::kPhoto, R"(");)");
    script.Line(R"(  if (fit === null || photo === null) return;)");
    script.Line(R"(  if (document.getElementById(")", Vocabulary::ElementId::kPhotoHolder, R"(") === null) return;)");
    // The page gives its photo no size: the rule starts from the photo's own each time.
    script.Line(R"(  photo.removeAttribute("width");)");
    script.Line(R"(  photo.removeAttribute("height");)");
    script.Line("  fit();");
    script.Line("}");
    // After the page's own fit to the screen, which runs on the same load event.
    script.Line(R"(window.addEventListener("load", function () { setTimeout(refit); });)");
    script.Line(R"(window.addEventListener("resize", refit);)");
    script.Line("})();");
    return script.Text();
}

}  // namespace

QWebEngineScript Script()
{
    QWebEngineScript script;
    script.setName("PhotoViewFit");
    script.setSourceCode(QString::fromStdString(ScriptText()));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // A world of its own, as the session's reading and writing: the page's scripts cannot change it.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

}  // namespace pictavelo::PhotoViewFit
