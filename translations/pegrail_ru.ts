<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 разработчики Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: десять кнопок, по шесть программ на каждой.
Написано на C++ с Qt; картинки нарисованы в коде.
Спасибо всем, кто её опробовал и подсказал, что исправить.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Произошла непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>сайт</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Переместить или скрыть панель</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Скрыть панель</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Щёлкните, чтобы скрыть</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Щёлкните здесь, чтобы расположить окно…</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Программы и документы</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Выберите программу или документ для кнопки %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Удалить программы</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Поверх других окон</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Свойства…</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Цвет всех кнопок</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Цвет этой кнопки</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Цвет панели</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Цвета по умолчанию</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Значок группы</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Удалить значок группы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>Сохранённое положение панели (слева %1, сверху %2) не попадает ни на один экран: панель запускается в центре экрана.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Программа добавлена в позицию %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>%n позиция этой кнопки занята, свободных нет.</numerusform>
            <numerusform>Все %n позиции этой кнопки заняты.</numerusform>
            <numerusform>Все %n позиций этой кнопки заняты.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Щелчок правой кнопкой — меню.<byte value="xd"/>Или перетащите сюда файл.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Щелчок правой кнопкой — меню.<byte value="xd"/>Или перетащите сюда файл…</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>ЩЁЛКНИТЕ, ЧТОБЫ ЗАКРЫТЬ, НИЧЕГО НЕ УДАЛЯЯ [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Позиция %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Позиция %1: пусто</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>Имя файла «%1» содержит перевод строки, который невозможно сохранить в файле настроек</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Кнопка %1, пустая</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>нет дисплея, на котором можно открыть окно: переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>не удаётся открыть дисплей «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>неожиданный аргумент «%1» (см. --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Панель запуска: десять кнопок, каждая из которых открывает до шести программ или документов.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Открывает одну выбранную программу с параметрами через заданное число целых минут.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>имя содержит байт NUL, который не может содержаться в имени файла</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>слишком длинный путь</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Не удаётся загрузить изображение «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Все изображения</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Открыть значок группы</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Вы действительно хотите удалить значок группы кнопки %1?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Удалить значок группы?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Имя группы программ</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Введите имя группы программ:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Оно станет подсказкой кнопки.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>МЕНЮ:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>Щёлкните правой кнопкой мыши по любой из десяти
кнопок, чтобы открыть меню. Команды для одной
кнопки действуют на ту кнопку, по которой вы
щёлкнули.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>НАСТРОЙКА КНОПОК:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Перетащите программу или документ из файлового
менеджера на кнопку. Кнопка вмещает до шести
программ; каждая перетащенная программа занимает
первую свободную позицию. Один щелчок по кнопке
открывает их все по порядку.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>УДАЛИТЬ ПРОГРАММЫ:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Выберите в меню «Удалить программы», чтобы открыть
список программ кнопки. Щёлкните программу в списке
и ответьте «Да», чтобы удалить её из списка.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>ЦВЕТ КНОПОК:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>В меню «Свойства…» выберите «Цвет всех кнопок»
и укажите цвет для всех десяти кнопок.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>ЦВЕТ ПАНЕЛИ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>В меню «Свойства…» выберите «Цвет панели» и укажите
цвет панели за кнопками.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>ЦВЕТА ПО УМОЛЧАНИЮ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>В меню «Свойства…» выберите «Цвета по умолчанию»:
кнопки и панель снова получат системный цвет кнопок.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>ЦВЕТ ОДНОЙ КНОПКИ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>В меню «Свойства…» выберите «Цвет этой кнопки»,
чтобы изменить цвет только той кнопки, по которой вы
щёлкнули правой кнопкой мыши.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>ПОЛОЖЕНИЕ:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Чтобы переместить панель, зажмите левую кнопку мыши
на значке положения (три диска) на её левом конце
и перетащите панель в нужное место.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>ИЗМЕНЕНИЕ ПОЗИЦИИ В СПИСКЕ:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Чтобы поставить программу на нужную позицию,
удалите эту позицию командой «Удалить программы»
и снова перетащите программу на кнопку. Список
также просто показывает программы кнопки: его
верхняя строка закрывает его, ничего не удаляя.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>ЗНАЧОК ГРУППЫ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>В меню «Свойства…» выберите «Значок группы»,
выберите значок в окне выбора изображения, затем
введите подсказку (имя группы программ) и нажмите
«ОК».</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>УДАЛИТЬ ЗНАЧОК ГРУППЫ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>В меню «Свойства…» выберите «Удалить значок группы»
и ответьте «Да». После этого кнопка показывает значок
и подсказку программы в позиции 1 или ничего, если
позиция 1 пуста.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>ПОВЕРХ ДРУГИХ ОКОН:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>«Поверх других окон» держит панель над всеми
остальными окнами.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>ОБЫЧНЫЙ РЕЖИМ:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>«Обычный режим» позволяет другим окнам перекрывать
панель.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>ПОКАЗАТЬ/СКРЫТЬ:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Щёлкните по правому концу панели, чтобы спрятать её
у левого края экрана. Коснитесь указателем мыши её
видимого края, чтобы снова показать её. Кнопка
программы на панели задач тоже показывает или
скрывает её.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>ВЫХОД:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Щёлкните по значку выхода (дверь) на правом конце
панели или выберите «Выход» в меню.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Домашняя страница Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>Не удаётся загрузить файловую библиотеку рабочего окружения (GIO): %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>В файловой библиотеке рабочего окружения (GIO) нет %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Для файлов этого типа не зарегистрировано ни одного приложения</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>Файл .desktop недействителен, или его программа не установлена</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Слишком длинный путь</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>Имя содержит байт NUL, который не может содержаться в имени файла</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>папка «%1» исчезла: её переместили или удалили</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>он сохранён как текст в UTF-16; чтобы его использовать, сохраните его в UTF-8</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>это не абсолютный путь, а домашняя папка неизвестна: переменная HOME не задана (или задана не как абсолютный путь), а в учётной записи пользователя она не указана</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>это не абсолютный путь</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>его размер %1 — больше, чем допустимо для файла настроек (не более %2)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать файл настроек «%1»: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл настроек «%1»: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>значение %1 в [%2] содержит перевод строки</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>файл настроек занят другой программой; повторите попытку позже</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Открыть программу, которую нужно усыпить</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Вы действительно хотите удалить программу из позиции %1?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Удалить программу?</translation>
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
        <translation>посетите наш сайт</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>Время должно быть целым числом от 0 до %n минуты.</numerusform>
            <numerusform>Время должно быть целым числом от 0 до %n минут.</numerusform>
            <numerusform>Время должно быть целым числом от 0 до %n минут.</numerusform>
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
        <translation>Справка по Sleep

1. Sleep открывает выбранную программу в заданное время.
2. Время указывается в минутах: 60 — один час, 120 — два часа, 180 — три часа.

3. Некоторые программы принимают параметры (например, ключ с косой чертой или дефисом либо вопросительный знак); введите нужные программе параметры в поле «Параметры».

4. Щелчок по кнопке «Усыпить» убирает Sleep в сторону.

5. Когда программа просыпается (открывается), Sleep закрывается; если закрыть Sleep раньше, программа не будет открыта.

6. Прикосновение к левому краю экрана снова показывает Sleep.

7. Щелчок по правой стороне Sleep убирает его в сторону.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Программа для усыпления:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Выберите программу</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Введите время сна:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>в минутах.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Параметры, если есть:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Усыпить</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Щёлкните здесь, чтобы усыпить программу</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Домашняя страница Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Щёлкните, чтобы скрыть</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Нужно выбрать программу, которую следует усыпить.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Нужно ввести время, в течение которого программа должна спать.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Вы действительно хотите закрыть Sleep?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Закрыть Sleep?</translation>
    </message>
</context>
</TS>
