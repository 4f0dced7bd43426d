<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>non è JSON: %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>non è JSON: riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>numero troppo grande da leggere: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>alla carica %1 manca &quot;%2&quot;</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>carica %1: %2 vale %3, che non è un numero intero</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>carica %1: %2 vale %3, fuori dall&apos;intervallo da %4 a %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>manca la versione &quot;voltaria&quot;: non è un file di disposizione di Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>la versione &quot;voltaria&quot; è %1, che non è un numero intero</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>il file è della versione %1, più recente di quella che questo programma legge (%2); lo legge un Voltaria più recente</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>la versione &quot;voltaria&quot; è %1; le versioni partono da 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>la carica %1 è %2, non un oggetto come {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>carica %1: q vale 0; una carica va da %2 a %3, escluso 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>manca &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; è %1, non un elenco</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; è vuoto; una disposizione ha da 1 a %1 cariche</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>&quot;charges&quot; contiene %1 elementi; una disposizione ha da 1 a %2 cariche</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>le cariche %1 e %2 sono nello stesso punto (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; è %2, non true o false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>non è UTF-8: il byte %1 alla riga %2, colonna %3 non inizia alcun carattere UTF-8</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>non è JSON: il file finisce alla riga %1, colonna %2 prima del suo JSON (è stato troncato?)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>il file contiene %1, non un oggetto JSON {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>carica %1: manca %2; una carica si scrive x,y,q, tre numeri interi come -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>la carica %1 è vuota; una carica si scrive x,y,q, tre numeri interi come -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>la carica %1 è %2, non x,y,q: tre numeri interi come -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>nessuna carica; una disposizione ha da 1 a %1 cariche, scritte x,y,q;x,y,q come -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>%1 cariche; una disposizione ha da 1 a %2 cariche</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>il file è più grande di 1 MiB; un file di disposizione è di poche centinaia di byte</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>Non è un file regolare ma una FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>Non è un file regolare ma un socket</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>Non è un file regolare ma un dispositivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
</context>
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
        <source>OK</source>
        <translation>OK</translation>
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
    <message>
        <source>charges &quot;%1&quot;: %2</source>
        <translation>charges &quot;%1&quot;: %2</translation>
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
