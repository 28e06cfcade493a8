// The program's message boxes: a message with buttons of its own.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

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
};

}  // namespace pictavelo::test

QTEST_MAIN(pictavelo::test::MessageBoxesTest)
#include "MessageBoxesTest.moc"
