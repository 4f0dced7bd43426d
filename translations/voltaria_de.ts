<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>kein JSON: %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>kein JSON: Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>Zahl zu groß zum Einlesen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>Ladung %1 hat kein &quot;%2&quot;</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>Ladung %1: %2 ist %3, keine ganze Zahl</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>Ladung %1: %2 ist %3, außerhalb von %4 bis %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>keine &quot;voltaria&quot;-Version: keine Anordnungsdatei von Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>die &quot;voltaria&quot;-Version ist %1, keine ganze Zahl</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>die Datei hat die Version %1, neuer als die, die dieses Programm liest (%2); ein neueres Voltaria liest sie</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>die &quot;voltaria&quot;-Version ist %1; Versionen beginnen bei 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>Ladung %1 ist %2, kein Objekt wie {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>Ladung %1: q ist 0; eine Ladung liegt zwischen %2 und %3, ist aber nicht 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>kein &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; ist %1, keine Liste</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; ist leer; eine Anordnung hat 1 bis %1 Ladungen</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>&quot;charges&quot; enthält %1 Einträge; eine Anordnung hat 1 bis %2 Ladungen</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>die Ladungen %1 und %2 liegen im selben Punkt (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; ist %2, weder true noch false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>kein UTF-8: das Byte %1 in Zeile %2, Spalte %3 beginnt kein UTF-8-Zeichen</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>kein JSON: die Datei endet in Zeile %1, Spalte %2, bevor ihr JSON endet (ist sie abgeschnitten?)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>die Datei enthält %1, kein JSON-Objekt {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>Ladung %1: %2 fehlt; eine Ladung wird x,y,q geschrieben, drei ganze Zahlen wie -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>Ladung %1 ist leer; eine Ladung wird x,y,q geschrieben, drei ganze Zahlen wie -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>Ladung %1 ist %2, nicht x,y,q: drei ganze Zahlen wie -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>keine Ladungen; eine Anordnung hat 1 bis %1 Ladungen, geschrieben x,y,q;x,y,q wie -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>%1 Ladungen; eine Anordnung hat 1 bis %2 Ladungen</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>die Datei ist größer als 1 MiB; eine Anordnungsdatei hat nur einige hundert Bytes</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>Keine normale Datei, sondern ein FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>Keine normale Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>Keine normale Datei, sondern ein Gerät</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>die Ladung erhöhen</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>die Ladung verringern</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>die Ladung entfernen</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>das Bild als SVG-Zeichnung herunterladen</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Zum Schließen klicken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>Die Adresse stellt nichts ein: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; ist keine Einstellung der Seite</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 nimmt %2, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 oder 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config und charges wählen beide die Ladungen; gib nur eines an</translation>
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
        <translation>Äquipotentiallinien</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>eigene Anordnung</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>eine Ladung +1 hinzufügen</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>eine Ladung -1 hinzufügen</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>diese Anordnung bearbeiten</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>eine Anordnung öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>die Anordnung speichern (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Voltaria-Anordnungen</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>Die Anordnung kann nicht in &quot;%1&quot; gespeichert werden: %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>E gesamt</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E der positiven Ladung</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E der negativen Ladung</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E der linken Ladung</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E der rechten Ladung</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>Potential V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>Abstand r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>Ladung %1 von %2 ausgewählt: q = %3, x = %4, y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>Werkzeuge des Feldes</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>Sprache und Hilfe</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>weitere Werkzeuge</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>SVG-Zeichnungen</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>&amp;Papierstil (weißer Hintergrund)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>das Bild drucken (Strg+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>Anordnung der Ladungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>Das Bild kann nicht in &quot;%1&quot; geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</translation>
    </message>
</context>
</TS>
