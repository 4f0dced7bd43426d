<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>pas du JSON : %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>pas du JSON : ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>nombre trop grand pour être lu : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>il manque &quot;%2&quot; à la charge %1</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>charge %1 : %2 vaut %3, ce n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>charge %1 : %2 vaut %3, hors de l&apos;intervalle de %4 à %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>pas de version &quot;voltaria&quot; : ce n&apos;est pas un fichier de disposition de Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>la version &quot;voltaria&quot; vaut %1, ce n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>le fichier est en version %1, plus récente que celle que ce programme lit (%2) ; un Voltaria plus récent le lit</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>la version &quot;voltaria&quot; vaut %1 ; les versions commencent à 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>la charge %1 vaut %2, ce n&apos;est pas un objet comme {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>charge %1 : q vaut 0 ; une charge va de %2 à %3, sauf 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>pas de &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; vaut %1, ce n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; est vide ; une disposition a de 1 à %1 charges</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>&quot;charges&quot; contient %1 éléments ; une disposition a de 1 à %2 charges</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>les charges %1 et %2 sont au même point (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; vaut %2, ni true ni false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>pas de l&apos;UTF-8 : l&apos;octet %1 à la ligne %2, colonne %3 ne commence aucun caractère UTF-8</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>pas du JSON : le fichier se termine à la ligne %1, colonne %2 avant la fin de son JSON (est-il tronqué ?)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>le fichier contient %1, pas un objet JSON {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>charge %1 : %2 manque ; une charge s&apos;écrit x,y,q, trois nombres entiers comme -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>la charge %1 est vide ; une charge s&apos;écrit x,y,q, trois nombres entiers comme -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>la charge %1 vaut %2, pas x,y,q : trois nombres entiers comme -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>aucune charge ; une disposition a de 1 à %1 charges, écrites x,y,q;x,y,q comme -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>%1 charges ; une disposition a de 1 à %2 charges</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>le fichier dépasse 1 Mio ; un fichier de disposition fait quelques centaines d&apos;octets</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>Pas un fichier ordinaire mais une FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>Pas un fichier ordinaire mais un socket</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>Pas un fichier ordinaire mais un périphérique</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
</context>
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
        <source>OK</source>
        <translation>OK</translation>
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
    <message>
        <source>charges &quot;%1&quot;: %2</source>
        <translation>charges &quot;%1&quot; : %2</translation>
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
