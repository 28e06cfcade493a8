#pragma once

#include <QDialog>
#include <QStringList>

#include <string>

#include "settings/SettingsStore.h"

class QCheckBox;
class QLabel;

namespace pictavelo {

// The tip of the day: tips from "tips.txt" in the program's folder, read again at every
// opening, starting at a random one of the first fifteen. A missing or short file shows
// empty tips.
class Tips : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTipCount = 15;

    Tips(SettingsStore& store, const std::string& programFolder, QWidget* parent = nullptr);

    // 1 to kTipCount.
    int TipNumber() const { return tipNumber_; }

protected:
    bool event(QEvent* event) override;

private:
    void ShowTip(int number);
    void NextTip();
    void ShowStoredChoice();

    SettingsStore& store_;
    QStringList tips_;
    int tipNumber_ = 1;
    QLabel* tipText_;
    QCheckBox* showAtStartup_;
};

}  // namespace pictavelo
