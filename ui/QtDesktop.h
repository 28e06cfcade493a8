#pragma once

#include "ui/Desktop.h"

namespace pictavelo {

// The desktop's handlers as Qt reaches them.
class QtDesktop final : public Desktop {
public:
    void Open(const QUrl& url) override;
};

}  // namespace pictavelo
