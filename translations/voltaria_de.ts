<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
