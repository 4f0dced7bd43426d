<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>ليس JSON: %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>ليس JSON: السطر %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>عدد أكبر من أن يُقرأ: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>الشحنة %1 ليس لها &quot;%2&quot;</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>الشحنة %1: قيمة %2 هي %3، وهي ليست عددًا صحيحًا</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>الشحنة %1: قيمة %2 هي %3، خارج المجال من %4 إلى %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>لا توجد نسخة &quot;voltaria&quot;: ليس ملف ترتيب من Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>نسخة &quot;voltaria&quot; هي %1، وهي ليست عددًا صحيحًا</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>الملف من النسخة %1، وهي أحدث مما يقرؤه هذا البرنامج (%2)؛ يقرؤه Voltaria أحدث</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>نسخة &quot;voltaria&quot; هي %1؛ تبدأ النسخ من 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>الشحنة %1 هي %2، وليست كائنًا مثل {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>الشحنة %1: قيمة q هي 0؛ الشحنة من %2 إلى %3 ما عدا 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>لا يوجد &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; هي %1، وليست قائمة</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; فارغة؛ للترتيب من 1 إلى %1 شحنة</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>عدد عناصر &quot;charges&quot;: %1؛ للترتيب من 1 إلى %2 شحنة</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>الشحنتان %1 و%2 في النقطة نفسها (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; هي %2، وليست true أو false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>ليس UTF-8: البايت %1 في السطر %2، العمود %3 لا يبدأ أي حرف UTF-8</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>ليس JSON: ينتهي الملف في السطر %1، العمود %2 قبل أن ينتهي JSON الخاص به (هل هو مقطوع؟)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>يحتوي الملف على %1، وليس كائن JSON مثل {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>الشحنة %1: %2 مفقودة؛ تُكتب الشحنة x,y,q، أي ثلاثة أعداد صحيحة مثل -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>الشحنة %1 فارغة؛ تُكتب الشحنة x,y,q، أي ثلاثة أعداد صحيحة مثل -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>الشحنة %1 هي %2، وليست x,y,q: ثلاثة أعداد صحيحة مثل -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>لا توجد شحنات؛ للترتيب من 1 إلى %1 شحنة، تُكتب x,y,q;x,y,q مثل -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>عدد الشحنات: %1؛ للترتيب من 1 إلى %2 شحنة</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>الملف أكبر من 1 MiB؛ ملف الترتيب بضع مئات من البايتات</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>ليس ملفًا عاديًا بل FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>ليس ملفًا عاديًا بل مقبس (socket)</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>ليس ملفًا عاديًا بل جهاز</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>زيادة الشحنة</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>إنقاص الشحنة</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>إزالة الشحنة</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>تنزيل الصورة رسمًا بصيغة SVG</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>انقر للإغلاق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>العنوان لا يضبط شيئًا: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; ليس من إعدادات الصفحة</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 مذكور أكثر من مرة</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 يأخذ %2، لا &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 أو 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>من 0 إلى %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config وcharges كلاهما يحدد الشحنات؛ اذكر أحدهما فقط</translation>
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
        <translation>خطوط تساوي الجهد</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>ترتيب خاص</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>إضافة شحنة +1</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>إضافة شحنة -1</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>تعديل هذا الترتيب</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>فتح ترتيب (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>حفظ الترتيب (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>ترتيبات Voltaria</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>تعذّر حفظ الترتيب في &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>القراءات</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>E الكلي</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E للشحنة الموجبة</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E للشحنة السالبة</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E للشحنة اليسرى</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E للشحنة اليمنى</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>الجهد V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>المسافة r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>الشحنة %1 من %2 محددة: q = %3، x = %4، y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>أدوات المجال</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>اللغة والمساعدة</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>أدوات أخرى</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>صور PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>رسوم SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>مستندات PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>طباعة(&amp;P)...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>معاينة قبل الطباعة(&amp;V)...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>نمط الورق (خلفية بيضاء)(&amp;Y)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>طباعة الصورة (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>نسخ الصورة(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>حفظ الصورة(&amp;S)...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>ترتيب الشحنات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة الصورة في &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>تعذّر فتح الملف &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
