// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The tool bars' 16 x 16 pictures: twelve of the program's own, then the
// flag of every language file loaded, in the order they were loaded.
class ImageList
{
public:
    // The program's own pictures, in the order of the design; the frame,
    // the two magnifiers and the pen are shown by no button.
    static constexpr int framePicture = 0;
    static constexpr int helpPicture = 1;
    static constexpr int clearScreenPicture = 2;
    static constexpr int zoomInPicture = 3;
    static constexpr int zoomOutPicture = 4;
    static constexpr int linesPicture = 5;
    static constexpr int penPicture = 6;
    static constexpr int italianFlag = 7;
    static constexpr int frenchFlag = 8;
    static constexpr int britishFlag = 9;
    static constexpr int aboutPicture = 10;
    static constexpr int loadLanguagePicture = 11;
    static constexpr int ownPictureCount = 12;
    // Stands for a picture that is missing, such as a loaded language's flag.
    static constexpr int noPicture = -1;

    ImageList();

    // Returns the new picture's index.
    int append(const QPixmap &picture);
    int count() const { return int(m_pictures.size()); }
    const QPixmap &picture(int index) const { return m_pictures.at(index); }
    // An index outside the list gives no picture. The same index gives the
    // same icon, so its derived pictures (greyed, scaled) are made only once.
    QIcon icon(int index) const;

private:
    QList<QPixmap> m_pictures;
    QList<QIcon> m_icons;
};

// The components toggle's own picture: a resultant arrow with its two
// component arrows along the sides of their parallelogram.
QIcon componentsPicture();

// The equipotentials toggle's own picture: rings round a charge, crossed at
// right angles by a line of force.
QIcon equipotentialsPicture();

// The own arrangement's tools: a charge of +1 (yellow) or -1 (aqua) with a
// small plus beside it, for adding one; a charge with a pen, for editing the
// preset shown; a folder and a disc, for opening and saving a file.
QIcon addChargePicture(bool positive);
QIcon editArrangementPicture();
QIcon openArrangementPicture();
QIcon saveArrangementPicture();

// A printer with a sheet coming out, for printing the picture.
QIcon printerPicture();

// A sheet with a line of force round a charge and an arrow down, for the
// page's download of the picture as a drawing.
QIcon drawingPicture();
