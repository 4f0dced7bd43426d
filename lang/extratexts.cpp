// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/extratexts.h"

#include <array>

namespace {

// Holds the built-in texts as a constant table, one row per ExtraText value and one field per
// language; extraText picks the row by the enum's number and the field by the language column.
// Rows are matched by position alone, so a new text needs its row at the same place as its
// enumerator, and the array's size raised with it.
struct BuiltIn {
    std::string_view italian;
    // An accented letter is a single byte here, so the text is not UTF-8 until converted: \xE9
    // would become the two bytes C3 A9. A hex escape takes in every hex digit that follows, so a
    // literal is split where the next letter is one of a to f, as in "lectionn\xE9" "e".
    std::string_view french;
    std::string_view english;
};

// Windows-1252 bytes: \xE0 à, \xE7 ç, \xE8 è, \xE9 é.
constexpr std::array<BuiltIn, 35> extraTexts{{
    {"linee equipotenziali", "lignes \xE9quipotentielles", "equipotential lines"},
    {"disposizione propria", "disposition personnelle", "own arrangement"},
    {"aggiungi una carica +1", "ajouter une charge +1", "add a charge of +1"},
    {"aggiungi una carica -1", "ajouter une charge -1", "add a charge of -1"},
    {"modifica questa disposizione", "modifier cette disposition", "edit this arrangement"},
    {"apri una disposizione (Ctrl+O)", "ouvrir une disposition (Ctrl+O)", "open an arrangement (Ctrl+O)"},
    {"salva la disposizione (Ctrl+Maiusc+S)", "enregistrer la disposition (Ctrl+Maj+S)",
     "save the arrangement (Ctrl+Shift+S)"},
    {"Annulla", "Annuler", "Undo"},
    {"Ripristina", "R\xE9tablir", "Redo"},
    {"Disposizioni di Voltaria", "Dispositions de Voltaria", "Voltaria arrangements"},
    {"Impossibile aprire \"%1\": %2", "Impossible d'ouvrir \"%1\" : %2", "Cannot open \"%1\": %2"},
    {"Impossibile salvare la disposizione in \"%1\": %2", "Impossible d'enregistrer la disposition dans \"%1\" : %2",
     "Cannot save the arrangement to \"%1\": %2"},
    {"letture", "mesures", "readouts"},
    {"E totale", "E totale", "total E"},
    {"E della carica positiva", "E de la charge positive", "E of the positive charge"},
    {"E della carica negativa", "E de la charge n\xE9gative", "E of the negative charge"},
    {"E della carica a sinistra", "E de la charge de gauche", "E of the left charge"},
    {"E della carica a destra", "E de la charge de droite", "E of the right charge"},
    {"potenziale V", "potentiel V", "potential V"},
    {"distanza r", "distance r", "distance r"},
    {"carica %1 di %2 selezionata: q = %3, x = %4, y = %5", "charge %1 sur %2 s\xE9lectionn\xE9" "e : q = %3, x = %4, y = %5",
     "charge %1 of %2 selected: q = %3, x = %4, y = %5"},
    {"strumenti del campo", "outils du champ", "field tools"},
    {"lingua e aiuto", "langue et aide", "language and help"},
    {"altri strumenti", "autres outils", "more tools"},
    {"aumenta la carica", "augmenter la charge", "raise the charge"},
    {"diminuisci la carica", "diminuer la charge", "lower the charge"},
    {"rimuovi la carica", "supprimer la charge", "remove the charge"},
    {"Immagini PNG", "Images PNG", "PNG pictures"},
    {"Disegni SVG", "Dessins SVG", "SVG drawings"},
    {"Documenti PDF", "Documents PDF", "PDF documents"},
    {"S&tampa...", "&Imprimer...", "&Print..."},
    {"&Anteprima di stampa...", "&Aper\xE7u avant impression...", "Print pre&view..."},
    {"Stile &carta (sfondo bianco)", "Style &papier (fond blanc)", "Paper st&yle (white background)"},
    {"stampa la figura (Ctrl+P)", "imprimer la figure (Ctrl+P)", "print the picture (Ctrl+P)"},
    {"scarica la figura come disegno SVG", "t\xE9l\xE9" "charger la figure en dessin SVG",
     "download the picture as an SVG drawing"},
}};

} // namespace

// The view points into a string literal, so it stays valid for the whole run. Placeholders such as
// %1 are returned unfilled.
std::string_view extraText(ExtraText text, int languageColumn)
{
    // The index is not checked, so `text` must number below 35. Value 7 is the row "Annulla",
    // "Annuler", "Undo".
    const BuiltIn &texts = extraTexts[std::size_t(text)];
    switch (languageColumn) {
    case 0:
        return texts.italian;
    case 1:
        return texts.french;
    // Every column other than 0 and 1 gets English, a loaded language's column 3 included, so
    // value 7 with column 3 gives "Undo".
    default:
        return texts.english;
    }
}
