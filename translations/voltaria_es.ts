<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>no es JSON: %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>no es JSON: línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>número demasiado grande para leerlo: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>a la carga %1 le falta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>carga %1: %2 vale %3, que no es un número entero</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>carga %1: %2 vale %3, fuera del intervalo de %4 a %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>falta la versión &quot;voltaria&quot;: no es un archivo de disposición de Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>la versión &quot;voltaria&quot; es %1, que no es un número entero</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>el archivo es de la versión %1, más reciente que la que lee este programa (%2); lo lee un Voltaria más reciente</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>la versión &quot;voltaria&quot; es %1; las versiones empiezan en 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>la carga %1 es %2, no un objeto como {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>carga %1: q vale 0; una carga va de %2 a %3, sin el 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>falta &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; es %1, no una lista</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; está vacío; una disposición tiene de 1 a %1 cargas</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>&quot;charges&quot; contiene %1 elementos; una disposición tiene de 1 a %2 cargas</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>las cargas %1 y %2 están en el mismo punto (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; es %2, no true ni false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>no es UTF-8: el byte %1 en la línea %2, columna %3 no inicia ningún carácter UTF-8</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>no es JSON: el archivo termina en la línea %1, columna %2 antes que su JSON (¿está cortado?)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>el archivo contiene %1, no un objeto JSON {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>carga %1: falta %2; una carga se escribe x,y,q, tres números enteros como -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>la carga %1 está vacía; una carga se escribe x,y,q, tres números enteros como -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>la carga %1 es %2, no x,y,q: tres números enteros como -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>ninguna carga; una disposición tiene de 1 a %1 cargas, escritas x,y,q;x,y,q como -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>%1 cargas; una disposición tiene de 1 a %2 cargas</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>el archivo ocupa más de 1 MiB; un archivo de disposición ocupa unos cientos de bytes</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>No es un archivo normal sino una FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>No es un archivo normal sino un socket</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>No es un archivo normal sino un dispositivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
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
        <source>OK</source>
        <translation>Aceptar</translation>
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
    <message>
        <source>charges &quot;%1&quot;: %2</source>
        <translation>charges &quot;%1&quot;: %2</translation>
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
