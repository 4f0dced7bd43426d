<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>não é JSON: %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>não é JSON: linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>número demasiado grande para ser lido: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>falta &quot;%2&quot; à carga %1</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>carga %1: %2 vale %3, que não é um número inteiro</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>carga %1: %2 vale %3, fora do intervalo de %4 a %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>falta a versão &quot;voltaria&quot;: não é um ficheiro de disposição do Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>a versão &quot;voltaria&quot; é %1, que não é um número inteiro</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>o ficheiro é da versão %1, mais recente do que a que este programa lê (%2); um Voltaria mais recente lê-o</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>a versão &quot;voltaria&quot; é %1; as versões começam em 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>a carga %1 é %2, não um objeto como {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>carga %1: q vale 0; uma carga vai de %2 a %3, exceto 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>falta &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; é %1, não uma lista</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; está vazio; uma disposição tem de 1 a %1 cargas</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>&quot;charges&quot; contém %1 elementos; uma disposição tem de 1 a %2 cargas</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>as cargas %1 e %2 estão no mesmo ponto (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; é %2, não true nem false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o ficheiro está vazio</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>não é UTF-8: o byte %1 na linha %2, coluna %3 não inicia nenhum carácter UTF-8</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>não é JSON: o ficheiro termina na linha %1, coluna %2 antes do seu JSON (estará cortado?)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>o ficheiro contém %1, não um objeto JSON {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>carga %1: falta %2; uma carga escreve-se x,y,q, três números inteiros como -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>a carga %1 está vazia; uma carga escreve-se x,y,q, três números inteiros como -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>a carga %1 é %2, não x,y,q: três números inteiros como -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>nenhuma carga; uma disposição tem de 1 a %1 cargas, escritas x,y,q;x,y,q como -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>%1 cargas; uma disposição tem de 1 a %2 cargas</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>o ficheiro tem mais de 1 MiB; um ficheiro de disposição tem algumas centenas de bytes</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>Não é um ficheiro normal, mas um FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>Não é um ficheiro normal, mas um socket</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>Não é um ficheiro normal, mas um dispositivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>aumentar a carga</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>diminuir a carga</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>remover a carga</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>descarregar a figura como desenho SVG</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Clique para fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>O endereço não define nada: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; não é uma definição da página</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 é dado mais de uma vez</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 aceita %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>de 0 a %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config e charges escolhem ambos as cargas; indique apenas um</translation>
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
        <translation>linhas equipotenciais</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>disposição própria</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>adicionar uma carga +1</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>adicionar uma carga -1</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>editar esta disposição</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>abrir uma disposição (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>guardar a disposição (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Disposições do Voltaria</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>Não é possível guardar a disposição em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>leituras</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>E total</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E da carga positiva</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E da carga negativa</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E da carga da esquerda</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E da carga da direita</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>potencial V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>distância r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>carga %1 de %2 selecionada: q = %3, x = %4, y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>ferramentas do campo</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>língua e ajuda</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>mais ferramentas</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Desenhos SVG</translation>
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
        <translation>Pré-&amp;visualizar impressão...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>Estilo &amp;papel (fundo branco)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>imprimir a figura (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar a figura</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Guardar a figura...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>Disposição das cargas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Língua</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>Não é possível escrever a figura em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Não é possível abrir o ficheiro &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
