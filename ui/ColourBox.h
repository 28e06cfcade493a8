#pragma once

#include <QFrame>

#include "settings/ColourNumber.h"

namespace pictavelo {

// A colour box of the main window: no text, its fill is the colour it holds.
class ColourBox : public QFrame {
    Q_OBJECT

public:
    explicit ColourBox(QWidget* parent = nullptr);

    ColourNumber Colour() const { return colour_; }
    void SetColour(ColourNumber colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourNumber colour_ = 0;
};

}  // namespace pictavelo
