#include "app/quadro.h"

#include <QComboBox>

void Tfmain::languageStartUp()
{
    cariche->setCurrentIndex(0);
    tipolingua->setCurrentIndex(languages.languageIndex);
    ApplyLanguage();
}

void Tfmain::LoadLanguageFlag() {}

void Tfmain::limbaClick() {}
