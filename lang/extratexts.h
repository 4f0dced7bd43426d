// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Interface texts of features that language files have no line for. The
// built-in languages have their own; a loaded language shows the English one.
enum class ExtraText : int {
    hintEquipotentials,
    // The seventh entry of the arrangement list.
    configOwn,
    hintAddPositive,
    hintAddNegative,
    hintEditArrangement,
    hintOpenArrangement,
    hintSaveArrangement,
    actionUndo,
    actionRedo,
    // The open and save dialogs' filter; "(*.voltaria)" follows it.
    arrangementFiles,
    // %1 the file's name, %2 the reader's or the system's reason.
    cannotOpenArrangement,
    cannotSaveArrangement,
    // What assistive technology hears of the status strip and its readouts.
    readoutsName,
    readoutTotalE,
    readoutPositiveE,
    readoutNegativeE,
    readoutLeftE,
    readoutRightE,
    readoutV,
    readoutR,
    // %1 the charge's number, %2 how many, %3 its q, %4 and %5 its position.
    selectedCharge,
    // The tool bar's two bands, and the button each shows when the window
    // is too narrow for all its tools.
    fieldBandName,
    languageBandName,
    moreTools,
    // The page's menu of a charge held down by a finger.
    menuRaiseCharge,
    menuLowerCharge,
    menuRemoveCharge,
    // The picture's save dialog's filters; "(*.png)" and so on follow each.
    pngPictures,
    svgDrawings,
    pdfDocuments,
    // Printing the picture, and its toggle for saving it on white as for paper.
    actionPrint,
    actionPrintPreview,
    actionPaperStyle,
    hintPrint,
    // The page's download of the picture as an SVG drawing.
    hintSaveDrawing,
};

// The text in a language column (0 Italian, 1 French, 2 English, 3 the
// loaded language), as Windows-1252 bytes like every interface text.
std::string_view extraText(ExtraText text, int languageColumn);
