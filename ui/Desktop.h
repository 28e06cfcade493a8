#pragma once

class QUrl;

namespace pictavelo {

// The desktop's own handlers, which open a page in the user's web browser and a folder in
// the file manager: the system's in the program, a recorder in tests, so that no test starts
// a browser.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Without waiting for the handler; what it does when it cannot open the URL is its own.
    virtual void Open(const QUrl& url) = 0;
};

}  // namespace pictavelo
