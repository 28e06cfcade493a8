/*
 * Passes the URL to the desktop's handler without reporting whether it opened.
 */
#include "ui/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace pictavelo {

void QtDesktop::Open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace pictavelo
