#pragma once

#include <QIcon>
#include <QToolBar>

#include <map>
#include <vector>

namespace pictavelo {

// A toolbar whose buttons and separators are numbered by position from 1, left to right.
// A click reports the button's position, so commands are routed by where a button stands.
class PositionToolbar : public QToolBar {
    Q_OBJECT

public:
    explicit PositionToolbar(QWidget* parent = nullptr);

    void AddButton(const QIcon& icon, const QString& tooltip);
    void AddSeparator();

    // position counts from 1; separators have positions too.
    QAction* At(int position) const;
    // A hidden button keeps its place: a blank of its size stands there, so that the buttons
    // after it don't move when it comes and goes.
    void SetButtonVisible(int position, bool visible);

signals:
    void buttonClick(int position);

private:
    std::vector<QAction*> positions_;
    std::map<int, QAction*> blanks_;  // by position, for each button that has been hidden
};

}  // namespace pictavelo
