// The album editor's window and its view of a photo page and of the home page: the window
// opens maximised, and the view fits a photo larger than itself by the rule the page's own
// script applies to the screen, again whenever it is resized, without the fitting reaching the
// saved page.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVariantList>

#include <cmath>
#include <optional>

#include "AlbumBench.h"
#include "EditorBench.h"
#include "EventLoop.h"
#include "UiTestCatalogue.h"
#include "browser/WebBrowser.h"
#include "generator/PhotoFitRule.h"

namespace pictavelo::test {

namespace {

const QSize kLargePhoto{4000, 3000};

// The photo as the view shows it, in the view's pixels: the view's size with its scroll bars
// and the room that they leave.
struct ShownPhoto {
    double viewWidth = 0;
    double viewHeight = 0;
    double roomWidth = 0;
    double roomHeight = 0;
    double holderTop = 0;
    double width = 0;
    double height = 0;
    double right = 0;
    double bottom = 0;
    double captionCellWidth = 0;  // 0 on a page without a caption
};

std::optional<ShownPhoto> Measure(BrowserPage& page)
{
    constexpr char kMeasure[] = R"((function () {
        const photo = document.getElementById('photo');
        const box = photo.getBoundingClientRect();
        const view = document.documentElement;
        const caption = document.getElementById('caption');
        return [innerWidth, innerHeight, view.clientWidth, view.clientHeight,
                document.getElementById('photoholder').offsetTop,
                box.width, box.height, box.right, box.bottom,
                caption === null ? 0 : caption.parentElement.getBoundingClientRect().width];
    })())";
    const auto values = EventLoop::Answer<QVariantList>([&](const auto& then) {
        page.runJavaScript(kMeasure, [then](const QVariant& value) { then(value.toList()); });
    });
    if (!values || values->size() != 10) return std::nullopt;
    const auto at = [&](int index) { return values->at(index).toDouble(); };
    return ShownPhoto{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)};
}

// Whether the photo of the given size is shown as the rule fits it into the view, with the
// page's allowance above and below it, and within the view.
bool FittedToView(const ShownPhoto& shown, QSize photo, int verticalAllowance = PhotoFitRule::kPhotoPageAllowance)
{
    using PhotoFitRule::kHorizontalAllowance;
    const double areaWidth = shown.viewWidth;
    const double areaHeight = shown.viewHeight - shown.holderTop;
    const bool toWidth =
        (photo.width() + kHorizontalAllowance) / areaWidth >= (photo.height() + verticalAllowance) / areaHeight;
    const double width =
        toWidth ? areaWidth - kHorizontalAllowance : (areaHeight - verticalAllowance) * photo.width() / photo.height();
    // Layout rounds a scaled side to whole pixels.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1; };
    return near(shown.width, width) && near(shown.height, width * photo.height() / photo.width()) &&
           shown.right <= shown.roomWidth && shown.bottom <= shown.roomHeight;
}

// Waits until the editor's view, at the size of its browser, shows the photo fitted to it;
// the last measure taken, fitted or not.
std::optional<ShownPhoto> WaitUntilFitted(EditorBench& bench, QSize photo,
                                          int verticalAllowance = PhotoFitRule::kPhotoPageAllowance)
{
    const auto* browser = bench.editor->findChild<WebBrowser*>("WebBrowser1");
    const auto fitted = [&](const ShownPhoto& shown) {
        return QSize(int(shown.viewWidth), int(shown.viewHeight)) == browser->size() &&
               FittedToView(shown, photo, verticalAllowance);
    };
    std::optional<ShownPhoto> shown;
    QDeadlineTimer patience(EventLoop::kPatience);
    do shown = Measure(bench.Shown());
    while (shown && !fitted(*shown) && !patience.hasExpired());
    return shown;
}

QString Described(const std::optional<ShownPhoto>& shown)
{
    if (!shown) return "no answer";
    return QString("photo %1x%2 to %3,%4 in a view of %5x%6, holder at %7")
        .arg(shown->width)
        .arg(shown->height)
        .arg(shown->right)
        .arg(shown->bottom)
        .arg(shown->viewWidth)
        .arg(shown->viewHeight)
        .arg(shown->holderTop);
}

// Leaves the maximised state and gives the window the size.
void ResizeWindow(QWidget& window, QSize size)
{
    window.showNormal();
    window.resize(size);
}

}  // namespace

class AlbumEditorViewTest : public QObject {
    Q_OBJECT

private slots:
    void theEditorOpensMaximisedAndStaysSo()
    {
        AlbumBench album;
        EditorBench bench;

        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));

        // Once the page and its twin are in, the window covers the screen. A window manager
        // maximises it in its own time.
        const auto covers = [&] {
            return bench.editor->isMaximized() &&
                   bench.editor->frameGeometry().contains(bench.editor->screen()->availableGeometry());
        };
        QVERIFY2(EventLoop::RunUntil(covers),
                 qPrintable(QString("%1x%2").arg(bench.editor->width()).arg(bench.editor->height())));
    }

    void thePhotoIsFittedToTheViewAndAgainWhenTheWindowIsResized_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("toWidth");  // the side that just fits
        QTest::newRow("wide and low: fitted to the height") << QSize(780, 420) << false;
        QTest::newRow("narrow and high: fitted to the width") << QSize(420, 580) << true;
    }
    void thePhotoIsFittedToTheViewAndAgainWhenTheWindowIsResized()
    {
        QFETCH(QSize, window);
        QFETCH(bool, toWidth);
        AlbumBench album("album", {}, kLargePhoto);
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.SetCaption("A caption of several words that tell what the photo shows"));
        auto shown = WaitUntilFitted(bench, kLargePhoto);
        QVERIFY2(shown && FittedToView(*shown, kLargePhoto), qPrintable(Described(shown)));

        ResizeWindow(*bench.editor, window);

        const auto maximised = *shown;
        shown = WaitUntilFitted(bench, kLargePhoto);
        QVERIFY2(shown && FittedToView(*shown, kLargePhoto), qPrintable(Described(shown)));
        QVERIFY(shown->viewWidth < maximised.viewWidth || shown->viewHeight < maximised.viewHeight);
        if (toWidth)
            QCOMPARE(std::lround(shown->width), std::lround(shown->viewWidth) - PhotoFitRule::kHorizontalAllowance);
        else
            QCOMPARE(std::lround(shown->height),
                     std::lround(shown->viewHeight - shown->holderTop) - PhotoFitRule::kPhotoPageAllowance);
        // The caption keeps the room the rule leaves beside the photo, not one word's width.
        QVERIFY2(shown->captionCellWidth >= PhotoFitRule::kHorizontalAllowance / 2.0,
                 qPrintable(QString::number(shown->captionCellWidth)));
    }

    void theCoverPhotoIsFittedToTheViewOnTheHomePage()
    {
        AlbumBench album("album", {}, kLargePhoto);
        album.settings.SetCoverPhoto(album.Photos().toStdString() + "/Holiday/Beach.jpg");
        QVERIFY(album.CreateAgain());
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("album.htm")));
        ResizeWindow(*bench.editor, QSize(700, 640));

        const auto shown = WaitUntilFitted(bench, kLargePhoto, PhotoFitRule::kCoverPageAllowance);
        QVERIFY2(shown && FittedToView(*shown, kLargePhoto, PhotoFitRule::kCoverPageAllowance),
                 qPrintable(Described(shown)));
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(AlbumEditorViewTest)
#include "AlbumEditorViewTest.moc"
