<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>увеличить заряд</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>уменьшить заряд</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>удалить заряд</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>скачать рисунок как чертёж SVG</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Нажмите, чтобы закрыть</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>Адрес ничего не задаёт: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; - не параметр страницы</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 принимает %2, а не &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 или 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>от 0 до %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config и charges оба задают заряды; укажите только один из них</translation>
    </message>
</context>
<context>
    <name>Tfmain</name>
    <message>
        <source>equipotential lines</source>
        <translation>эквипотенциальные линии</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>своё расположение</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>добавить заряд +1</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>добавить заряд -1</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>изменить это расположение</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>открыть расположение (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>сохранить расположение (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Расположения Voltaria</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить расположение в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>показания</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>E общее</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E положительного заряда</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E отрицательного заряда</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E левого заряда</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E правого заряда</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>потенциал V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>расстояние r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>выбран заряд %1 из %2: q = %3, x = %4, y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>инструменты поля</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>язык и справка</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>другие инструменты</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Рисунки PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Чертежи SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Документы PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Предварительный просмотр...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>&amp;Бумажный стиль (белый фон)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>напечатать рисунок (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Копировать рисунок</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Сохранить рисунок...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>Расположение зарядов</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать рисунок в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
