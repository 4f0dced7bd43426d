<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>augmenter la charge</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>diminuer la charge</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>supprimer la charge</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>télécharger la figure en dessin SVG</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Cliquer pour fermer</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>L&apos;adresse ne règle rien : %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; n&apos;est pas un réglage de la page</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 prend %2, pas &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>de 0 à %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config et charges choisissent tous deux les charges ; n&apos;en donnez qu&apos;un</translation>
    </message>
</context>
<context>
    <name>Tfmain</name>
    <message>
        <source>equipotential lines</source>
        <translation>lignes équipotentielles</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>disposition personnelle</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>ajouter une charge +1</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>ajouter une charge -1</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>modifier cette disposition</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>ouvrir une disposition (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>enregistrer la disposition (Ctrl+Maj+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Dispositions de Voltaria</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer la disposition dans &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>mesures</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>E totale</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E de la charge positive</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E de la charge négative</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E de la charge de gauche</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E de la charge de droite</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>potentiel V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>distance r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>charge %1 sur %2 sélectionnée : q = %3, x = %4, y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>outils du champ</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>langue et aide</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>autres outils</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Dessins SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documents PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>Style &amp;papier (fond blanc)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>imprimer la figure (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier la figure</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Enregistrer la figure...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>Disposition des charges</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire la figure dans &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
