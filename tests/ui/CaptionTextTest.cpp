// The caption window of the album editor.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "Text.h"
#include "UiTestCatalogue.h"
#include "editor/CaptionText.h"

namespace pictavelo::test {

// Drives the caption dialog through its own widgets, found by object name: the text box txtCaption
// and the button btnOK. Every test builds a window of its own, so no state passes from one to the
// next. Those that depend on the keyboard focus wait for the window to become active before they
// go on; the result is then read from the box, or from result() and Caption() once OK has been
// given.
class CaptionTextTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowStartsWithTheCaptionAndTheFocusInItsBox()
    {
        CaptionText window("Our tent\nat dawn");
        window.show();
        // QApplication::focusWidget() names a widget only while a window of the program is active,
        // so the focus check below would fail if it were made earlier.
        QVERIFY(QTest::qWaitForWindowActive(&window, 60000));

        auto* box = window.findChild<QPlainTextEdit*>("txtCaption");
        QCOMPARE(box->toPlainText(), "Our tent\nat dawn");
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(window.windowTitle(), "Caption");
        QVERIFY(window.findChild<QPushButton*>("btnOK")->isDefault());
    }

    void okGivesThePlainTextOfTheBox()
    {
        CaptionText window("Old caption");
        window.show();
        auto* box = window.findChild<QPlainTextEdit*>("txtCaption");
        box->clear();
        // The tags are typed as ordinary characters and must come back as they are, not be taken
        // for markup.
        QTest::keyClicks(box, "New <b>caption</b>");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "second line");

        window.findChild<QPushButton*>("btnOK")->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(Q(window.Caption()), "New <b>caption</b>\nsecond line");
    }

    void tabMovesTheFocusToOkAndTypesNothing()
    {
        CaptionText window("Our tent");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, 60000));
        auto* box = window.findChild<QPlainTextEdit*>("txtCaption");

        QTest::keyClick(box, Qt::Key_Tab);

        QCOMPARE(QApplication::focusWidget(), window.findChild<QPushButton*>("btnOK"));
        QCOMPARE(box->toPlainText(), "Our tent");
        QVERIFY(window.isVisible());
    }

    // Enter breaks the line; Enter with Ctrl is OK, from either Enter key.
    void ctrlEnterKeepsTheCaptionThatEnterBrokeIntoLines_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        // The keypad's Enter arrives as another key and with KeypadModifier set, so a handler that
        // compared the modifiers with Ctrl alone would miss it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier);
    }
    void ctrlEnterKeepsTheCaptionThatEnterBrokeIntoLines()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CaptionText window("Our tent");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, 60000));
        auto* box = window.findChild<QPlainTextEdit*>("txtCaption");
        // Puts the break after "Our tent", wherever the window has set the cursor.
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "at dawn");
        QVERIFY(window.isVisible());

        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(!window.isVisible());
        QCOMPARE(Q(window.Caption()), "Our tent\nat dawn");
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(CaptionTextTest)
#include "CaptionTextTest.moc"
