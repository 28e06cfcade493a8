/*
 * Shows one tip at a time from a text file that is read once, when the dialog is built. The
 * constructor lays out and connects the controls, then fills in the stored start-up choice and a
 * random tip; the next button steps on and wraps round. The tick box mirrors the settings store: a
 * click writes to the store, and each activation of the window reads the choice back, so a change
 * made elsewhere shows here.
 */
#include "ui/Tips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "platform/PathText.h"
#include "ui/NamedControls.h"

namespace pictavelo {

namespace {

// Line n of the file is tip n. The file may be UTF-8 or an 8-bit code page; text that is
// not UTF-8 is read as Latin-1, so that every byte shows as some letter.
QStringList ReadTips(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    // "A\r\nB\r\n" splits into "A\r", "B\r" and an empty string; dropping the last and chopping
    // the returns leaves "A" and "B". An empty line in the middle stays, so later tips keep their
    // numbers.
    QStringList lines = text.split(u'\n');
    // A line end after the last tip starts no further tip.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (auto& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

}  // namespace

Tips::Tips(SettingsStore& store, const std::string& programFolder, QWidget* parent)
    : QDialog(parent), store_(store), tips_(ReadTips(PathText::Join(programFolder, "tips.txt")))
{
    setObjectName("Tips");
    setWindowTitle("Tip of the Day");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The white panel on which the tip stands.
    auto* panel = new QFrame(this);
    panel->setObjectName("Text1");
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);

    auto* picture = NamedControls::Label("Picture1", {}, panel);
    picture->setPixmap(QIcon(":/icons/tip.png").pixmap(41, 41));
    picture->setFixedSize(41, 41);
    auto* heading = NamedControls::Label("Text3", "Did you know ....", panel);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    tipText_ = NamedControls::Label("Text2", {}, panel);
    // Tips are shown as they stand in the file, with no markup read into them.
    tipText_->setTextFormat(Qt::PlainText);
    tipText_->setWordWrap(true);
    tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipText_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* panelLayout = new QGridLayout(panel);
    panelLayout->setContentsMargins(10, 10, 14, 10);
    panelLayout->setHorizontalSpacing(10);
    panelLayout->setVerticalSpacing(6);
    panelLayout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    panelLayout->addWidget(heading, 0, 1, Qt::AlignVCenter);
    panelLayout->addWidget(tipText_, 1, 1);
    // As tall as the picture, so the heading centres beside it while the tip takes the height left
    // below.
    panelLayout->setRowMinimumHeight(0, 41);
    panelLayout->setRowStretch(1, 1);
    panelLayout->setColumnStretch(1, 1);

    auto* ok = NamedControls::Button("Command1", "&OK", this);
    ok->setDefault(true);
    auto* next = NamedControls::Button("Command2", "&Next Tip", this);
    showAtStartup_ = new QCheckBox("&Show Tips at Startup", this);
    showAtStartup_->setObjectName("chkLoadTipsAtStartup");

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(next);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(panel, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(showAtStartup_, 1, 0);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);
    resize(401, 226);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(next, &QPushButton::clicked, this, &Tips::NextTip);
    // The clicked signal comes from the user's click but not from setChecked, so ShowStoredChoice
    // does not write back to the store.
    connect(showAtStartup_, &QCheckBox::clicked, this,
            [this](bool ticked) { store_.SaveShowTipsAtStartup(ticked ? 1 : 0); });

    ShowStoredChoice();
    // With kTipCount at 15, bounded gives 0 to 14, so the first tip is 1 to 15.
    ShowTip(QRandomGenerator::global()->bounded(kTipCount) + 1);
}

bool Tips::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) ShowStoredChoice();
    return QDialog::event(event);
}

void Tips::ShowTip(int number)
{
    tipNumber_ = number;
    // Tips count from 1 and the list from 0: with 3 lines, tip 3 reads index 2 and tip 4 is empty.
    tipText_->setText(number <= tips_.size() ? tips_[number - 1] : QString());
}

// 14 goes on to 15, and 15 % 15 + 1 goes back to 1. The cycle runs over kTipCount, not over the
// lines read, so lines after the fifteenth are not reached.
void Tips::NextTip() { ShowTip(tipNumber_ % kTipCount + 1); }

void Tips::ShowStoredChoice() { showAtStartup_->setChecked(store_.ShowTipsAtStartup() == 1); }

}  // namespace pictavelo
