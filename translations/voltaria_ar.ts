<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
