#pragma once

#include <QMargins>
#include <QWidget>

#include <array>
#include <cstddef>
#include <initializer_list>

#include "generator/CreateAlbumCommand.h"
#include "settings/AlbumSettings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace pictavelo {

class ColourBox;
class Pickers;

// The controls that show an album's settings: the album title and the frames Paths,
// Format and Sounds. What the user changes goes into the settings at once: the title as it
// is typed, the font style and the sound options as they are chosen, paths and colours
// through the pickers of the "..." buttons. The photos folder and the album file can also be
// typed or pasted; they go in, checked, when the box is left or its value is used.
class AlbumForm : public QWidget {
    Q_OBJECT

public:
    // alignedCaptions: the captions of rows outside the form whose boxes line up with its own.
    AlbumForm(AlbumSettings& settings, Pickers& pickers, std::initializer_list<const char*> alignedCaptions,
              QWidget* parent = nullptr);

    // Puts the settings into every box but the album title, which the user types.
    void ShowSettings();
    void ClearAlbumTitle();
    // Takes the paths typed and not yet taken, before a command uses them; false, with the
    // focus in the box of the path refused, when one is refused.
    bool TakeTypedPaths();
    // Puts all of the settings into the boxes, the album title and the sound's ticks too, for
    // an album opened again.
    void ShowWholeAlbum();
    // The box of a field that a refused command hands the focus to.
    QWidget* FieldWidget(InputField field) const;

    // For a row outside the form to line up with its rows: the width of the label column
    // and the margins of a row.
    int LabelColumnWidth() const { return labelColumnWidth_; }
    QMargins RowMargins() const { return rowMargins_; }

private:
    QGroupBox* BuildPathsFrame();
    QGroupBox* BuildFormatFrame();
    QGroupBox* BuildSoundsFrame();
    bool TakeTypedPath(std::size_t row);

    AlbumSettings& settings_;
    Pickers& pickers_;
    int labelColumnWidth_ = 0;
    QMargins rowMargins_;

    QLineEdit* albumTitleBox_ = nullptr;
    std::array<QLineEdit*, 4> pathBoxes_{};
    std::array<ColourBox*, 7> colourBoxes_{};
    QComboBox* fontList_ = nullptr;
    std::array<QCheckBox*, 4> switchBoxes_{};
    QLineEdit* audioFileBox_ = nullptr;
    QCheckBox* loopBox_ = nullptr;
    QCheckBox* coverOnlyBox_ = nullptr;
};

}  // namespace pictavelo
