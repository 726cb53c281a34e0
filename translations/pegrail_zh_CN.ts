<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>声明</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 Pegrail 开发者</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6：十个按钮，每个六个程序。
使用 C++ 和 Qt 编写；图片由代码绘制。
感谢每一位试用并告诉我们哪里需要改进的人。</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>发生了意外错误</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>移动或隐藏启动栏</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>隐藏启动栏</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>点击隐藏</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>点击此处定位窗口...</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>程序和文档</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>为按钮 %1 选择程序或文档</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>删除程序</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>正常显示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>属性...</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>所有按钮颜色</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>单个按钮颜色</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>启动栏颜色</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>组图标</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>删除组图标</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>启动栏保存的位置（左 %1，上 %2）不在任何屏幕上：启动栏将在屏幕中央启动。</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>程序已设置在位置 %1。</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>此按钮的全部 %n 个位置均已设置。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>右击打开菜单。<byte value="xd"/>或拖放到此处。</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>右击打开菜单。<byte value="xd"/>或拖放到此处...</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>点击此处关闭，不删除任何程序 [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>位置 %1：%2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>位置 %1：空</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>文件名“%1”包含换行符，设置文件无法保存换行符</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>按钮 %1，空</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>没有可在其上打开窗口的显示：未设置 DISPLAY</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>无法打开显示“%1”</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本信息并退出。</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>意外的参数“%1”（请参阅 --help）</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”后缺少值。</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>启动栏：十个按钮，每个按钮可打开最多六个程序或文档。</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>在延迟若干整分钟后，打开一个选定的程序（可带参数）。</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>名称包含 NUL 字节，而文件名不能包含该字节</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>路径太长</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>无法加载图片“%1”：%2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>打开组图标</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>确定要删除按钮 %1 的组图标吗？</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>删除组图标？</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>程序组名称</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>输入程序组名称：</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>它将作为按钮的提示。</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>菜单：</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>右击十个按钮中的任意一个即可打开菜单。
针对单个按钮的命令作用于您点击的按钮。</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>设置按钮：</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>从文件管理器中拖动程序或文档，放到按钮上。
一个按钮最多可容纳六个程序；每次放置都会
填入第一个空闲位置。单击按钮即可按顺序
打开其中的全部程序。</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>删除程序：</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>在菜单中选择“删除程序”，打开该按钮的程序列表。
点击列表中的某个程序并回答“是”，即可将它
从列表中删除。</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>按钮颜色：</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>在“属性...”下选择“所有按钮颜色”，
然后为全部十个按钮选择一种颜色。</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>启动栏颜色：</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>在“属性...”下选择“启动栏颜色”，
然后选择按钮后面启动栏的颜色。</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>默认颜色：</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>在“属性...”下选择“默认颜色”：按钮和启动栏
将恢复为系统的按钮表面颜色。</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>单个按钮颜色：</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>在“属性...”下选择“单个按钮颜色”，
只为您右击的那个按钮着色。</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>要移动启动栏，请在其左端的位置图标（三个圆盘）
上按住鼠标左键，然后将启动栏拖到所需的位置。</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>更改列表中的位置：</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>要将程序放到指定的位置，请先用“删除程序”
删除该位置，再将程序重新拖放到按钮上。
该列表也可以仅用来查看按钮中的程序：
点击第一行即可关闭列表，不会删除任何内容。</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>组图标：</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>在“属性...”下选择“组图标”，在图片对话框中
选择图标，然后输入提示（程序组名称）并按
“确定”。</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>删除组图标：</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>在“属性...”下选择“删除组图标”并回答“是”。
之后按钮将显示位置 1 中程序的图标和提示；
如果位置 1 为空，则什么也不显示。</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>总在最前：</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>“总在最前”使启动栏始终位于所有其他窗口之上。</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>正常显示：</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>“正常显示”允许其他窗口遮盖启动栏。</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>显示/隐藏：</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>点击启动栏的右端，可将它隐藏到屏幕左边缘。
用鼠标触碰那里露出的边缘，即可再次显示。
程序在任务栏上的按钮也可以显示或隐藏它。</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>退出：</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>点击启动栏右端的退出图标（一扇门），
或在菜单中选择“退出”。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Varnel 主页</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>无法加载桌面的文件库（GIO）：%1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>桌面的文件库（GIO）缺少 %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>没有为此类文件注册的应用程序</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>桌面条目无效，或其程序未安装</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>路径太长</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>名称包含 NUL 字节，而文件名不能包含该字节</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>文件系统是只读的</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>文件夹“%1”已不存在；它已被移动或删除</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>它被保存为 UTF-16 文本；请将其另存为 UTF-8 后再使用</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>它不是绝对路径，且主文件夹未知：未设置 HOME（或其值不是绝对路径），用户账户中也没有指定主文件夹</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>它不是绝对路径</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>它的大小为 %1，超过了设置文件的上限（最多 %2）</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>无法写入设置文件“%1”：%2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件是只读的</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>无法读取设置文件“%1”：%2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>[%2] 中 %1 的值包含换行符</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>另一个程序正在占用设置文件；请稍后再试</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>打开要休眠的程序</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>确定要删除位置 %1 中的程序吗？</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>删除程序？</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SleepArt</name>
    <message>
        <source>visit the home page</source>
        <translation>访问主页</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>时间必须是 0 到 %n 之间的整数分钟。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep Help

1. Sleep opens the selected program at the time entered.
2. The time is in minutes: 60 is one hour, 120 two hours, 180 three hours.

3. Some programs take parameters (such as a slash or dash option or a question mark); enter those the program needs in the Parameters box.

4. Clicking &quot;Put to Sleep&quot; hides Sleep out of the way.

5. When the program wakes up (is opened), Sleep closes; if Sleep is closed before that, the program will not be opened.

6. Touching the left side of the screen unhides Sleep.

7. Clicking the right side of Sleep hides it out of the way.</source>
        <translation>Sleep 帮助

1. Sleep 会在输入的时间打开选定的程序。
2. 时间以分钟为单位：60 为一小时，120 为两小时，180 为三小时。

3. 有些程序需要参数（例如斜杠或短横线开头的选项，或问号）；请在参数框中输入程序需要的参数。

4. 点击“开始休眠”会将 Sleep 隐藏起来，以免碍事。

5. 程序醒来（被打开）时，Sleep 会关闭；如果在此之前关闭 Sleep，程序将不会被打开。

6. 触碰屏幕左侧可重新显示 Sleep。

7. 点击 Sleep 的右侧可将它隐藏起来，以免碍事。</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>选择要休眠的程序：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>选择程序</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>输入休眠时间：</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>（以分钟计）</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>输入参数（如有）：</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>开始休眠</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>点击此处让程序开始休眠</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Varnel 主页</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>点击隐藏</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>请选择要休眠的程序。</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>请输入程序要休眠的时间。</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>确定要关闭 Sleep 吗？</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>关闭 Sleep？</translation>
    </message>
</context>
</TS>
