// The caption window of the album editor.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "Text.h"
#include "editor/CaptionText.h"

namespace pictavelo::test {

class CaptionTextTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowStartsWithTheCaptionAndTheFocusInItsBox()
    {
        CaptionText window("Our tent\nat dawn");
        window.show();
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
        QTest::keyClicks(box, "New <b>caption</b>");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "second line");

        window.findChild<QPushButton*>("btnOK")->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(Q(window.Caption()), "New <b>caption</b>\nsecond line");
    }
};

}  // namespace pictavelo::test

QTEST_MAIN(pictavelo::test::CaptionTextTest)
#include "CaptionTextTest.moc"
