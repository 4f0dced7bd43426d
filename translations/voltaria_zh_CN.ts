<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>不是 JSON：%1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>不是 JSON：第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>数字太大，无法读取：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>第 %1 个电荷缺少 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>第 %1 个电荷：%2 为 %3，不是整数</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>第 %1 个电荷：%2 为 %3，超出 %4 到 %5 的范围</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>缺少 &quot;voltaria&quot; 版本号：这不是 Voltaria 电荷分布文件</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>&quot;voltaria&quot; 版本号为 %1，不是整数</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>文件版本为 %1，比本程序能读取的版本（%2）更新；需要更新的 Voltaria 才能读取</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>&quot;voltaria&quot; 版本号为 %1；版本号从 1 开始</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>第 %1 个电荷为 %2，不是 {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1} 这样的对象</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>第 %1 个电荷的 q 为 0；电荷取 %2 到 %3 之间除 0 以外的值</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>缺少 &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>&quot;charges&quot; 为 %1，不是列表</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>&quot;charges&quot; 为空；一个电荷分布有 1 到 %1 个电荷</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>&quot;charges&quot; 含有 %1 项；一个电荷分布有 1 到 %2 个电荷</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>第 %1 个和第 %2 个电荷位于同一点 (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>&quot;%1&quot; 为 %2，不是 true 或 false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>不是 UTF-8：第 %2 行第 %3 列的字节 %1 不是任何 UTF-8 字符的开头</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>不是 JSON：文件在第 %1 行第 %2 列就结束了，而其中的 JSON 尚未结束（文件是否被截断？）</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>文件内容为 %1，不是 JSON 对象 {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>第 %1 个电荷缺少 %2；电荷写作 x,y,q，即三个整数，如 -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>第 %1 个电荷为空；电荷写作 x,y,q，即三个整数，如 -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>第 %1 个电荷为 %2，不是 x,y,q：三个整数，如 -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>没有电荷；一个电荷分布有 1 到 %1 个电荷，写作 x,y,q;x,y,q，如 -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>%1 个电荷；一个电荷分布有 1 到 %2 个电荷</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>文件大于 1 MiB；电荷分布文件只有几百字节</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>不是普通文件，而是 FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>不是普通文件，而是套接字</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>不是普通文件，而是设备</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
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
        <source>OK</source>
        <translation>确定</translation>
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
    <message>
        <source>charges &quot;%1&quot;: %2</source>
        <translation>charges “%1”：%2</translation>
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
