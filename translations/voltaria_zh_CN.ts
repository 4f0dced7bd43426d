<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>增大电荷量</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>减小电荷量</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>移除电荷</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>将图片下载为 SVG 矢量图</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>点击关闭</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>该地址没有设置任何内容：%1。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>“%1”不是本页面的设置项</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 给出了不止一次</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 的取值应为 %2，而不是“%3”</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 或 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 到 %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config 和 charges 都会选择电荷；只能给出其中一个</translation>
    </message>
</context>
<context>
    <name>Tfmain</name>
    <message>
        <source>equipotential lines</source>
        <translation>等势线</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>自定义电荷分布</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>添加一个 +1 电荷</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>添加一个 -1 电荷</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>编辑此电荷分布</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>打开电荷分布 (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>保存电荷分布 (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Voltaria 电荷分布</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>无法将电荷分布保存到“%1”：%2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>合场强 E</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>正电荷的 E</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>负电荷的 E</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>左侧电荷的 E</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>右侧电荷的 E</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>电势 V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>距离 r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>已选中第 %1 个电荷（共 %2 个）：q = %3，x = %4，y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>电场工具</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>语言和帮助</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>SVG 矢量图</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>纸张样式（白色背景）(&amp;Y)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>打印图片 (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>复制图片(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>保存图片(&amp;S)...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>电荷分布</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>无法将图片写入“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>无法打开文件“%1”。</translation>
    </message>
</context>
</TS>
