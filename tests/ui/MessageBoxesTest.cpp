// The program's message boxes: a message with buttons of its own, and a question whose
// default answer is No.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestCatalogue.h"
#include "ui/MessageBoxes.h"

namespace pictavelo::test {

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void theButtonChosenIsAnsweredByItsPlace_data()
    {
        QTest::addColumn<QString>("press");  // a button's text, or the Escape key
        QTest::addColumn<int>("answer");
        QTest::newRow("first") << "Open" << 0;
        QTest::newRow("middle") << "Show" << 1;
        QTest::newRow("last") << "Close" << 2;
        QTest::newRow("Escape") << "Escape" << 2;
    }
    void theButtonChosenIsAnsweredByItsPlace()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QStringList order;
        QString defaultButton;
        // Runs once the box is up, in its own event loop.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) qFatal("No message box is shown");
            auto buttons = box->buttons();
            std::ranges::sort(buttons, {}, [](QAbstractButton* button) { return button->x(); });
            for (auto* button : buttons) order << button->text();
            defaultButton = box->defaultButton()->text();
            if (press == "Escape") QTest::keyClick(box, Qt::Key_Escape);
            else (*std::ranges::find(buttons, press, &QAbstractButton::text))->click();
        });

        const auto chosen = MessageBoxes().Choose({.text = "Done."}, {"Open", "Show", "Close"});

        QCOMPARE(chosen, std::size_t(answer));
        QCOMPARE(order, QStringList({"Open", "Show", "Close"}));
        QCOMPARE(defaultButton, "Open");
    }

    void aQuestionWithNoAsDefaultIsAnsweredYesOnlyByYes_data()
    {
        QTest::addColumn<int>("key");  // pressed on the box, or 0 for a click on Yes
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Yes") << 0 << true;
    }
    void aQuestionWithNoAsDefaultIsAnsweredYesOnlyByYes()
    {
        QFETCH(int, key);
        QFETCH(bool, answer);
        // Runs once the box is up, in its own event loop.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) qFatal("No message box is shown");
            if (key != 0) QTest::keyClick(box, Qt::Key(key));
            else box->button(QMessageBox::Yes)->click();
        });

        QCOMPARE(MessageBoxes().AskYesNoDefaultNo({.text = "Overwrite?"}), answer);
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(MessageBoxesTest)
#include "MessageBoxesTest.moc"
