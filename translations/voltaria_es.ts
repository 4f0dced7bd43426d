<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>aumentar la carga</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>disminuir la carga</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>quitar la carga</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>descargar la figura como dibujo SVG</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Haz clic para cerrar</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>La dirección no ajusta nada: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; no es un ajuste de la página</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se da más de una vez</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 admite %2, no &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 o 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>de 0 a %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config y charges eligen ambos las cargas; indica solo uno</translation>
    </message>
</context>
<context>
    <name>Tfmain</name>
    <message>
        <source>equipotential lines</source>
        <translation>líneas equipotenciales</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>disposición propia</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>añadir una carga +1</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>añadir una carga -1</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>editar esta disposición</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>abrir una disposición (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>guardar la disposición (Ctrl+Mayús+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Disposiciones de Voltaria</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la disposición en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>lecturas</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>E total</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E de la carga positiva</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E de la carga negativa</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E de la carga izquierda</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E de la carga derecha</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>potencial V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>distancia r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>carga %1 de %2 seleccionada: q = %3, x = %4, y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>herramientas del campo</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>idioma y ayuda</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>más herramientas</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Dibujos SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>Estilo &amp;papel (fondo blanco)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>imprimir la figura (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar la figura</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Guardar la figura...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>Disposición de las cargas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>No se puede escribir la figura en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
