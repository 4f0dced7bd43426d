<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>не JSON: %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>не JSON: строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>число слишком велико для чтения: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>у заряда %1 нет &quot;%2&quot;</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>заряд %1: %2 равно %3 — это не целое число</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>заряд %1: %2 равно %3 — вне пределов от %4 до %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>нет версии &quot;voltaria&quot;: это не файл расположения Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>версия &quot;voltaria&quot; равна %1 — это не целое число</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>файл версии %1, более новой, чем читает эта программа (%2); его прочитает более новая Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>версия &quot;voltaria&quot; равна %1; версии начинаются с 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>заряд %1 равен %2 — это не объект вида {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>заряд %1: q равно 0; заряд может быть от %2 до %3, кроме 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>нет &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; равно %1 — это не список</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; пуст; в расположении от 1 до %1 зарядов</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>элементов в &quot;charges&quot;: %1; в расположении от 1 до %2 зарядов</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>заряды %1 и %2 находятся в одной точке (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; равно %2 — это не true и не false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>не UTF-8: байт %1 в строке %2, столбце %3 не начинает ни один символ UTF-8</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>не JSON: файл заканчивается в строке %1, столбце %2 раньше, чем его JSON (может быть, он обрезан?)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>в файле %1, а не объект JSON {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>заряд %1: нет %2; заряд записывается как x,y,q — три целых числа, например -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>заряд %1 пуст; заряд записывается как x,y,q — три целых числа, например -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>заряд %1 равен %2, а не x,y,q — три целых числа, например -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>нет зарядов; в расположении от 1 до %1 зарядов, записанных как x,y,q;x,y,q, например -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>зарядов: %1; в расположении от 1 до %2 зарядов</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>файл больше 1 МиБ; файл расположения занимает несколько сотен байт</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>Не обычный файл, а FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>Не обычный файл, а сокет</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>Не обычный файл, а устройство</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
</context>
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
        <source>OK</source>
        <translation>ОК</translation>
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
    <message>
        <source>charges &quot;%1&quot;: %2</source>
        <translation>charges &quot;%1&quot;: %2</translation>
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
