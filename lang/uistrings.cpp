// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/uistrings.h"

namespace {

struct BuiltIn {
    const char *italian;
    const char *french;
    const char *english;
};

// Windows-1252 bytes: \xE0 à, \xE8 è, \xE9 é, \xE7 ç, \xF4 ô, \xF9 ù.
constexpr std::array<BuiltIn, uiEntryCount - 1> builtInTexts{{
    {"componenti", "composants", "components"},
    {"pulisce lo schermo", "nettoyer l'\xE9" "cran", "clear screen"},
    {"zoom", "zoom", "zoom"},
    {"linee di forza", "lignes de force", "lines of force"},
    {"guida", "aide", "help"},
    {"Informazioni", "A propos", "About"},
    {"per caricare un altra lingua", "pour charger une autre langue", "to load an other language"},
    {"Il programma non pu\xF2 caricare l'archivio:", "Le programme ne peut pas charger le fichier:",
     "The program cannot load the file:"},
    {"", "Version fran\xE7" "aise : l'\xE9quipe de traduction de Voltaria",
     "English version: the Voltaria translation team"},
    {"Pagina dell'autore", "Page de l'auteur", "Author's home page"},
    {" Italiano", " Italien", " Italian"},
    {" Francese", " Fran\xE7" "ais", " French"},
    {" Inglese", " Anglais", " English"},
    {"Visitate il sito :", "Visitez le site:", "Visit the site:"},
    {"Fisica per la scuola", "La physique \xE0 l'\xE9" "cole", "Physics for schools"},
    {"programmi didattici di fisica da scaricare", "logiciels de physique pour la classe",
     "physics teaching programs to download"},
    {" Voltaria", " Voltaria", " Voltaria"},
    {"VOLTARIA", "VOLTARIA", "VOLTARIA"},
    {"carica positiva", "charge positive", "positive charge"},
    {"carica negativa", "charge n\xE9gative", "negative charge"},
    {"dipolo", "dip\xF4le", "dipole"},
    {"due cariche positive", "deux charges positives", "two positive charges"},
    {"quadripolo", "quadrup\xF4le", "quadrupole"},
    {"filo carico positivamente", "fil charg\xE9 positivament", "positive charged wire"},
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

const std::string &UiStrings::get(UiEntry entry, int column) const
{
    return m_cells[std::size_t(entry)][std::size_t(column)];
}

void UiStrings::set(UiEntry entry, int column, std::string_view text)
{
    m_cells[std::size_t(entry)][std::size_t(column)] = std::string(text.substr(0, uiCellCapacity));
}
