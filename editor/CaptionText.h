#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;

namespace pictavelo {

// The caption window of the album editor: a photo's caption in a box of several lines,
// of which only the plain text counts, and OK.
class CaptionText : public QDialog {
    Q_OBJECT

public:
    explicit CaptionText(const std::string& caption, QWidget* parent = nullptr);

    std::string Caption() const;

protected:
    // Whenever the window is activated the caption box takes the focus.
    bool event(QEvent* event) override;

private:
    QPlainTextEdit* captionBox_;
};

}  // namespace pictavelo
