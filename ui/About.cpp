/*
 * Builds the whole About box in its constructor: the widgets are made as children of the dialog,
 * which frees them, and then placed in a grid of four rows and three columns.
 */
#include "ui/About.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "ProgramVersion.h"

namespace pictavelo {

// CustomizeWindowHint turns off the default title bar hints, so the title and the close button
// have to be asked for by name.
About::About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("About");
    setWindowTitle("About Pictavelo");

    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    picture->setPixmap(QIcon(":/pictavelo.png").pixmap(48, 48));
    auto* title = new QLabel(QString("Pictavelo Version %1").arg(QLatin1StringView(kProgramVersion)), this);
    title->setObjectName("lblTitle");
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // Scaled from the font in use: 10 points become 12.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    auto* licence = new QLabel("Licensed under the GNU GPL, version 3 or later.", this);
    licence->setObjectName("lblLicence");

    // A sunken line is drawn grey with a white line under it: the etched look.
    auto* separator = new QFrame(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    // As the default button, OK also answers the Enter key.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setHorizontalSpacing(14);
    layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(licence, 1, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    // Row 1 takes the spare height of the fixed size, which keeps the separator and OK at the
    // bottom.
    layout->setRowStretch(1, 1);
    layout->addWidget(separator, 2, 0, 1, 3);
    layout->addWidget(ok, 3, 2);
    layout->setColumnStretch(1, 1);
    setFixedSize(382, 149);
}

}  // namespace pictavelo
