#pragma once

#include <QUrl>

namespace pictavelo {

// A navigation about to start, as a before-navigation handler sees it: setting cancel keeps
// the page shown.
struct BeforeNavigation {
    QUrl target;
    bool cancel = false;
};

}  // namespace pictavelo
