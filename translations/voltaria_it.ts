<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>aumenta la carica</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>diminuisci la carica</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>rimuovi la carica</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>scarica la figura come disegno SVG</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Clic per chiudere</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>L&apos;indirizzo non imposta nulla: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; non è un&apos;impostazione della pagina</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è dato più di una volta</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 vuole %2, non &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 o 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>da 0 a %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config e charges scelgono entrambi le cariche; indicane uno solo</translation>
    </message>
</context>
<context>
    <name>Tfmain</name>
    <message>
        <source>equipotential lines</source>
        <translation>linee equipotenziali</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>disposizione propria</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>aggiungi una carica +1</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>aggiungi una carica -1</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>modifica questa disposizione</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>apri una disposizione (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>salva la disposizione (Ctrl+Maiusc+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Disposizioni di Voltaria</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare la disposizione in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>letture</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>E totale</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E della carica positiva</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E della carica negativa</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E della carica a sinistra</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E della carica a destra</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>potenziale V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>distanza r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>carica %1 di %2 selezionata: q = %3, x = %4, y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>strumenti del campo</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>lingua e aiuto</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>altri strumenti</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Disegni SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Anteprima di stampa...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>Stile &amp;carta (sfondo bianco)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>stampa la figura (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Co&amp;pia la figura</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Salva la figura...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>Disposizione delle cariche</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere la figura in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
