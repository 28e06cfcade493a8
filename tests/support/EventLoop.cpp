#include "EventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace pictavelo::test::EventLoop {

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds patience)
{
    if (done()) return true;
    QEventLoop loop;
    // The loop is about to block when it has handled every event there was, and only an
    // event can make done() hold.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        // As Qt Test's waits do: an object whose deletion was asked for outside this loop,
        // as by a window closed from the test, is deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) loop.quit();
    });
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

}  // namespace pictavelo::test::EventLoop
