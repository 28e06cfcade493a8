#pragma once

#include <QDialog>

namespace pictavelo {

// The About box: the program's picture, name, version and licence, and OK.
class About : public QDialog {
    Q_OBJECT

public:
    explicit About(QWidget* parent = nullptr);
};

}  // namespace pictavelo
