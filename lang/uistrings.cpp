// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/uistrings.h"

#include "lang/utf8text.h"

namespace {

// Fills the table of interface texts with the built-in Italian, French and English words and gives
// out its cells by entry and column. The constructor copies the static rows through the same
// setter that later texts use, so one length limit holds for all of them. Entry and column index
// the cells directly, so callers keep them within 0 to 25 and 0 to 3.
struct BuiltIn {
    const char *italian;
    const char *french;
    const char *english;
};

// A row's position is its only link to UiEntry: row 20, the dipole, belongs to configDipole, so
// rows and enumerators must move together. The size is one less than the entry count because the
// last entry, nameLoadedLanguage, has no built-in text.
constexpr std::array<BuiltIn, uiEntryCount - 1> builtInTexts{{
    {"componenti", "composants", "components"},
    {"pulisce lo schermo", "nettoyer l'écran", "clear screen"},
    {"zoom", "zoom", "zoom"},
    {"linee di forza", "lignes de force", "lines of force"},
    {"guida", "aide", "help"},
    {"Informazioni", "A propos", "About"},
    {"per caricare un altra lingua", "pour charger une autre langue", "to load an other language"},
    {"Il programma non può caricare l'archivio:", "Le programme ne peut pas charger le fichier:",
     "The program cannot load the file:"},
    {"", "Version française : l'équipe de traduction de Voltaria",
     "English version: the Voltaria translation team"},
    {"Pagina dell'autore", "Page de l'auteur", "Author's home page"},
    {" Italiano", " Italien", " Italian"},
    {" Francese", " Français", " French"},
    {" Inglese", " Anglais", " English"},
    {"Visitate il sito :", "Visitez le site:", "Visit the site:"},
    {"Fisica per la scuola", "La physique à l'école", "Physics for schools"},
    {"programmi didattici di fisica da scaricare", "logiciels de physique pour la classe",
     "physics teaching programs to download"},
    {" Voltaria", " Voltaria", " Voltaria"},
    {"VOLTARIA", "VOLTARIA", "VOLTARIA"},
    {"carica positiva", "charge positive", "positive charge"},
    {"carica negativa", "charge négative", "negative charge"},
    {"dipolo", "dipôle", "dipole"},
    {"due cariche positive", "deux charges positives", "two positive charges"},
    {"quadripolo", "quadrupôle", "quadrupole"},
    {"filo carico positivamente", "fil chargé positivament", "positive charged wire"},
    {"Voltaria", "Voltaria", "Voltaria"},
}};

} // namespace

UiStrings::UiStrings()
{
    for (int entry = 0; entry < uiEntryCount - 1; ++entry) {
        const BuiltIn &texts = builtInTexts[entry];
        set(UiEntry(entry), 0, texts.italian);
        set(UiEntry(entry), 1, texts.french);
        set(UiEntry(entry), 2, texts.english);
    }
}

// The reference leads into the table, so a later set on the same cell changes the text the caller
// sees.
const std::string &UiStrings::get(UiEntry entry, int column) const
{
    return m_cells[std::size_t(entry)][std::size_t(column)];
}

void UiStrings::set(UiEntry entry, int column, std::string_view text)
{
    // The limit counts code points, not bytes: 60 letters of two bytes each keep all 120 bytes.
    m_cells[std::size_t(entry)][std::size_t(column)] = std::string(utf8Left(text, uiCellCapacity));
}
