<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
