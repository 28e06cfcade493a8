#pragma once

#include <QList>
#include <QUrl>

#include "ui/Desktop.h"

namespace pictavelo::test {

// Opens nothing: records the URLs that the window hands to the desktop.
class RecordingDesktop final : public Desktop {
public:
    void Open(const QUrl& url) override { opened << url; }

    QList<QUrl> opened;
};

}  // namespace pictavelo::test
