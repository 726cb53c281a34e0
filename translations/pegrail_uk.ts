<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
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
        <translation>Версія</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 розробники Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: десять кнопок, по шість програм на кожній.
Написано на C++ з Qt; зображення намальовано в коді.
Дякуємо всім, хто її випробував і підказав, що виправити.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Сталася неочікувана помилка</translation>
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
        <translation>Перемістити або сховати панель</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Сховати панель</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Клацніть, щоб сховати</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Клацніть тут, щоб розташувати вікно…</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Програми та документи</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Виберіть програму або документ для кнопки %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Вилучити програми</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Завжди зверху</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Звичайний режим</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Властивості…</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Колір усіх кнопок</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Колір цієї кнопки</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Колір панелі</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Типові кольори</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Піктограма групи</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Вилучити піктограму групи</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>Збережене розташування панелі (ліворуч %1, згори %2) не потрапляє на жоден екран: панель запускається посередині екрана.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Програму додано на позицію %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>%n позицію цієї кнопки зайнято, вільних немає.</numerusform>
            <numerusform>Усі %n позиції цієї кнопки зайнято.</numerusform>
            <numerusform>Усі %n позицій цієї кнопки зайнято.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Клацання правою кнопкою — меню.<byte value="xd"/>Або перетягніть сюди файл.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Клацання правою кнопкою — меню.<byte value="xd"/>Або перетягніть сюди файл…</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>КЛАЦНІТЬ, ЩОБ ЗАКРИТИ, НІЧОГО НЕ ВИЛУЧАЮЧИ [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Позиція %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Позиція %1: порожньо</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>Назва файлу «%1» містить розрив рядка, який неможливо зберегти у файлі налаштувань</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Кнопка %1, порожня</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>немає дисплея, на якому можна відкрити вікно: змінну DISPLAY не встановлено</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>не вдалося відкрити дисплей «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію і вийти.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>неочікуваний аргумент «%1» (див. --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Пропущено значення після «%1».</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Панель запуску: десять кнопок, кожна з яких відкриває до шести програм або документів.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Відкриває одну вибрану програму з параметрами після затримки в цілих хвилинах.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є коректним цілим числом</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>назва містить байт NUL, якого не може бути в назві файлу</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>шлях задовгий</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Не вдалося завантажити зображення «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Усі зображення</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Відкрити піктограму групи</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Ви справді хочете вилучити піктограму групи кнопки %1?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Вилучити піктограму групи?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Назва групи програм</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Введіть назву групи програм:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Вона стане підказкою кнопки.</translation>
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
        <translation>Клацніть правою кнопкою миші на будь-якій із десяти
кнопок, щоб відкрити меню. Команди для однієї кнопки
діють на ту кнопку, на якій ви клацнули.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>НАЛАШТУВАННЯ КНОПОК:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Перетягніть програму або документ із файлового
менеджера і скиньте на кнопку. Кнопка вміщує до шести
програм; кожне скидання заповнює першу вільну
позицію. Одне клацання на кнопці відкриває їх усі по
черзі.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>ВИЛУЧИТИ ПРОГРАМИ:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Виберіть у меню «Вилучити програми», щоб відкрити
список програм кнопки. Клацніть на програмі у списку
і дайте відповідь «Так», щоб вилучити її зі списку.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>КОЛІР КНОПОК:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>У меню «Властивості…» виберіть «Колір усіх кнопок»
і вкажіть колір для всіх десяти кнопок.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>КОЛІР ПАНЕЛІ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>У меню «Властивості…» виберіть «Колір панелі» і вкажіть
колір панелі за кнопками.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>ТИПОВІ КОЛЬОРИ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>У меню «Властивості…» виберіть «Типові кольори»:
кнопки і панель знову отримають системний колір
кнопок.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>КОЛІР ОДНІЄЇ КНОПКИ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>У меню «Властивості…» виберіть «Колір цієї кнопки»,
щоб змінити колір лише тієї кнопки, на якій ви
клацнули правою кнопкою миші.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>РОЗТАШУВАННЯ:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Щоб перемістити панель, утримуйте ліву кнопку миші на
піктограмі розташування (три диски) на її лівому кінці
й перетягніть панель, куди потрібно.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>ЗМІНА ПОЗИЦІЇ В СПИСКУ:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Щоб поставити програму на вибрану позицію, вилучіть
цю позицію командою «Вилучити програми» і знову
скиньте програму на кнопку. Список також просто
показує програми кнопки: його верхній рядок закриває
його, нічого не вилучаючи.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>ПІКТОГРАМА ГРУПИ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>У меню «Властивості…» виберіть «Піктограма групи»,
виберіть піктограму у вікні вибору зображення, потім
введіть підказку (назву групи програм) і натисніть
«Гаразд».</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>ВИЛУЧИТИ ПІКТОГРАМУ ГРУПИ:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>У меню «Властивості…» виберіть «Вилучити піктограму
групи» і дайте відповідь «Так». Після цього кнопка
показує піктограму і підказку програми на позиції 1 або
нічого, якщо позиція 1 порожня.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>ЗАВЖДИ ЗВЕРХУ:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>«Завжди зверху» тримає панель над усіма іншими
вікнами.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>ЗВИЧАЙНИЙ РЕЖИМ:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>«Звичайний режим» дозволяє іншим вікнам перекривати
панель.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>ПОКАЗАТИ/СХОВАТИ:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Клацніть на правому кінці панелі, щоб сховати її біля
лівого краю екрана. Торкніться вказівником миші її
видимого краю, щоб знову показати її. Кнопка програми
на панелі завдань також показує або ховає її.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>ВИХІД:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Клацніть на піктограмі виходу (двері) на правому кінці
панелі або виберіть «Вийти» в меню.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Домашня сторінка Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>Не вдалося завантажити файлову бібліотеку стільничного середовища (GIO): %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>У файловій бібліотеці стільничного середовища (GIO) немає %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Для файлів цього типу не зареєстровано жодної програми</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>Файл .desktop некоректний, або його програму не встановлено</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Шлях задовгий</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Файл не існує</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>Назва містить байт NUL, якого не може бути в назві файлу</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не вдалося відкрити «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>файлова система доступна лише для читання</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>теки «%1» більше немає: її перенесено або вилучено</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>його збережено як текст у UTF-16; щоб ним скористатися, збережіть його в UTF-8</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>це не абсолютний шлях, а домашня тека невідома: змінну HOME не встановлено (або встановлено не як абсолютний шлях), а в обліковому записі користувача її не вказано</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>це не абсолютний шлях</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>його розмір %1 — більше, ніж допустимо для файлу налаштувань (не більше %2)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати файл налаштувань «%1»: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступний лише для читання</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати файл налаштувань «%1»: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>значення %1 у [%2] містить розрив рядка</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>файл налаштувань зайнятий іншою програмою; спробуйте ще раз пізніше</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Відкрити програму, яку треба приспати</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Ви справді хочете вилучити програму з позиції %1?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Вилучити програму?</translation>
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
        <translation>відвідайте наш сайт</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>Час має бути цілим числом від 0 до %n хвилини.</numerusform>
            <numerusform>Час має бути цілим числом від 0 до %n хвилин.</numerusform>
            <numerusform>Час має бути цілим числом від 0 до %n хвилин.</numerusform>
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
        <translation>Довідка з Sleep

1. Sleep відкриває вибрану програму в заданий час.
2. Час вказується у хвилинах: 60 — одна година, 120 — дві години, 180 — три години.

3. Деякі програми приймають параметри (наприклад, ключ із похилою рискою чи дефісом або знак питання); введіть потрібні програмі параметри в поле «Параметри».

4. Клацання на кнопці «Приспати» відсуває Sleep убік.

5. Коли програма прокидається (відкривається), Sleep закривається; якщо закрити Sleep раніше, програму не буде відкрито.

6. Дотик до лівого краю екрана знову показує Sleep.

7. Клацання на правому боці Sleep відсуває його вбік.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Програма для присипляння:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Виберіть програму</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Введіть час сну:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>у хвилинах.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Параметри, якщо є:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Приспати</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Клацніть тут, щоб приспати програму</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Домашня сторінка Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Клацніть, щоб сховати</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Потрібно вибрати програму, яку слід приспати.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Потрібно ввести час, протягом якого програма має спати.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Ви справді хочете закрити Sleep?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Закрити Sleep?</translation>
    </message>
</context>
</TS>
