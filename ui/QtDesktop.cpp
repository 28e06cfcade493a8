#include "ui/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace pictavelo {

bool QtDesktop::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace pictavelo
